// Every window on the screen: where a frame goes and how large its client
// area may be (geometry::fit), and the main window and a girder dialog on the
// screens of a laptop and of desktops at 150 % and 200 %, which the
// tests' registration gives (tests/gui/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/bracket_window.h"
#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "display/chart.h"
#include "display/more_results.h"
#include "engine/state.h"
#include "files/database_window.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "mainwin/program.h"
#include "platform/base/units.h"
#include "platform/windows/geometry.h"
#include "platform/windows/modal.h"
#include "platform/windows/on_screen.h"
#include "platform/windows/owned_window.h"
#include "tests/common/fitting.h"
#include "tests/gui/found.h"
#include "tests/gui/started_program.h"

namespace {

// The four screens in logical pixels: 1920 x 1080 at 100 %, 1366 x 768 at
// 125 %, 1920 x 1080 at 150 % and at 200 %; with a panel of 30 pixels on one
// side or without. The main window's client area is 1016 x 699 (15360 - 2 x 60
// by 10944 - 345 - 2 x 60 twips), the T built-up girder dialog's 392 x 583
// (5880 x 8748 twips); the decoration is a title bar of 19 and borders of 1,
// so the frames are 1018 x 719 and 394 x 603, and a scroll bar is 16 wide.
TEST(ScreenFit, TheFourScreensWithAndWithoutAPanel)
{
    const QMargins decoration(1, 19, 1, 1);
    struct Case {
        const char* what;
        QRect area;
        QRect wanted;  // the frame where its placement puts it
        QPoint frame;
        QSize client;
    };
    const Case cases[] = {
        // Centred, it fits: as it was.
        {"main, 100 %", {0, 0, 1920, 1080}, {451, 180, 1018, 719}, {451, 180}, {1016, 699}},
        {"main, 100 %, panel below", {0, 0, 1920, 1050}, {451, 165, 1018, 719}, {451, 165}, {1016, 699}},
        // 719 high in 614: the frame at the top, the client 614 - 20 high and a
        // scroll bar wider, 1032 (the frame 1034, within 1093).
        {"main, 125 %", {0, 0, 1093, 614}, {37, -52, 1018, 719}, {37, 0}, {1032, 594}},
        {"main, 125 %, panel below", {0, 0, 1093, 584}, {37, -67, 1018, 719}, {37, 0}, {1032, 564}},
        {"main, 125 %, panel above", {0, 30, 1093, 584}, {37, -37, 1018, 719}, {37, 30}, {1032, 564}},
        // 719 in 720 fits; with a panel the client is 690 - 20 high.
        {"main, 150 %", {0, 0, 1280, 720}, {131, 0, 1018, 719}, {131, 0}, {1016, 699}},
        {"main, 150 %, panel below", {0, 0, 1280, 690}, {131, -14, 1018, 719}, {131, 0}, {1032, 670}},
        // Cut both ways: the area less the decoration, no scroll bar added.
        {"main, 200 %", {0, 0, 960, 540}, {-29, -89, 1018, 719}, {0, 0}, {958, 520}},
        {"main, 200 %, panel left", {30, 0, 930, 540}, {-14, -89, 1018, 719}, {30, 0}, {928, 520}},
        // The girder dialog fits at 125 %: moved in by as little as it needs,
        // at either end.
        {"dialog, 125 %, above the top", {0, 0, 1093, 614}, {300, -5, 394, 603}, {300, 0}, {392, 583}},
        {"dialog, 125 %, beyond the corner", {0, 0, 1093, 614}, {900, 100, 394, 603}, {699, 11}, {392, 583}},
        {"dialog, 125 %, panel below", {0, 0, 1093, 584}, {300, 0, 394, 603}, {300, 0}, {408, 564}},
        // At 200 % it is cut: 540 - 20 high, 392 + 16 wide.
        {"dialog, 200 %", {0, 0, 960, 540}, {226, -31, 394, 603}, {226, 0}, {408, 520}},
        {"dialog, 200 %, panel above", {0, 30, 960, 510}, {226, -16, 394, 603}, {226, 30}, {408, 490}},
    };
    for (const Case& c : cases) {
        const geometry::Fit f = geometry::fit(c.wanted, decoration, c.area, 16);
        EXPECT_EQ(f.frame, c.frame) << c.what;
        EXPECT_EQ(f.client, c.client) << c.what;
        const QRect frame(f.frame, f.client.grownBy(decoration));
        EXPECT_TRUE(c.area.contains(frame)) << c.what;
    }
}

// At fractional scalings, to the last device pixel. The screens and the
// decorations are given in device pixels and in Qt's as Qt rounds them (to
// the nearest, halves away from zero); the main window wants 1016 x 699 of
// Qt's pixels (1524 x 1048.5, so 1049, device pixels) and a scroll bar 16
// (24); its frame is centred where it fits across.
TEST(ScreenFit, FractionalScalingsToTheLastDevicePixel)
{
    struct Case {
        const char* what;
        double ratio;
        QPoint origin;
        QRect area;           // Qt's
        QRect device_area;    // the device's
        QMargins decoration;  // Qt's
        QMargins device_decoration;
        QRect wanted;  // Qt's: the frame where its placement puts it
        QPoint frame;
        QSize client;
    };
    const Case cases[] = {
        // xfwm4 at 150 %: extents 5, 29, 5, 5 are 3, 19, 3, 3 (3.33, 19.33).
        // Down, 1080 - 34 = 1046 device rows: 697 (1045.5, so 1046), where
        // 698 (1047) ended a row below the screen. Across the client takes
        // the scroll bar: 1524 + 24 = 1548, 1032 exactly.
        {"xfwm4, 150 %",
         1.5,
         {0, 0},
         {0, 0, 1280, 720},
         {0, 0, 1920, 1080},
         {3, 19, 3, 3},
         {5, 29, 5, 5},
         {129, -1, 1022, 721},
         {129, 0},
         {1032, 697}},
        // mutter at 150 %: a title bar of 37 is 25 (24.67), which may be as
        // much as 38 (25.33): 1080 - 38 = 1042 rows, 694 (1041).
        {"mutter, 150 %",
         1.5,
         {0, 0},
         {0, 0, 1280, 720},
         {0, 0, 1920, 1080},
         {0, 25, 0, 0},
         {0, 37, 0, 0},
         {132, -2, 1016, 724},
         {132, 0},
         {1032, 694}},
        // The same on a monitor to the right: positions are taken from its
        // origin, 1920 + 129 x 1.5 = 2113.5, so 2114 device pixels.
        {"xfwm4, 150 %, second monitor",
         1.5,
         {1920, 0},
         {1920, 0, 1280, 720},
         {1920, 0, 1920, 1080},
         {3, 19, 3, 3},
         {5, 29, 5, 5},
         {2049, -1, 1022, 721},
         {2049, 0},
         {1032, 697}},
        // A panel of 25 device rows above: Qt shows 17 (16.67) and 703
        // (703.33), which may start at 25 or 26 and end at 1079 at the
        // earliest (25 + 1054): rows 26 to 1079 are sure, 1053 of them,
        // less 34: 1019 device rows, 679 (1018.5, so 1019). Its top at Qt's
        // 17, the device's 26 (25.5).
        {"xfwm4, 150 %, panel above",
         1.5,
         {0, 0},
         {0, 17, 1280, 703},
         {0, 25, 1920, 1055},
         {3, 19, 3, 3},
         {5, 29, 5, 5},
         {129, 8, 1022, 721},
         {129, 17},
         {1032, 679}},
        // A laptop at 125 %: 1366 x 768 is 1093 x 614 (614.4), whose height
        // may be 767 device rows: 767 - 34 = 733 rows, 586 (732.5, so 733).
        // The decoration 4, 23, 4, 4 (4, 23.2) may be 5, 29, 5, 5 at most.
        {"xfwm4, 125 %",
         1.25,
         {0, 0},
         {0, 0, 1093, 614},
         {0, 0, 1366, 768},
         {4, 23, 4, 4},
         {5, 29, 5, 5},
         {36, -53, 1024, 726},
         {36, 0},
         {1032, 586}},
    };
    for (const Case& c : cases) {
        const geometry::Fit f = geometry::fit(c.wanted, c.decoration, c.area, 16, {c.origin, c.ratio});
        EXPECT_EQ(f.frame, c.frame) << c.what;
        EXPECT_EQ(f.client, c.client) << c.what;
        // The frame the device shows, as Qt places a frame and sizes a client.
        const QPoint at = c.origin + (f.frame - c.origin) * c.ratio;
        const QRect device_frame(at, (QSizeF(f.client) * c.ratio).toSize().grownBy(c.device_decoration));
        EXPECT_TRUE(c.device_area.contains(device_frame)) << c.what;
    }
    // At 100 % it is the fit in Qt's pixels.
    const QRect wanted(451, 200, 1018, 719);
    EXPECT_EQ(geometry::fit(wanted, {1, 19, 1, 1}, {0, 0, 1093, 614}, 16, {{0, 0}, 1.0}),
              geometry::fit(wanted, {1, 19, 1, 1}, {0, 0, 1093, 614}, 16));
}

// Every fit at a fractional scaling lies inside the device's area, however
// the device's pixels round to Qt's. Each case is a monitor (its origin), an
// available area and a decoration in device pixels, turned into Qt's as Qt
// turns them (a length over the ratio and a position from the monitor's
// origin, each rounded to the nearest), and a wanted frame of Qt's; the
// frame the device then shows (its corner at origin + (x - origin) x ratio,
// the client at its length x ratio, each rounded, within the device's own
// decoration) must lie in the device's area. Across, the window is also cut
// down, which gives it a scroll bar's width more across.
TEST(ScreenFit, EveryFitAtAFractionalScalingLiesInsideTheDevicesArea)
{
    const auto to_qt = [](int device, double r) { return qRound(device / r); };
    const auto to_device = [](int qt, double r) { return qRound(qt * r); };
    struct Edges {
        int before, after;  // the decoration, device pixels
    };
    const Edges decorations[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {0, 37}, {29, 5}, {23, 4}};
    long fits = 0, cut = 0;
    for (const double r : {1.25, 1.5, 1.75}) {
        for (const int origin : {0, 1366}) {
            for (const int panel : {0, 1, 2, 3, 25, 37}) {
                for (const int length : {768, 767, 1079, 1080}) {
                    const int area_start = origin + panel;  // the device's
                    const int area_length = length - panel;
                    const int area_end = area_start + area_length;
                    const int qt_start = origin + to_qt(panel, r);
                    const int qt_length = to_qt(area_length, r);
                    for (const Edges& d : decorations) {
                        const int qt_before = to_qt(d.before, r), qt_after = to_qt(d.after, r);
                        const int room = qt_length - qt_before - qt_after;  // Qt's client room
                        for (int client = room - 6; client <= room + 6; ++client) {
                            for (int at = qt_start - 8; at <= qt_start + qt_length - client + 8; at += 3) {
                                // Down the window fits, or it is cut.
                                for (const int high : {400, 2000}) {
                                    const QRect area(qt_start, 0, qt_length, 700);
                                    const QMargins qt_decoration(qt_before, 0, qt_after, 0);
                                    const QRect wanted(at, 50, client + qt_before + qt_after, high);
                                    const geometry::Fit f =
                                        geometry::fit(wanted, qt_decoration, area, 16, {{origin, 0}, r});
                                    ++fits;
                                    const int start = origin + to_device(f.frame.x() - origin, r);
                                    const int end = start + d.before + to_device(f.client.width(), r) + d.after;
                                    if (f.client.width() < client)
                                        ++cut;
                                    if (start < area_start || end > area_end) {
                                        ADD_FAILURE() << "ratio " << r << ", origin " << origin << ", area "
                                                      << area_start << " to " << area_end << ", decoration "
                                                      << d.before << "+" << d.after << ", wanted " << at << " + "
                                                      << client << ": frame " << start << " to " << end;
                                        return;
                                    }
                                    EXPECT_GE(f.frame.y(), 0);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // The cases reach frames cut as well as whole ones.
    EXPECT_GT(cut, fits / 10);
    std::printf("%ld fits, %ld cut\n", fits, cut);
}

// The monitor a window opens on: the one that holds most of its owner.
TEST(ScreenFit, TheMonitorThatHoldsMostOfTheOwner)
{
    // A 1920 x 1080 on the left, B 1366 x 768 to its right, tops aligned.
    const std::vector<QRect> monitors{{0, 0, 1920, 1080}, {1920, 0, 1366, 768}};
    struct Case {
        const char* what;
        QRect owner;
        int monitor;
    };
    const Case cases[] = {
        {"on A", {100, 100, 1018, 719}, 0},
        {"on B", {1980, 10, 1018, 719}, 1},
        // 600 of 1000 columns on B, all rows on both: B.
        {"across, more on B", {1520, 0, 1000, 700}, 1},
        // Its middle on B, but B ends at row 768: on A 450 x 700 = 315000,
        // on B 550 x 468 = 257400.
        {"across, middle on B, more on A", {1470, 300, 1000, 700}, 0},
        // Halves alike: the first.
        {"across, halves alike", {1420, 0, 1000, 700}, 0},
        // On neither: the nearest to its middle.
        {"right of B", {3400, 100, 400, 300}, 1},
        // Below B, its middle 83 rows below B and 981 columns right of A.
        {"below B", {2800, 800, 200, 100}, 1},
        {"left of A", {-900, 100, 400, 300}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geometry::holding_most(c.owner, monitors), c.monitor) << c.what;
    EXPECT_EQ(geometry::holding_most({0, 0, 10, 10}, {}), -1);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QTest::qWait(10);
}

QRect on_screen_rect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// Each control a user works with, brought into view as scrolling does, lies
// in what its window shows and on the screen's area (as much of it as the
// view has room for).
// How many there are.
int expect_every_control_within_reach(QWidget* window, const QRect& area)
{
    QScrollArea* scroll = fitting::scroll_area(window);
    const QWidget* shown = scroll ? scroll->viewport() : window;
    int controls = 0;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c) ||
                             qobject_cast<QTabBar*>(c);
        if (!control || !c->isVisibleTo(window) || qobject_cast<QScrollBar*>(c->parentWidget()) ||
            (scroll && !scroll->widget()->isAncestorOf(c)))
            continue;
        ++controls;
        if (scroll)
            scroll->ensureWidgetVisible(c, 0, 0);
        // One larger than the view fills it.
        const QRect r = on_screen_rect(c);
        const QRect view = on_screen_rect(shown);
        const QRect seen = r.intersected(view);
        const std::string name = window->objectName().toStdString() + "." + c->objectName().toStdString() + " (" +
                                 c->metaObject()->className() + ")";
        EXPECT_EQ(seen.size(), r.size().boundedTo(view.size())) << name;
        EXPECT_TRUE(area.contains(seen)) << name;
    }
    return controls;
}

// The screen the registration names (KORVA_EXPECT_SCREEN, its logical size
// "W x H"), so that a configuration that did not take fails.
void expect_screen(const QRect& area)
{
    const QByteArray expected = qgetenv("KORVA_EXPECT_SCREEN");
    if (expected.isEmpty())
        return;
    const QList<QByteArray> wh = expected.split('x');
    ASSERT_EQ(wh.size(), 2);
    ASSERT_EQ(area.size(), QSize(wh[0].toInt(), wh[1].toInt()));
}

// A window of fixed controls taller than the screen, with a menu bar along
// its top (as the Database window has), placed at the top-left corner: cut to
// the screen's area, its menu bar stays where it was and the rest scrolls, in
// the order the Tab key took before (one of its own, not the order the
// controls were made in).
TEST(OnScreen, AWindowTallerThanTheScreenKeepsItsMenuBarAndScrollsTheRest)
{
    QWidget w;
    auto* bar = new QMenuBar(&w);
    bar->addMenu("File");
    bar->setGeometry(0, 0, 300, 24);
    const QRect area = w.screen()->availableGeometry();
    const int height = area.height() + 400;
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::number(i), &w);
        b->setGeometry(10, 30 + i * (height - 70) / 2, 100, 30);
        buttons.push_back(b);
    }
    // The Tab key goes round: 2, 1, 0 is an order of its own, where 2, 0, 1
    // would be the order they were made in from another start.
    QWidget::setTabOrder(buttons[2], buttons[1]);
    QWidget::setTabOrder(buttons[1], buttons[0]);
    w.setFixedSize(300, height);
    on_screen::place(&w, nullptr, [&](const on_screen::Around&, const QSize&) { return area.topLeft(); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    settle();

    EXPECT_TRUE(area.contains(w.frameGeometry()));
    QScrollArea* scroll = fitting::scroll_area(&w);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(bar->parentWidget(), &w);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, 24));
    EXPECT_EQ(scroll->geometry(), QRect(0, 24, w.width(), w.height() - 24));
    // The client a scroll bar wider than the 300 it had.
    EXPECT_GT(w.width(), 300);
    EXPECT_EQ(buttons[2]->mapTo(scroll->widget(), QPoint()), QPoint(10, 30 + height - 70 - 24));
    const auto next_stop = [](QWidget* c) {
        do
            c = c->nextInFocusChain();
        while (!(c->focusPolicy() & Qt::TabFocus));
        return c;
    };
    EXPECT_EQ(next_stop(buttons[2]), buttons[1]);
    EXPECT_EQ(next_stop(buttons[1]), buttons[0]);
    EXPECT_EQ(next_stop(buttons[0]), buttons[2]);
    EXPECT_EQ(expect_every_control_within_reach(&w, area), 3);
}

// Started and shown as the program shows it, the main window lies on the
// screen with its menu bar in view; the T built-up girder dialog, opened from
// the button beside "Girder:", too; every control of both can be reached,
// by scrolling where the screen is too small for them.
TEST(OnScreen, TheMainWindowAndTheGirderDialogLieOnTheScreenWithEveryControlWithinReach)
{
    Program p(delivered_dummy());
    KorvaG& w = *p.window;
    ASSERT_TRUE(w.screen());
    const QRect area = w.screen()->availableGeometry();
    expect_screen(area);
    program::show_main_window(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    settle();

    EXPECT_TRUE(area.contains(w.frameGeometry()))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
        << w.frameGeometry().height();
    QMenuBar* bar = w.menuBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(area.contains(on_screen_rect(bar)));
    EXPECT_GT(bar->height(), 0);
    // Cut, the window shows part of its client area; the menu bar stays.
    const QSize wanted(units::px(15360 - 120), units::px(10944 - 345 - 120));
    if (w.frameGeometry().height() - w.height() + wanted.height() > area.height()) {
        ASSERT_TRUE(fitting::scroll_area(&w));
        EXPECT_GT(fitting::scroll_area(&w)->verticalScrollBar()->maximum(), 0);
    }
    EXPECT_GT(expect_every_control_within_reach(&w, area), 40);

    // The default girder is a built-up T.
    ASSERT_EQ(girder_profile.girder_type, 3);
    auto* button = qobject_cast<QPushButton*>(found(w.control("cmdpic_gird"), "cmdpic_gird"));
    if (QScrollArea* scroll = fitting::scroll_area(&w))
        scroll->ensureWidgetVisible(button, 0, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    OwnedWindow* d = owned::find("girdertb");
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    settle();
    EXPECT_TRUE(area.contains(d->frameGeometry()))
        << d->frameGeometry().x() << "," << d->frameGeometry().y() << " " << d->frameGeometry().width() << "x"
        << d->frameGeometry().height();
    // H, B, tw and tf, OK, and the two class-4 options.
    EXPECT_EQ(expect_every_control_within_reach(d, area), 7);

    // The option at the bottom, scrolled to where the window is cut, takes a
    // click as the user gives it there.
    auto* no = qobject_cast<QAbstractButton*>(found(d->findChild<QWidget*>("oclassno"), "oclassno"));
    if (QScrollArea* scroll = fitting::scroll_area(d))
        scroll->ensureWidgetVisible(no, 0, 0);
    EXPECT_TRUE(area.contains(on_screen_rect(no)));
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_TRUE(no->isChecked());
    owned::close_all_quietly();
}

// ---- Two monitors (tests/gui/CMakeLists.txt gives them) ----

// The monitors the registration gives, as Qt sees them (the runs on one
// screen leave these tests out); KORVA_EXPECT_MONITORS names their count, so
// that a configuration that did not take fails.
std::vector<QScreen*> given_monitors()
{
    const int expected = qEnvironmentVariableIntValue("KORVA_EXPECT_MONITORS");
    const QList<QScreen*> screens = QGuiApplication::screens();
    EXPECT_EQ(screens.size(), expected) << "runs on the monitors its registration names";
    return {screens.begin(), screens.end()};
}

// Until it holds, the events running meanwhile; false after the while.
bool eventually(const std::function<bool()>& holds, int ms = 5000) { return QTest::qWaitFor(holds, ms); }

// The window's frame moved there by the program, as the manager or the user
// moves it, once its placing is done (moved then, it is not placed anew) and
// until Qt has it on that monitor.
void move_frame_to(QWidget& w, QPoint corner, const QScreen* monitor)
{
    ASSERT_TRUE(eventually([&] { return fitting::placed(&w); }, 7000)) << "placing";
    w.move(corner);
    ASSERT_TRUE(eventually([&] { return w.screen() == monitor; })) << "on " << monitor->name().toStdString();
    settle();
}

// A frame on the monitor, the whole of it in its available area.
void expect_on(const QScreen* monitor, const QWidget* w, const char* what)
{
    const QRect f = w->frameGeometry();
    EXPECT_TRUE(monitor->availableGeometry().contains(f))
        << what << ": frame " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height() << " not on "
        << monitor->name().toStdString();
}

// A message over the window, run as the program runs its modals; where its
// frame was while it stood open.
QRect message_frame_over(QWidget* owner)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "KORVA-G", " Lg >= 50 ", QMessageBox::Ok, owner);
    QRect frame;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m == box && box->isVisible()) {
            frame = box->frameGeometry();
            box->accept();
        }
    });
    poll.start(10);
    QTimer::singleShot(5000, box, [box] { box->reject(); });
    modal::exec(box);
    return frame;
}

// A 1920 x 1080, the primary, and B 1366 x 768 to its right, tops aligned,
// both at 100 %. With the main window on B, each window it opens opens on B,
// also where the manager first maps it on A; with the main window across
// both, its middle on B but most of it on A, a window it opens and a message
// over it open on A.
TEST(TwoMonitors, EveryWindowOpensOnTheMonitorThatHoldsMostOfItsOwner)
{
    const std::vector<QScreen*> monitors = given_monitors();
    ASSERT_EQ(monitors.size(), 2u);
    QScreen* a = monitors[0];
    QScreen* b = monitors[1];
    ASSERT_EQ(QGuiApplication::primaryScreen(), a);
    ASSERT_EQ(a->geometry(), QRect(0, 0, 1920, 1080));
    ASSERT_EQ(b->geometry(), QRect(1920, 0, 1366, 768));

    Program p(delivered_dummy());
    KorvaG& w = *p.window;
    menus::install_window_commands(w);
    program::show_main_window(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    settle();
    expect_on(a, &w, "the main window at the start");

    struct Opened {
        const char* what;
        std::function<QWidget*()> open;
    };
    const Opened windows[] = {
        {"the girder dialog", [] { return dialogs::show_profile_dialog(*dialogs::girder_dialog(3)); }},
        {"the bracket guideline",
         [] {
             bracket_window::show();
             return bracket_window::window();
         }},
        {"the database",
         [] {
             database_window::show();
             return database_window::window();
         }},
        {"more results",
         [] {
             more_results::show();
             return more_results::window();
         }},
        {"the chart",
         [] {
             usage_chart::show();
             return usage_chart::window();
         }},
        {"a pop-up", [&] { return info_popups::show(w, info_popups::Popup::stress); }},
    };
    const auto expect_every_window_on = [&](const QScreen* monitor, const std::string& where) {
        for (const Opened& o : windows) {
            QPointer<QWidget> opened = o.open();
            ASSERT_TRUE(opened) << o.what;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(opened)) << o.what;
            settle();
            expect_on(monitor, opened, (std::string(o.what) + where).c_str());
            opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };

    move_frame_to(w, b->geometry().topLeft() + QPoint(60, 10), b);
    expect_on(b, &w, "the main window moved");
    expect_every_window_on(b, " with the main window on B");
    expect_on(b, &w, "the main window on B");
    const QRect on_b = message_frame_over(&w);
    EXPECT_TRUE(b->availableGeometry().contains(on_b)) << "the message with the main window on B";

    // A manager that maps a new window where it likes (on the monitor of the
    // pointer, A), its frame the one the program guessed: placed again on B.
    more_results::show();
    QWidget* more = more_results::window();
    ASSERT_TRUE(more);
    more->move(100, 100);
    ASSERT_TRUE(eventually([&] { return fitting::placed(more); }, 7000));
    settle();
    expect_on(b, more, "more results mapped by the manager on A");
    more->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Its middle on B (B's rows end at 768), more of it on A: 45 % of its
    // width on A over all its height, on B 55 % over the 568 rows from 200.
    const QSize frame = w.frameGeometry().size();
    ASSERT_LT(frame.height(), 768 - 200 + frame.height() / 2);
    move_frame_to(w, {1920 - frame.width() * 45 / 100, 200}, b);
    EXPECT_EQ(geometry::holding_most(w.frameGeometry(), {a->geometry(), b->geometry()}), 0);
    const QRect across = message_frame_over(&w);
    EXPECT_TRUE(a->availableGeometry().contains(across))
        << "the message over the main window across: " << across.x() << "," << across.y() << " " << across.width()
        << "x" << across.height();
    expect_every_window_on(a, " with the main window across, most of it on A");
    owned::close_all_quietly();
}

// L 1920 x 1080 at 100 %, the primary, and R 1366 x 768 at 125 % to its right
// (Qt's 1093 x 614, 768 / 1.25 = 614.4). The main window (1016 x 699 wanted)
// fits on L; moved to R it is fitted there again as if it had opened there:
// cut to R's height, its contents scrolled to every control, the frame in R's
// area; moved back it is whole again on L. The T
// girder dialog (392 x 583) moved to R with its frame's bottom beyond R's is
// moved in.
TEST(TwoScalings, AWindowMovedToAMonitorOfAnotherScalingIsFittedThereAgain)
{
    const std::vector<QScreen*> monitors = given_monitors();
    ASSERT_EQ(monitors.size(), 2u);
    QScreen* l = monitors[0];
    QScreen* r = monitors[1];
    ASSERT_EQ(l->geometry(), QRect(0, 0, 1920, 1080));
    ASSERT_EQ(l->devicePixelRatio(), 1.0);
    ASSERT_EQ(r->geometry(), QRect(1920, 0, 1093, 614));
    ASSERT_EQ(r->devicePixelRatio(), 1.25);

    Program p(delivered_dummy());
    KorvaG& w = *p.window;
    program::show_main_window(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    settle();
    const QSize wanted(units::px(15360 - 120), units::px(10944 - 345 - 120));
    ASSERT_EQ(wanted, QSize(1016, 699));
    expect_on(l, &w, "the main window on L");
    EXPECT_EQ(w.size(), wanted);

    move_frame_to(w, r->geometry().topLeft() + QPoint(20, 0), r);
    ASSERT_TRUE(eventually([&] { return fitting::scroll_area(&w); })) << "the main window cut on R";
    expect_on(r, &w, "the main window moved to R");
    EXPECT_LT(w.height(), wanted.height());
    EXPECT_GT(fitting::scroll_area(&w)->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(expect_every_control_within_reach(&w, r->availableGeometry()), 40);

    move_frame_to(w, {200, 100}, l);
    EXPECT_TRUE(eventually([&] { return w.size() == wanted; })) << "the main window whole again on L";
    expect_on(l, &w, "the main window moved back to L");
    EXPECT_EQ(fitting::scroll_area(&w)->verticalScrollBar()->maximum(), 0);

    // The dialog opens on L with the main window; moved onto R, 100 rows
    // down, 603 high in R's 614.
    auto* button = qobject_cast<QPushButton*>(found(w.control("cmdpic_gird"), "cmdpic_gird"));
    QTest::mouseClick(button, Qt::LeftButton);
    OwnedWindow* d = owned::find("girdertb");
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    settle();
    expect_on(l, d, "the girder dialog on L");
    move_frame_to(*d, r->geometry().topLeft() + QPoint(200, 100), r);
    EXPECT_TRUE(eventually([&] { return r->availableGeometry().contains(d->frameGeometry()); }))
        << "the girder dialog moved to R";
    EXPECT_EQ(expect_every_control_within_reach(d, r->availableGeometry()), 7);
    owned::close_all_quietly();
}

}  // namespace
