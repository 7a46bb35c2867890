#include "platform/activation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "engine/quietly.h"
#include "platform/modal.h"
#include "platform/owned_window.h"
#include "platform/window_system.h"

namespace activation {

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
// or to none a moment later, on its own: some pass over a window owned by
// another when a message or a pop-up menu has closed. For a short while such
// a move is undone: it runs no handler and the window is asked for again.
// The user's own moves are never undone: a press of the user since (a click
// anywhere, a key that the window did not get, as alt+Tab) ends that while,
// and so does a focus that went to another program, which no manager's
// fallback does.
struct Keeping {
    QPointer<QWidget> window;
    QElapsedTimer since;
};

Keeping& keeping()
{
    static Keeping k;
    return k;
}

constexpr int keep_ms = 600;

// A window the user works in, or could: shown, not going, not rolled up.
bool usable(QWidget* w) { return w && w->isVisible() && !modal::waits(w) && !window_system::rolled_up(w); }

QWidget* kept()
{
    Keeping& k = keeping();
    if (usable(k.window) && k.since.elapsed() < keep_ms && !window_system::pressed_since_mark())
        return k.window;
    k.window = nullptr;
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

// A pop-up (a menu, a list that drops down, a tip) opens over a window
// without taking its activation.
bool pop_up(const QWidget* w) { return w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip; }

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
        if (top || !window_system::focus_in_other_program()) {
            wanted->activateWindow();
            return;
        }
        keeping().window = nullptr;
    }
    // Another program became active, or a window whose close waits for a
    // modal (gone for the program), or one the user rolled up, which a
    // manager may give the focus to: nothing of ours counts.
    if (!top || modal::waits(top) || window_system::rolled_up(top))
        return;
    if (top != last())
        run(top);
}

void connect_once()
{
    static bool connected = false;
    if (connected || !qApp)
        return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [](QWindow* w) { quietly::run([&] { focus_window_changed(w); }); });
}

// The window the keyboard belongs to once the modals have ended: one the
// program showed under them, else the one that raised them, else the main
// window.
QWidget* after_modals(const UnderModal& u)
{
    for (QWidget* w : {u.shown.data(), u.raiser.data(), owned::owner()})
        if (usable(w))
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
    keeping() = {window, {}};
    keeping().since.start();
    window_system::mark_presses();
}

bool running() { return depth > 0; }

void modal_opened(QWidget* raiser)
{
    connect_once();
    // The window the user works in raised it, also a progress box that stands
    // over the main window for a run asked for in another. Opened before the
    // ones just ended are caught up, it is caught up together with them.
    if (!settling)
        under_modal() = {usable(last()) ? last().data() : raiser ? raiser->window() : nullptr, nullptr};
}

void modals_ended()
{
    if (!qApp)
        return;
    settling = true;
    QTimer::singleShot(0, qApp, [] {
        quietly::run([] {
            // A modal opened meanwhile catches up when it ends.
            if (modal::open())
                return;
            settling = false;
            const UnderModal u = std::exchange(under_modal(), {});
            QWidget* window = after_modals(u);
            if (!window)
                return;
            // A window the program showed is brought up to date by its
            // handler; the others only get the keyboard back.
            if (window != u.shown)
                last() = window;
            else if (window != last())
                run(window);  // may raise a message, which gives the keyboard back itself
            if (!usable(window) || modal::open())
                return;
            if (window == u.shown)
                window->raise();
            give_keyboard(window);
        });
    });
}

QWidget* last_active() { return last(); }

}  // namespace activation
