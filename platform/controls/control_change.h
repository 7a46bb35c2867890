// The control-change rule: giving an option button the selected state, a
// check box a new value, a tab control a new tab or a list a newly selected
// item runs that control's handler exactly as the user's click does, but only
// when the value really changes. Writing a text, clearing or filling a list
// and setting an option button to not selected run nothing.
//
// Qt's raw signals do not match this one to one (an exclusive group cannot be
// left without a selection, a combo selects its first item while it is
// filled), so program code changes these controls only through here, and each
// control's handler is connected here, once.
#pragma once

#include <QStringList>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTabWidget;

namespace control_change {

// Handlers; each runs inside the event guard. An option is a radio button
// or a checkable button of an exclusive group (an option drawn as a picture).
void on_select(QAbstractButton* option, std::function<void()> handler);
void on_toggle(QCheckBox* box, std::function<void(bool ticked)> handler);
void on_tab(QTabWidget* tabs, std::function<void(int index)> handler);
void on_item(QComboBox* list, std::function<void(int index)> handler);

// Program code: selected runs the handler when the button was not selected;
// not selected clears the button alone and runs nothing, even when that
// leaves its group without a selection.
void set_option(QAbstractButton* option, bool selected);
// Runs the handler when the value changes.
void set_check(QCheckBox* box, bool ticked);
void set_tab(QTabWidget* tabs, int index);
void select_item(QComboBox* list, int index);
// Clears and fills a list without running anything; no item is selected after.
void fill_list(QComboBox* list, const QStringList& items);

// Program code that brings controls into line with the state (filling the
// window): while one lives, the calls above change what the controls show
// and run no handler, so the state is left exactly as it is.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

    static bool active();
};

}  // namespace control_change
