// The keyboard's rule: which window of the program is active, and what runs
// when that changes. The contract of the whole rule is written here; the
// code it rests on (platform/x11/window_system.h, modal.h) says only what it
// does itself.
//
// A window's activation handler runs each time that window becomes the
// program's active window by a change between the program's own windows:
// message boxes, file and printer dialogs, pop-up menus and other programs
// never count, so a window whose own message box closes is not activated
// again. No handler runs while a modal window of the program is open (a
// message, a file or printer dialog, the batch progress box): the code that
// raised it is paused in the middle of the case.
//
// The program claims the keyboard for a window when it shows it, when its
// modals have ended, and (where the platform shows the user's presses on
// the whole desktop) when the user moves into one of its windows; a focus
// that the platform then moves on its own (a window manager may, once a
// message or a pop-up menu has closed, or late on a busy machine) runs no
// handler and the claimed window is asked for again.
// What the user does is never undone: a press anywhere, a key none of the
// program's windows received (alt+Tab), a switch the manager announces to
// another program end the claim, decided in the server's order of events,
// not by the time that passed. Where the platform shows no presses beyond
// the program's windows (another platform the user names, offscreen), a
// claim also ends 600 ms after it was made, so that a move of the user past
// the program's windows is not taken back for long. The program's requests
// for the keyboard carry the time of the user's last press in it, so a
// manager that compares times refuses one that comes after the user's
// choice elsewhere; refused while the claim stands (a manager may refuse it
// after its own move), it is asked again with the time at which the
// server's events up to then were in.
//
// When the last modal has ended, once the server's events up to then are in,
// one window gets the keyboard back, with the focus in the control that had
// it: a window the program showed meanwhile, which runs its handler then
// unless it ran last; else the window that raised the modal, which runs
// nothing; else the main window; else the window in view the user worked in
// last. A window the user rolled up or iconified is passed over, and where
// none is in view nothing is taken back. If the user acted after the modal
// ended, before that, nothing is given back: the focus decides as for any
// move of the user. A close the window manager sends to another window of
// the program than the one the keyboard belongs to, with no button pressed
// since (alt+F4 pressed as the manager made the main window active for a
// moment), goes to the window the keyboard belongs to.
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

// Runs the window's activation now, as showing a window does: the window
// then counts as the active one. Under a modal, the window is the one shown
// meanwhile (see above).
void activate_now(QWidget* window);

// Makes the window the active one and claims the keyboard for it, as the
// program does when it shows a window. Asked for as the modals end, before
// the keyboard is given back after them, the window counts as shown under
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

// The last modal has ended: what the user does from now on counts, and the
// keyboard goes back from the event loop (see above).
void modals_ended();

// The program's window that became active last, or null.
QWidget* last_active();

}  // namespace activation
