// The stiffener dialogs as windows over the main window: opening and placing,
// the picture, the values shown, rows and boxes changing the case at once,
// closing, and the OK of the built-up T (what both families share in
// profile_dialog_test.cpp).
#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include <cmath>
#include <map>

#include "dialogs/profile_windows.h"
#include "dialogs/stiffener_dialogs.h"
#include "engine/number_format.h"
#include "platform/windows/activation.h"
#include "platform/drawing/picture_box.h"
#include "platform/drawing/pictures.h"
#include "platform/base/units.h"
#include "tests/dialogs/dialog_windows.h"

using namespace dialogs;
using namespace dialog_test;

namespace {

class StiffenerWindows : public DialogWindows {
protected:
    ProfileDialog* open(int code) override
    {
        stiffener_profile.stiff_type = static_cast<int16_t>(code);
        show_stiffener_dialog();
        return open_dialog(stiffener_dialog(code)->name);
    }
    static void close_now(ProfileDialog* d)
    {
        d->close_quietly();
        QApplication::processEvents();
    }
    static void ok(ProfileDialog* d)
    {
        in<QAbstractButton>(d, "Command1")->click();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(StiffenerWindows, EveryStiffenerItemOpensItsDialogWhereItBelongs)
{
    struct Case {
        const char* item;
        const char* dialog;
        const char* picture;
    };
    const Case cases[] = {
        {"mnustiffenerl", "stiffl", "pic_l_stiff"},        {"mnustiffenerlb", "stifflb", "pic_lb_stiff"},
        {"mnustiffenert", "stifft", "pic_t_stiff"},        {"mnustiffenertb", "stifftb", "pic_t_stiff"},
        {"mnustiffenrf", "stifff", "pic_f_stiff"},         {"mnustiffenerfb", "stifffb", "pic_f_stiff"},
        {"mnustiffenerhp", "stiffhp", "pic_hp_stiff"},     {"mnustiffenerrhs", "stiffrhs", "pic_rhs_Stiff"},
        {"mnustiffenerusp", "stiffusp", "pic_usp_stiff"},  {"mnustiffenerib", "stiffib", "pic_i_stiff"},
    };
    QWidget* glasses4 = main->findChild<QWidget*>("glasses4");
    const bool glasses4_hidden = glasses4->isHidden();
    for (int16_t code = 0; code < 10; ++code) {
        const Case& c = cases[code];
        SCOPED_TRACE(c.item);
        QAction* item = main->findChild<QAction*>(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_EQ(stiffener_profile.stiff_type, code);
        ProfileDialog* d = open_dialog(c.dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->parentWidget(), main);
        EXPECT_EQ(d->size(), QSize(units::px(stiffener_dialog(code)->width), units::px(stiffener_dialog(code)->height)));
        // Centred vertically, at (code + 1) tenths of the width left beside it.
        const QRect m = main->frameGeometry();
        const QSize outer = d->size() + (m.size() - main->size());
        const double fraction = (code + 1) / 10.0;
        EXPECT_EQ(d->frameGeometry().topLeft(),
                  QPoint(m.left() + int(std::lround((m.width() - outer.width()) * fraction)),
                         m.top() + int(std::lround(m.height() / 2.0 - outer.height() / 2.0))));
        if (code == 9) {
            EXPECT_EQ(d->frameGeometry().left() + outer.width(), m.left() + m.width());
        }
        // The picture of its kind, without a border, the box its size.
        auto* pic1 = in<PictureBox>(d, "pic1");
        ASSERT_NE(pic1, nullptr);
        EXPECT_FALSE(pic1->has_border());
        EXPECT_EQ(pic1->picture().toImage(), pictures::get(c.picture).toImage());
        EXPECT_EQ(pic1->size(), QSize(227, 228));
        EXPECT_EQ(text(d, "iis"), is_note);
        EXPECT_EQ(glasses4->isHidden(), glasses4_hidden);
    }
    EXPECT_EQ(main->findChildren<ProfileDialog*>().size(), 10);

    // The picture button opens the dialog of the current type; another code nothing.
    close_now(open_dialog("stiffrhs"));
    stiffener_profile.stiff_type = 7;
    main->findChild<QAbstractButton*>("cmdpic_stiff")->click();
    EXPECT_NE(open_dialog("stiffrhs"), nullptr);
    for (int16_t code : {10, -1}) {
        profile_windows::close_profile_dialogs();
        QApplication::processEvents();
        stiffener_profile.stiff_type = code;
        show_stiffener_dialog();
        EXPECT_TRUE(main->findChildren<ProfileDialog*>().empty()) << code;
    }
}

// As and Is of sections worked out by hand, with s = 600 and t = 20
// (zNA = As (t/2 + e) / (s t + As), Is = s t^3/12 + s t zNA^2 + I0 + As (t/2 + e - zNA)^2).
TEST_F(StiffenerWindows, ShowsTheHandWorkedSections)
{
    struct Case {
        int code;
        const char* as;
        const char* is;
    };
    const Case cases[] = {
        // L 200 x 90 x 9 x 12: As = 1080 + 188 * 9 = 2772, e = 132.96, I0 = 1.1589E+7,
        // zNA = 26.827, Is = 4.0E+5 + 8.636E+6 + 1.1589E+7 + 3.7386E+7 = 5.8011E+7.
        {1, "2772 mm2", "5.801E+7 mm4"},
        // I 200 x 90 x 9 x 12: As = 18000 - 81 * 176 = 3744, I0 = 2.3201E+7, zNA = 26.159,
        // Is = 4.0E+5 + 8.211E+6 + 2.3201E+7 + 2.6318E+7 = 5.8130E+7.
        {9, "3744 mm2", "5.813E+7 mm4"},
        // RHS 200 x 90 x 9: As = 18000 - 72 * 182 = 4896, I0 = 2.3829E+7, zNA = 31.875,
        // Is = 4.0E+5 + 1.2192E+7 + 2.3829E+7 + 2.9883E+7 = 6.6304E+7.
        {7, "4896 mm2", "6.630E+7 mm4"},
        // Trapezoid 200 x 90, a 50, tw 9: cos = 0.970143, As = 810 + 3438 / cos = 4353.8,
        // e = 114.105, I0 = 1.7372E+7, zNA = 33.040, Is = 6.6977E+7.
        {8, "4354 mm2", "6.698E+7 mm4"},
    };
    ASSERT_EQ(case_input.s1.dbl(), 600);
    ASSERT_EQ(case_input.t.dbl(), 20);
    for (const Case& c : cases) {
        ProfileDialog* d = open(c.code);
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(d->objectName().toStdString());
        EXPECT_EQ(text(d, "sta"), c.as);
        EXPECT_EQ(text(d, "stiy"), c.is);
    }
    // Flat bar 200 x 10: As = 2000, e = 100, I0 = 6.667E+6, zNA = 15.714, Is = 2.781E+7.
    stiffener_profile.stiff_fb_tw = 10;
    ProfileDialog* fb = open(5);
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(text(fb, "isttw"), "10.0");
    EXPECT_EQ(text(fb, "sta"), "2000 mm2");
    EXPECT_EQ(text(fb, "stiy"), "2.781E+7 mm4");
}

TEST_F(StiffenerWindows, ChoosingARowChangesAsIsAndTheResultsAtOnce)
{
    ProfileDialog* d = open(0);
    ASSERT_NE(d, nullptr);
    auto* cbo = in<QComboBox>(d, "cbo");
    const ProfileTables& pt = profile_tables;
    ASSERT_GT(pt.l_table_last, 0);
    EXPECT_EQ(cbo->count(), pt.l_table_last + 1);
    EXPECT_EQ(cbo->currentIndex(), stiffener_profile.stiff_l_row);
    const QString as_before = text(d, "sta");
    const QString profile_before = main_text("stiffenerprof");
    const std::string ratio_before = row_uf1g.ratio;

    const int row = pt.l_table_last;
    choose(cbo, row);
    EXPECT_EQ(stiffener_profile.stiff_l_row, row);
    EXPECT_EQ(stiffener_profile.stiff_type, 0);
    const auto& r = pt.l_table[static_cast<size_t>(row)];
    EXPECT_EQ(text(d, "sth").toStdString(), num::format(double(r[1]), "##0") + " mm");
    EXPECT_EQ(text(d, "sttf").toStdString(), num::format(double(r[4]), "##0.0") + " mm");
    // As = B tf + (H - tf) tw.
    const double area = double(r[2]) * r[4] + (double(r[1]) - r[4]) * r[3];
    EXPECT_EQ(text(d, "sta").toStdString(), num::format(area, "##0") + " mm2");
    EXPECT_NE(text(d, "sta"), as_before);
    EXPECT_NE(main_text("stiffenerprof"), profile_before);
    EXPECT_NE(row_uf1g.ratio, ratio_before);
}

TEST_F(StiffenerWindows, ATypedDimensionChangesAsIsAndTheResultsAtOnce)
{
    ProfileDialog* d = open(1);
    ASSERT_NE(d, nullptr);
    const std::string ratio_before = row_uf1g.ratio;
    auto* h = in<QLineEdit>(d, "isth");
    type_into(h, "400");
    leave(h);
    // L 400 x 90 x 9 x 12: As = 1080 + 388 * 9 = 4572.
    EXPECT_EQ(stiffener_profile.stiff_lb_h.dbl(), 400);
    EXPECT_EQ(text(d, "sta"), "4572 mm2");
    EXPECT_EQ(main_text("stiffenerprof"), "Built-up: L 400x90x9.0x12.0");
    EXPECT_NE(row_uf1g.ratio, ratio_before);

    // A rejected H is not stored: the case stays as it was.
    bridge.messages.clear();
    type_into(h, "4.6");
    leave(h);
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(h->text(), "5");
    EXPECT_EQ(stiffener_profile.stiff_lb_h.dbl(), 400);
    EXPECT_EQ(stiffener_profile.stiff_h.dbl(), 400);
    EXPECT_EQ(text(d, "sta"), "4572 mm2");
}

// Leaving a box of a stiffener dialog: what is stored, shown and said.
TEST_F(StiffenerWindows, BoxesCommitByTheirRules)
{
    auto lb_h = [] { return stiffener_profile.stiff_lb_h.dbl(); };
    auto lb_b = [] { return stiffener_profile.stiff_lb_b.dbl(); };
    auto lb_tf = [] { return double(stiffener_profile.stiff_lb_tf); };
    auto fb_tw = [] { return double(stiffener_profile.stiff_fb_tw); };
    auto usp_a = [] { return stiffener_profile.stiff_usp_a.dbl(); };
    auto ib_tw = [] { return stiffener_profile.stiff_ib_tw.dbl(); };
    expect_box_commits({
        {1, "isth", '.', "5", "5", "", lb_h, 5},
        {1, "isth", '.', "4.6", "5", " H >= 5 ", lb_h, 200},
        {1, "istb", '.', "5", "5", "", lb_b, 5},
        {1, "istb", '.', "4", "4", " B >= 5 ", lb_b, 90},
        // A single-precision field: 0.04 falls back to 0.1, shown as used.
        {1, "isttf", '.', "0.04", "0.1", " tf >= 0.1 ", lb_tf, 0.1f},
        {5, "isttw", '.', "0.04", "0.1", " tw >= 0.1 ", fb_tw, 0.1f},
        {5, "isttw", '.', "0.1", "0.1", "", fb_tw, 0.1f},
        {9, "isttw", '.', "0", "0.1", " tw >= 0.1 ", ib_tw, 0.1f},
        {8, "ista", '.', "0", "0", "", usp_a, 0},
        {8, "ista", '.', "-1", "-1", " a >= 0 ", usp_a, 50},
        {1, "isth", '.', "abc", "0", " H >= 5 ", lb_h, 200},
        {1, "isth", ',', "x", "x", "Input string mismatch ", lb_h, 200},
        {1, "isth", '.', "12,5", "12", "", lb_h, 12.5},
        {1, "isth", ',', "12.5", "12", "", lb_h, 12.5},
        {5, "isttw", ',', "12.5", "12,5", "", fb_tw, 12.5},
    });
}

TEST_F(StiffenerWindows, EnterGoesRoundEachRing)
{
    const std::map<int, std::vector<std::string>> rings = {
        {1, {"isth", "istb", "isttw", "isttf"}}, {3, {"isth", "istb", "isttw", "isttf"}},
        {5, {"isth", "isttw"}},                  {7, {"isth", "istb", "isttw"}},
        {8, {"isth", "istb", "ista", "isttw"}},  {9, {"isth", "istb", "isttw", "isttf"}},
    };
    for (const auto& [code, ring] : rings) {
        ProfileDialog* d = open(code);
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(d->objectName().toStdString());
        in<QLineEdit>(d, "isth")->setFocus();
        for (const std::string& name : ring) {
            auto* from = in<QLineEdit>(d, name.c_str());
            ASSERT_EQ(d->focusWidget(), from);
            QTest::keyClick(from, Qt::Key_Return);
        }
        EXPECT_EQ(d->focusWidget(), in<QLineEdit>(d, "isth"));
        close_now(d);
    }
}

TEST_F(StiffenerWindows, TheCloseBoxCommitsTypedBoxesOnly)
{
    StiffenerProfile& s = stiffener_profile;
    // Typed 3 and closed without leaving the box: warned, closed, H unchanged.
    ProfileDialog* d = open(1);
    ASSERT_NE(d, nullptr);
    type_into(in<QLineEdit>(d, "isth"), "3");
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(open_dialog("stifflb"), nullptr);
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(s.stiff_lb_h.dbl(), 200);

    // A typed a below 0 is not kept; a typed B is taken and calculated with.
    d = open(8);
    bridge.messages.clear();
    type_into(in<QLineEdit>(d, "ista"), "-1");
    type_into(in<QLineEdit>(d, "istb"), "100");
    d->close();
    QApplication::processEvents();
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" a >= 0 "});
    EXPECT_EQ(s.stiff_usp_a.dbl(), 50);
    EXPECT_EQ(s.stiff_usp_b.dbl(), 100);
    EXPECT_EQ(s.stiff_b.dbl(), 100);

    // A value from a file that the box shows rounded is not read back.
    s.stiff_rhs_h = 200.4;
    d = open(7);
    EXPECT_EQ(text(d, "isth"), "200");
    ok(d);
    EXPECT_EQ(open_dialog("stiffrhs"), nullptr);
    EXPECT_EQ(s.stiff_rhs_h.dbl(), 200.4);

    // Closed by the program, as Open does: the values stand as they are.
    d = open(1);
    bridge.messages.clear();
    type_into(in<QLineEdit>(d, "isth"), "3");
    type_into(in<QLineEdit>(d, "isttw"), "20");
    profile_windows::close_profile_dialogs();
    QApplication::processEvents();
    EXPECT_EQ(open_dialog("stifflb"), nullptr);
    EXPECT_TRUE(bridge.messages.empty());
    EXPECT_EQ(s.stiff_lb_h.dbl(), 200);
    EXPECT_EQ(s.stiff_lb_tw.dbl(), 9);
}

TEST_F(StiffenerWindows, OkOfTheBuiltUpTWarnsAboutThinWallsAndKeepsThem)
{
    StiffenerProfile& s = stiffener_profile;
    // Every message of OK comes while the dialog is still open; it closes after.
    std::vector<bool> open_at_message;
    bridge.on_message = [&] { open_at_message.push_back(open_dialog("stifftb") != nullptr); };
    struct Unhook {
        dialog_test::Bridge& b;
        ~Unhook() { b.on_message = nullptr; }
    } unhook{bridge};
    // tw 0.5: passes its box, warned on OK, closes and stays.
    ProfileDialog* d = open(3);
    ASSERT_NE(d, nullptr);
    auto* tw = in<QLineEdit>(d, "isttw");
    type_into(tw, "0.5");
    leave(tw);
    EXPECT_TRUE(bridge.messages.empty());
    ok(d);
    EXPECT_EQ(open_dialog("stifftb"), nullptr);
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" tw >= 1 "});
    EXPECT_EQ(open_at_message, std::vector<bool>{true});
    EXPECT_EQ(s.stiff_tb_tw.dbl(), 0.5f);
    EXPECT_EQ(s.stiff_tw.dbl(), 0.5f);

    // A typed 0 ends as 0.1, never 0, left first or not.
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "not left");
        reset_project_defaults();
        d = open(3);
        bridge.messages.clear();
        open_at_message.clear();
        auto* tf = in<QLineEdit>(d, "isttf");
        type_into(tf, "0");
        if (left) {
            leave(tf);
            EXPECT_EQ(tf->text(), "0.1");
        }
        ok(d);
        EXPECT_EQ(bridge.messages, (std::vector<std::string>{" tf >= 0.1 ", " tf >= 1 "}));
        EXPECT_EQ(open_at_message, (std::vector<bool>{true, true}));
        EXPECT_EQ(open_dialog("stifftb"), nullptr);
        EXPECT_EQ(s.stiff_tb_tf, 0.1f);
        EXPECT_EQ(s.stiff_tf.dbl(), 0.1f);
    }

    // H 3 typed: warned once, not stored, and the dialog closes.
    reset_project_defaults();
    d = open(3);
    bridge.messages.clear();
    type_into(in<QLineEdit>(d, "isth"), "3");
    ok(d);
    EXPECT_EQ(open_dialog("stifftb"), nullptr);
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(s.stiff_tb_h.dbl(), 200);
}

// OK of the built-up T at its least values, and at the single just below
// each (which the boxes show as 5 and 1.0), typed and not left, so that OK
// commits them.
TEST_F(StiffenerWindows, OkOfTheBuiltUpTAcceptsItsLeastValues)
{
    struct Case {
        const char *h, *b, *tw, *tf;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"5", "5", "1", "1", {}},
        {"4.9999995", "5", "1", "1", {" H >= 5 "}},
        {"5", "4.9999995", "1", "1", {" B >= 5 "}},
        {"5", "5", "0.99999994", "1", {" tw >= 1 "}},
        {"5", "5", "1", "0.99999994", {" tf >= 1 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.h) + " " + c.b + " " + c.tw + " " + c.tf);
        reset_project_defaults();
        ProfileDialog* d = open(3);
        ASSERT_NE(d, nullptr);
        bridge.messages.clear();
        type_into(in<QLineEdit>(d, "isth"), c.h);
        type_into(in<QLineEdit>(d, "istb"), c.b);
        type_into(in<QLineEdit>(d, "isttw"), c.tw);
        type_into(in<QLineEdit>(d, "isttf"), c.tf);
        ok(d);
        EXPECT_EQ(bridge.messages, c.messages);
        EXPECT_EQ(open_dialog("stifftb"), nullptr);
    }
}

TEST_F(StiffenerWindows, TheBulbFlatKeepsItsStoredRow)
{
    stiffener_profile.stiff_bulb_row = 5;
    ProfileDialog* d = open(6);
    ASSERT_NE(d, nullptr);
    auto* cbo = in<QComboBox>(d, "cbo");
    EXPECT_EQ(cbo->currentIndex(), 5);
    EXPECT_EQ(stiffener_profile.stiff_bulb_row, 5);
    activation::activate_now(d);
    EXPECT_EQ(cbo->currentIndex(), 5);
    EXPECT_EQ(stiffener_profile.stiff_bulb_row, 5);
    const auto& r = profile_tables.bulb_table[5];
    EXPECT_EQ(text(d, "sth").toStdString(), num::format(double(r[1]), "##0") + " mm");
    EXPECT_EQ(text(d, "stc").toStdString(), num::format(double(r[3]), "##0.0") + " mm");
    EXPECT_EQ(text(d, "strr").toStdString(), num::format(double(r[4]), "##0.0") + " mm");
    // As is the table's area.
    EXPECT_EQ(text(d, "sta").toStdString(), num::format(double(r[5]), "##0") + " mm2");
}
