// The program as a user meets it on a real desktop: started in this process
// on the display of a real window manager, with its real message boxes, and
// driven from a thread of the test's own by real X input (XTest, through
// xdotool), so that the window manager decides where the keyboard goes.
// The program's event loop runs all the while, as it does for a user; what
// the user sees is read on the program's thread: the active window per X and
// per Qt, the control with the focus, what a box shows, every message box.
//
//   run_program([](User& u) {
//       u.click("il1");
//       u.type_over("3");
//       u.press("Tab");
//       ...
//   });
//
// Windows are named by their objectName ("korva_g" is the main window), a
// message box as `message "its text"`; controls as the program finds them:
// "il1" in the main window, "girdertb.isth" in another window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace desktop {

using namespace std::chrono_literals;

// Runs f on the program's thread and waits for it; what f throws is thrown
// here.
template <class F>
auto on_program(F f) -> std::invoke_result_t<F&>;

// Every message box the program showed, in order, as "text (over window)".
class BoxLog : public QObject {
public:
    std::vector<std::string> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class User {
public:
    explicit User(const BoxLog& log) : log_(log) {}

    // ---- Real input ----
    // A left click in the middle of the control (or window: "name.").
    void click(const std::string& control);
    // A left click at that point of the screen.
    static void click_at(QPoint at);
    // The items of a window's menu bar, one after the other: the bar's item,
    // then each item of the menu that opened.
    void choose(const std::string& window, const std::vector<std::string>& items);
    // The item of a list: a click on the list, then on the item.
    void pick(const std::string& list, int index);
    // Selects the whole text of the focused box, then types.
    void type_over(const std::string& text);
    void type(const std::string& text);
    // A key by its X name: "Tab", "Return".
    void press(const std::string& key);
    // The user's pause between two actions.
    static void pause(std::chrono::milliseconds ms);
    // The wheel over the control, by its buttons (4 and 5 up and down, 6 and
    // 7 sideways).
    void turn_wheel(const std::string& control, const std::vector<int>& buttons);
    // The program's event loop still runs.
    bool program_runs();
    // The window asks for a button in the task bar (its _NET_WM_STATE has
    // no _NET_WM_STATE_SKIP_TASKBAR).
    bool in_task_bar(const std::string& window);
    // Rolls the window up, as the title bar's shade button does, and down.
    void roll_up(const std::string& window);
    void roll_down(const std::string& window);
    // The window manager has mapped the window for the user (its WM_STATE
    // is normal).
    bool mapped(const std::string& window);
    // A property of the window as xprop prints it ("NAME(TYPE) = ...").
    std::string property(const std::string& window, const std::string& name);
    // The window's X id as xprop prints one ("0x2a00007").
    std::string x_id(const std::string& window);
    // The X input focus moves to the window with no input of the user, as a
    // window manager's own fallback does (XSetInputFocus); true once the
    // program has seen it arrive there.
    bool focus_moves_without_input(const std::string& window);

    // ---- What the user sees, waited for ----
    // The window is the active one per X and per Qt, with the focus in that
    // control when one is named. A failure says what was active instead.
    bool active(const std::string& window, const std::string& focus = {});
    // A message box with that text stands and is the active window.
    bool message(const std::string& text);
    // Return to the active message box; true once that box is gone.
    bool answer();
    // The window is open and on the screen.
    bool shown(const std::string& window);
    // The text of a box.
    std::string text(const std::string& box);
    // Until the box shows that text.
    bool shows(const std::string& box, const std::string& text);
    // A message box stands.
    bool standing();
    // Until nothing has changed for a while: no box stands and none came.
    bool settled();
    // The boxes shown since the last mark.
    std::vector<std::string> messages();
    void mark();
    // The main window's recalculations: its activations and its boxes'.
    int recalculations();

    // Waits until done holds, polling; false after the deadline.
    static bool until(const std::function<bool()>& done, std::chrono::milliseconds within = 8s);

    // The program's start: its main window shown and active.
    bool started();
    // Answers what still stands, then ends the program's event loop.
    void end_program();

private:
    struct Seen {
        std::string x_active, qt_active, focus;
    };
    Seen seen();
    QPoint middle_of(const std::string& control);

    const BoxLog& log_;
    size_t mark_ = 0;
    std::atomic<bool> program_ended_ = false;
    friend void run_program(const std::function<void(User&)>& script);
};

// Another program on the same desktop: a small window of its own at the top
// left of the screen, away from the program's windows, for the user to
// switch to while the program runs.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // As a click on its button in the task bar does (no input reaches the
    // program's windows).
    void activate_from_task_bar();
    // A click into its window.
    void click();
    // alt+Tab, which brings it back: the window the keyboard was in before
    // the program's.
    void alt_tab();
    // It is the active window per X, and the program has none.
    bool has_keyboard();

private:
    std::unique_ptr<QProcess> process_;
    QString id_;
};

// What a command-line tool printed (xdotool, xprop, ...), trimmed, or nothing
// when it failed.
std::optional<QString> tool_output(const QString& program, const QStringList& args);

// Starts the program as its main does, on a home of its own with the
// delivered files (the program's real bridge: its messages are real boxes),
// runs the script on a thread of its own, and ends the program after it.
// Fails unless the program runs on an X display.
void run_program(const std::function<void(User&)>& script);

// ---- on_program ----

void invoke_on_program(const std::function<void()>& f);

template <class F>
auto on_program(F f) -> std::invoke_result_t<F&>
{
    using R = std::invoke_result_t<F&>;
    std::exception_ptr thrown;
    if constexpr (std::is_void_v<R>) {
        invoke_on_program([&] {
            try {
                f();
            } catch (...) {
                thrown = std::current_exception();
            }
        });
        if (thrown)
            std::rethrow_exception(thrown);
    } else {
        std::optional<R> result;
        invoke_on_program([&] {
            try {
                result.emplace(f());
            } catch (...) {
                thrown = std::current_exception();
            }
        });
        if (thrown)
            std::rethrow_exception(thrown);
        return std::move(*result);
    }
}

}  // namespace desktop
