#include "platform/windows/owned_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <map>
#include <vector>

#include "engine/quietly.h"
#include "platform/base/program_font.h"
#include "platform/base/units.h"
#include "platform/windows/activation.h"
#include "platform/windows/modal.h"
#include "platform/windows/on_screen.h"

namespace {

// The open windows by name; a closed one leaves at once, before Qt deletes it.
std::map<QString, QPointer<OwnedWindow>>& open_windows()
{
    static std::map<QString, QPointer<OwnedWindow>> m;
    return m;
}

// The window of that name that has not gone, whether or not its close waits.
OwnedWindow* loaded(const QString& name)
{
    auto& open = open_windows();
    auto it = open.find(name);
    return it == open.end() ? nullptr : it->second.data();
}

void forget(OwnedWindow* w)
{
    auto& open = open_windows();
    auto it = open.find(w->objectName());
    if (it != open.end() && (it->second == w || !it->second))
        open.erase(it);
}

}  // namespace

OwnedWindow::OwnedWindow(QWidget* owner, const QString& name, const QString& caption, int width_twips,
                         int height_twips)
    : QWidget(owner)
{
    owned::give_frame(this, Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(program_font::font());
    setFixedSize(units::px(width_twips), units::px(height_twips));
    open_windows()[name] = this;
    activation::track(this, [this] { activate(); });
}

OwnedWindow::~OwnedWindow() { forget(this); }

void OwnedWindow::close_quietly()
{
    quiet_ = true;
    close();
}

bool OwnedWindow::cancel_waiting_close()
{
    if (!modal::cancel_waiting_close(this))
        return false;
    quiet_ = false;
    return true;
}

void OwnedWindow::closeEvent(QCloseEvent* event)
{
    if (!quiet_)
        quietly::run([this] { closing_steps(); });
    // However the steps ended, the window goes.
    event->accept();
    forget(this);
}

namespace owned {

OwnedWindow* find(const QString& name)
{
    OwnedWindow* w = loaded(name);
    return w && !modal::waits(w) ? w : nullptr;
}

OwnedWindow* show(const QString& name, const std::function<OwnedWindow*(QWidget* owner)>& make,
                  const on_screen::Placement& place)
{
    OwnedWindow* w = loaded(name);
    if (w && !w->cancel_waiting_close()) {
        // Its deletion waits: the new window takes its name.
        open_windows().erase(name);
        w = nullptr;
    }
    if (!w) {
        QWidget* o = owner();
        w = make(o);
        on_screen::place(w, o, place);
    }
    w->show();
    if (activation::last_active() != w)
        activation::activate_now(w);
    w->raise();
    activation::give_keyboard(w);
    return w;
}

void close_quietly(const QStringList& names)
{
    // Also one whose close as by the user waits: it goes quietly.
    for (const QString& name : names)
        if (OwnedWindow* w = loaded(name))
            w->close_quietly();
}

void close_all_quietly()
{
    std::vector<QPointer<OwnedWindow>> all;
    for (auto& [name, w] : open_windows())
        all.push_back(w);
    for (auto& w : all)
        if (w)
            w->close_quietly();
}

}  // namespace owned
