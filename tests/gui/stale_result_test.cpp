// Keys that reach the main window while Qt does not count it as the active
// window (on X they do, for a moment after a message has closed on a busy
// machine: the focus falls back to the window under the pointer, which Qt
// does not take as an activation). Qt then moves the focus without a focus
// event, so a box left by Tab, Enter or an arrow key got no commit: the box
// showed the typed Lg and every result stayed that of the Lg before. The keys
// go the way the platform's go, through the window, not to a widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "tests/common/case_fixture.h"
#include "tests/gui/started_program.h"
#include "tests/gui/user_activates.h"

namespace {

const std::string correction = " Lg >= 2*s, Program corrects the value  ";

// The program shown, its main window active with the focus in a box; then
// another window takes the activation, and what the user types comes to the
// main window all the same.
struct NotActive {
    ShownProgram p;
    KorvaG& w = *p.window;
    QWidget other;

    NotActive() { other.setObjectName("other"); }

    // The focus in the box, as Tab puts it there, then the window no longer
    // Qt's active one.
    bool start_in(const char* box)
    {
        if (!p.exposed || !user_activates(&w))
            return false;
        w.box(box)->setFocus(Qt::TabFocusReason);
        other.show();
        return QApplication::focusWidget() == w.box(box) && user_activates(&other) &&
               QApplication::activeWindow() == &other;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w.windowHandle(), k, m); }
    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(w.windowHandle(), *c);
    }
};

struct Leaving {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus_after;  // the box the key moves to when nothing corrects
};

}  // namespace

using StaleResult = CaseTest;

// s = 600 (the delivered case), so Lg = 1000 < 2 s is corrected to 2 s =
// 1200, and Lk, the recommended buckling length, follows Lg.
TEST_F(StaleResult, LgLeftByKeyInAWindowNotActiveIsCommittedAndCorrected)
{
    const Leaving ways[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "ilpp"},
        {"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "il2"},
        {"Return (the Enter ring)", Qt::Key_Return, Qt::NoModifier, "ilpp"},
        {"Down (the arrow cycle)", Qt::Key_Down, Qt::NoModifier, "ilpp"},
    };
    NotActive a;
    ASSERT_EQ(a.w.box("is1")->text().toStdString(), "600");
    for (const Leaving& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(a.start_in("ilg"));
        a.p.bridge.messages.clear();
        const int recalculated = a.w.recalculations();
        a.key(Qt::Key_A, Qt::ControlModifier);
        a.type("1000");
        a.key(way.key, way.modifiers);
        EXPECT_EQ(a.p.bridge.messages, std::vector<std::string>{correction});
        EXPECT_EQ(a.w.recalculations(), recalculated + 1);
        EXPECT_EQ(case_input.lg.dbl(), 1200);
        EXPECT_EQ(a.w.box("ilg")->text().toStdString(), "1200");
        EXPECT_FALSE(a.w.box("ilg")->isModified());
        EXPECT_EQ(check_results.lk.dbl(), 1200);
        EXPECT_EQ(a.w.box("ilkc")->text().toStdString(), "1200");
        // The correction puts the focus in Lg, which the window has once active.
        ASSERT_TRUE(user_activates(&a.w));
        EXPECT_EQ(QApplication::focusWidget(), a.w.box("ilg"));

        // Back to 6000 the same way: no correction, the focus where the key sent it.
        a.p.bridge.messages.clear();
        ASSERT_TRUE(a.start_in("ilg"));
        a.key(Qt::Key_A, Qt::ControlModifier);
        a.type("6000");
        a.key(way.key, way.modifiers);
        EXPECT_TRUE(a.p.bridge.messages.empty());
        EXPECT_EQ(case_input.lg.dbl(), 6000);
        EXPECT_EQ(a.w.box("ilkc")->text().toStdString(), "6000");
        EXPECT_EQ(a.w.focusWidget(), a.w.box(way.focus_after));
    }
}

// A box entered by Tab in a window Qt does not count active is entered as
// ever: its text selected, so what is typed replaces it; and when the window
// becomes active again in the middle of the typing, the rest of it follows
// what was typed instead of replacing it.
TEST_F(StaleResult, WhatIsTypedIntoAWindowNotActiveIsKeptAsTyped)
{
    NotActive a;
    ASSERT_TRUE(a.start_in("ilg"));
    a.key(Qt::Key_Tab);
    ASSERT_EQ(a.w.focusWidget(), a.w.box("ilpp"));
    a.type("150");
    ASSERT_TRUE(user_activates(&a.w));
    a.type("00");
    EXPECT_EQ(a.w.box("ilpp")->text().toStdString(), "15000");
    a.key(Qt::Key_Tab);
    EXPECT_EQ(case_input.lpp.dbl(), 15000);
    EXPECT_EQ(a.w.box("ilpp")->text().toStdString(), "15000");
    EXPECT_TRUE(a.p.bridge.messages.empty());
}
