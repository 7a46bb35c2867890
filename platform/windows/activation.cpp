// The keyboard's rule (its contract: activation.h), from what happened to
// what the program does:
//
//   the focus moves under a modal, or before     nothing: the platform's move
//     the keyboard is given back after it
//   the focus moves while a claim stands:
//     into the claimed window                    as for a move of the user, below
//     into another window of the program, or     asks for the claimed window again
//       out, and no other program is active
//     out, and the manager has not said where    nothing until it announces
//     to another program                         the claim ends
//   the focus moves, no claim standing           the window runs its activation
//                                                  unless it ran last; the claim follows
//   the last modal ends                          after a round trip, the keyboard back
//                                                  (catch_up), unless the user acted
//   the program shows a window                   activates it, claims the keyboard
//   the manager closes another window, and no    the claimed window closes instead
//     button was pressed since the claim
//
// decide() is the focus's part of it, catch_up() the modals'.
#include "platform/windows/activation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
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

// The tracked windows, the one whose activation ran last at the end.
struct Entry {
    QPointer<QWidget> window;
    std::function<void()> handler;
};
std::vector<Entry> entries;
QPointer<QWidget> last;
int depth = 0;

void becomes_last(QWidget* window)
{
    last = window;
    const auto it =
        std::find_if(entries.begin(), entries.end(), [window](const Entry& e) { return e.window == window; });
    if (it != entries.end())
        std::rotate(it, it + 1, entries.end());
}

void run(QWidget* window)
{
    becomes_last(window);
    if (entries.empty() || entries.back().window != window || !entries.back().handler)
        return;
    std::function<void()> handler = entries.back().handler;  // the handler may track anew
    ++depth;
    quietly::run(handler);
    --depth;
}

// What the open modals leave behind them: the window that raised the
// outermost one, and a window the program showed meanwhile.
struct UnderModal {
    QPointer<QWidget> raiser, shown;
} under_modal;

// From the end of the last modal until the keyboard is given back after it:
// a focus arriving meanwhile is the platform's, not the user's.
bool settling = false;

// The window the program claims the keyboard for, since the mark set then
// or as the modals ended.
struct Claim {
    QPointer<QWidget> window;
    QElapsedTimer since;
} claim;

// Where the platform shows no presses beyond the program's windows.
constexpr int unseen_input_ms = 600;

// The claimed window while the claim stands: one to work in, no act of the
// user since the mark (or, for a focus, before it came).
QWidget* claimed(bool user_acted = window_system::user_acted_since_mark())
{
    const bool in_time = window_system::shows_the_users_input() || claim.since.elapsed() < unseen_input_ms;
    return works_in(claim.window) && in_time && !user_acted ? claim.window.data() : nullptr;
}

void claim_for(QWidget* window)
{
    claim = {window, {}};
    claim.since.start();
}

// The top-level widget that holds that platform window, or null.
QWidget* holding(QWindow* focus)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (focus && w->windowHandle() == focus)
            return w;
    return nullptr;
}

// A pop-up (a menu, a list that drops down, a tip) opens over a window
// without taking its activation.
bool pop_up(const QWidget* w) { return w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip; }

// Asks for the claimed window with the time of the user's last press in the
// program, and once the server's events up to then are in, with the time of
// that moment, if the claim still stands and the window has not got the
// keyboard: a manager may refuse the first after it moved the focus itself
// (xfwm4 does); a later act of the user still wins over the second.
void ask_for(QWidget* window)
{
    window_system::request_activation(window);
    window_system::after_round_trip([w = QPointer<QWidget>(window)] {
        if (w && claimed() == w && !modal::open() && holding(QGuiApplication::focusWindow()) != w)
            window_system::request_activation(w, window_system::Timed::by_the_round_trip);
    });
}

// The same once the server's events up to now are in: an act of the user
// among them ends the claim first.
void ask_again(QWidget* wanted)
{
    window_system::after_round_trip([w = QPointer<QWidget>(wanted)] {
        if (w && claimed() == w && !modal::open())
            ask_for(w);
    });
}

// Where the keyboard went when it left the program's windows.
enum class Went { other_program, nowhere, not_known_yet };
Went where_it_went()
{
    if (!window_system::announces())
        return window_system::focus_in_other_program() ? Went::other_program : Went::nowhere;
    switch (window_system::announced_since_the_keyboard_left()) {
    case window_system::Announced::other_program: return Went::other_program;
    case window_system::Announced::no_other_program: return Went::nowhere;
    case window_system::Announced::nothing: break;
    }
    return Went::not_known_yet;
}

// The focus is now in that platform window, or in none of the program's. A
// message box, a file or printer dialog counts as none: its closing is no
// activation.
void decide(QWindow* focus, bool user_acted = window_system::user_acted_since_mark())
{
    QWidget* top = holding(focus);
    if (top && pop_up(top))
        return;  // a pop-up: nothing
    if (top && top->isModal())
        top = nullptr;
    if (modal::open() || settling)
        return;  // under the modals or before the giving back: the platform's move
    QWidget* const wanted = claimed(user_acted);
    if (wanted && top != wanted) {
        const Went went = top ? Went::nowhere : where_it_went();
        if (went == Went::not_known_yet)
            return;  // the manager's announcement decides
        if (went == Went::nowhere) {
            ask_again(wanted);  // another window of the program, or none: the platform's move
            return;
        }
    }
    // The user's move, or the claimed window's arrival; the claim follows
    // the user where the platform shows the user's presses.
    if (top != wanted)
        claim = {};
    if (!works_in(top))
        return;
    if (top != last)
        run(top);  // may raise a message, which gives the keyboard back itself
    if (top != wanted && window_system::shows_the_users_input() && !modal::open() &&
        holding(QGuiApplication::focusWindow()) == top) {
        window_system::mark();
        claim_for(top);
    }
}

// The window the keyboard belongs to once the modals have ended.
QWidget* after_modals(const UnderModal& u)
{
    for (QWidget* w : {u.shown.data(), u.raiser.data(), owned::owner()})
        if (works_in(w))
            return w;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (works_in(it->window))
            return it->window;
    return nullptr;
}

void catch_up()
{
    // A modal opened meanwhile catches up when it ends.
    if (modal::open())
        return;
    settling = false;
    const UnderModal u = std::exchange(under_modal, {});
    QWidget* const window = after_modals(u);
    // The user moved on first: the focus decides, as for any move of the
    // user, unless the platform put it where it is before: then nothing is
    // given back, and a close meant for that window goes to it.
    if (window_system::user_acted_since_mark()) {
        if (works_in(holding(QGuiApplication::focusWindow())) &&
            !window_system::user_acted_before_the_focus_came())
            claim_for(window);
        else
            decide(QGuiApplication::focusWindow());
        return;
    }
    if (!window)
        return;
    if (window == u.shown && window != last)
        run(window);  // may raise a message, which gives the keyboard back itself
    else
        becomes_last(window);
    if (!works_in(window) || modal::open())
        return;
    if (window == u.shown)
        window->raise();
    claim_for(window);
    if (holding(QGuiApplication::focusWindow()) != window)
        ask_for(window);
}

// A close the manager sends to another window than the one the keyboard
// belongs to, with no press of a button since (alt+F4 as the manager made
// that window active for a moment), is meant for the one the keyboard
// belongs to. Qt may deliver the close before the focus that came with it.
class CloseMeantElsewhere : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Close || !e->spontaneous() || !o->isWidgetType())
            return false;
        QPointer<QWidget> meant = settling ? after_modals(under_modal) : claim.window.data();
        if (!works_in(meant) || meant == o || window_system::pressed_since_mark())
            return false;
        e->ignore();
        QTimer::singleShot(0, meant, [meant] { quietly::run([&] { meant->close(); }); });
        return true;
    }
};

void connect_once()
{
    static bool connected = false;
    if (connected || !qApp)
        return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
        quietly::run([&] { decide(w, window_system::user_acted_before_the_focus_came()); });
    });
    // The manager's word on where the keyboard went, while it is out of the
    // program's windows.
    window_system::on_announcement([] {
        quietly::run([] {
            if (!holding(QGuiApplication::focusWindow()))
                decide(nullptr);
        });
    });
    qApp->installEventFilter(new CloseMeantElsewhere(qApp));
}

}  // namespace

void track(QWidget* window, std::function<void()> handler)
{
    connect_once();
    std::erase_if(entries, [window](const Entry& e) { return !e.window || e.window == window; });
    entries.insert(entries.begin(), {window, std::move(handler)});
}

void activate_now(QWidget* window)
{
    connect_once();
    if (modal::open())
        under_modal.shown = window;
    else
        run(window);
}

void give_keyboard(QWidget* window)
{
    connect_once();
    // Asked for now, a window manager would also unroll a window the user
    // rolled up before the keyboard is given back.
    if (settling) {
        under_modal.shown = window;
        return;
    }
    window->activateWindow();
    // Under a modal the keyboard comes back once it has ended.
    if (modal::open())
        return;
    window_system::mark();
    claim_for(window);
}

bool running() { return depth > 0; }

void modal_opened(QWidget* raiser)
{
    connect_once();
    // The window the user works in raised it, also a progress box that stands
    // over the main window for a run asked for in another. Opened before the
    // ones just ended are caught up, it is caught up together with them.
    if (!settling)
        under_modal = {works_in(last) ? last.data() : raiser ? raiser->window() : nullptr, nullptr};
}

void modals_ended()
{
    if (!qApp)
        return;
    settling = true;
    claim = {};
    window_system::mark();
    window_system::after_round_trip([] { quietly::run(catch_up); });
}

QWidget* last_active() { return last; }

}  // namespace activation
