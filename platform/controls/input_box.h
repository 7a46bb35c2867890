// The input boxes of a window as the user meets them: entering a box turns it
// light yellow with its whole text selected (also after a click); Enter is
// consumed and moves to the next box of the window's ring; leaving the box
// commits it by its descriptor (input::commit_box) and shows the outcome:
// its text, the message through the controls bridge with the focus given
// back (the box ends yellow and selected), white otherwise, then the
// window's recomputation. Losing the activation to another window is not
// leaving, and the focus moves of a running commit (its message box, a
// correction that focuses another box) commit nothing. A box is left and
// entered by the focus moving, also where Qt sends no focus event: keys may
// reach a window that Qt does not count as active (on X, for a moment after
// a message has closed), and Tab there only moves the window's focus; the
// box left so is committed all the same, and coming back to the window does
// not select what was typed meanwhile.
//
// Use, in a window's constructor:
//
//   boxes_ = new input_box::BoxSet(this, [this](const input::BoxRule&) { update(); });
//   boxes_->add(findChild<QLineEdit*>("itb"), itb_rule);   // the ring follows the order of add
//   boxes_->add(findChild<QLineEdit*>("iarm"), iarm_rule);
//
// and in the window's closing steps boxes_->commit_changed(), then its
// recomputation once. The rules must outlive the set.
//
// A control whose click must follow the box being edited (a list, an option,
// the figure, a type button) keeps Qt::StrongFocus, so the click's focus move
// commits the box first; an OK button gets Qt::TabFocus, so a click on it
// leaves the commit to the closing steps and always closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "engine/number_input.h"

class QLineEdit;
class QWidget;
class QWindow;

namespace input_box {

class BoxSet : public QObject {
public:
    // What follows a commit that asks for it; a type mismatch it raises is
    // reported as the box's "Input string mismatch ", any other error ends
    // the commit quietly.
    using Recompute = std::function<void(const input::BoxRule& box)>;
    // The control Enter moves to from a box; null stays.
    using EnterTarget = std::function<QWidget*(QLineEdit* from)>;

    BoxSet(QWidget* window, Recompute recompute);

    // A numeric box committed by its rule.
    void add(QLineEdit* box, const input::BoxRule& rule);
    // A box of free text: leaving it or Enter stores the text, nothing more;
    // entering it, by Tab and Enter too, takes the highlight only.
    void add_text(QLineEdit* box, std::function<void(const std::string& text)> store);
    // Replaces the ring of the order of add (the last box back to the first).
    void set_enter_target(EnterTarget target) { enter_target_ = std::move(target); }

    // The handlers, also callable without an event.
    void entered(QLineEdit* box);
    // True when the commit showed a message and gave the box the focus back.
    bool left(QLineEdit* box);
    void enter_pressed(QLineEdit* box);

    // The closing steps: every changed numeric box committed by its rule, the
    // messages shown, no focus given back and no recomputation (the window
    // recomputes once after). True when one of them stored a value.
    bool commit_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QLineEdit> box;
        const input::BoxRule* rule;  // null: a text box
        std::function<void(const std::string&)> store_text;
        bool in = false;  // entered and not left since
    };
    Entry* entry(const QObject* box);
    const Entry* entry(const QObject* box) const;
    void watch(QLineEdit* box);
    // The window's focus moved; Qt tells it also where it sends no focus
    // event, while the window is not the active one.
    void follow_focus();
    void focus_moved(QObject* now);
    // Commits one box; false when it asked for no recomputation.
    bool commit(const Entry& e, bool closing);

    QWidget* window_;
    Recompute recompute_;
    bool focus_back_ = false;  // of the last commit
    EnterTarget enter_target_;
    std::vector<Entry> entries_;
};

// Whether the user has changed the box since the program last wrote it.
bool changed(const QLineEdit* box);
// Writes what the program shows in a box. During an activation a box the user
// has changed keeps the typed text until it is left.
void show_text(QLineEdit* box, const QString& text);
// Light yellow while edited (with the text selected), white otherwise.
void highlight(QLineEdit* box, bool on);
// True while a commit runs, in any window.
bool committing();

}  // namespace input_box
