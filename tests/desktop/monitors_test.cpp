// Two monitors on one X screen (tests/desktop/as_desktop.sh splits it as
// CMake names them): A, 1920 x 1080 and primary, and B, 1366 x 768 to its
// right. With the main window moved onto B, every window the program opens
// from it opens on B, inside it, as X itself reports the frames; with the
// main window across both, on the monitor that holds most of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "display/chart.h"
#include "display/more_results.h"
#include "mainwin/about.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/owned_window.h"
#include "tests/desktop/desktop_user.h"
#include "tests/desktop/x_frames.h"

namespace desktop {

namespace {

const QRect monitor_a(0, 0, 1920, 1080);
const QRect monitor_b(1920, 0, 1366, 768);

WId id_of(const std::string& window)
{
    return on_program([&] { return controls::find_widget(window + ".")->winId(); });
}

// Once the manager has framed the window (and the program placed it anew,
// if it does), its frame lies on the monitor.
void expect_on(const QRect& monitor, WId id, const std::string& what)
{
    QRect frame;
    User::until([&] { return monitor.contains(frame = x_frame(id)); }, 10s);
    std::this_thread::sleep_for(300ms);
    frame = x_frame(id);
    EXPECT_TRUE(monitor.contains(frame)) << what << ": " << text(frame) << " not in " << text(monitor);
    std::printf("%s: frame %s\n", what.c_str(), text(frame).c_str());
}

// The main window moved to that corner, as a user drags it, once the
// program sees it there: its frame as X reports it.
QRect move_main_window(User& u, QPoint corner)
{
    const WId id = id_of("korva_g");
    // Qt asks for the frame's corner to be placed (north-west gravity).
    EXPECT_TRUE(tool_output(
        "xdotool", {"windowmove", QString::number(id), QString::number(corner.x()), QString::number(corner.y())}));
    EXPECT_TRUE(User::until([&] { return (x_frame(id).topLeft() - corner).manhattanLength() <= 2; }))
        << text(x_frame(id));
    u.pause(300ms);
    const QRect frame = x_frame(id);
    EXPECT_TRUE(
        User::until([&] { return on_program([] { return KorvaG::instance()->frameGeometry(); }) == frame; }));
    std::printf("the main window moved: frame %s\n", text(frame).c_str());
    return frame;
}

void click_on_program(const char* button)
{
    on_program([button] { qobject_cast<QAbstractButton*>(controls::find_widget(button))->click(); });
}

// Each window the main window opens, shown and then closed again.
struct Opened {
    const char* name;
    std::function<void()> open;
};

void expect_every_window_on(User& u, const QRect& monitor, const char* where)
{
    const std::vector<Opened> windows = {
        {"girdertb", [] { click_on_program("cmdpic_gird"); }},
        {"Bracket", [] { click_on_program("bracket_pic"); }},
        {"database", [] { on_program([] { KorvaG::instance()->findChild<QAction*>("mnudb")->trigger(); }); }},
        {"InfoSTRESS", [] { click_on_program("glasses2"); }},
        {"about", [] { on_program([] { about::show_about(*KorvaG::instance()); }); }},
        {"chart", [] { on_program([] { usage_chart::show(); }); }},
        {"detailedresult", [] { on_program([] { more_results::show(); }); }},
    };
    for (const Opened& w : windows) {
        w.open();
        ASSERT_TRUE(User::until([&] { return u.shown(w.name); })) << w.name;
        expect_on(monitor, id_of(w.name), std::string(w.name) + " " + where);
        on_program([&] { controls::find_widget(std::string(w.name) + ".")->close(); });
        User::until([&] { return !u.shown(w.name); });
    }
}

// The message of a box that refuses 0, over the box's window.
void expect_refusal_on(User& u, const QRect& monitor, const std::string& window, const std::string& box,
                       const std::string& message, const std::string& what)
{
    u.click(box);
    ASSERT_TRUE(u.active(window, box));
    u.type_over("0");
    u.press("Tab");
    ASSERT_TRUE(u.message(message));
    expect_on(monitor, on_program([] { return QApplication::activeModalWidget()->winId(); }), what);
    u.answer();
}

// A message over a window of the main window: the bracket guideline
// refuses a thickness of 0.
void expect_message_on(User& u, const QRect& monitor, const char* where)
{
    click_on_program("bracket_pic");
    ASSERT_TRUE(User::until([&] { return u.shown("Bracket"); }));
    expect_on(monitor, id_of("Bracket"), std::string("Bracket for a message ") + where);
    expect_refusal_on(u, monitor, "Bracket", "Bracket.itb", " tb >= 1 ", std::string("the message ") + where);
    on_program([] { owned::close_all_quietly(); });
}

TEST(TwoMonitors, EveryWindowOpensOnTheMonitorOfItsOwner)
{
    run_program([](User& u) {
        ASSERT_TRUE(u.started());
        // Qt sees the two monitors, A the primary.
        const std::vector<QRect> seen = on_program([] {
            std::vector<QRect> r;
            for (const QScreen* s : QGuiApplication::screens())
                r.push_back(s->geometry());
            return r;
        });
        ASSERT_EQ(seen, (std::vector<QRect>{monitor_a, monitor_b}));
        ASSERT_EQ(on_program([] { return QGuiApplication::primaryScreen()->geometry(); }), monitor_a);
        expect_on(monitor_a, id_of("korva_g"), "the main window at the start");

        // Across both, its middle on B but more of it on A, as B is lower:
        // 45 % of its width on A over its whole height, on B only the rows
        // above B's bottom edge.
        const int width = on_program([] { return KorvaG::instance()->frameGeometry().width(); });
        const QPoint across_corner(monitor_a.right() + 1 - width * 45 / 100, 300);
        const QRect across = move_main_window(u, across_corner);
        const QRect on_a = across.intersected(monitor_a), on_b = across.intersected(monitor_b);
        ASSERT_GT(1LL * on_a.width() * on_a.height(), 1LL * on_b.width() * on_b.height());
        ASSERT_TRUE(monitor_b.contains(across.center()));
        // A message over the main window itself, whose middle is on B; the
        // box then takes its value back.
        expect_refusal_on(u, monitor_a, "korva_g", "ilg", " Lg >= 50 ",
                          "the message over the main window across, most of it on A");
        u.type_over("6000");
        u.press("Tab");

        ASSERT_TRUE(monitor_b.contains(move_main_window(u, monitor_b.topLeft() + QPoint(60, 10))));
        expect_every_window_on(u, monitor_b, "with the main window on B");

        expect_message_on(u, monitor_b, "with the main window on B");

        // Across both again.
        ASSERT_TRUE(monitor_b.contains(move_main_window(u, across_corner).center()));
        expect_every_window_on(u, monitor_a, "with the main window across, most of it on A");
        expect_message_on(u, monitor_a, "with the main window across, most of it on A");
        u.end_program();
    });
}

}  // namespace

}  // namespace desktop
