// What every window the main window owns shares: the main window itself
// and the frame it gets. Below every other window code, so that whatever
// needs the owner (a message's parent, the keyboard given back) finds it
// without the owned windows.
#pragma once

#include <Qt>

class QWidget;

namespace owned {

// Gives the window the frame of every window the main window owns, its
// dialogs and its pop-ups alike: a dialog of its owner, which window
// managers give the focus back to as they do to a dialog, with a title and a
// close box, no minimise or maximise button and no button in the task bar.
// Called before the window is first shown; `more` adds to its flags.
void give_frame(QWidget* window, Qt::WindowFlags more = {});

// The main window, found by its name; null when there is none.
QWidget* owner();

}  // namespace owned
