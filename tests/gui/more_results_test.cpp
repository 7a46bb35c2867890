#include <memory>
#include <string>

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "display/more_results.h"
#include "engine/number_format.h"
#include "engine/state.h"
#include "tests/common/case_fixture.h"
#include "tests/gui/found.h"
#include "tests/gui/user_activates.h"

namespace {

// Fills the globals that `grid_rows_of_state` reads, with values chosen to exercise rounding:
// 45.6784 gives "45.678" under "#0.000", 987654 gives "9.877E+5", and p0 0.0123 keeps four
// decimals.
void set_values()
{
    CheckResults& c = check_results;
    c.q_factor = 0.5;
    c.c_factor = 1.23456;
    c.taucrl = 45.6784;
    c.taucrg = 12.5f;
    c.p0 = 0.0123;
    c.fe = 350.0;
    c.lamdast = 0.8;
    c.fks = 300.25;
    c.lamdapl = 0.5f;
    c.fkp = 280.0f;
    girder_section.weg1 = 1234000.0;
    girder_section.wep1 = 2.5e6;
    girder_section.weg2 = 987654.0;
    girder_section.wep2 = 1.0e7;
    c.ne = 12345.6789;
    c.ige = 123.4;
    c.cxg = 0.95;
    c.cyg1 = 0.9;
    c.cyg2 = 0.85;
    c.ctg = 0.75;
    c.le = 500.0;
    c.fetg = 400.0;
    c.ftg = 250.5;
}

using Cells = std::array<std::string, 4>;

// Worked by hand from the patterns: "#0.000" three decimals, "#0.0000" four,
// "0.000E+0" one digit, three decimals and the exponent.
const std::array<Cells, more_results::grid_rows> expected_rows = {{
    {" Parameter", "Value", "unit", " Reference"},
    {" Ch 8.2 Girder forces", "", "", ""},
    {" Q", "0.500", "", ""},
    {" C", "1.235", "", "Eq 8.4/8.5"},
    {" Taucrl", "45.678", " MPa", ""},
    {" Taucrg", "12.500", " MPa", ""},
    {" p0", "0.0123", "", " Eq 8.3"},
    {" Ch 8.3 Resistance parameters", "", "", ""},
    {" fe", "350.000", " MPa", ""},
    {" lamdast", "0.800", "", ""},
    {" fks", "300.250", " MPa", ""},
    {" lamdapl", "0.500", "", ""},
    {" fkp", "280.000", " MPa", ""},
    {" WeG", "1.234E+6", " mm3", " point 1"},
    {" Wep", "2.500E+6", " mm3", " point 1"},
    {" WeG", "9.877E+5", " mm3", " point 2"},
    {" Wep", "1.000E+7", " mm3", " point 2"},
    {" Ne", "12345.679", " kN", "Eq 8.16"},
    {" iGe", "1.234E+2", " mm", "Eq 8.17"},
    {" Ch 8.4 Effective width", "", "", ""},
    {" CxG", "0.950", "", ""},
    {" CyG1", "0.900", "", ""},
    {" CyG2", "0.850", "", ""},
    {" CtG", "0.750", "", ""},
    {" Le", "500.000", " mm", "Eq 8.18"},
    {" Ch 8.5 Torsional", "", "", ""},
    {" fETG", "400.000", " MPa", "Eq 8.30"},
    {" fTG", "250.500", " MPa", "Eq 8.27"},
    {"", "", "", ""},
    {"", "", "", ""},
}};

// `FilledOnActivation` expects this window, named "korva_g", to be the parent of the More Results
// window; it is shown so the dialog can be activated over it.
struct StandInMain {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    StandInMain()
    {
        window->setObjectName("korva_g");
        window->resize(600, 400);
        window->show();
    }
    // Closing and then flushing the deferred deletes means no More Results window or grid from
    // this test reaches the next one.
    ~StandInMain()
    {
        more_results::close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Looks the grid up by object name each time, so a test sees whatever table the window holds now,
// not a stale pointer.
QTableWidget* grid()
{
    return found(found(more_results::window(), "detailedresult")->findChild<QTableWidget*>("MSFlexGrid1"),
                 "MSFlexGrid1");
}

// `flex_row` counts the header as row 0, as `expected_rows` does, so flex row 6 (p0) is table row
// 5; a cell with no item reads as an empty string.
QString cell(int flex_row, int column)
{
    QTableWidgetItem* item = grid()->item(flex_row - 1, column);
    return item ? item->text() : QString();
}

// A failed `ASSERT_TRUE` here returns only from this helper, so the calling test carries on after
// it.
void activate(QWidget* w) { ASSERT_TRUE(user_activates(w)); }

// Sends the wheel event synchronously at local point (10, 10); a delta of 120 is one notch,
// positive meaning away from the user.
void wheel(QWidget* target, int delta)
{
    QPointF local(10, 10);
    QWheelEvent e(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

}  // namespace

using MoreResultsRows = CaseTest;
using FlexgridWheel = CaseTest;
using MoreResultsWindow = CaseTest;

TEST_F(MoreResultsRows, UnderBothDecimalSigns)
{
    set_values();
    // The header row keeps "Value", while every value cell below it swaps each '.' for the sign
    // under test, so "1.235" becomes "1,235".
    for (char sign : {'.', ','}) {
        SCOPED_TRACE(std::string("decimal sign ") + sign);
        num::set_decimal_sign(sign);
        auto rows = more_results::grid_rows_of_state();
        for (int r = 0; r < more_results::grid_rows; ++r) {
            Cells want = expected_rows[r];
            if (r > 0)
                for (char& ch : want[1])
                    if (ch == '.')
                        ch = sign;
            EXPECT_EQ(rows[r].cells, want) << "row " << r;
            // Only the four chapter heading rows (1, 7, 19 and 25) carry the chapter flag.
            EXPECT_EQ(rows[r].chapter, r == 1 || r == 7 || r == 19 || r == 25) << "row " << r;
        }
    }
    // The decimal sign is global, so it is set back to '.' for later tests.
    num::set_decimal_sign('.');
}

TEST_F(MoreResultsRows, FailedCalculationShowsNoValues)
{
    set_values();
    calc_failed = true;
    auto rows = more_results::grid_rows_of_state();
    // Cleared straight after building the rows so no later test sees a failed calculation.
    calc_failed = false;
    EXPECT_EQ(rows[0].cells[1], "Value");
    for (int r = 1; r < more_results::grid_rows; ++r) {
        EXPECT_EQ(rows[r].cells[1], "") << "row " << r;
        EXPECT_EQ(rows[r].cells[0], expected_rows[r][0]) << "row " << r;  // the names stay
    }
}

TEST_F(MoreResultsRows, ColumnWidths)
{
    // 0.35, 0.2, 0.1 and 0.35 of 418: 146.3, 83.6, 41.8, 146.3.
    EXPECT_EQ(more_results::column_widths(418), (std::array<int, 4>{146, 84, 42, 146}));
}

TEST_F(FlexgridWheel, OneRowPerTurnClamped)
{
    struct Case {
        int top, delta, expected;
    };
    // Only the sign of delta counts, zero counting as towards the user. The result stays between 1
    // and 29 for a grid of 30 rows.
    const Case cases[] = {
        {5, -120, 6}, {5, -360, 6}, {5, 0, 6},  // towards the user: down one row
        {5, 120, 4},  {5, 720, 4},               // away: up one row
        {1, 120, 1},  {29, -120, 29},            // held at the rows under the header
    };
    for (const Case& c : cases)
        EXPECT_EQ(flexgrid::next_top_row(c.top, c.delta, 30), c.expected) << c.top << " " << c.delta;
}

TEST_F(MoreResultsWindow, FilledOnActivation)
{
    StandInMain main;
    set_values();
    more_results::show();
    QWidget* w = more_results::window();
    ASSERT_TRUE(w);
    activate(w);

    EXPECT_EQ(w->objectName(), "detailedresult");
    EXPECT_EQ(w->windowTitle(), "More Results");
    EXPECT_EQ(w->parentWidget(), main.window.get());
    QTableWidget* g = grid();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->rowCount(), 29);  // rows 1 to 29 under the header row
    EXPECT_EQ(found(g->horizontalHeaderItem(0), "header 0")->text(), " Parameter");
    EXPECT_TRUE(found(g->horizontalHeaderItem(3), "header 3")->font().bold());
    // Checks the same 0.35 share against the grid's real width, rounded the same way.
    EXPECT_EQ(g->columnWidth(0), static_cast<int>(std::nearbyint(0.35 * g->width())));

    EXPECT_EQ(cell(6, 0), " p0");
    EXPECT_EQ(cell(6, 1), "0.0123");
    EXPECT_EQ(cell(6, 2), "");
    EXPECT_EQ(cell(6, 3), " Eq 8.3");
    EXPECT_EQ(cell(18, 2), " mm");
    EXPECT_EQ(cell(13, 1), "1.234E+6");
    // Table item (0, 0) is flex row 1, the first chapter heading, drawn bold on the button colour.
    EXPECT_TRUE(found(g->item(0, 0), "item 0, 0")->font().bold());  // chapter row 1
    EXPECT_EQ(found(g->item(0, 0), "item 0, 0")->background().color(), w->palette().color(QPalette::Button));
    EXPECT_FALSE(found(g->item(1, 0), "item 1, 0")->font().bold());
    EXPECT_EQ(found(g->item(1, 1), "item 1, 1")->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

    // A recalculation while the window stays active changes nothing; turning
    // back to it shows the new values.
    check_results.p0 = 0.5;
    // Changing the value without leaving the window leaves the grid as it was; the rows are
    // rebuilt only when the window is activated again.
    EXPECT_EQ(cell(6, 1), "0.0123");
    QWidget other;  // another window of the program, as a profile dialog
    other.show();
    activate(&other);
    activate(w);
    EXPECT_EQ(cell(6, 1), "0.5000");
}

TEST_F(MoreResultsWindow, WheelScrollsOnlyWhileTheGridHasTheFocus)
{
    StandInMain main;
    set_values();
    more_results::show();
    QWidget* w = more_results::window();
    activate(w);
    QTableWidget* g = grid();
    g->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(g->hasFocus());
    EXPECT_TRUE(flexgrid::is_hooked());
    // Checks that the window's height leaves rows below the visible area, without which the wheel
    // steps below could not be seen.
    ASSERT_GT(g->verticalScrollBar()->maximum(), 3) << "the test needs a grid that can scroll";

    // Top row 1 is the first row under the fixed header.
    EXPECT_EQ(flexgrid::top_row(g), 1);
    wheel(g->viewport(), 120);  // away from the user at the top: stays
    EXPECT_EQ(flexgrid::top_row(g), 1);
    wheel(g->viewport(), -120);
    EXPECT_EQ(flexgrid::top_row(g), 2);
    wheel(g->viewport(), -360);  // three notches at once: still one row
    EXPECT_EQ(flexgrid::top_row(g), 3);
    wheel(g->viewport(), 120);
    EXPECT_EQ(flexgrid::top_row(g), 2);

    // As far down as the grid goes, and no further.
    flexgrid::set_top_row(g, 29);
    // The grid may stop short of row 29 as its top row, so the bottom actually reached is read
    // back and used as the limit.
    int bottom = flexgrid::top_row(g);
    wheel(g->viewport(), -120);
    EXPECT_EQ(flexgrid::top_row(g), bottom);
    // Puts the grid back at row 2 so the focus checks below start from a known position.
    flexgrid::set_top_row(g, 2);

    // Focus on OK: the wheel does nothing, over the grid or elsewhere.
    auto* ok = w->findChild<QPushButton*>("ok");
    // With focus on OK the hook is gone, so wheel events over either widget leave the top row at
    // 2.
    ok->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(flexgrid::is_hooked());
    wheel(g->viewport(), -120);
    wheel(ok, -120);
    EXPECT_EQ(flexgrid::top_row(g), 2);

    // Back on the grid it scrolls again.
    g->setFocus();
    QApplication::processEvents();
    wheel(g->viewport(), -120);
    EXPECT_EQ(flexgrid::top_row(g), 3);

    // OK unloads the window and its hook.
    ok->click();
    QApplication::processEvents();
    EXPECT_FALSE(flexgrid::is_hooked());
    EXPECT_FALSE(more_results::window());
}

// A window that goes takes its own wheel hook with it, never that of a newer
// window (one shown while the old one's deletion waited for a message).
TEST_F(MoreResultsWindow, AWindowThatGoesTakesOnlyItsOwnHook)
{
    StandInMain main;
    set_values();
    // The first pass has the old window still holding the hook when it is deleted; the second has
    // a newer window take the hook first.
    for (bool newer_hooked : {false, true}) {
        SCOPED_TRACE(newer_hooked ? "a newer window holds the hook" : "it holds the hook");
        more_results::show();
        QPointer<QWidget> old = more_results::window();
        ASSERT_TRUE(old);
        flexgrid::hook_mouse_wheel(old, grid());
        QWidget newer;
        QTableWidget newer_grid(&newer);
        if (newer_hooked)
            flexgrid::hook_mouse_wheel(&newer, &newer_grid);
        // The window is deleted directly rather than closed, so only its destruction can drop a
        // hook.
        delete old.data();
        EXPECT_EQ(flexgrid::hooks(&newer), newer_hooked);
        EXPECT_EQ(flexgrid::is_hooked(), newer_hooked);
        // Clears whatever hook is left so the second pass starts unhooked.
        flexgrid::unhook_mouse_wheel();
    }
}
