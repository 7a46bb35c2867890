// What a window needs done as the program shows it: after the window's own
// handling of its Show (a dialog places itself there, a message box takes
// its size) and before the window system maps it, the window handle's own
// Show coming between the two. The Show goes on to every other filter and to
// the window as it would without this. Header only: x11/ uses it as well as
// windows/.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace shown {

enum class Times { first, every };

namespace detail {

class Watch : public QObject {
public:
    Watch(QWidget* window, std::function<void()> act, Times times, QObject* context)
        : QObject(context ? context : window), window_(window), act_(std::move(act)), times_(times)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || e->spontaneous())
            return false;
        if (o == window_) {
            QWindow* handle = window_->windowHandle();
            if (!handle) {
                done();
                return false;
            }
            // A window made anew (given another parent) has another handle.
            if (handle != handle_) {
                if (handle_)
                    handle_->removeEventFilter(this);
                handle_ = handle;
                handle->installEventFilter(this);
            }
            pending_ = true;
        } else if (o == handle_ && pending_) {
            done();
        }
        return false;
    }

private:
    void done()
    {
        pending_ = false;
        if (times_ == Times::first) {
            if (window_)
                window_->removeEventFilter(this);
            if (handle_)
                handle_->removeEventFilter(this);
            deleteLater();
        }
        act_();
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    std::function<void()> act_;
    Times times_;
    bool pending_ = false;
};

}  // namespace detail

// Runs act as the program shows the window (not as the window system shows
// it again): every time, or the first time only. The watch goes with the
// window, or with the context where one is given.
inline void on_show(QWidget* window, std::function<void()> act, Times times, QObject* context = nullptr)
{
    new detail::Watch(window, std::move(act), times, context);
}

}  // namespace shown
