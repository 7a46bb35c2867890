// What the window system knows of the user and of the program's windows
// beyond what Qt reports: what the user has done on the whole desktop (a
// button pressed anywhere, a key that none of the program's windows
// received), which window the window manager announces as the active one,
// where the keyboard is, whether a window is rolled up.
//
// On X11 the server tells all of it: the raw presses through XInput 2, the
// announcements as changes of the root window's _NET_ACTIVE_WINDOW, rolled
// up as the manager's shaded, hidden or iconic states. On another platform
// (one the user names, offscreen) only what Qt sees is known: presses in the
// program's windows, no announcement, no other program; a window counts as
// rolled up there when it is minimised.
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace window_system {

// From now on what the user does is noted, on the whole desktop: a button
// press anywhere (not the wheel), a key press that none of the program's
// windows received (one the window manager took, as for alt+Tab, or one for
// another program), a switch the manager announces to another program's
// window. Keys typed into the program are no choice of another window.
void mark();
// The user did one of those since the mark. A window manager that moves the
// focus on a button press does so before the program gets the press itself;
// the server tells of it first.
bool user_acted_since_mark();

// The platform shows the user's input on the whole desktop and the manager's
// announcements (X11 with XInput 2), so what the user did can be told from
// what the manager did without a look at the clock.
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

// Runs f once the toolkit knows the server's time as it is now, so that a
// request f makes of the window manager (the activation of that window) is
// not older than a focus the manager moved meanwhile, which it would
// refuse. At once where there is no server.
void at_server_time(QWidget* window, std::function<void()> f);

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

// For tests on a platform that tells none of it: while one lives, the
// program decides as on X11 from what it is fed here, as the server would
// tell it.
class Fed {
public:
    Fed();
    ~Fed();
    Fed(const Fed&) = delete;
    Fed& operator=(const Fed&) = delete;

    // A raw button press (not the wheel).
    void button_press();
    // A raw key press, and the key press one of the program's windows
    // received, matched by key code and server time.
    void raw_key(uint8_t code, uint32_t time);
    void key_delivered(uint8_t code, uint32_t time);
    // The keyboard left the program's windows.
    void keyboard_left();
    // The manager announces another program's window, or one of no other.
    void announce(bool other_program);
};

}  // namespace window_system
