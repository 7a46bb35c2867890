// What the window system knows of the user and of the program's windows
// beyond what Qt reports: whether the user has pressed a key or a button
// anywhere on the desktop, whether the keyboard went to another program,
// whether a window is rolled up. On X11 the server is asked; on another
// platform only what Qt sees is known (presses in the program's windows, no
// other program, no rolled-up window).
#pragma once

class QWidget;

namespace window_system {

// The user's presses from now on are counted, on the whole desktop: a
// button press anywhere, a key press that none of the program's windows
// received (one the window manager took, as for alt+Tab, or one for another
// program). Keys typed into the program are no choice of another window.
void mark_presses();
// The user pressed since the mark. A window manager that moves the focus
// on a button press does so before the program gets the press itself; the
// server tells of it first.
bool pressed_since_mark();

// The keyboard is in a window of another program: not none, not the
// desktop, not the window manager's own, not one of the program's.
bool focus_in_other_program();

// The user rolled the window up (shaded it) or iconified it: it is not the
// window the user works in, though it is still shown.
bool rolled_up(const QWidget* window);

// The window gets no button in the task bar, as a dialog owned by the main
// window (before it is first shown; nothing where no task bar is known).
void keep_out_of_task_bar(QWidget* window);

}  // namespace window_system
