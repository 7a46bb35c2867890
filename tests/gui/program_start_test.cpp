// The program's own start, without a screenshot, as a user starts it: the
// start-up's messages are real message boxes that wait for an answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <cstdlib>
#include <utility>

#include "engine/controls.h"
#include "mainwin/korva_g.h"
#include "mainwin/program.h"
#include "tests/gui/started_program.h"

namespace {

// Answers every modal of the program as it opens (a message box by its first
// button) and notes the boxes' texts. Once the main window is shown with no
// modal open, and the awaited box (if any) was answered or five seconds have
// passed, notes where the window stands and ends the program's event loop
// with the given code, so that a start that shows nothing fails rather than
// hangs.
class AnsweringUser {
public:
    AnsweringUser(QString awaited, int exit_code) : awaited_(std::move(awaited)), exit_code_(exit_code)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
        clock_.start();
    }
    const QStringList& boxes() const { return boxes_; }
    // The main window's frame and its screen's free area as the loop ended.
    QRect window_frame() const { return window_frame_; }
    QRect screen_area() const { return screen_area_; }

private:
    void tick()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes_ << box->text();
                if (!box->buttons().isEmpty())
                    box->buttons().first()->click();
            } else if (auto* d = qobject_cast<QDialog*>(modal)) {
                d->reject();
            }
            return;
        }
        KorvaG* window = KorvaG::instance();
        if (!window || !window->isVisible())
            return;
        if (awaited_.isEmpty() || boxes_.contains(awaited_) || clock_.elapsed() > 5000) {
            timer_.stop();
            window_frame_ = window->frameGeometry();
            if (QScreen* screen = window->screen())
                screen_area_ = screen->availableGeometry();
            QCoreApplication::exit(exit_code_);
        }
    }

    QString awaited_;
    int exit_code_;
    QStringList boxes_;
    QRect window_frame_;
    QRect screen_area_;
    QTimer timer_;
    QElapsedTimer clock_;
};

TEST(ProgramStart, ShowsTheMessageOfAnUnreadableTableInABoxAndPutsBackWhatItInstalled)
{
    TempHome home;
    const QString delivered = make_delivered(home, nullptr);
    write_bytes(delivered + "/dummy.korvi", delivered_dummy());
    // A table edited in the data folder so that it no longer reads.
    const QString data = home.path("data/korva_g");
    ASSERT_TRUE(QDir().mkpath(data));
    write_bytes(data + "/fprof.dat", read_bytes(delivered + "/fprof.dat") + "# edited\r\n");

    controls::Bridge* before = controls::installed;
    // The windows the start-up installs, for this start only.
    controls::ScopedWindows windows_scope{nullptr};
    const QString awaited = "Error in Database File - " + data + "/fprof.dat";
    AnsweringUser user(awaited, 3);
    const int code = program::run(delivered, QString());

    EXPECT_TRUE(user.boxes().contains(awaited)) << user.boxes().join(" | ").toStdString();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(controls::installed, before);
    EXPECT_EQ(KorvaG::instance(), nullptr);
}

// The main window, its frame included, stands in the middle of its screen's
// free area where it fits (on smaller screens, tests/gui/screens_test.cpp).
TEST(ProgramStart, CentresTheMainWindowOnTheScreen)
{
    TempHome home;
    const QString delivered = make_delivered(home, nullptr);
    write_bytes(delivered + "/dummy.korvi", delivered_dummy());
    controls::ScopedWindows windows_scope{nullptr};
    AnsweringUser user(QString(), 3);
    EXPECT_EQ(program::run(delivered, QString()), 3);

    EXPECT_TRUE(user.boxes().isEmpty()) << user.boxes().join(" | ").toStdString();
    const QRect frame = user.window_frame();
    const QRect area = user.screen_area();
    ASSERT_FALSE(area.isEmpty());
    // Centres of an odd and an even length may differ by half a pixel.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x() << " in " << area.width();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y() << " in " << area.height();
}

}  // namespace
