// The program's modal windows (its message boxes and file dialogs) while the
// window they stand over is closed or deleted by the program: the modal ends
// as answered, nothing of it is touched after it is gone, the window closes
// only once it is answered, and the case stays as it was. Everything runs
// through the program's own bridge and dialogs, answered by a timer while
// their event loops run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/profile_dialog.h"
#include "dialogs/profile_windows.h"
#include "display/chart.h"
#include "display/more_results.h"
#include "engine/controls.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "files/batch_run.h"
#include "files/database_window.h"
#include "files/file_commands.h"
#include "mainwin/about.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/activation.h"
#include "platform/windows/modal.h"
#include "platform/windows/owned_window.h"
#include "tests/common/state_snapshot.h"
#include "tests/gui/fed_server.h"
#include "tests/gui/found.h"
#include "tests/gui/opened_from_main.h"
#include "tests/gui/started_program.h"
#include "tests/gui/user_activates.h"

namespace {

// Acts while a modal window of the program is open: on the first one the
// test's action runs; every one open at a later tick is noted and answered
// (a message box by its first button, a file dialog cancelled). A window
// still open after five seconds is rejected, so that a test fails rather
// than hangs.
class WhileModal {
public:
    struct Seen {
        QString text;        // a message box's text, or the dialog's caption
        bool watched_shown;  // the watched window was still on screen
        QWidget* parent;     // the window it stood over
    };

    WhileModal(std::function<void(QWidget* modal)> act, QWidget* watched) : act_(std::move(act)), watched_(watched)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
        clock_.start();
    }
    bool acted() const { return acted_; }
    QWidget* first_parent() const { return first_parent_; }
    const std::vector<Seen>& seen() const { return seen_; }
    void watch(QWidget* w) { watched_ = w; }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!acted_) {
            acted_ = true;
            first_parent_ = modal->parentWidget();
            act_(modal);  // the modal may be gone now
            clock_.restart();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen_.push_back(
            {box ? box->text() : modal->windowTitle(), watched_ && watched_->isVisible(), modal->parentWidget()});
        if (box && !box->buttons().isEmpty())
            box->buttons().first()->click();
        else if (auto* d = qobject_cast<QDialog*>(modal);
                 d && (qobject_cast<QFileDialog*>(d) || clock_.elapsed() > 5000))
            d->reject();
    }

    std::function<void(QWidget*)> act_;
    QPointer<QWidget> watched_;
    QWidget* first_parent_ = nullptr;
    bool acted_ = false;
    std::vector<Seen> seen_;
    QTimer timer_;
    QElapsedTimer clock_;
};

// Runs the events until done, five seconds at most.
bool settle(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QTest::qWait(10);
    // What waited for the modal happens after it.
    QTest::qWait(50);
    return done();
}

// A message raised from the event loop, as a handler raises it; true once it
// has been answered and returned.
bool message_returns(const char* text)
{
    auto returned = std::make_shared<bool>(false);
    QTimer::singleShot(0, [text, returned] {
        controls::message(text, controls::Icon::none);
        *returned = true;
    });
    return settle([returned] { return *returned; });
}

// Answers every message box of the program once it has stood a while (time
// for a change under it to raise another), noting the most that stood at
// once and the window each stood over. New boxes are handed to on_new first.
class Answering {
public:
    std::function<void(QMessageBox*)> on_new;
    int most_at_once = 0;
    std::vector<QWidget*> parents;

    Answering()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

private:
    void tick()
    {
        int up = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            ++up;
            if (!known(box)) {
                boxes_.push_back({box, 0});
                parents.push_back(box->parentWidget());
                if (std::function<void(QMessageBox*)> f = on_new)  // it may replace itself
                    f(box);
            }
        }
        most_at_once = std::max(most_at_once, up);
        auto* top = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!top)
            return;
        for (Box& b : boxes_)
            if (b.box == top && ++b.ticks > 15 && !top->buttons().isEmpty())
                top->buttons().first()->click();
    }
    bool known(QMessageBox* box) const
    {
        return std::any_of(boxes_.begin(), boxes_.end(), [box](const Box& b) { return b.box == box; });
    }

    struct Box {
        QPointer<QMessageBox> box;
        int ticks;
    };
    std::vector<Box> boxes_;
    QTimer timer_;
};

// The lines of a batch run inside its work, one update of the progress box
// each; the box's updates run the events.
class Lines {
public:
    Lines() { clock_.start(); }
    // Until the box shows, past half a second; true once it does.
    bool until_the_box_shows()
    {
        until([] { return QApplication::activeModalWidget() != nullptr; });
        return QApplication::activeModalWidget() != nullptr;
    }
    void until(const std::function<bool()>& done)
    {
        for (const qint64 then = clock_.elapsed(); !done() && clock_.elapsed() - then < 3000;)
            next();
    }
    void for_ms(qint64 ms)
    {
        for (const qint64 then = clock_.elapsed(); clock_.elapsed() - then < ms;)
            next();
    }

private:
    void next()
    {
        batch::line_progress(++line_, 1000);
        QTest::qSleep(10);
    }
    QElapsedTimer clock_;
    int line_ = 0;
};

// The inputs of the case (not its results), as one text.
std::string inputs()
{
    std::string all = snapshot::case_state();
    size_t at = 0;
    for (int lines = 0; lines < 4 && at != std::string::npos; ++lines)
        at = all.find('\n', at + 1);
    return all.substr(0, at);
}

// What the program does to the window under its modal.
enum class Ending {
    closed_quietly,
    profile_dialogs_closed,
    closed_as_by_user,
    closed_as_by_user_then_quietly,
    deleted_later,
    deleted
};

const char* name_of(Ending e)
{
    switch (e) {
    case Ending::closed_quietly: return "closed quietly";
    case Ending::profile_dialogs_closed: return "profile dialogs closed";
    case Ending::closed_as_by_user: return "closed as by the user";
    case Ending::closed_as_by_user_then_quietly: return "closed as by the user, then quietly";
    case Ending::deleted_later: return "deleted later";
    case Ending::deleted: return "deleted";
    }
    return "";
}

void end_window(QWidget* w, Ending e)
{
    switch (e) {
    case Ending::closed_quietly: static_cast<OwnedWindow*>(w)->close_quietly(); break;
    case Ending::profile_dialogs_closed: profile_windows::close_profile_dialogs(); break;
    case Ending::closed_as_by_user: w->close(); break;
    case Ending::closed_as_by_user_then_quietly:
        // The quiet close wins over the one that waits: no closing steps.
        w->close();
        owned::close_quietly({w->objectName()});
        break;
    case Ending::deleted_later: w->deleteLater(); break;
    case Ending::deleted: delete w; break;
    }
}

// The main window with its window commands, the case at its defaults, and
// the program's own bridge: its messages are real message boxes.
class ModalWindows : public OpenedFromMain {
protected:
    void TearDown() override
    {
        OpenedFromMain::TearDown();
        database_window::choose_input_file = nullptr;
        batch_run::hold_window = nullptr;
    }

    // The built-up T girder dialog, opened and left for the main window,
    // while the case still calculates.
    dialogs::ProfileDialog* open_girder_dialog()
    {
        girder_profile.girder_type = 3;
        menus::show_girder_dialog();
        auto* d = found(dialogs::open_dialog("girdertb"), "girdertb");
        return user_activates(d) && user_activates(&main) ? d : nullptr;
    }
    // Above fyp/sqrt(3) = 199.2 MPa: Method 1 finds no root and says
    // "Error in calculation" at the next recalculation.
    static void make_method1_fail()
    {
        case_options.effwidth_method = 0;
        case_input.tau1 = 250;
    }

    controls::QtBridge qt;
    controls::ScopedBridge qt_scope{&qt};
};

}  // namespace

// The dialog becomes active again, its recalculation raises its message
// over it, and the program closes or deletes the dialog while the message
// is open.
TEST_F(ModalWindows, AProfileDialogGoesOnlyAfterItsMessage)
{
    for (Ending e : {Ending::closed_quietly, Ending::profile_dialogs_closed, Ending::closed_as_by_user,
                     Ending::closed_as_by_user_then_quietly, Ending::deleted_later}) {
        SCOPED_TRACE(name_of(e));
        reset_project_defaults();
        QPointer<dialogs::ProfileDialog> d = open_girder_dialog();
        ASSERT_TRUE(d) << "the dialog and the main window are active in turn";
        make_method1_fail();
        const std::string before = inputs();
        QWidget* const dialog = d;
        auto* h = found(qobject_cast<QLineEdit*>(d->control("isth")), "isth");

        WhileModal script(
            [&](QWidget*) {
                // Typed, not yet left: the user's close commits it, the program's does not.
                h->setText("700");
                h->setModified(true);
                end_window(d, e);
            },
            d);
        d->activateWindow();
        EXPECT_TRUE(settle([&] { return script.acted() && !QApplication::activeModalWidget() && !d; }));

        // The message stood over the dialog, as the box the dialog's deletion takes with it.
        EXPECT_EQ(script.first_parent(), dialog);
        ASSERT_FALSE(script.seen().empty());
        EXPECT_EQ(script.seen().front().text, "Error in calculation");
        // The dialog was still there while its message was open.
        EXPECT_TRUE(script.seen().front().watched_shown);
        EXPECT_FALSE(d);
        EXPECT_EQ(owned::find("girdertb"), nullptr);
        if (e == Ending::closed_as_by_user) {
            // Its closing steps ran once the message was answered; they
            // recalculate, and Method 1 says so again.
            EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 700);
            for (const WhileModal::Seen& s : script.seen())
                EXPECT_EQ(s.text, "Error in calculation");
        } else {
            EXPECT_EQ(script.seen().size(), 1u);
            EXPECT_EQ(inputs(), before);
        }
        EXPECT_TRUE(calc_failed);
    }
}

// A message of the program whose window is deleted outright while it is
// open: it ends as if answered, and its box is never touched again.
TEST_F(ModalWindows, AMessageEndsWithAWindowDeletedUnderIt)
{
    QPointer<dialogs::ProfileDialog> d = open_girder_dialog();
    ASSERT_TRUE(d && user_activates(d));
    const std::string before = inputs();
    QWidget* const dialog = d;

    WhileModal script([&](QWidget*) { end_window(d, Ending::deleted); }, nullptr);
    EXPECT_TRUE(message_returns("Error in calculation"));
    EXPECT_EQ(script.first_parent(), dialog);
    EXPECT_FALSE(d);
    EXPECT_EQ(owned::find("girdertb"), nullptr);
    EXPECT_EQ(inputs(), before);
}

// The Database window closed or deleted by the program while its message or
// its file dialog is open: it goes once they are answered.
TEST_F(ModalWindows, TheDatabaseWindowGoesOnlyAfterItsModal)
{
    const std::string missing = "/nonexistent-folder/none.korvi";
    for (bool file_dialog : {false, true}) {
        for (Ending e : {Ending::closed_as_by_user, Ending::deleted_later}) {
            SCOPED_TRACE(std::string(file_dialog ? "file dialog, " : "message, ") + name_of(e));
            reset_project_defaults();
            database_window::choose_input_file = nullptr;
            if (!file_dialog)
                database_window::choose_input_file = [&](const QString&) {
                    return QString::fromStdString(missing);
                };
            found(main.findChild<QAction*>("mnudb"), "mnudb")->trigger();
            QPointer<QWidget> db = found(database_window::window(), "database");
            ASSERT_TRUE(user_activates(db));
            const std::string before = inputs();
            QWidget* const window = db;

            WhileModal script([&](QWidget*) { end_window(db, e); }, db);
            found(db->findChild<QAction*>("mnfileopen"), "mnfileopen")->trigger();
            EXPECT_TRUE(settle([&] { return script.acted() && !QApplication::activeModalWidget() && !db; }));

            EXPECT_EQ(script.first_parent(), window);
            ASSERT_EQ(script.seen().size(), 1u);
            if (!file_dialog) {
                EXPECT_EQ(script.seen().front().text.toStdString(), "can't find file - " + missing);
            }
            EXPECT_TRUE(script.seen().front().watched_shown);
            EXPECT_FALSE(db);
            EXPECT_EQ(database_window::window(), nullptr);
            EXPECT_EQ(inputs(), before);
        }
    }
}

// The program closes a window, or deletes it later, while a message is open,
// and then asks for it again: once the message is answered, that window is
// open, the same one when only its close waited, a new one in place of one
// whose deletion waited (that one cannot be taken back).
TEST_F(ModalWindows, AWindowAskedForAgainUnderAMessageStays)
{
    struct Path {
        const char* name;
        Ending close;                      // how the program closes it
        std::function<QWidget*()> show;    // asks for it
        std::function<QWidget*()> lookup;  // how the program finds the open one; null: not by name
    };
    const auto girder_dialog = [] { return static_cast<QWidget*>(owned::find("girdertb")); };
    const Path paths[] = {
        {"girdertb", Ending::closed_quietly,
         [&] {
             menus::show_girder_dialog();
             return girder_dialog();
         },
         girder_dialog},
        {"database", Ending::closed_quietly,
         [] {
             menus::show_database();
             return database_window::window();
         },
         database_window::window},
        {"about", Ending::closed_as_by_user, [this] { return about::show_about(main); }, nullptr},
        {"InfoSTRESS", Ending::closed_as_by_user,
         [this] { return info_popups::show(main, info_popups::Popup::stress); }, nullptr},
        {"detailedresult", Ending::closed_as_by_user,
         [] {
             more_results::show();
             return more_results::window();
         },
         more_results::window},
        {"chart", Ending::closed_as_by_user,
         [] {
             usage_chart::show();
             return usage_chart::window();
         },
         usage_chart::window},
    };
    for (const Path& path : paths) {
        for (Ending e : {path.close, Ending::deleted_later}) {
            SCOPED_TRACE(std::string(path.name) + ", " + name_of(e));
            reset_project_defaults();
            girder_profile.girder_type = 3;
            QPointer<QWidget> first = found(path.show(), path.name);
            QPointer<QWidget> again;
            QWidget* waiting = nullptr;  // found while its close or deletion waits
            QWidget* by_name = nullptr;  // the window the controls are found in meanwhile

            WhileModal script(
                [&](QWidget*) {
                    end_window(first, e);
                    // Asked for once the message's loop has taken what was asked.
                    QTimer::singleShot(0, [&] {
                        waiting = path.lookup ? path.lookup() : nullptr;
                        again = path.show();
                        by_name = controls::find_widget(std::string(path.name) + ".");
                    });
                },
                nullptr);
            EXPECT_TRUE(message_returns("Asked for again"));

            if (!again) {
                ADD_FAILURE() << "no window open";
                continue;
            }
            EXPECT_EQ(waiting, nullptr);  // gone for the program until asked for again
            EXPECT_EQ(by_name, again.data());
            if (e == Ending::deleted_later) {
                EXPECT_FALSE(first);
            } else {
                EXPECT_EQ(first.data(), again.data());
            }
            std::vector<QWidget*> shown;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == path.name && top->isVisible())
                    shown.push_back(top);
            EXPECT_EQ(shown, std::vector<QWidget*>{again.data()});
            if (path.lookup) {
                EXPECT_EQ(path.lookup(), again.data());
            }

            again->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A profile dialog closed quietly under a message and shown again is as
// open as any: closed by the user later, it commits what was typed.
TEST_F(ModalWindows, ADialogShownAgainClosesWithItsStepsLater)
{
    girder_profile.girder_type = 3;
    menus::show_girder_dialog();
    QPointer<dialogs::ProfileDialog> d = found(dialogs::open_dialog("girdertb"), "girdertb");
    WhileModal script(
        [&](QWidget*) {
            d->close_quietly();
            menus::show_girder_dialog();
        },
        nullptr);
    EXPECT_TRUE(message_returns("Asked for again"));
    ASSERT_TRUE(d);
    ASSERT_EQ(dialogs::open_dialog("girdertb"), d.data());

    auto* h = found(qobject_cast<QLineEdit*>(d->control("isth")), "isth");
    h->setText("700");
    h->setModified(true);
    d->close();
    EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 700);
    EXPECT_EQ(dialogs::open_dialog("girdertb"), nullptr);
}

// Two messages from one handler of a profile dialog; the program closes the
// dialog under the first. The second stands over the main window, not over
// the dialog that is about to go, whether it comes at once or after the user
// has brought the dialog, still on screen, forward again; once both are
// answered the main window has the keyboard.
TEST_F(ModalWindows, NoMessageStandsOverAWindowWhoseCloseWaits)
{
    for (bool active_again : {false, true}) {
        SCOPED_TRACE(active_again ? "the dialog active again before the second" : "two in a row");
        reset_project_defaults();
        QPointer<dialogs::ProfileDialog> d = open_girder_dialog();
        ASSERT_TRUE(d && user_activates(d));
        QWidget* const dialog = d;

        WhileModal script([&](QWidget*) { d->close_quietly(); }, nullptr);
        bool was_active = false;
        bool returned = false;
        QTimer::singleShot(0, [&] {
            controls::message("First", controls::Icon::none);
            // The handler runs the events before it goes on; the close
            // waits until it returns.
            if (active_again && d) {
                user_brings_forward(d);
                QElapsedTimer clock;
                clock.start();
                while (d && QApplication::activeWindow() != d && clock.elapsed() < 2000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                was_active = d && QApplication::activeWindow() == d;
            }
            controls::message("Second", controls::Icon::none);
            returned = true;
        });
        EXPECT_TRUE(settle([&] { return returned && !d && QApplication::activeWindow() == &main; }));

        EXPECT_EQ(was_active, active_again);
        EXPECT_EQ(script.first_parent(), dialog);
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_EQ(script.seen()[1].text, "Second");
        EXPECT_EQ(script.seen()[1].parent, &main);
        EXPECT_FALSE(d);
        EXPECT_EQ(QApplication::activeWindow(), &main);
    }
}

// A handler of a profile dialog raises a message, and the program closes the
// dialog under it; the close waits until the handler has returned. The
// handler goes on running the events, and the user clicks into the dialog,
// still on screen: it is gone for the program, so its activation does not
// run (it would recalculate, and Method 1 would say "Error in calculation"
// over it); the dialog goes once the handler has returned.
TEST_F(ModalWindows, AClickIntoAWindowWhoseCloseWaitsActivatesNothing)
{
    QPointer<dialogs::ProfileDialog> d = open_girder_dialog();
    ASSERT_TRUE(d && user_activates(d));
    make_method1_fail();

    WhileModal script([&](QWidget*) { d->close_quietly(); }, nullptr);
    bool clicked = false;
    bool returned = false;
    QTimer::singleShot(0, [&] {
        controls::message("Raised by the dialog", controls::Icon::none);
        QTimer::singleShot(50, [&] {
            if (d && d->isVisible()) {
                user_brings_forward(d);
                clicked = true;
            }
        });
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        returned = true;
    });
    EXPECT_TRUE(settle([&] { return returned && !d; }));

    EXPECT_TRUE(clicked);
    ASSERT_FALSE(script.seen().empty());
    EXPECT_EQ(script.seen().front().text, "Raised by the dialog");
    EXPECT_EQ(script.seen().size(), 1u) << "a message after the first";
    EXPECT_FALSE(d);
}

// A message raised while others are open stands over the innermost, not
// over a window behind them.
TEST_F(ModalWindows, AMessageUnderAMessageStandsOverIt)
{
    Answering answering;
    std::vector<QMessageBox*> boxes;  // compared, never touched once answered
    std::vector<QString> texts;
    answering.on_new = [&](QMessageBox* box) {
        boxes.push_back(box);
        texts.push_back(box->text());
        if (boxes.size() < 3)
            QTimer::singleShot(
                0, [n = boxes.size()] { controls::message(n == 1 ? "Middle" : "Inner", controls::Icon::none); });
    };
    EXPECT_TRUE(message_returns("Outer"));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(texts, (std::vector<QString>{"Outer", "Middle", "Inner"}));
    EXPECT_EQ(answering.parents[1], boxes[0]);
    EXPECT_EQ(answering.parents[2], boxes[1]);
}

// A window of the running message (a question of its own) closes at once,
// and one deleted later goes before the message is answered: only the
// program's other windows wait.
TEST_F(ModalWindows, AWindowOfTheRunningModalClosesAtOnce)
{
    QPointer<QWidget> closed;
    QPointer<QWidget> deleted;
    bool closed_at_once = false;
    WhileModal* watching = nullptr;
    WhileModal script(
        [&](QWidget* modal) {
            auto* question = new QDialog(modal);
            question->setAttribute(Qt::WA_DeleteOnClose);
            question->show();
            closed = question;
            closed_at_once = question->close() && !question->isVisible();
            auto* other = new QDialog(modal);
            other->show();
            deleted = other;
            watching->watch(other);
            other->deleteLater();
        },
        nullptr);
    watching = &script;
    EXPECT_TRUE(message_returns("Asked"));

    EXPECT_TRUE(closed_at_once);
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_FALSE(script.seen().front().watched_shown);  // gone while the message was open
    EXPECT_FALSE(closed);
    EXPECT_FALSE(deleted);
}

// The batch run's progress box is modal without exec: a window that the
// program closes, or deletes later, while the box is up (by a timer that its
// event processing runs) goes only after the run.
TEST_F(ModalWindows, NoWindowGoesUnderTheBatchProgressBox)
{
    database_window::install_batch_display(&main);
    girder_profile.girder_type = 3;
    menus::show_girder_dialog();
    QPointer<OwnedWindow> d = found(owned::find("girdertb"), "girdertb");
    more_results::show();
    QPointer<QWidget> more = found(more_results::window(), "detailedresult");

    bool box_up = false;
    bool asked = false;
    bool stayed = false;
    batch_run::run([&] {
        Lines lines;
        box_up = lines.until_the_box_shows();
        QTimer::singleShot(0, [&] {
            d->close_quietly();
            more->deleteLater();
            asked = true;
        });
        // Until the timer has run, and a few times after it.
        lines.until([&] { return asked; });
        lines.for_ms(400);
        stayed = d && d->isVisible() && more && more->isVisible();
    });

    EXPECT_TRUE(box_up);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(settle([&] { return !d && !more; }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The program's active window changes while a message, or the batch
// progress box, is open, by the platform's focus or by the program showing
// a window: no activation handler runs under it, since the code that raised
// it is paused in the middle of the case. After the modal a window the
// program showed runs its handler once and is active; a focus the platform
// moved runs nothing, and the window the modal stood over is active again.
TEST_F(ModalWindows, NoActivationRunsUnderAnOpenModal)
{
    database_window::install_batch_display(&main);
    QWidget a;
    QWidget b;
    a.setObjectName("a");
    b.setObjectName("b");
    int ran = 0;
    bool ran_under_modal = false;
    activation::track(&b, [&] {
        ++ran;
        ran_under_modal = ran_under_modal || QApplication::activeModalWidget();
    });
    a.show();
    b.show();
    ASSERT_TRUE(user_activates(&b) && user_activates(&a));

    for (bool shown_by_program : {false, true}) {
        // b becomes the active window under the modal.
        bool changed = false;
        int ran_under = -1;
        const auto change_under_modal = [&] {
            if (shown_by_program)
                activation::activate_now(&b);
            changed = user_activates(&b);
            ran_under = ran;
        };
        const std::pair<const char*, std::function<void()>> modals[] = {
            {"message",
             [&] {
                 WhileModal script([&](QWidget*) { change_under_modal(); }, nullptr);
                 EXPECT_TRUE(message_returns("Open"));
             }},
            {"batch progress box",
             [&] {
                 batch_run::run([&] {
                     Lines lines;
                     if (lines.until_the_box_shows())
                         change_under_modal();
                     lines.for_ms(300);
                 });
             }},
        };
        for (const auto& [name, under_modal] : modals) {
            SCOPED_TRACE(std::string(name) + (shown_by_program ? ", shown by the program" : ", the focus"));
            ASSERT_TRUE(user_activates(&a));
            ran = 0;
            under_modal();
            settle([] { return !QApplication::activeModalWidget(); });
            ASSERT_TRUE(changed) << "b is the active window under the modal";
            EXPECT_EQ(ran_under, 0);
            EXPECT_FALSE(ran_under_modal);
            settle([&] { return QApplication::activeWindow() == (shown_by_program ? &b : &a); });
            EXPECT_EQ(ran, shown_by_program ? 1 : 0);
            EXPECT_EQ(QApplication::activeWindow(), shown_by_program ? &b : &a);
        }
    }
}

// A window of the test's own with a box, whose activation is counted.
struct Tracked {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    int ran = 0;
    bool ran_under_modal = false;

    explicit Tracked(const char* name)
    {
        window.setObjectName(name);
        activation::track(&window, [this] {
            ++ran;
            ran_under_modal = ran_under_modal || QApplication::activeModalWidget();
        });
        window.show();
    }
};

// Once the message box has closed, and that many milliseconds later, the
// platform's focus moves to that window, as a window manager may do on its
// own, or the user brings it forward.
void once_closed(QWidget* modal, int ms, const std::function<void()>& then)
{
    QObject::connect(static_cast<QDialog*>(modal), &QDialog::finished,
                     [ms, then] { QTimer::singleShot(ms, then); });
}
void focus_moves_after(QWidget* modal, QWidget* to, int ms = 0)
{
    QPointer<QWidget> target = to;
    once_closed(modal, ms, [target] {
        if (target)
            target->activateWindow();
    });
}

// Once the program's modals have ended, the keyboard goes back to one
// window: the one that raised them, with the focus in its box, whatever the
// platform does with the focus after the box has closed; a window the
// program showed under them, which is then current; and no window the user
// did not choose runs its activation.
TEST_F(ModalWindows, TheKeyboardGoesBackAfterTheModals)
{
    Tracked a("a");
    Tracked b("b");
    Tracked c("c");
    ASSERT_TRUE(user_activates(&c.window) && user_activates(&a.window));
    a.box->setFocus();

    struct Case {
        const char* name;
        std::function<void(QWidget* modal)> under_modal;
        QWidget* active_after;
        int a_ran, b_ran, c_ran;
    };
    const Case cases[] = {
        {"the focus moves to another window after the box", [&](QWidget* m) { focus_moves_after(m, &b.window); },
         &a.window, 0, 0, 0},
        {"the focus moves to another window a moment after the box",
         [&](QWidget* m) { focus_moves_after(m, &b.window, 150); }, &a.window, 0, 0, 0},
        {"the user brings another window forward a moment after the box",
         [&](QWidget* m) { once_closed(m, 150, [&] { user_brings_forward(&b.window); }); }, &b.window, 0, 1, 0},
        {"a window shown under it", [&](QWidget*) { activation::activate_now(&b.window); }, &b.window, 0, 1, 0},
        {"a window shown under it while the focus moves to another",
         [&](QWidget*) {
             activation::activate_now(&b.window);
             c.window.activateWindow();
         },
         &b.window, 0, 1, 0},
        // The window shown before is caught up: nothing is shown this time.
        {"nothing shown, after a window shown", [&](QWidget* m) { focus_moves_after(m, &b.window); }, &a.window, 0,
         0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(user_activates(&a.window));
        ASSERT_TRUE(settle([&] { return QApplication::focusWidget() == a.box; }));
        a.ran = b.ran = c.ran = 0;
        WhileModal script(k.under_modal, nullptr);
        EXPECT_TRUE(message_returns("Raised by a"));
        EXPECT_EQ(script.first_parent(), &a.window);
        QTest::qWait(300);  // past what follows the box a moment later
        settle([&] { return QApplication::activeWindow() == k.active_after; });
        EXPECT_EQ(QApplication::activeWindow(), k.active_after);
        if (k.active_after == &a.window) {
            EXPECT_EQ(QApplication::focusWidget(), a.box);
        }
        EXPECT_EQ(a.ran, k.a_ran);
        EXPECT_EQ(b.ran, k.b_ran);
        EXPECT_EQ(c.ran, k.c_ran);
        EXPECT_FALSE(b.ran_under_modal);
    }
}

// The girder dialog's activation recalculates, and Method 1 says "Error in
// calculation" over it. As the message closes, the platform gives the focus
// to the main window, before the program has given the keyboard back (as a
// window manager may): the main window does not recalculate, so no second
// message comes, and the dialog has the keyboard again.
TEST_F(ModalWindows, AFocusAsTheMessageClosesActivatesNoOtherWindow)
{
    QPointer<dialogs::ProfileDialog> d = open_girder_dialog();
    ASSERT_TRUE(d);
    make_method1_fail();
    Answering answering;
    answering.on_new = [&](QMessageBox* box) {
        answering.on_new = nullptr;
        QObject::connect(box, &QDialog::finished, &main, [&] { main.activateWindow(); });
    };
    const int recalculated = main.recalculations();
    user_brings_forward(d);
    EXPECT_TRUE(settle([&] { return !answering.parents.empty() && !QApplication::activeModalWidget(); }));
    QTest::qWait(300);
    EXPECT_EQ(answering.parents, std::vector<QWidget*>{d.data()});
    EXPECT_EQ(main.recalculations(), recalculated);
    EXPECT_EQ(QApplication::activeWindow(), d.data());
}

// A window the program shows keeps the keyboard when the platform moves the
// focus back to the main window a moment later (as a window manager may once
// the menu that opened it has closed): the main window does not recalculate.
TEST_F(ModalWindows, AWindowTheProgramShowsKeepsTheKeyboard)
{
    ASSERT_TRUE(user_activates(&main));
    girder_profile.girder_type = 3;
    const int recalculated = main.recalculations();
    menus::show_girder_dialog();
    QWidget* d = found(dialogs::open_dialog("girdertb"), "girdertb");
    QTimer::singleShot(100, &main, [&] { main.activateWindow(); });
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeWindow(), d);
    EXPECT_EQ(main.recalculations(), recalculated);
}

// The user clicks another window of the program as the message closes,
// before the event loop has given the keyboard back: that window keeps it
// and is brought up to date, and the one that raised the message runs
// nothing.
TEST_F(ModalWindows, APressBeforeTheKeyboardIsGivenBackWins)
{
    Tracked a("a");
    Tracked b("b");
    ASSERT_TRUE(user_activates(&b.window) && user_activates(&a.window));
    a.ran = b.ran = 0;
    WhileModal script([](QWidget*) {}, nullptr);
    auto returned = std::make_shared<bool>(false);
    QTimer::singleShot(0, [&b, returned] {
        controls::message("Raised by a", controls::Icon::none);
        user_brings_forward(&b.window);
        *returned = true;
    });
    EXPECT_TRUE(settle([&] { return *returned; }));
    QTest::qWait(300);
    EXPECT_EQ(script.first_parent(), &a.window);
    EXPECT_EQ(QApplication::activeWindow(), &b.window);
    EXPECT_EQ(b.ran, 1);
    EXPECT_EQ(a.ran, 0);
}

// The profile dialog the program shows raises its message at once, and the
// user minimises the dialog under it: once answered, the dialog is not asked
// for the keyboard (a window manager would restore it), and the main window
// has it, without a recalculation.
TEST_F(ModalWindows, ADialogMinimisedUnderItsMessageIsNotAskedForAfterIt)
{
    ASSERT_TRUE(user_activates(&main));
    make_method1_fail();
    girder_profile.girder_type = 3;
    const int recalculated = main.recalculations();
    QPointer<QWidget> dialog;
    bool ended = false;
    bool asked_after = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* w) {
            if (ended && dialog && w == dialog->windowHandle())
                asked_after = true;
        });
    WhileModal script(
        [&](QWidget* modal) {
            dialog = modal->parentWidget();
            if (dialog)
                dialog->showMinimized();
            QObject::connect(static_cast<QDialog*>(modal), &QDialog::finished, [&] { ended = true; });
        },
        nullptr);
    menus::show_girder_dialog();
    settle([&] { return ended && QApplication::activeWindow() == &main; });
    QTest::qWait(300);
    QObject::disconnect(watch);

    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog.data(), dialogs::open_dialog("girdertb"));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(asked_after);
    EXPECT_TRUE(dialog->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(main.recalculations(), recalculated);
    ASSERT_EQ(script.seen().size(), 1u) << "a message after the dialog's";
    EXPECT_EQ(script.seen().front().text, "Error in calculation");
}

// A window the user iconified is none the user works in: after the message
// it raised, minimised under it, the main window has the keyboard; a message
// raised while it is iconified, though its activation ran last, stands over
// the main window; and a focus the platform gives it runs no activation.
TEST_F(ModalWindows, AnIconifiedWindowIsPassedOver)
{
    Tracked a("a");
    ASSERT_TRUE(user_activates(&main) && user_activates(&a.window));
    {
        WhileModal script([&](QWidget*) { a.window.showMinimized(); }, nullptr);
        EXPECT_TRUE(message_returns("Raised by a"));
        EXPECT_EQ(script.first_parent(), &a.window);
    }
    EXPECT_TRUE(settle([&] { return QApplication::activeWindow() == &main; }));

    a.window.showNormal();
    ASSERT_TRUE(user_activates(&a.window));
    a.window.showMinimized();
    {
        WhileModal script([](QWidget*) {}, nullptr);
        EXPECT_TRUE(message_returns("Raised while a is iconified"));
        EXPECT_EQ(script.first_parent(), &main);
    }
    EXPECT_TRUE(settle([&] { return QApplication::activeWindow() == &main; }));

    // The user acts, so the program claims the keyboard for no window: only
    // the iconified window's own state keeps its activation from running.
    a.ran = 0;
    FedServer fed;
    fed.button_press();
    a.window.activateWindow();
    EXPECT_TRUE(settle([&] { return QGuiApplication::focusWindow() == a.window.windowHandle(); }));
    EXPECT_EQ(a.ran, 0);
    EXPECT_FALSE(a.ran_under_modal);
}

// What the X server tells decides the claim for a window the program gave
// the keyboard (fed here as the server would tell it): a move of the focus
// without the user is undone however late it comes; the user's press, a key
// none of the program's windows received, or a switch to another program
// that the manager announces, also after the keyboard has left, wins.
TEST_F(ModalWindows, TheClaimDecidesFromWhatTheServerTells)
{
    Tracked a("a");
    Tracked b("b");
    QWindow other;  // another program's window, for the program
    other.setGeometry(0, 0, 100, 100);
    other.show();
    struct Case {
        const char* name;
        std::function<void(FedServer&)> act;
        QWindow* focus_after;
        int b_ran;
    };
    QWindow* const a_window = a.window.windowHandle();
    const Case cases[] = {
        {"the focus moves to another window of the program late",
         [&](FedServer&) {
             QTest::qWait(800);
             b.window.activateWindow();
         },
         a_window, 0},
        {"a button press of the user, then the focus moves",
         [&](FedServer& fed) {
             fed.button_press();
             b.window.activateWindow();
         },
         b.window.windowHandle(), 1},
        {"the wheel turned, also sideways (buttons 4 to 7), then the focus moves",
         [&](FedServer& fed) {
             for (uint32_t wheel : {4u, 5u, 6u, 7u})
                 fed.button_press(wheel);
             b.window.activateWindow();
         },
         a_window, 0},
        {"a key none of the program's windows received, as alt+Tab",
         [&](FedServer& fed) {
             fed.raw_key(23, 5000);
             b.window.activateWindow();
         },
         b.window.windowHandle(), 1},
        {"a key typed into the program is no choice of another window",
         [&](FedServer& fed) {
             fed.raw_key(38, 5100);
             fed.key_delivered(38, 5100);
             b.window.activateWindow();
         },
         a_window, 0},
        {"a key sent to the program without a press, then alt+Tab",
         [&](FedServer& fed) {
             fed.key_delivered(36, 5200);
             fed.raw_key(23, 5300);
             b.window.activateWindow();
         },
         b.window.windowHandle(), 1},
        {"a switch to another program, announced after the keyboard left",
         [&](FedServer& fed) {
             other.requestActivate();
             fed.keyboard_left();
             QTest::qWait(200);
             EXPECT_EQ(QGuiApplication::focusWindow(), &other) << "taken back before the announcement";
             fed.announce(FedServer::other_program);
         },
         &other, 0},
        {"the keyboard gone to no window, and none announced active after",
         [&](FedServer& fed) {
             other.requestActivate();
             fed.keyboard_left();
             QTest::qWait(200);
             fed.announce(0u);
         },
         a_window, 0},
        {"the keyboard gone to no window, and a window of the program announced after",
         [&](FedServer& fed) {
             other.requestActivate();
             fed.keyboard_left();
             QTest::qWait(200);
             fed.announce(b.window.windowHandle());
         },
         a_window, 0},
        {"none announced before the loss is reported",
         [&](FedServer& fed) {
             fed.keyboard_left();
             fed.announce(0u);
             other.requestActivate();
         },
         a_window, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FedServer fed;
        ASSERT_TRUE(user_activates(&a.window));
        activation::give_keyboard(&a.window);
        a.ran = b.ran = 0;
        k.act(fed);
        QTest::qWait(300);
        settle([&] { return QGuiApplication::focusWindow() == k.focus_after; });
        EXPECT_EQ(QGuiApplication::focusWindow(), k.focus_after);
        EXPECT_EQ(a.ran, 0);
        EXPECT_EQ(b.ran, k.b_ran);
    }
}

// A handler that raises two messages in a row, with a window shown under the
// first: that window's activation runs under neither, once after both.
TEST_F(ModalWindows, AWindowShownUnderTheFirstOfTwoMessagesIsCaughtUpAfterBoth)
{
    Tracked a("a");
    Tracked b("b");
    ASSERT_TRUE(user_activates(&a.window));
    a.ran = b.ran = 0;
    int b_ran_between = -1;
    WhileModal script([&](QWidget*) { activation::activate_now(&b.window); }, nullptr);
    auto returned = std::make_shared<bool>(false);
    QTimer::singleShot(0, [&, returned] {
        controls::message("First", controls::Icon::none);
        b_ran_between = b.ran;
        controls::message("Second", controls::Icon::none);
        *returned = true;
    });
    EXPECT_TRUE(settle([&] { return *returned && QApplication::activeWindow() == &b.window; }));
    EXPECT_EQ(b_ran_between, 0);
    EXPECT_FALSE(b.ran_under_modal);
    EXPECT_EQ(b.ran, 1);
    EXPECT_EQ(a.ran, 0);
}

// Method 1 fails, so every recalculation says "Error in calculation". The
// stiffener dialog is open and active; a click on the main window's girder
// button opens the girder dialog, whose activation raises the message over
// it, and the platform's focus for the click reaches the main window only
// under that message. One box stands at a time, the first over the dialog.
TEST_F(ModalWindows, OneMessageAtATimeWhenTheFocusArrivesUnderIt)
{
    ASSERT_TRUE(user_activates(&main));
    Answering answering;
    make_method1_fail();
    girder_profile.girder_type = 3;
    menus::show_stiffener_dialog();
    QPointer<QWidget> stiffener = activation::last_active();
    ASSERT_TRUE(stiffener && stiffener != &main);
    ASSERT_TRUE(settle([] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(answering.parents, std::vector<QWidget*>{stiffener.data()});
    ASSERT_TRUE(user_activates(stiffener));

    answering.on_new = [&](QMessageBox*) {
        answering.on_new = nullptr;
        main.activateWindow();
    };
    auto* button = found(qobject_cast<QAbstractButton*>(main.control("cmdpic_gird")), "cmdpic_gird");
    QTimer::singleShot(0, button, [button] { button->click(); });
    EXPECT_TRUE(settle([&] { return answering.parents.size() > 1 && !QApplication::activeModalWidget(); }));

    QWidget* girder = dialogs::open_dialog("girdertb");
    ASSERT_TRUE(girder);
    ASSERT_GE(answering.parents.size(), 2u);
    EXPECT_EQ(answering.parents[1], girder);
    EXPECT_EQ(answering.most_at_once, 1);
}

// The batch progress box leaves the program's open modals however the run
// ends, also when the window it stood over went during the run: afterwards a
// close goes at once.
TEST_F(ModalWindows, TheBatchProgressBoxEndsWithItsRun)
{
    enum class Way { done, line_failed, window_gone };
    for (Way way : {Way::done, Way::line_failed, Way::window_gone}) {
        SCOPED_TRACE(static_cast<int>(way));
        QPointer<QWidget> over = new QWidget;
        over->show();
        database_window::install_batch_display(over);
        bool box_up = false;
        const batch_run::Outcome out = batch_run::run([&] {
            box_up = Lines().until_the_box_shows() && modal::open();
            if (way == Way::line_failed)
                throw std::runtime_error("a line failed");
            if (way == Way::window_gone)
                delete over.data();
        });
        EXPECT_TRUE(box_up);
        EXPECT_EQ(out.error != nullptr, way == Way::line_failed);
        EXPECT_FALSE(modal::open());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QWidget other;
        other.show();
        other.close();
        EXPECT_FALSE(other.isVisible());
        delete over.data();
    }
}

// The Open dialog of the File menu over a main window that the program
// closes, or deletes outright, while the dialog is open.
TEST(ModalFileDialog, EndsWithTheMainWindowUnderIt)
{
    for (Ending e : {Ending::closed_as_by_user, Ending::deleted}) {
        SCOPED_TRACE(name_of(e));
        fresh_case();
        read_delivered_tables();
        TempHome home;
        app_settings.last_folder = home.path("").toStdString();
        controls::ScopedRecorder rec;
        controls::QtBridge qt;
        controls::ScopedBridge qt_scope(&qt);
        file_commands::dialogs = file_commands::qt_dialogs();
        QPointer<KorvaG> main = new KorvaG;
        main->show();
        if (!user_activates(main)) {
            delete main.data();
            FAIL() << "the main window is not active";
        }
        const std::string file_before = app_settings.current_file;
        const std::string before = inputs();
        QWidget* const window = main;

        WhileModal script([&](QWidget*) { end_window(main, e); }, main);
        file_commands::file_open();  // returns once the dialog has ended
        EXPECT_TRUE(settle([&] { return script.acted() && !QApplication::activeModalWidget(); }));

        EXPECT_EQ(script.first_parent(), window);
        if (e == Ending::deleted) {
            // The dialog went with the window: nothing was opened, nothing touched.
            EXPECT_TRUE(script.seen().empty());
            EXPECT_FALSE(main);
        } else {
            // The main window stayed while its dialog was open, and closed after.
            ASSERT_EQ(script.seen().size(), 1u);
            EXPECT_TRUE(script.seen().front().watched_shown);
            ASSERT_TRUE(main);
            EXPECT_FALSE(main->isVisible());
        }
        EXPECT_EQ(app_settings.current_file, file_before);
        EXPECT_EQ(inputs(), before);
        delete main.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
