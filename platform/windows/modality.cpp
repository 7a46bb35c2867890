#include "platform/windows/modality.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace modal {

namespace {

// The dialogs exec runs and the modals shown without it, the innermost last.
std::vector<QPointer<QWidget>>& running()
{
    static std::vector<QPointer<QWidget>> r;
    return r;
}

// A close or a deferred deletion that waits for the open modals, in the
// order asked.
struct Waiting {
    QPointer<QWidget> window;
    QEvent::Type type;
};

std::vector<Waiting>& waiting()
{
    static std::vector<Waiting> w;
    return w;
}

bool inside_running(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        for (const QPointer<QWidget>& d : running())
            if (d == w)
                return true;
    return false;
}

// A window of the program whose close or deletion waits while a modal is
// open. The modals themselves, what they open (their own questions, pop-ups)
// and every other modal window close as they are asked.
bool held(QObject* o)
{
    if (running().empty() || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || w->isModal())
        return false;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return false;
    return !inside_running(w);
}

void replay()
{
    // A modal open now replays them when it ends.
    if (!running().empty())
        return;
    std::vector<Waiting> now;
    now.swap(waiting());
    for (const Waiting& w : now) {
        if (!w.window)
            continue;
        if (w.type == QEvent::Close)
            w.window->close();  // an owned window remembers whether it was asked quietly
        else
            delete w.window.data();
    }
}

// What waited happens once the code that ran the last modal has returned to
// the event loop: the deferred deletion of a stand-in decides when, as it
// would for a window closed there. (Qt takes only the first deferred
// deletion of an object, so the one held cannot be asked for again.)
QPointer<QObject>& stand_in()
{
    static QPointer<QObject> s;
    return s;
}

void replay_later()
{
    if (stand_in())
        return;
    stand_in() = new QObject;
    QObject::connect(stand_in(), &QObject::destroyed, [] {
        stand_in() = nullptr;  // a modal the replay opens asks anew
        replay();
    });
    stand_in()->deleteLater();
}

class Holder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if ((type != QEvent::Close && type != QEvent::DeferredDelete) || !held(o))
            return false;
        auto* window = static_cast<QWidget*>(o);
        bool known = false;
        for (const Waiting& w : waiting())
            known = known || (w.window == window && w.type == type);
        if (!known)
            waiting().push_back({window, type});
        e->ignore();
        return true;
    }
};

void install_holder()
{
    static QPointer<Holder> holder;
    if (!holder && qApp) {
        holder = new Holder(qApp);
        qApp->installEventFilter(holder);
    }
}

}  // namespace

bool waits(const QWidget* window)
{
    for (const Waiting& w : waiting())
        if (w.window == window)
            return true;
    return false;
}

bool deletion_waits(const QWidget* window)
{
    for (const Waiting& w : waiting())
        if (w.window == window && w.type == QEvent::DeferredDelete)
            return true;
    return false;
}

bool cancel_waiting_close(QWidget* window)
{
    if (deletion_waits(window))
        return false;
    std::erase_if(waiting(), [window](const Waiting& w) { return w.window == window; });
    return true;
}

bool open() { return !running().empty(); }

QWidget* innermost_shown()
{
    for (auto it = running().rbegin(); it != running().rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

void join(QWidget* modal)
{
    install_holder();
    running().push_back(modal);
}

bool leave(const QWidget* modal)
{
    // The innermost entry of it; those of windows gone (null) are alike.
    auto& r = running();
    for (auto it = r.end(); it != r.begin();) {
        if (*--it == modal) {
            r.erase(it);
            break;
        }
    }
    if (!r.empty())
        return false;
    if (!waiting().empty())
        replay_later();
    return true;
}

}  // namespace modal
