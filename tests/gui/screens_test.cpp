// Every window on the screen: where a frame goes and how large its client
// area may be (screen::fit), and the main window and a girder dialog on the
// screens of a laptop and of desktops at 150 % and 200 %, which the
// tests' registration gives (tests/gui/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <vector>

#include "dialogs/profile_dialog.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "mainwin/program.h"
#include "platform/on_screen.h"
#include "platform/owned_window.h"
#include "platform/screen.h"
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
        const screen::Fit f = screen::fit(c.wanted, decoration, c.area, 16);
        EXPECT_EQ(f.frame, c.frame) << c.what;
        EXPECT_EQ(f.client, c.client) << c.what;
        const QRect frame(f.frame, f.client.grownBy(decoration));
        EXPECT_TRUE(c.area.contains(frame)) << c.what;
    }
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
    QScrollArea* scroll = on_screen::scroll_area(window);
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
// the order the Tab key took before.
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
    w.setFixedSize(300, height);
    on_screen::place(&w, nullptr, [&](const on_screen::Around&, const QSize&) { return area.topLeft(); });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    settle();

    EXPECT_TRUE(area.contains(w.frameGeometry()));
    QScrollArea* scroll = on_screen::scroll_area(&w);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(bar->parentWidget(), &w);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, 24));
    EXPECT_EQ(scroll->geometry(), QRect(0, 24, w.width(), w.height() - 24));
    // The client a scroll bar wider than the 300 it had.
    EXPECT_GT(w.width(), 300);
    EXPECT_EQ(buttons[2]->mapTo(scroll->widget(), QPoint()), QPoint(10, 30 + height - 70 - 24));
    EXPECT_EQ(buttons[0]->nextInFocusChain(), buttons[1]);
    EXPECT_EQ(buttons[1]->nextInFocusChain(), buttons[2]);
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
    const QSize wanted(screen::px(15360 - 120), screen::px(10944 - 345 - 120));
    if (w.frameGeometry().height() - w.height() + wanted.height() > area.height()) {
        ASSERT_TRUE(on_screen::scroll_area(&w));
        EXPECT_GT(on_screen::scroll_area(&w)->verticalScrollBar()->maximum(), 0);
    }
    EXPECT_GT(expect_every_control_within_reach(&w, area), 40);

    // The default girder is a built-up T.
    ASSERT_EQ(girder_profile.girder_type, 3);
    auto* button = qobject_cast<QPushButton*>(found(w.control("cmdpic_gird"), "cmdpic_gird"));
    if (QScrollArea* scroll = on_screen::scroll_area(&w))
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
    if (QScrollArea* scroll = on_screen::scroll_area(d))
        scroll->ensureWidgetVisible(no, 0, 0);
    EXPECT_TRUE(area.contains(on_screen_rect(no)));
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_TRUE(no->isChecked());
    owned::close_all_quietly();
}

}  // namespace
