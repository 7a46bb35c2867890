#include "platform/windows/on_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/base/shown.h"
#include "platform/windows/geometry.h"

namespace on_screen {

namespace {

constexpr const char* area_name = "fitting_area";
// The window's fitting while its placing runs, and after.
constexpr const char* placing_name = "placing";
constexpr const char* fitted_name = "fitted";

// A title bar and thin borders, somewhat larger than most managers draw
// them: a window placed with it before its frame is known fits with its own.
const QMargins usual_decoration(4, 30, 4, 4);

// How long after its placement the window's first frame is awaited.
constexpr int framing_ms = 5000;

bool framed(const QWidget* w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

QMargins decoration_of(const QWidget* w)
{
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The height of a menu bar along the window's top edge, which stays in view.
int menu_bar_height(const QWidget* w)
{
    int top = 0;
    for (const QMenuBar* bar : w->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->y() == 0 && !bar->isHidden())
            top = std::max(top, bar->height());
    return top;
}

// The scroll area that holds the window's contents, once it was cut; else null.
QScrollArea* scroll_area(const QWidget* window)
{
    for (QScrollArea* a : window->findChildren<QScrollArea*>(area_name))
        if (a->window() == window)
            return a;
    return nullptr;
}

QScrollArea* new_area(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(area_name);
    area->setFrameShape(QFrame::NoFrame);
    // No stop of its own for the Tab key; a control it brings into view.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// The window's controls the Tab key stops at, in its order.
std::vector<QPointer<QWidget>> tab_stops(QWidget* w)
{
    std::vector<QPointer<QWidget>> stops;
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
        if (c->focusPolicy() & Qt::TabFocus)
            stops.emplace_back(c);
    return stops;
}

// Controls moved to another parent go to the end of the Tab key's order:
// the order they had is given back.
void restore_tab_stops(const std::vector<QPointer<QWidget>>& stops)
{
    QWidget* last = nullptr;
    for (const QPointer<QWidget>& c : stops) {
        if (!c)
            continue;
        if (last)
            QWidget::setTabOrder(last, c);
        last = c;
    }
}

// The window's contents into a scroll area, at the size they were laid out for.
QScrollArea* wrap(QWidget* w)
{
    if (QScrollArea* area = scroll_area(w))
        return area;
    if (auto* main = qobject_cast<QMainWindow*>(w)) {
        if (!main->centralWidget())
            return nullptr;
        if (QLayout* l = main->layout())
            l->activate();
        const QSize size = main->centralWidget()->size();
        QWidget* client = main->takeCentralWidget();
        QScrollArea* area = new_area(main);
        area->setWidget(client);
        client->resize(size);
        main->setCentralWidget(area);
        return area;
    }
    const int top = menu_bar_height(w);
    std::vector<QWidget*> moved;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow() && !(qobject_cast<QMenuBar*>(c) && c->y() == 0))
            moved.push_back(c);
    }
    const std::vector<QPointer<QWidget>> stops = tab_stops(w);
    auto* content = new QWidget;
    content->resize(w->width(), w->height() - top);
    for (QWidget* c : moved) {
        const QPoint at = c->pos();
        c->setParent(content);
        c->move(at - QPoint(0, top));
    }
    QScrollArea* area = new_area(w);
    area->setWidget(content);
    area->move(0, top);
    area->show();
    restore_tab_stops(stops);
    return area;
}

// Sizes the window's client area; cut, its contents scroll.
// Qt asks the manager for sizes in steps of its scaled pixel (two device
// pixels at 150 %) from a base of minus one scaled (-2): a manager that keeps
// to the steps gives an odd client one row more or less than asked. The
// steps start at the client's own size instead.
void keep_size_steps(QWidget* w)
{
    if (QWindow* handle = w->windowHandle())
        handle->setBaseSize(w->size());
}

void set_client(QWidget* w, const QSize& client, const QSize& wanted)
{
    QScrollArea* area = client == wanted ? scroll_area(w) : wrap(w);
    w->setFixedSize(client);
    keep_size_steps(w);
    if (area && !qobject_cast<QMainWindow*>(w)) {
        const int top = area->y();
        area->resize(client.width(), client.height() - top);
    }
}

// The monitor a window of that owner opens on: the one holding most of the
// owner's frame; without an owner, the window's own.
QScreen* monitor_for(const QWidget* window, const QWidget* owner)
{
    if (!owner)
        return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    std::vector<QRect> monitors;
    for (const QScreen* s : screens)
        monitors.push_back(s->geometry());
    const int i = geometry::holding_most(owner->frameGeometry(), monitors);
    return i >= 0 ? screens[i] : QGuiApplication::primaryScreen();
}

// Moves the frame. Once the platform has made the window, a move places its
// client by Qt's decoration, rounded: the frame is moved by the device's own
// as well, the move still telling the widget at once where it goes.
void move_frame(QWidget* w, const QPoint& frame)
{
    w->move(frame);
    if (QWindow* handle = w->windowHandle(); handle && handle->handle())
        handle->setFramePosition(frame);
}

// Qt's pixels of the monitor as the device shows them.
geometry::Scaling scaling_of(const QScreen* s) { return {s->geometry().topLeft(), s->devicePixelRatio()}; }

// Keeps what a window wants, places it, places it once more when its first
// frame calls for it, and fits it again on a monitor of another scaling.
class Fitting : public QObject {
public:
    Fitting(QWidget* w, const QWidget* owner, Placement placement)
        : QObject(w), window_(w), owner_(owner), placement_(placement), wanted_(w->size())
    {
        setObjectName(placing_name);
        w->installEventFilter(this);
        QTimer::singleShot(framing_ms, this, [this] { placed(); });
        // The handle that reports the window's monitor is made as it is shown.
        shown::on_show(
            w,
            [this] {
                keep_size_steps(window_);
                if (QWindow* handle = window_->windowHandle())
                    connect(handle, &QWindow::screenChanged, this, &Fitting::screen_changed, Qt::UniqueConnection);
            },
            shown::Times::every, this);
    }

    // Placed with a guessed decoration, the window is placed again with its
    // own, once it is known.
    void apply(const QMargins& decoration, bool guessed)
    {
        decoration_ = decoration;
        guessed_ = guessed;
        QScreen* s = monitor_for(window_, owner_);
        const QSize frame = wanted_.grownBy(decoration);
        if (!s) {
            window_->move(placement_({owner_ ? owner_->frameGeometry() : QRect(), QRect()}, frame));
            return;
        }
        ratio_ = s->devicePixelRatio();
        const QRect area = s->availableGeometry();
        const Around around{owner_ ? owner_->frameGeometry() : area, s->geometry()};
        const int bar = scroll_bar();
        geometry::Fit f =
            geometry::fit(QRect(placement_(around, frame), frame), decoration, area, bar, scaling_of(s));
        // A window cut to the area is placed by the frame it has then.
        const QSize fitted = f.client.grownBy(decoration);
        if (fitted != frame)
            f = geometry::fit(QRect(placement_(around, fitted), fitted), decoration, area, bar, scaling_of(s));
        set_client(window_, f.client, wanted_);
        move_frame(window_, f.frame);
    }

    // The frame lies in the area it would be fitted to, to the last device pixel.
    bool lies_in_area() const
    {
        QScreen* s = monitor_for(window_, owner_);
        if (!s)
            return false;
        const QRect frame = window_->frameGeometry();
        const geometry::Fit f =
            geometry::fit(frame, decoration_of(window_), s->availableGeometry(), scroll_bar(), scaling_of(s));
        return f.frame == frame.topLeft() && f.client == window_->size();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) && !framing_ && framed(window_)) {
            framing_ = true;
            QMetaObject::invokeMethod(
                this, [this] { framed_now(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    int scroll_bar() const { return window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_); }

    // A frame that came off the area is placed again whatever its
    // decoration: a manager may put a new window where it likes (on the
    // monitor of the pointer), the place it was given notwithstanding.
    void framed_now()
    {
        const QMargins own = decoration_of(window_);
        if ((own != decoration_ && (guessed_ || window_->size() != wanted_)) || !lies_in_area())
            apply(own, false);
        placed();
    }

    void placed()
    {
        setObjectName(fitted_name);
        window_->removeEventFilter(this);
    }

    // Qt keeps the window's device pixels as they were on the monitor it
    // left and shows them at the new one's scaling: on a monitor of another
    // scaling the window is fitted again, as it would have been had it
    // opened there, its frame where it is now (moved in as little as it
    // needs). Once Qt has taken in the move.
    void screen_changed()
    {
        QMetaObject::invokeMethod(
            this, [this] { refit(); }, Qt::QueuedConnection);
    }

    void refit()
    {
        QScreen* s = window_->screen();
        if (!s || !window_->isVisible() || s->devicePixelRatio() == ratio_)
            return;
        ratio_ = s->devicePixelRatio();
        if (framed(window_))
            decoration_ = decoration_of(window_);
        const QSize frame = wanted_.grownBy(decoration_);
        const geometry::Fit f = geometry::fit(QRect(window_->frameGeometry().topLeft(), frame), decoration_,
                                              s->availableGeometry(), scroll_bar(), scaling_of(s));
        set_client(window_, f.client, wanted_);
        // Its size as it stands is Qt's of the old device pixels, and the
        // limits the manager holds are in them too.
        window_->resize(f.client);
        if (QWindow* handle = window_->windowHandle()) {
            handle->setMinimumSize({});
            handle->setMaximumSize({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX});
            handle->setMinimumSize(window_->minimumSize());
            handle->setMaximumSize(window_->maximumSize());
            keep_size_steps(window_);
            handle->resize(f.client);
        }
        if (f.frame != window_->frameGeometry().topLeft())
            move_frame(window_, f.frame);
    }

    QWidget* window_;
    QPointer<const QWidget> owner_;
    Placement placement_;
    QSize wanted_;
    QMargins decoration_;
    double ratio_ = 0;  // the scaling it was fitted at
    bool guessed_ = false;
    bool framing_ = false;  // the first frame came
};

}  // namespace

QPoint centred(const QRect& on, const QSize& frame)
{
    return {on.left() + (on.width() - frame.width()) / 2, on.top() + (on.height() - frame.height()) / 2};
}

QPoint centred_on_owner(const Around& around, const QSize& frame) { return centred(around.owner, frame); }

Placement staggered(double left_fraction)
{
    return [left_fraction](const Around& around, const QSize& frame) {
        const QRect& o = around.owner;
        return QPoint(o.left() + qRound((o.width() - frame.width()) * left_fraction),
                      o.top() + qRound(o.height() / 2.0 - frame.height() / 2.0));
    };
}

void place(QWidget* window, const QWidget* owner, const Placement& placement)
{
    // A window placed again (shown anew under the same name) is placed as new.
    for (QObject* old : window->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<Fitting*>(old))
            delete old;
    auto* fitting = new Fitting(window, owner, placement);
    // The decoration of its owner as it stands: none, before that is shown.
    if (owner)
        fitting->apply(decoration_of(owner), false);
    else
        fitting->apply(usual_decoration, true);
}

void onto_owners_monitor(QWidget* window, const QWidget* owner)
{
    if (!owner || !owner->isVisible())
        return;
    QScreen* s = monitor_for(window, owner);
    if (!s)
        return;
    // Not framed yet: framed as its owner is.
    const QMargins decoration = decoration_of(owner);
    const QRect frame(window->pos(), window->size().grownBy(decoration));
    const QRect area = s->availableGeometry();
    const geometry::Scaling scaling{s->geometry().topLeft(), s->devicePixelRatio()};
    // The frame may only move; cut, the contents would not scroll.
    const geometry::Fit where = geometry::fit(frame, decoration, area, 0, scaling);
    if (where.frame == frame.topLeft() && area.contains(frame))
        return;
    const QRect over(centred(owner->frameGeometry(), frame.size()), frame.size());
    window->move(geometry::fit(over, decoration, area, 0, scaling).frame);
}

}  // namespace on_screen
