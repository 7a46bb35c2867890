#include "platform/activation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "engine/quietly.h"
#include "platform/modal.h"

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

// A window the program showed while a modal was open: its activation runs
// once the modals have ended.
QPointer<QWidget>& shown_under_modal()
{
    static QPointer<QWidget> w;
    return w;
}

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

void focus_window_changed(QWindow* focus)
{
    // Another program became active: nothing of ours counts.
    if (!focus)
        return;
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == focus)
            top = w;
    if (!top)
        return;
    // A message box, a file or printer dialog and a pop-up are not a window of
    // the program in their own right: closing them is no activation.
    if (top->isModal() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
        return;
    // Caught up when the modals have ended; a window whose close waits for
    // them is gone for the program.
    if (modal::open() || modal::waits(top))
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
        shown_under_modal() = window;
        return;
    }
    run(window);
}

bool running() { return depth > 0; }

void modals_ended()
{
    if (!qApp)
        return;
    QTimer::singleShot(0, qApp, [] {
        quietly::run([] {
            // A modal opened meanwhile catches up when it ends.
            if (modal::open())
                return;
            // The window the program showed is the active one, as showing it
            // would have made it; the platform's focus follows it.
            if (QPointer<QWidget> shown = std::exchange(shown_under_modal(), nullptr);
                shown && shown->isVisible() && !modal::waits(shown)) {
                if (shown != last())
                    run(shown);
                shown->activateWindow();
                return;
            }
            focus_window_changed(QGuiApplication::focusWindow());
        });
    });
}

QWidget* last_active() { return last(); }

}  // namespace activation
