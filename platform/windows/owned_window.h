// The program's secondary windows (the profile dialogs, the bracket
// guideline, the database window): modeless and owned by the main window
// "korva_g", at most one per name. A window is created and placed at its
// first showing, shown again, raised and activated while it is open, and
// destroyed when closed, so the next showing creates and places it anew. It
// has a fixed single border, the frame of owned::give_frame (platform/windows/owner.h) and no default
// button.
//
// A window derives from OwnedWindow, builds its controls in its constructor
// (its Load) and overrides what it needs:
//
//   class Bracket : public OwnedWindow {
//       Bracket(QWidget* owner) : OwnedWindow(owner, "Bracket", "Girder Bracket Guideline", 6980, 6885) {...}
//       void activate() override;       // each time it becomes the active window
//       void closing_steps() override;  // when the user closes it
//   };
//   owned::show("Bracket", [](QWidget* owner) { return new Bracket(owner); }, on_screen::centred_on_owner);
//
// The user's closing (an OK button that calls close(), the close box) runs
// the closing steps; the program's (close_quietly, quitting) does not. A
// close asked for while a modal window of the program is open waits until
// it is answered (platform/windows/modal.h), and then goes as it was asked; until
// then the window counts as closed, unless the program shows it again.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/windows/on_screen.h"
#include "platform/windows/owner.h"

class OwnedWindow : public QWidget {
    Q_OBJECT
public:
    // The client area's size in twips.
    OwnedWindow(QWidget* owner, const QString& name, const QString& caption, int width_twips, int height_twips);
    ~OwnedWindow() override;

    // Closed by the program: the window goes without its closing steps.
    void close_quietly();
    // Shown again while its close waits for a modal: the close is dropped and
    // the window stays, to be closed anew. False when its deletion waits.
    bool cancel_waiting_close();

protected:
    // Each time the window becomes the program's active window, and once as
    // soon as it is shown.
    virtual void activate() {}
    // The user closes the window; it closes whatever these do.
    virtual void closing_steps() {}

    void closeEvent(QCloseEvent* event) override;

private:
    bool quiet_ = false;
};

namespace owned {

// The open window of that name, or null (also while its close waits).
OwnedWindow* find(const QString& name);
// Shows the window of that name: an open one, or one whose close waits, is
// raised and activated; otherwise make(owner) creates it, and it is placed
// over its owner (platform/windows/on_screen.h), shown and activated. Its activation
// runs at once either way (once the modals have ended, while one is open).
OwnedWindow* show(const QString& name, const std::function<OwnedWindow*(QWidget* owner)>& make,
                  const on_screen::Placement& place);
// Closes the open windows of those names without their closing steps.
void close_quietly(const QStringList& names);
// Every open owned window, as quitting does.
void close_all_quietly();

}  // namespace owned
