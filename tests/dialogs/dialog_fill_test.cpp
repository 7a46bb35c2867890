// What the girder dialogs' fills write, from the case state and the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "dialogs/dialog_fill.h"
#include "dialogs/girder_dialogs.h"
#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/delivered_tables.h"

using namespace dialogs;

namespace {

// The fill functions read the global case state and tables, and the tests write into them. Each
// test therefore starts again from the project defaults, the delivered tables and a point as the
// decimal sign.
class DialogFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        input::probe_decimal_separator('.');
        reset_project_defaults();
        read_delivered_tables();
    }
    // Restoring the point keeps a test that switched to a comma from leaking it into later tests
    // in the same process.
    void TearDown() override { input::probe_decimal_separator('.'); }

    // Keyed by control name; a control named twice keeps its last text.
    static std::map<std::string, std::string> texts(const Texts& t)
    {
        std::map<std::string, std::string> m;
        for (const ControlText& c : t)
            m[c.control] = c.text;
        return m;
    }
    // A set, so this compares which controls are written, not their order.
    static std::set<std::string> names(const Texts& t)
    {
        std::set<std::string> s;
        for (const ControlText& c : t)
            s.insert(c.control);
        return s;
    }
    // The properties fill of girder dialog `code`, keyed by control.
    static std::map<std::string, std::string> properties(int code)
    {
        return texts(value_texts(*girder_dialog(code), Fill::properties));
    }
};

using Set = std::set<std::string>;

}  // namespace

TEST_F(DialogFill, WhichLabelsEachFillWrites)
{
    // Labels that every one of the nine dialogs' properties fills write.
    const Set common = {"sta", "stg", "stiy", "ae", "zp", "ez", "iy", "wep2", "weg2",
                        "webclass1", "webclass2", "webclassn"};
    auto with = [&](Set extra) {
        extra.insert(common.begin(), common.end());
        return extra;
    };
    // Dialogs 0 to 3 add Iz, the first section moduli and a flange class to the common labels.
    const Set l_and_t = with({"stiz", "wep1", "weg1", "flangeclass1"});
    struct Case {
        int code;
        Set dimensions;
        Set properties;
    };
    // Only the list dialogs (0, 2, 4, 6) write dimension labels; codes 1, 3, 5, 7 and 8 write
    // none.
    const Case cases[] = {
        {0, {"sth", "stb", "sttw", "sttf"}, l_and_t},
        {1, {}, l_and_t},
        {2, {"sth", "stb", "sttw", "sttf"}, l_and_t},
        {3, {}, l_and_t},
        {4, {"sth", "sttw"}, common},
        {5, {}, common},
        // The bulb's B and tf are those of its equivalent angle, computed.
        {6, {"sth", "sttw", "stc", "strr"}, with({"stb", "sttf", "stiz"})},
        {7, {}, with({"flangeclass1"})},
        {8, {}, with({"flangeclass1"})},
    };
    for (const Case& c : cases) {
        const DialogDescriptor& d = *girder_dialog(c.code);
        SCOPED_TRACE(d.name);
        // The blank sets must equal the fill sets, so a failure clears exactly what a fill would
        // have written.
        EXPECT_EQ(names(value_texts(d, Fill::dimensions)), c.dimensions);
        EXPECT_EQ(names(value_texts(d, Fill::properties)), c.properties);
        // What a failure blanks, fill by fill.
        EXPECT_EQ(names(blank_values(d, Fill::dimensions)), c.dimensions);
        EXPECT_EQ(names(blank_values(d, Fill::properties)), c.properties);
        for (Fill fill : {Fill::dimensions, Fill::properties})
            for (const ControlText& t : blank_values(d, fill))
                EXPECT_EQ(t.text, "");
    }
}

TEST_F(DialogFill, PatternsAndUnits)
{
    // The section fields are set by hand rather than recalculated, so each pattern is checked
    // against a known number.
    GirderSection& s = girder_section;
    GirderProfile& g = girder_profile;
    s.girder_area = 599.6;
    s.girder_weight = 86.036;
    s.girder_iy = 1.23456E8;
    s.girder_iz = 16667;
    s.ae = 22960.0;
    s.zp = 123.44;
    s.z_pl = 30.0;
    case_input.t = int16_t(12);
    s.ie = 9.87654E8;
    s.wep1 = 1.0E7, s.wep2 = 2.5E6, s.weg1 = 3.0E6, s.weg2 = 4.4444E5;
    // webclass2 is given as an integer and the others as doubles; each still prints as "Webclass:
    // n".
    s.webclass1 = 1.0, s.webclass2 = int16_t(3), s.webclassn = 4.0;
    s.flangeclass = 2;
    auto p = properties(0);
    // Areas show as whole mm2 (599.6 gives "600"), and weight shows with one decimal (86.036 gives
    // "86.0").
    EXPECT_EQ(p["sta"], "600 mm2");
    EXPECT_EQ(p["stg"], "86.0 kg/m");
    // Second moments and moduli show as a mantissa with three decimals: 1.23456E8 gives
    // "1.235E+8".
    EXPECT_EQ(p["stiy"], "1.235E+8 mm4");
    EXPECT_EQ(p["stiz"], "1.667E+4 mm4");
    EXPECT_EQ(p["ae"], "2.296E+4 mm2");
    EXPECT_EQ(p["zp"], "123.4 mm (el)");
    EXPECT_EQ(p["ez"], "24.0 mm (pl)");  // 30 - 12 / 2
    EXPECT_EQ(p["iy"], "9.877E+8 mm4");
    EXPECT_EQ(p["wep1"], "1.000E+7 mm3");
    EXPECT_EQ(p["wep2"], "2.500E+6 mm3");
    EXPECT_EQ(p["weg1"], "3.000E+6 mm3");
    EXPECT_EQ(p["weg2"], "4.444E+5 mm3");
    EXPECT_EQ(p["webclass1"], "Webclass: 1");
    EXPECT_EQ(p["webclass2"], "Webclass: 3");
    EXPECT_EQ(p["webclassn"], "Webclass: 4");
    EXPECT_EQ(p["flangeclass1"], "Flangeclass: 2");

    // Dimensions: whole millimetres for H and B, one decimal for the rest;
    // the bulb flat's equivalent flange width with its decimal.
    g.girder_h = 299.5f, g.girder_b = 100.4f, g.girder_tw = 8.25f, g.girder_tf = 12.0f;
    g.girder_c = 33.3f, g.girder_r = 9.96f;
    auto l = texts(value_texts(*girder_dialog(0), Fill::dimensions));
    EXPECT_EQ(l["sth"], "300 mm");  // 299.5 to the even neighbour
    EXPECT_EQ(l["stb"], "100 mm");
    EXPECT_EQ(l["sttw"], "8.2 mm");  // 8.25 to the even neighbour
    EXPECT_EQ(l["sttf"], "12.0 mm");
    // For the bulb flat, c and r come from the dimensions fill (9.96 rounds to "10.0"), while its
    // B and tf come from the properties fill.
    auto hp = texts(value_texts(*girder_dialog(6), Fill::dimensions));
    EXPECT_EQ(properties(6)["stb"], "100.4 mm");
    EXPECT_EQ(hp["stc"], "33.3 mm");
    EXPECT_EQ(hp["strr"], "10.0 mm");
    EXPECT_EQ(properties(6)["sttf"], "12.0 mm");

    // The locale's decimal sign.
    input::probe_decimal_separator(',');
    // With a comma, only decimals and mantissas change; the whole "600" stays as it was.
    p = properties(0);
    EXPECT_EQ(p["sta"], "600 mm2");
    EXPECT_EQ(p["stiy"], "1,235E+8 mm4");
    EXPECT_EQ(p["ez"], "24,0 mm (pl)");
    EXPECT_EQ(properties(6)["stb"], "100,4 mm");
}

TEST_F(DialogFill, ListsShowEveryRowAndSelectTheStoredOne)
{
    ProfileTables& pt = profile_tables;
    // Each item is "T" followed by the four values after the leading one, joined by "x", with 6.5
    // keeping its decimal.
    pt.t_table[0] = {0, 300, 100, 10, 15};
    pt.t_table[1] = {0, 120, 80, 6.5f, 10};
    pt.t_table[2] = {0, 120, 80, 6.5f, 10};  // the same profile twice
    // The last index is inclusive, so 2 means three rows.
    pt.t_table_last = 2;
    girder_profile.girder_t_row = 2;
    ListFill t = list_items(*girder_dialog(2));
    EXPECT_EQ(t.items, (std::vector<std::string>{"T300x100x10x15", "T120x80x6.5x10", "T120x80x6.5x10"}));
    EXPECT_EQ(t.selected, 2);  // by position, not the first of the equal texts

    // One row; a row beyond the table selects nothing; no rows, no items.
    pt.t_table_last = 0;
    girder_profile.girder_t_row = 0;
    t = list_items(*girder_dialog(2));
    EXPECT_EQ(t.items, (std::vector<std::string>{"T300x100x10x15"}));
    EXPECT_EQ(t.selected, 0);
    girder_profile.girder_t_row = 1;
    // Row 1 lies past the last index, 0, and a negative row matches nothing either, so both select
    // -1.
    EXPECT_EQ(list_items(*girder_dialog(2)).selected, -1);
    girder_profile.girder_t_row = -1;
    EXPECT_EQ(list_items(*girder_dialog(2)).selected, -1);
    // A last index of -1 means an empty table.
    pt.t_table_last = -1;
    girder_profile.girder_t_row = 0;
    t = list_items(*girder_dialog(2));
    EXPECT_TRUE(t.items.empty());
    EXPECT_EQ(t.selected, -1);

    // Flat bar without a blank, bulb flat with one; the locale's decimal sign.
    pt.flat_table[0] = {0, 200, 10};
    pt.flat_table_last = 0;
    pt.bulb_table[0] = {0, 200, 8.5f, 30, 9, 2490};
    pt.bulb_table_last = 0;
    girder_profile.girder_bulb_row = 0;
    girder_profile.girder_flat_row = 0;
    // The flat bar's item is "Fb" followed by H and tw. The bulb flat's prefix "BF " ends in a
    // blank.
    EXPECT_EQ(list_items(*girder_dialog(4)).items[0], "Fb200x10");
    EXPECT_EQ(list_items(*girder_dialog(6)).items[0], "BF 200x8.5");
    input::probe_decimal_separator(',');
    EXPECT_EQ(list_items(*girder_dialog(6)).items[0], "BF 200x8,5");

    // The L table as delivered: one item per row read, four values each.
    ListFill l = list_items(*girder_dialog(0));
    // Three "x" separators mean four values in each item.
    EXPECT_EQ(static_cast<int>(l.items.size()), pt.l_table_last + 1);
    EXPECT_EQ(l.items[0].substr(0, 1), "L");
    EXPECT_EQ(std::count(l.items[0].begin(), l.items[0].end(), 'x'), 3);
    EXPECT_EQ(l.selected, girder_profile.girder_l_row);
    // Built-up dialogs have no list.
    EXPECT_TRUE(list_items(*girder_dialog(3)).items.empty());
}

TEST_F(DialogFill, BoxesAndTheClass4Option)
{
    GirderProfile& g = girder_profile;
    // Dialog 3's boxes show the project defaults: H and B as whole mm, tw and tf with one decimal.
    auto tb = texts(box_texts(*girder_dialog(3)));
    EXPECT_EQ(tb, (std::map<std::string, std::string>{
                      {"isth", "600"}, {"istb", "200"}, {"isttw", "12.0"}, {"isttf", "20.0"}}));
    // 400.4 gives "400" and 49.6 gives "50", because this dialog's a (ista) is whole mm. The
    // trapezoid's istaa keeps one decimal, so 12.25 gives "12,2", to the even neighbour, with a
    // comma.
    g.girder_usp_h = 400.4f, g.girder_usp_b = 150.0f, g.girder_usp_a = 49.6f, g.girder_usp_tw = 7.5f;
    auto usp = texts(box_texts(*girder_dialog(8)));
    EXPECT_EQ(usp, (std::map<std::string, std::string>{
                       {"isth", "400"}, {"istb", "150"}, {"ista", "50"}, {"isttw", "7.5"}}));
    g.girder_lb_a = 12.25f;
    input::probe_decimal_separator(',');
    EXPECT_EQ(texts(box_texts(*girder_dialog(1)))["istaa"], "12,2");

    // A flag of 0 selects "oclassyes" and a flag of 1 selects "oclassno".
    case_options.class4_web_ignored = 0;
    EXPECT_EQ(class4_choice(), "oclassyes");
    case_options.class4_web_ignored = 1;
    EXPECT_EQ(class4_choice(), "oclassno");
}

// The section properties worked by hand from the girder formulas, as the
// dialogs show them after a recalculation.
TEST_F(DialogFill, HandWorkedSectionsAsShown)
{
    GirderProfile& g = girder_profile;
    // T 600 x 200 x 12 x 20: A = 200 * 20 + 580 * 12 = 10960; g = 7850 A / 1e6
    // = 86.04; zna = (12 * 580^2 / 2 + 4000 * 590) / 10960 = 399.49;
    // Iy = (200 * 20^3 + 12 * 580^3) / 12 + 4000 * 190.51^2 + 6960 * 109.49^2
    // = 4.2386E+8; Iz = 4000 * 200^2 / 12 = 1.3333E+7.
    g.girder_type = 3;
    // Type 3 is calculated from the default boxes, 600, 200, 12 and 20, shown in the built-up box
    // test.
    recalc::recalculate_all();
    auto p = properties(3);
    EXPECT_EQ(p["sta"], "10960 mm2");
    EXPECT_EQ(p["stg"], "86.0 kg/m");
    EXPECT_EQ(p["stiy"], "4.239E+8 mm4");
    // 4.2386E+8 and 1.3333E+7 shown with three decimals.
    EXPECT_EQ(p["stiz"], "1.333E+7 mm4");

    // RHS 300 x 200 x 10: A = 200 * 300 - 180 * 280 = 9600;
    // Iy = (200 * 300^3 - 180 * 280^3) / 12 = 1.2072E+8.
    g.girder_type = 7;
    // The RHS fields are integers, so they are set as int16_t.
    g.girder_rhs_h = int16_t(300), g.girder_rhs_b = int16_t(200), g.girder_rhs_tw = int16_t(10);
    recalc::recalculate_all();
    p = properties(7);
    EXPECT_EQ(p["sta"], "9600 mm2");
    EXPECT_EQ(p["stiy"], "1.207E+8 mm4");
    // Code 7's label set has no stiz, so the properties fill writes none.
    EXPECT_EQ(p.count("stiz"), 0u);

    // Flat bar 200 x 10: A = 2000; g = 15.7; Iy = 10 * 200^3 / 12 = 6.6667E+6.
    g.girder_type = 5;
    g.girder_fb_h = int16_t(200), g.girder_fb_tw = int16_t(10);
    recalc::recalculate_all();
    p = properties(5);
    EXPECT_EQ(p["sta"], "2000 mm2");
    EXPECT_EQ(p["stg"], "15.7 kg/m");
    EXPECT_EQ(p["stiy"], "6.667E+6 mm4");
    EXPECT_EQ(p.count("stiz"), 0u);
    // The flat bar writes only the common labels: no Iz and no flange class.
    EXPECT_EQ(p.count("flangeclass1"), 0u);
}
