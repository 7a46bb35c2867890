// The one activation tracker of the program: a window's activation handler
// runs each time that window becomes the program's active window. Only a
// change between the program's own windows counts: message boxes, file and
// printer dialogs, pop-up menus and other programs never do, so a window
// whose own message box closes is not activated again.
//
//   activation::track(this, [this] { recalculate(); });   // in the window's constructor
//
// Owned windows (platform/owned_window.h) are tracked by their class.
#pragma once

#include <functional>

class QWidget;

namespace activation {

// The handler of a window (one per window; tracking again replaces it). It
// runs inside the event guard; the window's destruction ends the tracking.
void track(QWidget* window, std::function<void()> handler);

// Runs the window's activation now, as showing a window does (the platform
// may withhold the focus): the window then counts as the active one, so the
// focus arriving later runs nothing more.
void activate_now(QWidget* window);

// True while an activation handler runs.
bool running();

// The program's window that became active last, or null.
QWidget* last_active();

}  // namespace activation
