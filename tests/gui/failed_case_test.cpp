// The main window after a calculation that fails: the error frame shows the
// whole message, and no value of the case before stays on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "display/chart.h"
#include "display/more_results.h"
#include "engine/number_format.h"
#include "engine/state.h"
#include "files/file_commands.h"
#include "files/project_file.h"
#include "mainwin/korva_g.h"
#include "platform/drawing/picture_box.h"
#include "platform/base/units.h"
#include "tests/common/case_fixture.h"
#include "tests/gui/sketch_pixels.h"
#include "tests/gui/started_program.h"
#include "tests/gui/user_activates.h"
#include "tests/gui/window_controls.h"

namespace {

// Saves a picture of the window when KORVA_SCREENSHOT_DIR names a folder, to be looked at.
void save_picture(QWidget& w, const char* name)
{
    QString dir = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(QDir(dir).filePath(name));
}

// Typing into a box and leaving it.
void type_and_leave(KorvaG& w, const char* name, const char* text)
{
    box(w, name)->setText(text);
    box(w, name)->setModified(true);
    w.box_lost_focus(name);
}

QTreeWidget* result_list(KorvaG& w) { return found(qobject_cast<QTreeWidget*>(w.control("ListView1")), "ListView1"); }

QStringList list_lines(KorvaG& w)
{
    QTreeWidget* list = result_list(w);
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
    return out;
}

// The ratios the list shows, in every line.
QStringList ratios(KorvaG& w)
{
    QTreeWidget* list = result_list(w);
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->text(1).isEmpty())
            out << list->topLevelItem(i)->text(1);
    return out;
}

// The value column of the More Results grid, chapter rows left out.
QStringList grid_values()
{
    auto* grid = found(found(more_results::window(), "detailedresult")->findChild<QTableWidget*>("MSFlexGrid1"),
                       "MSFlexGrid1");
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (QTableWidgetItem* item = grid->item(r, 1))
            out << item->text();
    return out;
}

// The value the More Results grid shows for a parameter ("" none).
QString grid_value(const char* parameter)
{
    auto* grid = found(found(more_results::window(), "detailedresult")->findChild<QTableWidget*>("MSFlexGrid1"),
                       "MSFlexGrid1");
    for (int r = 0; r < grid->rowCount(); ++r)
        if (QTableWidgetItem* name = grid->item(r, 0); name && name->text() == parameter)
            return grid->item(r, 1) ? grid->item(r, 1)->text() : QString();
    ADD_FAILURE() << "no row " << parameter;
    return {};
}

int chart_points()
{
    auto* view = found(found(usage_chart::window(), "chart")->findChild<QChartView*>("MSChart1"), "MSChart1");
    int n = 0;
    for (QAbstractSeries* s : view->chart()->series())
        n += static_cast<int>(found(qobject_cast<QLineSeries*>(s), "series")->count());
    return n;
}

// The pixels of the psd block in the columns of pic21 from sketch x x_from to x_to.
int blue_pixels(KorvaG& w, double x_from, double x_to)
{
    return psd_block_pixels(found(qobject_cast<PictureBox*>(w.control("pic21")), "pic21")->image(), x_from, x_to);
}

using FailedCase = CaseTest;

// The delivered start-up line with the material factor -1.15 (its eighth field).
QByteArray dummy_with_negative_gm()
{
    QByteArray bytes = read_bytes(QString(KORVA_DELIVERED_DATA) + "dummy.korvi");
    const QByteArray good = "\t210000\t1.15\t";
    EXPECT_EQ(bytes.count(good), 1);
    return bytes.replace(good, "\t210000\t-1.15\t");
}

// The list of a failed case holds its mode's headings (bold), and no line
// whose value is missing.
void expect_headings_only(KorvaG& w)
{
    QTreeWidget* list = result_list(w);
    EXPECT_GT(list->topLevelItemCount(), 0);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_TRUE(list->topLevelItem(i)->font(0).bold()) << list->topLevelItem(i)->text(0).toStdString();
}

// In Buckling, Yield and Buckling + Yield the case shows its failure and no
// ratio, and the shear check that never ran offers no "Vsd/Vrd > 0.5".
void expect_failure_in_every_mode(KorvaG& w)
{
    for (const char* mode : {"optbuckling", "optyield", "Option1"}) {
        SCOPED_TRACE(mode);
        option(w, mode)->click();
        QApplication::processEvents();
        EXPECT_TRUE(calc_failed);
        EXPECT_EQ(found(qobject_cast<QLabel*>(w.control("lab_err")), "lab_err")->text(),
                  "Calculation failed: Girder check: NRd1 <= 0");
        EXPECT_FALSE(control(w, "fr_err")->isHidden());
        EXPECT_TRUE(ratios(w).isEmpty()) << ratios(w).join(" ").toStdString();
        expect_headings_only(w);
        EXPECT_FALSE(check(w, "shear_chbox")->isEnabled());
    }
}

}  // namespace

TEST_F(FailedCase, NoValueOfTheCaseBeforeStaysOnScreen)
{
    ShownProgram p;
    ASSERT_TRUE(p.exposed);
    KorvaG& w = *p.window;
    type_and_leave(w, "itau1", "40");  // the default case, calculated
    ASSERT_FALSE(calc_failed);
    check(w, "z_chbox")->click();  // optimised, so the chart has a scan to show
    usage_chart::show();
    more_results::show();
    QApplication::processEvents();
    ASSERT_GT(chart_points(), 0);
    ASSERT_FALSE(grid_values().join("").isEmpty());
    ASSERT_TRUE(list_lines(w).join("\n").contains("p0 = 0.022 MPa"));
    user_activates(&w);

    // Tau above fyp/sqrt(3) fails in the effective width; then a longer span.
    type_and_leave(w, "itau1", "250");
    type_and_leave(w, "ilg", "8000");
    QApplication::processEvents();
    ASSERT_TRUE(calc_failed);
    auto* label = found(qobject_cast<QLabel*>(w.control("lab_err")), "lab_err");
    EXPECT_EQ(label->text(), "Calculation failed: Invalid procedure call or argument: square root of a negative number");
    EXPECT_FALSE(control(w, "fr_err")->isHidden());

    // No ratio, no explanation line (Le, Sigxsd, p0, z*), no Lgt0 of 2159 mm.
    for (const QString& line : list_lines(w)) {
        EXPECT_TRUE(line.endsWith("|")) << line.toStdString();
        EXPECT_FALSE(line.contains("p0 =")) << line.toStdString();
        EXPECT_FALSE(line.contains("2159")) << line.toStdString();
    }
    // The recommended buckling length is that of the new span.
    EXPECT_EQ(box(w, "ilkc")->text(), "8000");
    EXPECT_EQ(box(w, "imcs")->text(), "12.0");
    // The open chart and More Results hold nothing of the earlier case.
    EXPECT_EQ(chart_points(), 0);
    EXPECT_TRUE(grid_values().join("").isEmpty()) << grid_values().join(",").toStdString();

    // The whole message is shown, and the frame covers no other control.
    QWidget* frame = control(w, "fr_err");
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_TRUE(label->toolTip().isEmpty());
    EXPECT_GE(label->height(), 3 * label->fontMetrics().lineSpacing());
    // (fr22 and the frame share a border line, as at design.)
    const QRect err = frame->geometry();
    QWidget* fr22 = control(w, "fr22");
    for (QWidget* other : control(w, "fr2")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != frame && other != fr22 && !other->isHidden()) {
            EXPECT_FALSE(err.intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
    EXPECT_LE(fr22->geometry().bottom(), err.top() + 1);
    for (QWidget* c : fr22->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(fr22->rect().contains(c->geometry())) << c->objectName().toStdString();
    EXPECT_TRUE(control(w, "fr2")->rect().contains(control(w, "fr23")->geometry()));
    save_picture(w, "korva_g-failed.png");

    // The yield list neither: its effective width comes from the stage that failed.
    // "Optimize z*:" and the chart's button are those of the Yield mode, as
    // when the case calculates.
    ASSERT_TRUE(check(w, "z_chbox")->isEnabled());
    ASSERT_TRUE(control(w, "chart1")->isEnabled());
    option(w, "optyield")->click();
    save_picture(w, "korva_g-failed-yield.png");
    expect_headings_only(w);
    EXPECT_FALSE(check(w, "z_chbox")->isEnabled());
    EXPECT_FALSE(control(w, "chart1")->isEnabled());
    option(w, "optbuckling")->click();
    EXPECT_TRUE(check(w, "z_chbox")->isEnabled());
    EXPECT_TRUE(control(w, "chart1")->isEnabled());
    // The other options show what they stored also while the case fails: the
    // material factor of WSD, the information button of Method 1 only.
    option(w, "opt_wsd")->click();
    EXPECT_EQ(box(w, "igm")->text(), "1.00");
    option(w, "opt_lrfd")->click();
    EXPECT_EQ(box(w, "igm")->text(), "1.15");
    option(w, "owidthno")->click();
    EXPECT_TRUE(control(w, "glasses3")->isHidden());
    option(w, "owidthyes")->click();
    EXPECT_FALSE(control(w, "glasses3")->isHidden());
    ASSERT_TRUE(calc_failed);

    // A case that calculates again: the frame goes, the column is as designed.
    type_and_leave(w, "itau1", "40");
    EXPECT_FALSE(calc_failed);
    EXPECT_TRUE(frame->isHidden());
    const int dpi = w.dpi();
    EXPECT_EQ(control(w, "fr22")->height(), units::px(2085, dpi));
    EXPECT_EQ(control(w, "fr23")->y(), units::px(6030, dpi));
    EXPECT_EQ(frame->height(), units::px(735, dpi));
    more_results::close();
    usage_chart::close();
}

// The sketch shows the loading of the case as it stands, also when its
// calculation fails: psd from the plate side is drawn at x 77 to 81, from the
// flange side at 92 to 96.
TEST_F(FailedCase, TheSketchShowsTheLoadingOfTheFailedCase)
{
    ShownProgram p;
    ASSERT_TRUE(p.exposed);
    KorvaG& w = *p.window;
    option(w, "optbuckling")->click();
    type_and_leave(w, "ip1", "0.050");
    ASSERT_FALSE(calc_failed);
    ASSERT_GT(blue_pixels(w, 77, 81), 0);
    ASSERT_EQ(blue_pixels(w, 92, 96), 0);

    type_and_leave(w, "itau1", "250");  // fails in the effective width
    ASSERT_TRUE(calc_failed);
    qobject_cast<QPushButton*>(control(w, "Command3"))->click();  // +/-: psd from the flange side
    ASSERT_TRUE(calc_failed);
    ASSERT_LT(case_input.p1.dbl(), 0);
    EXPECT_EQ(blue_pixels(w, 77, 81), 0);
    EXPECT_GT(blue_pixels(w, 92, 96), 0);
    save_picture(w, "korva_g-failed-flange-side.png");
}

// fyp / gm < 0 makes every resistance negative: the yield, section-modulus and
// web-area factors of such a case would read -0.40 in green. From the
// start-up batch and from a project file alike, no mode shows a ratio; a case
// that calculates shows its rows again.
TEST_F(FailedCase, ANegativeMaterialFactorShowsNoRatioInAnyMode)
{
    ShownProgram p(dummy_with_negative_gm());
    ASSERT_TRUE(p.exposed);
    KorvaG& w = *p.window;
    ASSERT_EQ(box(w, "igm")->text(), "-1.15");
    expect_failure_in_every_mode(w);

    // psd 0.1: Vsd/Vrd = 750/1205.5 once the case calculates, above 0.5.
    type_and_leave(w, "ip1", "0.100");
    EXPECT_FALSE(check(w, "shear_chbox")->isEnabled());
    type_and_leave(w, "igm", "1.15");
    ASSERT_FALSE(calc_failed);
    EXPECT_TRUE(control(w, "fr_err")->isHidden());
    EXPECT_TRUE(check(w, "shear_chbox")->isEnabled());
    // Buckling + Yield: the governing buckling row and the yield, section
    // modulus and web-area rows.
    EXPECT_GE(ratios(w).size(), 3) << list_lines(w).join("\n").toStdString();

    // The same case saved as a project and opened again.
    case_input.gm = -1.15f;
    const QString project = p.home.path("negative_gm.tlvn");
    project::write_project_file(project.toStdString());
    file_commands::Dialogs d = file_commands::dialogs;
    file_commands::dialogs.open_name = [&](const std::string&) { return std::optional<std::string>(project.toStdString()); };
    file_commands::file_open();
    file_commands::dialogs = d;
    QApplication::processEvents();
    ASSERT_EQ(box(w, "igm")->text(), "-1.15");
    expect_failure_in_every_mode(w);

    type_and_leave(w, "igm", "1.15");
    ASSERT_FALSE(calc_failed);
    option(w, "optyield")->click();
    EXPECT_GE(ratios(w).size(), 2) << list_lines(w).join("\n").toStdString();
}

// An open More Results follows every recalculation, as the chart does, while
// the main window stays the active one: the values of the new case, none for
// a failed case, and the values again once the case calculates.
TEST_F(FailedCase, AnOpenMoreResultsFollowsEveryRecalculation)
{
    ShownProgram p;
    ASSERT_TRUE(p.exposed);
    KorvaG& w = *p.window;
    more_results::show();
    QApplication::processEvents();
    user_activates(&w);
    const auto current = [](const char* parameter, const auto& v, const char* pattern) {
        EXPECT_EQ(grid_value(parameter).toStdString(), num::format(v, pattern)) << parameter;
    };
    ASSERT_EQ(box(w, "il1")->text(), "3000");
    const QString p0_before = grid_value(" p0");
    ASSERT_FALSE(p0_before.isEmpty());
    current(" p0", check_results.p0, "#0.0000");

    type_and_leave(w, "il1", "1500");
    ASSERT_FALSE(calc_failed);
    EXPECT_NE(grid_value(" p0"), p0_before);
    current(" p0", check_results.p0, "#0.0000");
    current(" Ne", check_results.ne, "0.000");
    current(" Le", check_results.le, "#0.000");

    type_and_leave(w, "itau1", "250");  // fails in the effective width
    ASSERT_TRUE(calc_failed);
    EXPECT_TRUE(grid_values().join("").isEmpty()) << grid_values().join(",").toStdString();

    type_and_leave(w, "itau1", "40");
    ASSERT_FALSE(calc_failed);
    current(" p0", check_results.p0, "#0.0000");
    current(" fTG", check_results.ftg, "#0.000");
    EXPECT_NE(QApplication::activeWindow(), more_results::window());
    more_results::close();
}
