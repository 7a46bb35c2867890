// The main window and the T built-up girder dialog under a real window
// manager, on a screen that is small for the main window at the desktop's
// scaling (CMake gives the screen's size to tests/desktop/under_window_manager.sh
// and the scaling to tests/desktop/as_desktop.sh or Qt): the frames the
// manager draws lie within the screen's work area to the last pixel, as X
// itself reports both.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <string>
#include <thread>

#include "mainwin/korva_g.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/owned_window.h"
#include "tests/desktop/desktop_user.h"
#include "tests/desktop/x_frames.h"

namespace desktop {

namespace {

// Once the manager has framed the window and the program has placed it
// anew, if it does: the frame lies in the work area and stays there.
void expect_within_work_area(WId id, const char* what)
{
    const QRect area = x_work_area();
    ASSERT_FALSE(area.isEmpty());
    QRect frame;
    User::until([&] { return area.contains(frame = x_frame(id)); }, 10s);
    std::this_thread::sleep_for(500ms);
    frame = x_frame(id);
    EXPECT_TRUE(area.contains(frame)) << what << ": " << text(frame) << " in " << text(area);
    std::printf("%s: frame %s in %s\n", what, text(frame).c_str(), text(area).c_str());
}

TEST(OnTheScreen, TheFramesOfTheMainWindowAndTheGirderDialogLieWithinTheWorkArea)
{
    run_program([](User& u) {
        ASSERT_TRUE(u.started());
        // The scaling the registration names, so that one that did not take fails.
        const double ratio = on_program([] { return QGuiApplication::primaryScreen()->devicePixelRatio(); });
        EXPECT_DOUBLE_EQ(ratio, qEnvironmentVariable("KORVA_EXPECT_RATIO", "1").toDouble());
        expect_within_work_area(on_program([] { return KorvaG::instance()->winId(); }), "the main window");

        // The default girder is a built-up T.
        on_program([] { qobject_cast<QAbstractButton*>(controls::find_widget("cmdpic_gird"))->click(); });
        ASSERT_TRUE(User::until([&] { return u.shown("girdertb"); }));
        expect_within_work_area(on_program([] { return owned::find("girdertb")->winId(); }), "the girder dialog");
        u.end_program();
    });
}

}  // namespace

}  // namespace desktop
