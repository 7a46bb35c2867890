// The girder dialogs as windows over the main window: opening, placing,
// choosing a row and what a failed calculation leaves on screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QFocusEvent>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "dialogs/profile_windows.h"
#include "dialogs/stiffener_dialogs.h"
#include "display/panel_figure.h"
#include "display/picture_art.h"
#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "platform/windows/activation.h"
#include "platform/controls/controls_qt.h"
#include "platform/drawing/picture_box.h"
#include "platform/base/units.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/state_snapshot.h"
#include "tests/dialogs/dialog_windows.h"

using namespace dialogs;

namespace {

class DialogWindows : public dialog_test::DialogWindows {
protected:
    ProfileDialog* open(int code) override
    {
        girder_profile.girder_type = static_cast<int16_t>(code);
        show_girder_dialog();
        return open_dialog(girder_dialog(code)->name);
    }
};

using dialog_test::leave;
using dialog_test::type_into;

}  // namespace

TEST_F(DialogWindows, EveryGirderItemOpensItsDialogWhereItBelongs)
{
    struct Case {
        const char* item;
        int16_t type;
        const char* dialog;
        bool glasses4;
    };
    const Case cases[] = {
        {"mnugirderl", 0, "girderl", true},   {"mnugirderlb", 1, "girderlb", true},
        {"mnugirdert", 2, "girdert", true},   {"mnugirdertb", 3, "girdertb", true},
        {"mnugirderf", 4, "girderf", false},  {"mnugirderfb", 5, "girderfb", false},
        {"mnugirderhp", 6, "girderhp", true}, {"mnugirderrhs", 7, "girderrhs", false},
        {"mnugirderusp", 8, "girderusp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = main->findChild<QAction*>(c.item);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(girder_profile.girder_type, c.type);
        ProfileDialog* d = open_dialog(c.dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowTitle().toStdString(), girder_dialog(c.type)->caption);
        EXPECT_EQ(d->parentWidget(), main);
        EXPECT_TRUE(d->isWindow());
        EXPECT_EQ(d->size(), QSize(units::px(girder_dialog(c.type)->width), units::px(girder_dialog(c.type)->height)));
        // Centred vertically, at its fraction of the width left beside it.
        const QRect m = main->frameGeometry();
        const QSize outer = d->size() + (m.size() - main->size());
        const double fraction = girder_dialog(c.type)->left_fraction;
        EXPECT_EQ(d->frameGeometry().topLeft(),
                  QPoint(m.left() + int(std::lround((m.width() - outer.width()) * fraction)),
                         m.top() + int(std::lround(m.height() / 2.0 - outer.height() / 2.0))));
        if (c.type == 8) {
            EXPECT_EQ(d->frameGeometry().left() + outer.width(), m.left() + m.width());
        }
        EXPECT_EQ(main->findChild<QWidget*>("glasses4")->isHidden(), !c.glasses4);
    }
    // Nine open at once; the picture button opens the dialog of the current type.
    EXPECT_EQ(main->findChildren<ProfileDialog*>().size(), 9);
    open_dialog("girderf")->close();
    QApplication::processEvents();
    girder_profile.girder_type = 4;
    main->findChild<QAbstractButton*>("cmdpic_gird")->click();
    EXPECT_NE(open_dialog("girderf"), nullptr);
    // Another code opens nothing.
    const int open_count = main->findChildren<ProfileDialog*>().size();
    girder_profile.girder_type = 9;
    show_girder_dialog();
    EXPECT_EQ(main->findChildren<ProfileDialog*>().size(), open_count);
}

TEST_F(DialogWindows, ChoosingARowChangesTheMainWindowAtOnce)
{
    ProfileDialog* d = open(2);
    ASSERT_NE(d, nullptr);
    auto* cbo = in<QComboBox>(d, "cbo");
    const ProfileTables& pt = profile_tables;
    EXPECT_EQ(cbo->count(), pt.t_table_last + 1);
    EXPECT_EQ(cbo->currentIndex(), girder_profile.girder_t_row);
    EXPECT_FALSE(cbo->isEditable());
    const std::string before_ratio = row_uf1g.ratio;
    const QString before_profile = main_text("girderprof");

    const int row = pt.t_table_last;  // the largest T: another result
    choose(cbo, row);
    EXPECT_EQ(girder_profile.girder_t_row, row);
    EXPECT_EQ(girder_profile.girder_type, 2);
    const auto& r = pt.t_table[static_cast<size_t>(row)];
    EXPECT_EQ(girder_profile.girder_h.dbl(), r[1]);
    EXPECT_EQ(text(d, "sth").toStdString(), num::format(double(r[1]), "##0") + " mm");
    EXPECT_NE(main_text("girderprof"), before_profile);
    EXPECT_NE(row_uf1g.ratio, before_ratio);
    // The listing shows the new section: A = B tf + (H - tf) tw.
    const double area = double(r[2]) * r[4] + (double(r[1]) - r[4]) * r[3];
    EXPECT_EQ(text(d, "sta").toStdString(), num::format(area, "##0") + " mm2");
}

TEST_F(DialogWindows, ARowBeyondItsTableLeavesNothingStale)
{
    // As a project file may hold it: the stored row is not in the table.
    struct Case {
        const DialogDescriptor* dialog;
        int16_t* row;
        int16_t beyond;
        const char* label;  // the main window's label of the profile: the kind without dimensions
        const char* kind;
    };
    const Case cases[] = {
        {girder_dialog(0), &girder_profile.girder_l_row, int16_t(profile_tables.l_table_last + 1), "girderprof",
         "L "},
        {stiffener_dialog(2), &stiffener_profile.stiff_t_row, int16_t(profile_tables.t_table_last + 1),
         "stiffenerprof", "T "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog->name);
        ProfileDialog* d = show_profile_dialog(*c.dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_NE(text(d, "sta"), "");
        case_options.figure_not_to_scale = 0;
        *c.row = c.beyond;
        EXPECT_THROW(d->activate(), num::RuntimeError);  // its next activation, ended by the guard

        EXPECT_TRUE(calc_failed);
        EXPECT_TRUE(main->findChild<QGroupBox*>("fr_err")->isVisibleTo(main));
        EXPECT_NE(main_text("lab_err").indexOf("Calculation failed"), -1);
        EXPECT_EQ(main_text(c.label), c.kind);
        for (const ValueDesc& v : c.dialog->values)
            EXPECT_EQ(text(d, v.control.c_str()), "") << v.control;
        auto* cbo = in<QComboBox>(d, "cbo");
        EXPECT_EQ(cbo->count(), c.beyond);
        EXPECT_EQ(cbo->currentIndex(), -1);
        if (c.dialog->figure_toggle) {
            // The figure to scale is blank: no section of an earlier profile.
            QImage im = in<PictureBox>(d, "pic1")->image();
            bool drawn = false;
            for (int y = 0; y < im.height(); y += 2)
                for (int x = 0; x < im.width(); x += 2)
                    drawn = drawn || im.pixelColor(x, y) != QColor(Qt::white);
            EXPECT_FALSE(drawn);
        }

        // Choosing a row of the table mends it.
        choose(cbo, 1);
        EXPECT_FALSE(calc_failed);
        EXPECT_EQ(cbo->currentIndex(), 1);
        EXPECT_NE(text(d, "sta"), "");
    }
}

// Pictures of the dialogs, the girder's in both figure modes, to look at
// (KORVA_FIGURE_DIR).
TEST_F(DialogWindows, Screenshots)
{
    const QString dir = qEnvironmentVariable("KORVA_FIGURE_DIR");
    auto shoot = [&](ProfileDialog* d, const QString& name) {
        const QImage shot = d->grab().toImage();
        EXPECT_EQ(shot.size(), d->size());
        if (!dir.isEmpty())
            shot.save(QDir(dir).filePath(name + ".png"));
    };
    for (int code = 0; code < 9; ++code) {
        ProfileDialog* d = open(code);
        ASSERT_NE(d, nullptr);
        for (int16_t mode : {1, 0}) {
            if (case_options.figure_not_to_scale != mode)
                d->toggle_figure();
            d->activate();
            shoot(d, QString("%1_%2").arg(d->objectName(), mode ? "picture" : "to_scale"));
        }
    }
    for (const DialogDescriptor& s : stiffener_dialogs()) {
        ProfileDialog* d = show_profile_dialog(s);
        ASSERT_NE(d, nullptr);
        shoot(d, d->objectName());
    }
}

TEST_F(DialogWindows, FigureClicksToggleTheSharedModeAndTwoRestoreIt)
{
    ProfileDialog* d = open(3);
    ASSERT_NE(d, nullptr);
    auto* pic1 = in<PictureBox>(d, "pic1");
    auto* caption = in<QLabel>(d, "figtoscale");
    ASSERT_EQ(case_options.figure_not_to_scale, 1);
    EXPECT_EQ(caption->text(), "Figure not to Scale");  // the figure routine's, after activation
    const QImage picture = pic1->image();

    QTest::mouseClick(pic1, Qt::LeftButton);
    EXPECT_EQ(case_options.figure_not_to_scale, 0);
    EXPECT_EQ(caption->text(), "Figure to scale");
    EXPECT_TRUE(pic1->has_border());
    EXPECT_NE(pic1->image(), picture);

    QTest::mouseClick(pic1, Qt::LeftButton);
    EXPECT_EQ(case_options.figure_not_to_scale, 1);
    EXPECT_EQ(caption->text(), "Figure not to scale");
    EXPECT_EQ(pic1->image(), picture);

    // A right click is no click on the figure.
    QTest::mouseClick(pic1, Qt::RightButton);
    EXPECT_EQ(case_options.figure_not_to_scale, 1);

    // The box being edited is committed before the click's step.
    auto* h = in<QLineEdit>(d, "isth");
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    h->setFocus();
    ASSERT_TRUE(h->hasFocus());
    h->setText("650");
    h->setModified(true);
    QTest::mouseClick(pic1, Qt::LeftButton);
    EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 650);
    EXPECT_EQ(case_options.figure_not_to_scale, 0);
    EXPECT_EQ(figure_data.fig_height.dbl(), 650 + case_input.t.dbl());
}

TEST_F(DialogWindows, Class4OptionStoresAndRecalculatesWithoutRedrawing)
{
    ProfileDialog* d = open(3);  // the default T: its web is of class 4 under axial force
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "webclassn"), "Webclass: 4");
    auto* yes = in<QRadioButton>(d, "oclassyes");
    auto* no = in<QRadioButton>(d, "oclassno");
    EXPECT_TRUE(yes->isChecked());
    const QString ae_with = text(d, "ae");
    const double uf_with = check_results.uf1g.dbl();

    // A mark on the figure: the option does not redraw it.
    auto* pic1 = in<PictureBox>(d, "pic1");
    pic1->set_fill_style(surface::FillStyle::solid);
    pic1->set_fill_colour(surface::rgb(255, 0, 0));
    pic1->set_foreground(surface::rgb(255, 0, 0));
    pic1->box(1, 74, 5, 70);
    const QImage marked = pic1->image();

    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_EQ(case_options.class4_web_ignored, 1);
    EXPECT_NE(text(d, "ae"), ae_with);
    EXPECT_NE(check_results.uf1g.dbl(), uf_with);
    EXPECT_EQ(pic1->image(), marked);

    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(case_options.class4_web_ignored, 0);
    EXPECT_EQ(text(d, "ae"), ae_with);
    EXPECT_EQ(check_results.uf1g.dbl(), uf_with);

    // The fill sets the option from the state without running it.
    case_options.class4_web_ignored = 1;
    d->activate();
    EXPECT_TRUE(no->isChecked());
    EXPECT_EQ(case_options.class4_web_ignored, 1);
}

// Leaving a box: what is stored, shown and said, with either decimal sign.
TEST_F(DialogWindows, BoxesCommitByTheirRules)
{
    auto tb_h = [] { return girder_profile.girder_tb_h.dbl(); };
    auto tb_b = [] { return girder_profile.girder_tb_b.dbl(); };
    auto tb_tw = [] { return girder_profile.girder_tb_tw.dbl(); };
    auto tb_tf = [] { return girder_profile.girder_tb_tf.dbl(); };
    auto lb_a = [] { return girder_profile.girder_lb_a.dbl(); };
    auto usp_a = [] { return girder_profile.girder_usp_a.dbl(); };
    expect_box_commits(
        {
            {3, "isth", '.', "5", "5", "", tb_h, 5},
            // Rejected values are not stored: H and B keep theirs.
            {3, "isth", '.', "4.6", "5", " H >= 5 ", tb_h, 600},
            {3, "istb", '.', "4", "4", " B >= 5 ", tb_b, 200},
            // Thicknesses fall back to 0.1, shown as used.
            {3, "isttw", '.', "0.04", "0.1", " tw >= 0.1 ", tb_tw, 0.1f},
            {3, "isttw", '.', "0.1", "0.1", "", tb_tw, 0.1f},
            {3, "isttf", '.', "0,1", "0.1", "", tb_tf, 0.1f},
            {1, "istaa", '.', "-1", "0.0", " a >= 0 ", lb_a, 0},
            {8, "ista", '.', "-1", "-1", " a >= 0 ", usp_a, 30},
            {8, "ista", '.', "0", "0", "", usp_a, 0},
            // With "." a text that is no number reads as its leading number or 0.
            {3, "isth", '.', "abc", "0", " H >= 5 ", tb_h, 600},
            {3, "isttw", '.', "abc", "0.1", " tw >= 0.1 ", tb_tw, 0.1f},
            {8, "ista", '.', "abc", "0", "", usp_a, 0},
            // With "," it is no number: nothing changes.
            {3, "isth", ',', "abc", "abc", "Input string mismatch ", tb_h, 600},
            {3, "isttw", ',', "abc", "abc", "Input string mismatch ", tb_tw, 12},
            // Either sign is read whatever the locale's.
            {3, "isth", '.', "12,5", "12", "", tb_h, 12.5},
            {3, "isth", ',', "12.5", "12", "", tb_h, 12.5},
            {3, "isttw", ',', "12.5", "12,5", "", tb_tw, 12.5},
        },
        [] { girder_profile.girder_usp_a = int16_t(30); });
}

TEST_F(DialogWindows, ATypedDimensionChangesTheMainWindowAtOnce)
{
    ProfileDialog* d = open(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "sta"), "10960 mm2");
    const double uf = check_results.uf1g.dbl();
    auto* h = in<QLineEdit>(d, "isth");
    type_into(h, "650");
    leave(h);
    // T 650 x 200 x 12 x 20: A = 200 * 20 + 630 * 12 = 11560.
    EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 650);
    EXPECT_EQ(text(d, "sta"), "11560 mm2");
    EXPECT_EQ(main_text("girderprof"), "Built-up: T 650x200x12.0x20.0");
    EXPECT_NE(check_results.uf1g.dbl(), uf);

    // A rejected H leaves the case as it was; leaving again takes the "5" shown.
    bridge.messages.clear();
    type_into(h, "4.6");
    leave(h);
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 650);
    EXPECT_EQ(text(d, "sta"), "11560 mm2");
    leave(h);
    EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 5);
    EXPECT_EQ(bridge.messages.size(), 1u);
    EXPECT_EQ(main_text("girderprof"), "Built-up: T 05x200x12.0x20.0");
    // H 5 < tf 20 leaves no web: the failure shows, no result, no section in the dialog.
    EXPECT_TRUE(calc_failed);
    EXPECT_EQ(main_text("lab_err"), "Calculation failed: Girder section: web height <= 0");
    EXPECT_TRUE(row_uflv.ratio.empty());
    for (const ValueDesc& v : girder_dialog(3)->values)
        EXPECT_EQ(text(d, v.control.c_str()), "") << v.control;
}

TEST_F(DialogWindows, EnterGoesRoundEachRing)
{
    const std::map<int, std::vector<std::string>> rings = {
        {1, {"isth", "istb", "isttw", "isttf", "istaa"}},
        {3, {"isth", "istb", "isttw", "isttf"}},
        {5, {"isth", "isttw"}},
        {7, {"isth", "istb", "isttw"}},
        {8, {"isth", "istb", "ista", "isttw"}},
    };
    for (const auto& [code, ring] : rings) {
        ProfileDialog* d = open(code);
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(d->objectName().toStdString());
        in<QLineEdit>(d, "isth")->setFocus();
        for (size_t i = 0; i < ring.size(); ++i) {
            auto* from = in<QLineEdit>(d, ring[i].c_str());
            ASSERT_EQ(d->focusWidget(), from);
            QTest::keyClick(from, Qt::Key_Return);
            EXPECT_EQ(from->text().indexOf('\n'), -1);
        }
        EXPECT_EQ(d->focusWidget(), in<QLineEdit>(d, "isth"));  // the last box leads back
        d->close_quietly();
        QApplication::processEvents();
    }
}

TEST_F(DialogWindows, ClosingCommitsTypedBoxesAndRereadsNoOther)
{
    GirderProfile& g = girder_profile;
    g.girder_tb_h = 600.4;  // as a project file may hold it
    ProfileDialog* d = open(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "isth"), "600");
    in<QAbstractButton>(d, "Command1")->click();
    QApplication::processEvents();
    EXPECT_EQ(open_dialog("girdertb"), nullptr);
    EXPECT_EQ(g.girder_tb_h.dbl(), 600.4);  // the rounded text did not replace it

    // Typed and not left: B rejected (and the window closes), tw taken.
    d = open(3);
    bridge.messages.clear();
    type_into(in<QLineEdit>(d, "istb"), "4");
    type_into(in<QLineEdit>(d, "isttw"), "15");
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(open_dialog("girdertb"), nullptr);
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" B >= 5 "});
    EXPECT_EQ(g.girder_tb_b.dbl(), 200);
    EXPECT_EQ(g.girder_tb_tw.dbl(), 15);
    EXPECT_EQ(girder_profile.girder_tw.dbl(), 15);  // recalculated with it

    // Closed by the program, as Open does: nothing is read back.
    d = open(3);
    bridge.messages.clear();
    type_into(in<QLineEdit>(d, "isth"), "3");
    profile_windows::close_profile_dialogs();
    QApplication::processEvents();
    EXPECT_EQ(open_dialog("girdertb"), nullptr);
    EXPECT_TRUE(bridge.messages.empty());
    EXPECT_EQ(g.girder_tb_h.dbl(), 600.4);
}

// Of two open dialogs of a family, the one activated last sets the profile
// of the case and its results.
TEST_F(DialogWindows, TheDialogActivatedLastSetsTheProfile)
{
    struct Case {
        const DialogDescriptor* first;
        const DialogDescriptor* last;
        const char* profile_label;
        const char* first_text;  // the start of that label for the first dialog
        int16_t* type;
    };
    const Case cases[] = {
        {girder_dialog(0), girder_dialog(3), "girderprof", "L ", &girder_profile.girder_type},
        {stiffener_dialog(1), stiffener_dialog(4), "stiffenerprof", "Built-up: L 200x90x9.0x12.0",
         &stiffener_profile.stiff_type},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile_label);
        ProfileDialog* first = show_profile_dialog(*c.first);
        ProfileDialog* last = show_profile_dialog(*c.last);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(*c.type, c.last->code);
        const QString last_profile = main_text(c.profile_label);
        const double last_uf = check_results.uf1g.dbl();

        activation::activate_now(first);
        EXPECT_EQ(*c.type, c.first->code);
        EXPECT_TRUE(main_text(c.profile_label).startsWith(c.first_text));
        EXPECT_NE(check_results.uf1g.dbl(), last_uf);

        activation::activate_now(last);
        EXPECT_EQ(*c.type, c.last->code);
        EXPECT_EQ(main_text(c.profile_label), last_profile);
        EXPECT_EQ(check_results.uf1g.dbl(), last_uf);
    }
}

// A case that cannot be calculated keeps its profile in view in every dialog
// of either family: the boxes, the list's row with the labels of its
// dimensions, and the class-4 option; only what was to be computed is blank.
// So when the dialog is opened on the failed case, when one of its own steps
// changes the profile of the failed case, and when the case starts to fail
// while the dialog is open; once the case calculates, the values come back.
// A material factor below 0 fails in the girder check, a plate material
// beyond its table before the sections, while the working dimensions are
// still those of the profile calculated before (the built-up T and L of the
// defaults).
TEST_F(DialogWindows, AFailedCaseShowsItsProfile)
{
    using Shown = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        const DialogDescriptor* dialog;
        void (*prepare)();
        Shown shown;                       // the profile of the case
        void (*step)(ProfileDialog*);      // the dialog's own change, while the case fails
        Shown changed;                     // the profile after it
        const char* area;                  // sta once the case calculates: B tf + (H - tf) tw
    };
    const Case cases[] = {
        {girder_dialog(3), [] {},
         {{"isth", "600"}, {"istb", "200"}, {"isttw", "12.0"}, {"isttf", "20.0"}},
         [](ProfileDialog* d) {
             type_into(in<QLineEdit>(d, "isth"), "700");
             leave(in<QLineEdit>(d, "isth"));
         },
         {{"isth", "700"}, {"istb", "200"}, {"isttw", "12.0"}, {"isttf", "20.0"}},
         "12160 mm2"},  // 200 * 20 + 680 * 12
        // L rows 3 and 4 of the delivered table: 300x90x11x16 and 300x90x13x17.
        {girder_dialog(0), [] { girder_profile.girder_l_row = 3; },
         {{"sth", "300 mm"}, {"stb", "90 mm"}, {"sttw", "11.0 mm"}, {"sttf", "16.0 mm"}},
         [](ProfileDialog* d) { choose(in<QComboBox>(d, "cbo"), 4); },
         {{"sth", "300 mm"}, {"stb", "90 mm"}, {"sttw", "13.0 mm"}, {"sttf", "17.0 mm"}},
         "5209 mm2"},  // 90 * 17 + 283 * 13
        {stiffener_dialog(3), [] {},
         {{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.0"}},
         [](ProfileDialog* d) {
             type_into(in<QLineEdit>(d, "isth"), "300");
             leave(in<QLineEdit>(d, "isth"));
         },
         {{"isth", "300"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.0"}},
         "3672 mm2"},  // 90 * 12 + 288 * 9
        // T rows 3 and 4: 100x100x11x11 and 120x120x13x13.
        {stiffener_dialog(2), [] { stiffener_profile.stiff_t_row = 3; },
         {{"sth", "100 mm"}, {"stb", "100 mm"}, {"sttw", "11.0 mm"}, {"sttf", "11.0 mm"}},
         [](ProfileDialog* d) { choose(in<QComboBox>(d, "cbo"), 4); },
         {{"sth", "120 mm"}, {"stb", "120 mm"}, {"sttw", "13.0 mm"}, {"sttf", "13.0 mm"}},
         "2951 mm2"},  // 120 * 13 + 107 * 13
    };
    struct Failure {
        const char* name;
        void (*fail)();
        void (*mend)();
    };
    const Failure failures[] = {
        {"gm < 0", [] { case_input.gm = -1.15f; }, [] { case_input.gm = 1.15f; }},
        {"plate material beyond its table", [] { case_input.plate_material = -1; },
         [] { case_input.plate_material = 2; }},
    };
    for (const Failure& f : failures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + ", " + c.dialog->name);
            profile_windows::close_profile_dialogs();
            QApplication::processEvents();
            reset_project_defaults();
            recalc::recalculate_all();  // the built-up T girder and L stiffener
            c.prepare();
            case_options.class4_web_ignored = 1;
            auto expect_profile = [&](ProfileDialog* d, const Shown& shown, const char* when) {
                SCOPED_TRACE(when);
                EXPECT_TRUE(calc_failed);
                EXPECT_TRUE(main_text("lab_err").startsWith("Calculation failed: "));
                for (const auto& [control, value] : shown)
                    EXPECT_EQ(text(d, control).toStdString(), value) << control;
                if (auto* cbo = in<QComboBox>(d, "cbo")) {
                    EXPECT_EQ(cbo->currentIndex(), *c.dialog->list->row);
                }
                if (c.dialog->class4_option) {
                    EXPECT_TRUE(in<QRadioButton>(d, "oclassno")->isChecked());
                }
                for (const ValueDesc& v : c.dialog->values)
                    if (v.fill == Fill::properties) {
                        EXPECT_EQ(text(d, v.control.c_str()), "") << v.control;
                    }
            };

            f.fail();
            ProfileDialog* d = show_profile_dialog(*c.dialog);  // its activation fails, the guard ends it
            ASSERT_NE(d, nullptr);
            expect_profile(d, c.shown, "opened on the failed case");
            c.step(d);  // its failure ended by the guard of the event
            expect_profile(d, c.changed, "its own step");

            f.mend();
            d->activate();
            ASSERT_FALSE(calc_failed);
            EXPECT_EQ(text(d, "sta"), c.area);

            // A change elsewhere makes the case fail; the dialog's next activation shows it.
            f.fail();
            EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
            EXPECT_THROW(d->activate(), num::RuntimeError);
            expect_profile(d, c.changed, "open when the case starts to fail");
            f.mend();
            d->activate();
            ASSERT_FALSE(calc_failed);
            EXPECT_EQ(text(d, "sta"), c.area);
            for (const auto& [control, value] : c.changed)
                EXPECT_EQ(text(d, control).toStdString(), value) << control;
        }
    }
}

// The working dimensions a dialog shows for a case that failed before its
// sections are worked out on copies: showing the case writes nothing of it.
// The plate material beyond its table fails before the sections, with the
// working dimensions still those of the built-up profiles of the defaults.
TEST_F(DialogWindows, ShowingAFailedCaseWritesNoCaseState)
{
    struct Case {
        const char* name;
        const DialogDescriptor* dialog;
        void (*prepare)();
        const char* h;  // sth as shown
    };
    const Case cases[] = {
        {"L row 3: 300x90x11x16", girder_dialog(0), [] { girder_profile.girder_l_row = 3; }, "300 mm"},
        {"L row beyond its table", girder_dialog(0), [] { girder_profile.girder_l_row = 999; }, ""},
        {"T row 3: 100x100x11x11", stiffener_dialog(2), [] { stiffener_profile.stiff_t_row = 3; }, "100 mm"},
        {"T row beyond its table", stiffener_dialog(2), [] { stiffener_profile.stiff_t_row = 999; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile_windows::close_profile_dialogs();
        QApplication::processEvents();
        reset_project_defaults();
        recalc::recalculate_all();
        c.prepare();
        (c.dialog->family == Family::girder ? girder_profile.girder_type : stiffener_profile.stiff_type) =
            c.dialog->code;
        case_input.plate_material = -1;
        EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
        const std::string before = snapshot::case_state();

        ProfileDialog* d = show_profile_dialog(*c.dialog);  // its activation fails as the case did
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(text(d, "sth").toStdString(), c.h);
        EXPECT_EQ(snapshot::case_state(), before);
    }
    profile_windows::close_profile_dialogs();
    QApplication::processEvents();
}
