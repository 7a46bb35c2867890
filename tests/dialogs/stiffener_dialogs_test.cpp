// The ten stiffener dialogs as data, and the texts their fills give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_fill.h"
#include "dialogs/stiffener_dialogs.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/dialogs/descriptor_checks.h"

using namespace dialogs;
using num::Variant;

namespace {

using Names = std::vector<std::string>;

// One row per dialog, indexed by dialog code. A cbo or command1 rect of all zeros means the
// control must be absent, because place_of below returns an empty Rect for a control it cannot
// find.
struct Expected {
    const char* name;
    const char* caption;
    const char* picture;
    int width, height;
    const char* frame;  // the caption of fr21
    Rect cbo, command1;  // width 0: none
    Names dims;          // the left half of fr21, top to bottom
    // The caption expected for each entry of dims, in the same order.
    Names dim_captions;
};

// Names and captions of the four value labels that the table dialogs L and T show.
const Names lt = {"sth", "stb", "sttw", "sttf"};
const Names lt_captions = {"H =", "B =", "tw =", "tf ="};
// Box names of the built-up dialogs with four dimensions, top to bottom.
const Names four_boxes = {"isth", "istb", "isttw", "isttf"};
// Place of the OK button in every dialog that has no cbo list.
const Rect ok_alone{3780, 1125, 1290, 390};

// Even codes 0, 2, 4 and 6 are the table variants with a cbo list and value labels. The other
// codes are built-up variants, whose dims are the input boxes and whose OK button sits at
// ok_alone.
const Expected expected[] = {
    {"stiffl", "Stiffener: L-table", "pic_l_stiff", 5820, 5412, "Stiffener ", {3600, 1350, 2040, 345},
     {3645, 2115, 1950, 390}, lt, lt_captions},
    {"stifflb", "Stiffener: L-built-up", "pic_lb_stiff", 5352, 5328, "Stiffener data ", {}, ok_alone, four_boxes,
     lt_captions},
    {"stifft", "Stiffener: T-table", "pic_t_stiff", 5796, 5388, "Stiffener ", {3600, 1350, 2040, 345},
     {3600, 1890, 2040, 390}, lt, lt_captions},
    {"stifftb", "Stiffener: T-built-up", "pic_t_stiff", 5340, 5304, "Stiffener data ", {}, ok_alone, four_boxes,
     lt_captions},
    {"stifff", "Stiffener: Flatbar-table", "pic_f_stiff", 5544, 5352, "Stiffener ", {3660, 1350, 1740, 345},
     {3720, 2160, 1665, 390}, {"sth", "sttw"}, {"H =", "tw ="}},
    {"stifffb", "Stiffener: Flatbar-built-up", "pic_f_stiff", 5364, 5316, "Stiffener data ", {}, ok_alone,
     {"isth", "isttw"}, {"H =", "tw ="}},
    {"stiffhp", "Stiffener: Bulb Flat", "pic_hp_stiff", 5808, 5400, "Stiffener data ", {3600, 1350, 2040, 345},
     {3645, 2250, 1995, 345}, {"sth", "sttw", "stc", "strr"}, {"H =", "tw =", "c=", "r="}},
    {"stiffrhs", "Stiffener: RHS", "pic_rhs_Stiff", 5472, 5280, "Stiffener data ", {}, ok_alone,
     {"isth", "istb", "isttw"}, {"H =", "B =", "tw ="}},
    {"stiffusp", "Stiffener: Trapez-profile", "pic_usp_stiff", 5484, 5304, "Stiffener data ", {}, ok_alone,
     {"isth", "istb", "ista", "isttw"}, {"H =", "B =", "a =", "tw ="}},
    {"stiffib", "Stiffener: I-built-up", "pic_i_stiff", 5340, 5304, "Stiffener data ", {}, ok_alone, four_boxes,
     lt_captions},
};

// The value labels and boxes of fr21 left (or right) of its middle, top to bottom.
Names rows_of(const DialogDescriptor& d, bool right)
{
    // The split point is half of fr21's width. A control whose left is at or past it counts as the
    // right column.
    const int middle = find_control(d, "fr21")->place.width / 2;
    return dialog_test::rows_of(d, "fr21", [&](const ControlDesc& c) { return (c.place.left >= middle) == right; });
}

std::string caption_of(const DialogDescriptor& d, const std::string& name)
{
    // The named control must exist, since the result of find_control is dereferenced unchecked.
    return dialog_test::caption_of(d, *find_control(d, name));
}

}  // namespace

TEST(StiffenerDialogs, TheTenWindowsAsLaidOut)
{
    // Exactly ten descriptors exist. Codes outside 0..9 give a null pointer.
    ASSERT_EQ(stiffener_dialogs().size(), 10u);
    EXPECT_EQ(stiffener_dialog(-1), nullptr);
    EXPECT_EQ(stiffener_dialog(10), nullptr);
    for (int code = 0; code < 10; ++code) {
        const Expected& e = expected[code];
        const DialogDescriptor& d = *stiffener_dialog(code);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(d.family, Family::stiffener);
        EXPECT_EQ(d.code, code);
        EXPECT_EQ(d.name, e.name);
        EXPECT_EQ(d.caption, e.caption);
        EXPECT_EQ(d.picture, e.picture);
        // For example, code 0 gives 0.1 and code 4 gives 0.5.
        EXPECT_DOUBLE_EQ(d.left_fraction, (code + 1) / 10.0);  // stiffib: 1, right-aligned
        EXPECT_EQ(d.width, e.width);
        EXPECT_EQ(d.height, e.height);
        EXPECT_FALSE(d.figure_toggle);
        EXPECT_FALSE(d.class4_option);
        EXPECT_EQ(find_control(d, "figtoscale"), nullptr);

        // A missing control yields Rect{}, so an absent cbo or Command1 compares equal to the zero
        // rect in Expected.
        auto place_of = [&](const char* name) -> Rect {
            const ControlDesc* c = find_control(d, name);
            return c ? c->place : Rect{};
        };
        EXPECT_TRUE(dialog_test::same(place_of("pic1"), {45, 45, 3405, 3404}));
        EXPECT_TRUE(dialog_test::same(place_of("cbo"), e.cbo));
        EXPECT_TRUE(dialog_test::same(place_of("Command1"), e.command1));
        EXPECT_EQ(find_control(d, "Command1")->text, "OK");
        // The frame across the window below the picture.
        const Rect fr21 = place_of("fr21");
        EXPECT_EQ(find_control(d, "fr21")->text, e.frame);
        // 45 + 3404 = 3449 is the bottom of pic1, so the frame starts at or below the picture.
        EXPECT_GE(fr21.top, 45 + 3404);
        EXPECT_EQ(fr21.left, 45);
        // The right edge of the frame keeps the same 45 margin as its left edge inside the window
        // width.
        EXPECT_EQ(fr21.left + fr21.width, e.width - 45);
        EXPECT_LE(fr21.top + fr21.height, e.height);

        // The dimensions on the left; As, Is and the note on the right.
        EXPECT_EQ(rows_of(d, false), e.dims);
        Names captions;
        for (const std::string& n : e.dims)
            captions.push_back(caption_of(d, n));
        EXPECT_EQ(captions, e.dim_captions);
        // Whatever the variant, the right column holds only the As and Is labels, in that order.
        EXPECT_EQ(rows_of(d, true), Names({"sta", "stiy"}));
        EXPECT_EQ(caption_of(d, "sta"), "As =");
        EXPECT_EQ(caption_of(d, "stiy"), "Is =");
        const ControlDesc* iis = find_control(d, "iis");
        ASSERT_NE(iis, nullptr);
        EXPECT_EQ(iis->text, "Is = Moment of Inertia of stiffener and plate with width equal to s");
        // The note must lie below the Is label.
        EXPECT_GT(iis->place.top, find_control(d, "stiy")->place.top);

        // A dialog counts as a table dialog exactly when it has a cbo. Table dialogs carry a list
        // and no boxes. Built-up dialogs carry no list, and their Enter ring equals their dims.
        const bool table = e.cbo.width > 0;
        EXPECT_EQ(d.list.has_value(), table);
        Names ring;
        for (const input::BoxRule& b : d.boxes)
            ring.emplace_back(b.name);
        EXPECT_EQ(ring, table ? Names{} : e.dims);  // the Enter ring follows the rows
        // Only stifftb (code 3) has OK warnings, two of them.
        EXPECT_EQ(d.ok_warnings.size(), code == 3 ? 2u : 0u);
    }
}

TEST(StiffenerDialogs, ListsBoxesAndTheOkOfTheBuiltUpT)
{
    // s refers to the shared stiffener_profile. The edits below persist until
    // reset_project_defaults runs.
    StiffenerProfile& s = stiffener_profile;
    dialog_test::expect_table_lists(stiffener_dialog,
                                    {&s.stiff_l_row, &s.stiff_t_row, &s.stiff_flat_row, &s.stiff_bulb_row});

    // A single field is shown as a variant of its value.
#define FIELD(f) [] { return Variant(stiffener_profile.f); }
// FIELD wraps the field in a Variant. VFIELD returns the field as it is.
#define VFIELD(f) [] { return stiffener_profile.f; }
    // Each entry maps a built-up dialog code to its boxes in ring order, with a getter for the
    // stored value behind each box.
    dialog_test::expect_rings(
        stiffener_dialog,
        {{1, {{"isth", VFIELD(stiff_lb_h)}, {"istb", VFIELD(stiff_lb_b)}, {"isttw", VFIELD(stiff_lb_tw)},
              {"isttf", FIELD(stiff_lb_tf)}}},
         {3, {{"isth", VFIELD(stiff_tb_h)}, {"istb", VFIELD(stiff_tb_b)}, {"isttw", VFIELD(stiff_tb_tw)},
              {"isttf", FIELD(stiff_tb_tf)}}},
         {5, {{"isth", VFIELD(stiff_fb_h)}, {"isttw", FIELD(stiff_fb_tw)}}},
         {7, {{"isth", VFIELD(stiff_rhs_h)}, {"istb", VFIELD(stiff_rhs_b)}, {"isttw", FIELD(stiff_rhs_tw)}}},
         {8, {{"isth", VFIELD(stiff_usp_h)}, {"istb", VFIELD(stiff_usp_b)}, {"ista", VFIELD(stiff_usp_a)},
              {"isttw", FIELD(stiff_usp_tw)}}},
         {9, {{"isth", VFIELD(stiff_ib_h)}, {"istb", VFIELD(stiff_ib_b)}, {"isttw", VFIELD(stiff_ib_tw)},
              {"isttf", FIELD(stiff_ib_tf)}}}});
#undef FIELD
#undef VFIELD

    // OK of stifftb: tw and tf below 1, by the values stored.
    const DialogDescriptor& tb = *stiffener_dialog(3);
    // tw = 0.5 is below its least value, so the first warning must trigger.
    ASSERT_EQ(tb.ok_warnings.size(), 2u);
    s.stiff_tb_tw = 0.5f;
    s.stiff_tb_tf = 1;
    EXPECT_STREQ(tb.ok_warnings[0].message, " tw >= 1 ");
    EXPECT_LT(tb.ok_warnings[0].stored(), tb.ok_warnings[0].least);
    EXPECT_STREQ(tb.ok_warnings[1].message, " tf >= 1 ");
    EXPECT_FALSE(tb.ok_warnings[1].stored() < tb.ok_warnings[1].least);
    // Restores the global profile so later tests start from defaults.
    reset_project_defaults();
}

// ---- The fills ----

namespace {

// Every fill test starts with '.' as the decimal separator and default project values. It also
// restores profile_tables afterwards, because the tests edit these globals directly.
class StiffenerFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        input::probe_decimal_separator('.');
        reset_project_defaults();
        // Copy of the tables taken before a test edits them; TearDown writes it back.
        saved_ = profile_tables;
    }
    void TearDown() override
    {
        profile_tables = saved_;
        input::probe_decimal_separator('.');
        reset_project_defaults();
    }
    // Turns the fill output into a map keyed by control name, so comparisons ignore order. A
    // repeated control keeps its last text.
    static std::map<std::string, std::string> texts(const Texts& t)
    {
        std::map<std::string, std::string> m;
        for (const ControlText& c : t)
            m[c.control] = c.text;
        return m;
    }

private:
    ProfileTables saved_;
};

using Texts_ = std::map<std::string, std::string>;

}  // namespace

TEST_F(StiffenerFill, AsAndIsInEveryDialog)
{
    struct Case {
        float as;
        double is;
        const char* as_text;
        const char* is_text;
    };
    // As is shown whole in mm2, so 1234.6 rounds to 1235. Is is shown in scientific notation with
    // three decimals, so 12345678 becomes 1.235E+7. Zero gives 0 and 0.000E+0.
    const Case cases[] = {
        {1234.6f, 12345678, "1235 mm2", "1.235E+7 mm4"},
        {0, 0, "0 mm2", "0.000E+0 mm4"},
    };
    for (const Case& c : cases) {
        stiffener_section.stiff_as = c.as;
        stiffener_section.stiff_is = c.is;
        // The same two texts are expected from all ten dialogs.
        for (const DialogDescriptor& d : stiffener_dialogs()) {
            SCOPED_TRACE(d.name);
            EXPECT_EQ(texts(value_texts(d, Fill::properties)), (Texts_{{"sta", c.as_text}, {"stiy", c.is_text}}));
        }
    }
}

TEST_F(StiffenerFill, DimensionLabelsAndBoxes)
{
    StiffenerProfile& s = stiffener_profile;
    // H and B show whole numbers, so 120.4 becomes 120. tw, tf, c and r show one decimal, so 10
    // becomes "10,0" under the ',' separator set next.
    s.stiff_h = 120.4, s.stiff_b = 80, s.stiff_tw = 6.5, s.stiff_tf = 10, s.stiff_c = 19, s.stiff_r = 5.5f;
    input::probe_decimal_separator(',');
    const Texts_ lt = {{"sth", "120 mm"}, {"stb", "80 mm"}, {"sttw", "6,5 mm"}, {"sttf", "10,0 mm"}};
    EXPECT_EQ(texts(value_texts(*stiffener_dialog(0), Fill::dimensions)), lt);
    EXPECT_EQ(texts(value_texts(*stiffener_dialog(2), Fill::dimensions)), lt);
    EXPECT_EQ(texts(value_texts(*stiffener_dialog(4), Fill::dimensions)),
              (Texts_{{"sth", "120 mm"}, {"sttw", "6,5 mm"}}));
    EXPECT_EQ(texts(value_texts(*stiffener_dialog(6), Fill::dimensions)),
              (Texts_{{"sth", "120 mm"}, {"sttw", "6,5 mm"}, {"stc", "19,0 mm"}, {"strr", "5,5 mm"}}));
    // Built-up dialogs have no dimension labels, so the dimensions fill gives nothing for them.
    for (int code : {1, 3, 5, 7, 8, 9})
        EXPECT_TRUE(value_texts(*stiffener_dialog(code), Fill::dimensions).empty()) << code;

    // The boxes: H, B and a whole, the thicknesses with one decimal, no unit.
    input::probe_decimal_separator('.');
    // a = 49.6 rounds to 50 and tw = 9 shows as 9.0, with the '.' separator restored just above.
    s.stiff_usp_h = 200.4, s.stiff_usp_b = 90, s.stiff_usp_a = 49.6, s.stiff_usp_tw = 9;
    EXPECT_EQ(texts(box_texts(*stiffener_dialog(8))),
              (Texts_{{"isth", "200"}, {"istb", "90"}, {"ista", "50"}, {"isttw", "9.0"}}));
    // 12.25 is expected as 12.2. The test also expects stifftb's H, B and tw to show the numbers
    // just set through the stiff_usp fields.
    s.stiff_tb_tf = 12.25f;
    EXPECT_EQ(texts(box_texts(*stiffener_dialog(3))),
              (Texts_{{"isth", "200"}, {"istb", "90"}, {"isttw", "9.0"}, {"isttf", "12.2"}}));
}

TEST_F(StiffenerFill, ListsShowEveryRowAndSelectTheStoredOne)
{
    ProfileTables& pt = profile_tables;
    // Item text is the profile letter followed by the dimension fields joined with 'x', as in
    // L100x75x8x8.
    pt.l_table[0] = {0, 100, 75, 8, 8};
    pt.l_table[1] = {0, 100, 75, 8, 8};  // the same text twice
    pt.l_table[2] = {0, 200, 90, 9, 14};
    // A *_last value is the index of the last row, so 2 means three rows and -1 means an empty
    // table.
    pt.l_table_last = 2;
    pt.bulb_table[0] = {0, 200, 9, 28, 7, 2436};
    pt.bulb_table_last = 0;
    pt.t_table[0] = {0, 120, 80, 6.5f, 10};
    pt.t_table_last = 0;
    pt.flat_table_last = -1;

    // Selects the second of the two identical L rows.
    stiffener_profile.stiff_l_row = 1;
    ListFill l = list_items(*stiffener_dialog(0));
    EXPECT_EQ(l.items, (std::vector<std::string>{"L100x75x8x8", "L100x75x8x8", "L200x90x9x14"}));
    EXPECT_EQ(l.selected, 1);  // by position: the second of two equal texts
    ListFill bf = list_items(*stiffener_dialog(6));
    // A bulb row lists only its H and tw, here 200 and 9.
    EXPECT_EQ(bf.items, std::vector<std::string>{"BF 200x9"});
    EXPECT_EQ(bf.selected, -1);  // the stored row 12 lies beyond this table
    input::probe_decimal_separator(',');
    // The ',' separator also changes list texts, so tw 6.5 appears as 6,5.
    EXPECT_EQ(list_items(*stiffener_dialog(2)).items, std::vector<std::string>{"T120x80x6,5x10"});
    ListFill f = list_items(*stiffener_dialog(4));
    // An empty flat table gives no items and no selection.
    EXPECT_TRUE(f.items.empty());
    EXPECT_EQ(f.selected, -1);
}
