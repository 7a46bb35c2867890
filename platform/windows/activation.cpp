#include "platform/windows/activation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "engine/quietly.h"
#include "platform/windows/modality.h"
#include "platform/windows/owner.h"
#include "platform/x11/window_system.h"

namespace activation {

bool works_in(const QWidget* window)
{
    return window && window->isVisible() && !modal::waits(window) && !window_system::rolled_up(window);
}

namespace {

struct Entry {
    QPointer<QWidget> window;
    std::function<void()> handler;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> e;
    return e;
}

QPointer<QWidget>& last()
{
    static QPointer<QWidget> w;
    return w;
}

int depth = 0;

// What the open modals leave behind them, for the moment they have ended.
struct UnderModal {
    QPointer<QWidget> raiser;  // the window that raised the outermost one
    QPointer<QWidget> shown;   // a window the program showed meanwhile
};

UnderModal& under_modal()
{
    static UnderModal u;
    return u;
}

// When the program gives a window the keyboard (after its modals, or showing
// it), a window manager may hand the focus to another window of the program
// or to none on its own: some pass over a window owned by another when a
// message or a pop-up menu has closed, some give the focus to none, and on a
// busy machine that may come late. Such a move is undone: it runs no handler
// and the window is asked for again. The keeping of the window ends when the
// user acts, when the window is no longer one the user works in, or when the
// program gives another window the keyboard.
//
// On X11 (with XInput 2) it is decided from what happened, not from the
// time that passed. The user acts by a button press anywhere, a key that
// none of the program's windows received (alt+Tab), or a switch to another
// program's window that the manager announces; each is noted from the mark,
// which is set when the modals end (not when the keyboard is given back
// after them) or when the program gives a window the keyboard. A focus that
// goes to another window of the program before any of it is undone at once.
// A focus that goes to no window of the program is undone once the manager
// has announced, after the keyboard left, that no other program's window is
// active (none, or one of the program's); until it announces, it waits, and
// a switch it announces then is the user's. Under a manager that announces
// no active window, the input focus is read when the keyboard leaves
// instead. The window is asked for again with the server's time of the
// moment: a manager refuses a request older than the move it would undo.
//
// Where the platform shows neither the user's input on the whole desktop
// nor the manager's announcements (another platform named by the user,
// offscreen), only presses in the program's windows are known, no other
// program is, and the keeping also ends keep_ms after the keyboard was
// given, so that a move of the user past the program's windows is not taken
// back for long.
struct Keeping {
    QPointer<QWidget> window;
    QElapsedTimer since;
    bool waits_for_announcement = false;  // the keyboard went to no window of ours
};

Keeping& keeping()
{
    static Keeping k;
    return k;
}

constexpr int keep_ms = 600;

QWidget* kept()
{
    Keeping& k = keeping();
    const bool in_time = window_system::shows_the_users_input() || k.since.elapsed() < keep_ms;
    if (works_in(k.window) && in_time && !window_system::user_acted_since_mark())
        return k.window;
    k = {};
    return nullptr;
}

// From the end of the last modal until the event loop decides who gets the
// keyboard: a focus arriving meanwhile is the platform's, not the user's.
bool settling = false;

void run(QWidget* window)
{
    last() = window;
    for (const Entry& e : entries()) {
        if (e.window != window || !e.handler)
            continue;
        std::function<void()> handler = e.handler;  // the handler may track anew
        ++depth;
        quietly::run(handler);
        --depth;
        return;
    }
}

// The top-level widget that holds that platform window, or null.
QWidget* holding(QWindow* focus)
{
    QWidget* top = nullptr;
    if (focus)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == focus)
                top = w;
    return top;
}

// The kept window is asked for again, as the user left it.
void undo(QWidget* wanted)
{
    window_system::at_server_time(wanted, [w = QPointer<QWidget>(wanted)] {
        if (w && kept() == w)
            w->activateWindow();
    });
}

// A pop-up (a menu, a list that drops down, a tip) opens over a window
// without taking its activation.
bool pop_up(const QWidget* w) { return w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip; }

// The focus went to no window of the program while one is kept: true when
// that is undone now, or waits for the manager to announce where it went;
// false when it went to another program, which ends the keeping.
bool keeps_from_no_window(QWidget* wanted)
{
    using window_system::Announced;
    Keeping& k = keeping();
    if (!window_system::announces()) {
        if (window_system::focus_in_other_program()) {
            k = {};
            return false;
        }
        undo(wanted);
        return true;
    }
    switch (window_system::announced_since_the_keyboard_left()) {
    case Announced::other_program: k = {}; return false;
    case Announced::no_other_program: undo(wanted); return true;
    case Announced::nothing: k.waits_for_announcement = true; return true;
    }
    return true;
}

void focus_window_changed(QWindow* focus)
{
    // Under the modals, and until the event loop has given the keyboard back
    // after them, a focus that moves is the platform's: a window manager
    // moves it when a pop-up or a message closes, and the user cannot reach
    // a window past a modal.
    if (modal::open() || settling)
        return;
    QWidget* top = holding(focus);
    if (top && pop_up(top))
        return;
    // A message box, a file or printer dialog is no window of the program in
    // its own right: its closing is no activation.
    if (top && top->isModal())
        top = nullptr;
    if (QWidget* wanted = kept(); wanted && top != wanted) {
        // Another window of the program, with no press of the user since:
        // the manager's move.
        if (top) {
            undo(wanted);
            return;
        }
        if (keeps_from_no_window(wanted))
            return;
    } else if (wanted) {
        keeping().waits_for_announcement = false;  // back in the kept window
    }
    // Another program became active, or a window whose close waits for a
    // modal (gone for the program), or one the user rolled up, which a
    // manager may give the focus to: nothing of ours counts.
    if (!works_in(top))
        return;
    if (top != last())
        run(top);
}

// The manager announced an active window: a focus that went to no window of
// the program waits for that to be undone.
void announcement_came()
{
    if (!keeping().waits_for_announcement || modal::open() || settling)
        return;
    QWidget* wanted = kept();
    if (!wanted)
        return;  // the switch was the user's
    keeping().waits_for_announcement = false;
    if (!holding(QGuiApplication::focusWindow()) &&
        window_system::announced_since_the_keyboard_left() == window_system::Announced::no_other_program)
        undo(wanted);
}

// The window gets the keyboard and is kept; what the user does counts from
// now on, or from the mark set as the modals ended.
void give(QWidget* window, bool mark)
{
    // Between the end of the modals and the event loop's catch-up, the window
    // counts as shown under them: the catch-up gives it the keyboard if it is
    // still one to work in. Asked for now, a window manager would also unroll
    // a window the user rolled up meanwhile.
    if (settling) {
        under_modal().shown = window;
        return;
    }
    window->activateWindow();
    // Under a modal the keyboard comes back once it has ended.
    if (modal::open())
        return;
    if (mark)
        window_system::mark();
    keeping() = {window, {}};
    keeping().since.start();
}

void connect_once()
{
    static bool connected = false;
    if (connected || !qApp)
        return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [](QWindow* w) { quietly::run([&] { focus_window_changed(w); }); });
    window_system::on_announcement([] { quietly::run(announcement_came); });
}

// The window the keyboard belongs to once the modals have ended: one the
// program showed under them, else the one that raised them, else the main
// window.
QWidget* after_modals(const UnderModal& u)
{
    for (QWidget* w : {u.shown.data(), u.raiser.data(), owned::owner()})
        if (works_in(w))
            return w;
    return nullptr;
}

}  // namespace

void track(QWidget* window, std::function<void()> handler)
{
    connect_once();
    auto& all = entries();
    std::erase_if(all, [window](const Entry& e) { return !e.window || e.window == window; });
    all.push_back({window, std::move(handler)});
}

void activate_now(QWidget* window)
{
    connect_once();
    if (modal::open()) {
        under_modal().shown = window;
        return;
    }
    run(window);
}

void give_keyboard(QWidget* window)
{
    connect_once();
    give(window, true);
}

bool running() { return depth > 0; }

void modal_opened(QWidget* raiser)
{
    connect_once();
    // The window the user works in raised it, also a progress box that stands
    // over the main window for a run asked for in another. Opened before the
    // ones just ended are caught up, it is caught up together with them.
    if (!settling)
        under_modal() = {works_in(last()) ? last().data() : raiser ? raiser->window() : nullptr, nullptr};
}

void modals_ended()
{
    if (!qApp)
        return;
    settling = true;
    // What the user does from now on counts, also before the catch-up.
    keeping() = {};
    window_system::mark();
    QTimer::singleShot(0, qApp, [] {
        quietly::run([] {
            // A modal opened meanwhile catches up when it ends.
            if (modal::open())
                return;
            settling = false;
            const UnderModal u = std::exchange(under_modal(), {});
            // The user moved on before the keyboard could be given back: the
            // focus decides, as for any move of the user.
            if (window_system::user_acted_since_mark()) {
                focus_window_changed(QGuiApplication::focusWindow());
                return;
            }
            QWidget* window = after_modals(u);
            if (!window)
                return;
            // A window the program showed is brought up to date by its
            // handler; the others only get the keyboard back.
            if (window != u.shown)
                last() = window;
            else if (window != last())
                run(window);  // may raise a message, which gives the keyboard back itself
            if (!works_in(window) || modal::open())
                return;
            if (window == u.shown)
                window->raise();
            give(window, false);
        });
    });
}

QWidget* last_active() { return last(); }

}  // namespace activation
