// The one activation tracker of the program: a window's activation handler
// runs each time that window becomes the program's active window. Only a
// change between the program's own windows counts: message boxes, file and
// printer dialogs, pop-up menus and other programs never do, so a window
// whose own message box closes is not activated again.
//
// While a modal window of the program is open (a message, a file or printer
// dialog, the batch progress box) no handler runs: the code that raised the
// modal is paused in the middle of the case, and a handler would recalculate
// that case under it and raise its own message over the first. When the
// last modal has ended, the program itself gives the keyboard back to one
// window, with the focus in the control that had it (a window manager may
// give it to another window or to none): to a window the program showed
// meanwhile, which runs its handler then (it brings the case up to date with
// the window) unless it ran last; else to the window that raised the modal,
// which runs nothing; a window the user rolled up is passed over. A focus the
// platform moves under the modal, or elsewhere after it, is no activation;
// the user's own move is.
//
//   activation::track(this, [this] { recalculate(); });   // in the window's constructor
//
// Owned windows (platform/windows/owned_window.h) are tracked by their class.
#pragma once

#include <functional>

class QWidget;

namespace activation {

// The handler of a window (one per window; tracking again replaces it). It
// runs inside the event guard; the window's destruction ends the tracking.
void track(QWidget* window, std::function<void()> handler);

// Runs the window's activation now, as showing a window does (the platform
// may withhold the focus): the window then counts as the active one, so the
// focus arriving later runs nothing more. Shown while a modal is open, the
// window's activation runs once the modals have ended instead, and the
// window, not the one that raised them, is made active then.
void activate_now(QWidget* window);

// Makes the window the active one, as the program does when it shows a
// window or after its modals, and keeps it: a focus that the platform moves
// elsewhere on its own (a window manager may, once a message or a pop-up
// menu has closed) runs no handler and the window is asked for again. The
// keeping ends when the user acts (a press anywhere on the desktop, a key
// the program's windows did not get, a switch to another program), when the
// window is no longer one the user works in, or when the program gives
// another window the keyboard; on a platform that shows none of the user's
// input beyond the program's windows, also after a short while (see
// activation.cpp). Asked for as the modals end, before the event loop has
// caught up after them, the window counts as one the program showed under
// them.
void give_keyboard(QWidget* window);

// A window the user works in, or could: shown, no close of it waits for a
// modal, not rolled up or iconified.
bool works_in(const QWidget* window);

// True while an activation handler runs.
bool running();

// The first modal window opens over raiser (its parent, or null). The
// window whose activation ran last counts as the one that raised it.
void modal_opened(QWidget* raiser);

// The last modal has ended. From the event loop, one window gets the
// keyboard back, whatever the window manager does with the focus: the one
// the program showed under the modals, whose activation runs unless it ran
// last; else the one that raised them, else the main window. What the user
// does from now on counts: a press before that catch-up leaves the keyboard
// where the user put it.
void modals_ended();

// The program's window that became active last, or null.
QWidget* last_active();

}  // namespace activation
