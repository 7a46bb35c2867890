// The keyboard's rule (its contract: activation.h), decided in one place,
// decide() below, from what happened: where the focus went, whether the
// program claims the keyboard for a window, and what the user did since.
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

void becomes_last(QWidget* window)
{
    last() = window;
    auto& all = entries();
    const auto it = std::find_if(all.begin(), all.end(), [window](const Entry& e) { return e.window == window; });
    if (it != all.end())
        std::rotate(it, it + 1, all.end());
}

int depth = 0;

void run(QWidget* window)
{
    becomes_last(window);
    const auto& all = entries();
    const auto it = std::find_if(all.begin(), all.end(), [window](const Entry& e) { return e.window == window; });
    if (it == all.end() || !it->handler)
        return;
    std::function<void()> handler = it->handler;  // the handler may track anew
    ++depth;
    quietly::run(handler);
    --depth;
}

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

// From the end of the last modal until the keyboard is given back after it:
// a focus arriving meanwhile is the platform's, not the user's.
bool settling = false;

// The window the program claims the keyboard for, since the mark set then
// (or as the modals ended); and the window the platform moved the focus to
// instead, until it is undone.
struct Claim {
    QPointer<QWidget> window;
    QElapsedTimer since;
    QPointer<QWidget> displaced;
};

Claim& claim()
{
    static Claim c;
    return c;
}

// Where the platform shows no presses beyond the program's windows.
constexpr int unseen_input_ms = 600;

// The claimed window while the claim stands: still one to work in, no act
// of the user since the mark.
QWidget* claimed()
{
    const Claim& c = claim();
    const bool in_time = window_system::shows_the_users_input() || c.since.elapsed() < unseen_input_ms;
    return works_in(c.window) && in_time && !window_system::user_acted_since_mark() ? c.window.data() : nullptr;
}

void claim_for(QWidget* window)
{
    claim() = {window, {}, nullptr};
    claim().since.start();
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

// Asks for the claimed window again once the server's events up to now are
// in: an act of the user among them ends the claim first.
void ask_again(QWidget* wanted)
{
    window_system::after_round_trip(wanted, [w = QPointer<QWidget>(wanted)] {
        if (w && claimed() == w && !modal::open())
            window_system::request_activation(w);
    });
}

// Where the keyboard went when it left the program's windows, for a claim.
enum class Went { another_program, no_program, not_known_yet };

Went where_the_keyboard_went()
{
    if (!window_system::announces())
        return window_system::focus_in_other_program() ? Went::another_program : Went::no_program;
    switch (window_system::announced_since_the_keyboard_left()) {
    case window_system::Announced::other_program: return Went::another_program;
    case window_system::Announced::no_other_program: return Went::no_program;
    case window_system::Announced::nothing: break;
    }
    return Went::not_known_yet;
}

// The focus is in that platform window (or none of the program's); the
// program decides what that means:
//
//   what happened                                    what the program does
//   a modal is open, or the keyboard is not yet      nothing: the platform's move
//     given back after the modals
//   the focus is in a pop-up                         nothing
//   a claim stands (no act of the user since it):
//     the focus is in the claimed window             nothing
//     in another window of the program               asks for the claimed one again
//     in none: another program's, as the manager     the claim ends (the user's switch)
//       announced it or, announcing none, the
//       server says
//     in none: no other program's                    asks for the claimed one again
//     in none: the manager has not said yet          nothing; its announcement decides
//   no claim stands (the user acted, or it ended):
//     the focus is in a window the user works in,    its activation runs; where the
//       other than the one that ran last               user's presses are shown, the
//                                                      program claims the keyboard for it
//     in the window that ran last                    as above, without the activation
//     elsewhere (another program, a window gone or   nothing
//       rolled up)
//
// A message box, a file or printer dialog is no window of the program in
// its own right: its closing is no activation.
void decide(QWindow* focus)
{
    QWidget* top = holding(focus);
    if (top && pop_up(top))
        return;
    if (top && top->isModal())
        top = nullptr;
    claim().displaced = nullptr;
    if (modal::open() || settling) {
        claim().displaced = top;
        return;
    }
    if (QWidget* wanted = claimed()) {
        if (top == wanted)
            return;
        const Went went = top ? Went::no_program : where_the_keyboard_went();
        if (went == Went::not_known_yet)
            return;
        if (went == Went::no_program) {
            claim().displaced = top;
            ask_again(wanted);
            return;
        }
    }
    claim() = {};
    if (!works_in(top))
        return;
    if (top != last())
        run(top);  // may raise a message, which gives the keyboard back itself
    if (window_system::shows_the_users_input() && !modal::open() &&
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
    const auto& all = entries();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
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
    const UnderModal u = std::exchange(under_modal(), {});
    QWidget* const window = after_modals(u);
    QWidget* const displaced = claim().displaced;
    QWidget* const focus = holding(QGuiApplication::focusWindow());
    if (window_system::user_acted_since_mark()) {
        // The user moved on first: the focus decides, unless it is still
        // where the platform put it, which the user did not choose.
        if (!displaced || focus != displaced)
            decide(QGuiApplication::focusWindow());
        else {
            claim_for(window);
            claim().displaced = displaced;
        }
        return;
    }
    if (!window)
        return;
    if (window == u.shown && window != last())
        run(window);  // may raise a message, which gives the keyboard back itself
    else
        becomes_last(window);
    if (!works_in(window) || modal::open())
        return;
    if (window == u.shown)
        window->raise();
    claim_for(window);
    if (focus != window) {
        claim().displaced = focus;
        window_system::request_activation(window);
    }
}

// A close the window manager sends to the window it moved the focus to on
// its own, before the claimed one has it back, is meant for the claimed one.
class CloseMeantElsewhere : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const Claim& c = claim();
        if (e->type() != QEvent::Close || !e->spontaneous() || !c.displaced || o != c.displaced.data() ||
            holding(QGuiApplication::focusWindow()) != c.displaced)
            return false;
        QPointer<QWidget> meant = settling ? after_modals(under_modal()) : c.window.data();
        if (!works_in(meant) || meant == o)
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
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                     [](QWindow* w) { quietly::run([&] { decide(w); }); });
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
    auto& all = entries();
    std::erase_if(all, [window](const Entry& e) { return !e.window || e.window == window; });
    all.insert(all.begin(), {window, std::move(handler)});
}

void activate_now(QWidget* window)
{
    connect_once();
    if (modal::open())
        under_modal().shown = window;
    else
        run(window);
}

void give_keyboard(QWidget* window)
{
    connect_once();
    // Asked for now, a window manager would also unroll a window the user
    // rolled up before the keyboard is given back.
    if (settling) {
        under_modal().shown = window;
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
        under_modal() = {works_in(last()) ? last().data() : raiser ? raiser->window() : nullptr, nullptr};
}

void modals_ended()
{
    if (!qApp)
        return;
    settling = true;
    claim() = {};
    window_system::mark();
    window_system::after_round_trip(owned::owner(), [] { quietly::run(catch_up); });
}

QWidget* last_active() { return last(); }

}  // namespace activation
