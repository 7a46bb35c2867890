// Two monitors of different scaling on one X screen (tests/desktop/as_desktop.sh
// splits it as CMake names them; Qt scales each by its name): L, 1920 x 1080
// and primary, at 100 %, and R, 2560 x 1440 to its right, at 150 %. The main
// window and the T built-up girder dialog, moved from L to R and back as a
// user or the manager moves them, end inside the monitor they lie on at that
// monitor's scaling, whole, as X itself reports their frames, sizes and the
// limits the manager holds. More Results, opened again and again over the
// main window on R while the pointer stays on L, opens on R each time.
// KORVA_SHOTS names a folder for screenshots of the screen after each move.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "display/more_results.h"
#include "mainwin/korva_g.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/owned_window.h"
#include "tests/desktop/desktop_user.h"
#include "tests/desktop/x_frames.h"

namespace desktop {

namespace {

// In the X screen's (device) pixels.
const QRect monitor_l(0, 0, 1920, 1080);
const QRect monitor_r(1920, 0, 2560, 1440);

WId id_of(const std::string& window)
{
    return on_program([&] { return controls::find_widget(window + ".")->winId(); });
}

// The client's size as X has it, and the least and the most the window
// asks the manager for (WM_NORMAL_HINTS).
struct XSize {
    QSize client, least, most;
};

QSize hint(const QString& hints, const char* which)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QString("program specified %1 size: (\\d+) by (\\d+)").arg(which)).match(hints);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

XSize x_size(WId id)
{
    const QString info = tool_output("xwininfo", {"-id", QString::number(id)}).value_or("");
    const auto field = [&](const char* label) {
        const QRegularExpressionMatch m = QRegularExpression(QString(label) + R"(:\s*(\d+))").match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const QString hints = tool_output("xprop", {"-id", QString::number(id), "WM_NORMAL_HINTS"}).value_or("");
    return {{field("Width"), field("Height")}, hint(hints, "minimum"), hint(hints, "maximum")};
}

// Each monitor's picture, as "NAME_L.png" and "NAME_R.png".
void shoot(const char* name)
{
    const QString folder = qEnvironmentVariable("KORVA_SHOTS");
    if (folder.isEmpty())
        return;
    const QStringList saved = on_program([&] {
        QStringList paths;
        for (QScreen* s : QGuiApplication::screens()) {
            const QString path = folder + "/" + name + "_" + s->name() + ".png";
            if (s->grabWindow(0).save(path))
                paths << path;
        }
        return paths;
    });
    std::printf("screenshots: %s\n", saved.join(", ").toStdString().c_str());
}

// Once the program has fitted it there: the frame on the monitor, the
// client that many device pixels, and the manager's limits the same.
void expect_fitted(WId id, const QRect& monitor, const QSize& device, const std::string& what)
{
    QRect frame;
    XSize size;
    const bool fitted = User::until(
        [&] {
            // One state: the same client before and after the frame is read,
            // and a frame around that client.
            const XSize before = x_size(id);
            frame = x_frame(id);
            size = x_size(id);
            const QSize decoration = frame.size() - size.client;
            return before.client == size.client && decoration.width() >= 0 && decoration.width() < 40 &&
                   decoration.height() >= 0 && decoration.height() < 80 && monitor.contains(frame) &&
                   size.client == device && size.least == device && size.most == device;
        },
        10s);
    EXPECT_TRUE(fitted) << what << ": frame " << text(frame) << " on " << text(monitor) << ", client "
                        << size.client.width() << "x" << size.client.height() << ", limits " << size.least.width()
                        << "x" << size.least.height() << " to " << size.most.width() << "x" << size.most.height()
                        << ", wanted " << device.width() << "x" << device.height();
    std::printf("%s: frame %s, client %dx%d\n", what.c_str(), text(frame).c_str(), size.client.width(),
                size.client.height());
}

// The window's frame moved to that corner (device pixels), as a user drags it.
void move_window(WId id, QPoint corner)
{
    // Qt asks for the frame's corner to be placed (north-west gravity).
    EXPECT_TRUE(tool_output(
        "xdotool", {"windowmove", QString::number(id), QString::number(corner.x()), QString::number(corner.y())}));
}

TEST(TwoScalings, WindowsMovedBetweenMonitorsAreFittedAtEachMonitorsScaling)
{
    run_program([](User& u) {
        ASSERT_TRUE(u.started());
        // Qt sees L at 1 and R at 1.5: 2560 x 1440 is 1707 x 960 of its pixels.
        const std::vector<std::pair<QRect, double>> seen = on_program([] {
            std::vector<std::pair<QRect, double>> r;
            for (const QScreen* s : QGuiApplication::screens())
                r.emplace_back(s->geometry(), s->devicePixelRatio());
            return r;
        });
        ASSERT_EQ(seen, (std::vector<std::pair<QRect, double>>{{monitor_l, 1.0}, {{1920, 0, 1707, 960}, 1.5}}));

        // The main window's client is 1016 x 699 of Qt's pixels: 1524 x 1049
        // device pixels at 1.5 (1048.5 rounded); the girder dialog's 392 x 583,
        // 588 x 875 (874.5).
        const WId main = id_of("korva_g");
        expect_fitted(main, monitor_l, {1016, 699}, "the main window at the start, on L");
        shoot("main_on_l");
        for (int round = 1; round <= 2; ++round) {
            move_window(main, monitor_r.topLeft() + QPoint(300, 100));
            expect_fitted(main, monitor_r, {1524, 1049}, "the main window moved to R, " + std::to_string(round));
            shoot(round == 1 ? "main_moved_to_r" : "main_moved_to_r_again");
            // Its middle on L, its bottom beyond L's: moved in.
            move_window(main, {200, 300});
            expect_fitted(main, monitor_l, {1016, 699},
                          "the main window moved back to L, " + std::to_string(round));
            shoot(round == 1 ? "main_moved_back_to_l" : "main_moved_back_to_l_again");
        }

        on_program([] { qobject_cast<QAbstractButton*>(controls::find_widget("cmdpic_gird"))->click(); });
        ASSERT_TRUE(User::until([&] { return u.shown("girdertb"); }));
        const WId dialog = id_of("girdertb");
        expect_fitted(dialog, monitor_l, {392, 583}, "the girder dialog on L");
        shoot("dialog_on_l");
        // Its bottom beyond R's.
        move_window(dialog, monitor_r.topLeft() + QPoint(1500, 900));
        expect_fitted(dialog, monitor_r, {588, 875}, "the girder dialog moved to R");
        shoot("dialog_moved_to_r");
        move_window(dialog, {1500, 200});
        expect_fitted(dialog, monitor_l, {392, 583}, "the girder dialog moved back to L");
        shoot("dialog_moved_back_to_l");
        on_program([] { owned::close_all_quietly(); });

        // More Results over the main window on R, the pointer on L, where a
        // manager may place a new window of its own accord.
        move_window(main, monitor_r.topLeft() + QPoint(300, 100));
        expect_fitted(main, monitor_r, {1524, 1049}, "the main window on R for More Results");
        EXPECT_TRUE(tool_output("xdotool", {"mousemove", "200", "200"}));
        for (int i = 1; i <= 10; ++i) {
            on_program([] { more_results::show(); });
            ASSERT_TRUE(User::until([&] { return u.shown("detailedresult"); }));
            const WId id = id_of("detailedresult");
            QRect frame;
            User::until([&] { return monitor_r.contains(frame = x_frame(id)); }, 10s);
            EXPECT_TRUE(monitor_r.contains(frame)) << "More Results, opening " << i << ": " << text(frame);
            if (i == 1)
                shoot("more_results_on_r");
            on_program([] { more_results::close(); });
            ASSERT_TRUE(User::until([&] { return !u.shown("detailedresult"); }));
        }
        u.end_program();
    });
}

}  // namespace

}  // namespace desktop
