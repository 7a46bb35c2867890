#include "platform/controls/input_box.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/quietly.h"
#include "platform/base/colours.h"
#include "platform/base/text.h"
#include "platform/windows/activation.h"

namespace input_box {

namespace {

const QColor edited_colour(255, 255, 192);  // &HC0FFFF
const QColor left_colour(255, 255, 255);

int running_commits = 0;

struct CommitScope {
    CommitScope() { ++running_commits; }
    ~CommitScope() { --running_commits; }
};

void select_all(QLineEdit* box)
{
    box->selectAll();
    // A mouse click that gave the focus places the cursor after this, and
    // the box's own handling of the focus leaving it clears the selection.
    QPointer<QLineEdit> guarded(box);
    QTimer::singleShot(0, box, [guarded] {
        if (guarded && guarded->window()->focusWidget() == guarded)
            guarded->selectAll();
    });
}

void message(const std::string& text) { controls::message(text, controls::Icon::warning); }

}  // namespace

bool changed(const QLineEdit* box) { return box->isModified(); }

void show_text(QLineEdit* box, const QString& text)
{
    if (activation::running() && changed(box))
        return;
    box->setText(text);
}

void highlight(QLineEdit* box, bool on)
{
    if (!box)
        return;
    colours::fill(box, on ? edited_colour : left_colour);
}

bool committing() { return running_commits > 0; }

BoxSet::BoxSet(QWidget* window, Recompute recompute)
    : QObject(window), window_(window), recompute_(std::move(recompute))
{
    window->installEventFilter(this);
}

void BoxSet::watch(QLineEdit* box)
{
    box->installEventFilter(this);
    highlight(box, false);
}

void BoxSet::follow_focus()
{
    if (QWindow* handle = window_->window()->windowHandle())
        connect(handle, &QWindow::focusObjectChanged, this, &BoxSet::focus_moved, Qt::UniqueConnection);
}

void BoxSet::focus_moved(QObject* now)
{
    // In the active window the focus events come, and they decide. A window
    // that loses the activation keeps its focus: no object is no move.
    if (!now || window_->isActiveWindow())
        return;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // A box in its destruction is no line edit any more: not committed.
        auto* box = qobject_cast<QLineEdit*>(static_cast<QObject*>(entries_[i].box.data()));
        if (box && entries_[i].in && box != now)
            quietly::run([&] { left(box); });
    }
    // Entered, unless the commit of the box left has moved the focus on.
    auto* box = qobject_cast<QLineEdit*>(now);
    const Entry* e = box ? entry(box) : nullptr;
    if (e && !e->in && box->window()->focusWidget() == box)
        quietly::run([&] { entered(box); });
}

void BoxSet::add(QLineEdit* box, const input::BoxRule& rule)
{
    entries_.push_back({box, &rule, {}});
    watch(box);
}

void BoxSet::add_text(QLineEdit* box, std::function<void(const std::string&)> store)
{
    entries_.push_back({box, nullptr, std::move(store)});
    watch(box);
}

BoxSet::Entry* BoxSet::entry(const QObject* box) { return const_cast<Entry*>(std::as_const(*this).entry(box)); }

const BoxSet::Entry* BoxSet::entry(const QObject* box) const
{
    for (const Entry& e : entries_)
        if (e.box == box)
            return &e;
    return nullptr;
}

void BoxSet::entered(QLineEdit* box)
{
    Entry* e = entry(box);
    if (!e)
        return;
    e->in = true;
    highlight(box, true);
    if (e->rule)
        select_all(box);
}

bool BoxSet::left(QLineEdit* box)
{
    Entry* e = entry(box);
    if (!e)
        return false;
    e->in = false;
    if (committing()) {
        // Moved by the commit that is running: this box was not left by the user.
        highlight(box, false);
        return false;
    }
    commit(*e, false);
    return focus_back_;
}

void BoxSet::enter_pressed(QLineEdit* box)
{
    const Entry* e = entry(box);
    if (!e)
        return;
    if (!e->rule)
        e->store_text(text::utf8(box->text()));
    QWidget* next = nullptr;
    if (enter_target_) {
        next = enter_target_(box);
    } else {
        size_t i = static_cast<size_t>(e - entries_.data());
        next = entries_[(i + 1) % entries_.size()].box;
    }
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

bool BoxSet::commit(const Entry& e, bool closing)
{
    QLineEdit* box = e.box;
    focus_back_ = false;
    if (!e.rule) {
        e.store_text(text::utf8(box->text()));
        highlight(box, false);
        return false;
    }
    CommitScope scope;
    input::BoxCommit c = input::commit_box(*e.rule, text::utf8(box->text()), changed(box));
    if (!c.read) {
        highlight(box, false);
        return false;
    }
    if (c.converted) {
        box->setText(text::qt(c.shown));
        box->setModified(c.still_changed);
    }
    if (!c.message.empty())
        message(c.message);
    if (closing) {
        highlight(box, false);
        return c.stored;
    }
    if (!c.converted) {
        // The field keeps its value, the box its text and its highlight.
        focus_back_ = c.focus_back;
        if (c.focus_back) {
            box->setFocus(Qt::OtherFocusReason);
            highlight(box, true);
        }
        return false;
    }
    if (c.focus_back)
        box->setFocus(Qt::OtherFocusReason);
    highlight(box, false);
    if (c.recompute) {
        try {
            recompute_(*e.rule);
        } catch (const num::RuntimeError& err) {
            // A type mismatch in the calculation is reported as a bad input;
            // every other error ends the commit quietly.
            if (err.number() == num::err_type_mismatch) {
                message("Input string mismatch ");
                box->setFocus(Qt::OtherFocusReason);
                c.focus_back = true;
            }
        } catch (...) {
        }
    }
    // Given the focus back, the box ends as entered again, unless the
    // recomputation moved the focus on.
    focus_back_ = c.focus_back;
    if (c.focus_back && box->window()->focusWidget() == box) {
        highlight(box, true);
        select_all(box);
    }
    return c.recompute;
}

bool BoxSet::commit_changed()
{
    bool stored = false;
    for (const Entry& e : entries_)
        if (changed(e.box))
            stored = commit(e, true) || stored;
    return stored;
}

bool BoxSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show)
            follow_focus();
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        follow_focus();
        const Entry* e = entry(box);
        // The window active again, the box it kept: what was typed into it
        // meanwhile stays as typed, not selected for the next key to replace.
        if (e && e->in && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            highlight(box, true);
            break;
        }
        quietly::run([&] { entered(box); });
        if (e && !e->rule) {
            // The box handles its focus first, which selects the whole text
            // of a box reached by Tab or Enter; a text box keeps it unselected.
            static_cast<QObject*>(box)->event(event);
            box->deselect();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The window losing the activation to another window (our own message
        // box among them) or a pop-up is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            quietly::run([&] { left(box); });
        break;
    }
    case QEvent::KeyPress: {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            quietly::run([&] { enter_pressed(box); });
            return true;  // swallowed: no character, no beep
        }
        break;
    }
    default: break;
    }
    return false;
}

}  // namespace input_box
