// What the window system tells of the user and of the program's windows
// beyond what Qt reports, for the keyboard's rule (platform/windows/activation.h
// says what the program makes of it): the user's presses on the whole
// desktop, the window manager's announcements of the active window, where
// the keyboard is, whether a window is rolled up; and the program's own
// requests for the keyboard, timed by the user's input.
//
// On X11 the server tells all of it: the raw presses through XInput 2, the
// announcements as changes of the root window's _NET_ACTIVE_WINDOW, rolled
// up as the manager's shaded, hidden or iconic states. On another platform
// (one the user names, offscreen) only what Qt sees is known: presses in the
// program's windows, no announcement, no other program; a window counts as
// rolled up there when it is minimised. Tests feed what the server would
// tell through tests/gui/fed_server.h.
#pragma once

#include <functional>

class QWidget;

namespace window_system {

// From now on what the user does is noted: a button press anywhere (not the
// wheel), a key press that none of the program's windows received (one the
// window manager took, as for alt+Tab, or one for another program), a switch
// the manager announces to another program's window. Keys typed into the
// program are no choice of another window.
void mark();
// The user did one of those since the mark; pressed a button since.
bool user_acted_since_mark();
bool pressed_since_mark();
// The user had acted since the mark when the keyboard last came into one of
// the program's windows, in the server's order (Qt reports a focus after
// events that came later); since the mark where no focus came.
bool user_acted_before_the_focus_came();

// The presses on the whole desktop are shown (X11 with XInput 2), not only
// those in the program's windows.
bool shows_the_users_input();

// The window manager announces the active window (it keeps
// _NET_ACTIVE_WINDOW on the root window).
bool announces();

// What the manager announced since the keyboard last left the program's
// windows (in the server's order): nothing yet, a window of no other
// program (none, or one of the program's), or another program's window.
enum class Announced { nothing, no_other_program, other_program };
Announced announced_since_the_keyboard_left();

// Runs each time the manager announces an active window, from the event
// loop, once the announcement has been noted (one function; a later call
// replaces it).
void on_announcement(std::function<void()> f);

// Runs f from the event loop once every event the server sent before now
// has been noted: a round trip through the server, by a change of a
// property of a window of its own. From the event loop at once where there
// is no server.
void after_round_trip(std::function<void()> f);

// Asks the window manager to make the window active, carrying the server's
// time of the user's last press in the program, or of the last round trip
// (after_round_trip): a manager that compares times refuses it once the
// user has chosen another window later. Where that is unknown (no server,
// no announcing manager, no time yet, the window not mapped), as Qt asks.
enum class Timed { by_the_users_press, by_the_round_trip };
void request_activation(QWidget* window, Timed timed = Timed::by_the_users_press);

// The keyboard is in a window of another program as the server sees it now:
// not none, not the desktop, not the window manager's own, not one of the
// program's. For a manager that announces nothing.
bool focus_in_other_program();

// The user rolled the window up (shaded it) or iconified it: it is not the
// window the user works in, though it is still shown. Minimised counts on
// every platform, shaded and the manager's own states on X11.
bool rolled_up(const QWidget* window);

// The window gets no button in the task bar, as a dialog owned by the main
// window (before it is first shown; nothing where no task bar is known).
void keep_out_of_task_bar(QWidget* window);

}  // namespace window_system
