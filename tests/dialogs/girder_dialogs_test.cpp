// The nine girder dialogs as data: what each is made of and where it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/girder_dialogs.h"
#include "dialogs/stiffener_dialogs.h"
#include "engine/state.h"
#include "tests/dialogs/descriptor_checks.h"

using namespace dialogs;

namespace {

using Names = std::vector<std::string>;

// One girder dialog as its layout tables give it; expected() holds one per dialog code, and the
// width of cbo doubles as the mark of a dialog that picks its profile from a table rather than
// from typed boxes.
struct Expected {
    const char* name;
    const char* caption;
    double fraction;
    int width, height;
    Rect pic1;
    // The name of the frame that holds the "Girder" rows: Frame5 in the bulb flat dialog, Frame3
    // in every other.
    const char* girder_frame;
    Rect girder, plate, classes, class4, cbo, command1;  // width 0: none
    Names girder_rows;  // the value labels and boxes of "Girder", top to bottom
    Names girder_captions;
    const char* classes_caption;
};

// Rows and captions shared by the L-table and T-table dialogs (codes 0 and 2), which show the same
// eight values.
const Names lt_rows = {"sth", "stb", "sttw", "sttf", "stg", "sta", "stiy", "stiz"};
const Names lt_captions = {"H =", "B =", "tw =", "tf =", "g =", "Ax =", "Iy =", "Iz ="};
// The two captions differ only by a second space before "including"; the comparison is exact, so
// each dialog must carry the one it is given.
const char* const classes_1 = "Section classes acc to Eurocode 3 including eff. plate";
const char* const classes_2 = "Section classes acc to Eurocode 3  including eff. plate";

// The windows as the layout tables give them.
const std::vector<Expected>& expected()
{
    // Built once on first call; the entries must stay in dialog-code order, since the test reaches
    // them by indexing with the code.
    static const std::vector<Expected> e = {
        {"girderl", "Girder: L-table", 0.1, 5880, 8832, {45, 45, 3405, 3404}, "Frame3", {45, 3510, 2745, 2835},
         {2835, 3510, 2985, 2835}, {45, 6390, 5775, 1620}, {45, 8010, 5790, 765}, {3600, 1350, 2040, 345},
         {3645, 2115, 1950, 390}, lt_rows, lt_captions, classes_1},
        {"girderlb", "Girder: L-built-up", 0.2, 5988, 9336, {90, 45, 3405, 3404}, "Frame3", {45, 3555, 2835, 3240},
         {2925, 3555, 2985, 3240}, {45, 6840, 5865, 1620}, {45, 8460, 5880, 765}, {}, {4095, 1440, 1290, 390},
         {"isth", "istb", "isttw", "isttf", "istaa", "stg", "sta", "stiy", "stiz"},
         {"H =", "B =", "tw =", "tf =", "a =", "g =", "Ax =", "Iy =", "Iz ="}, classes_1},
        {"girdert", "Girder: T-table", 0.3, 5868, 8760, {0, 0, 3405, 3404}, "Frame3", {0, 3465, 2745, 2835},
         {2790, 3465, 2985, 2835}, {0, 6300, 5775, 1620}, {45, 7965, 5745, 765}, {3600, 1350, 2040, 345},
         {3600, 1890, 2040, 390}, lt_rows, lt_captions, classes_1},
        {"girdertb", "Girder: T-built-up", 0.4, 5880, 8748, {45, 45, 3405, 3404}, "Frame3", {45, 3510, 2730, 2835},
         {2835, 3510, 2985, 2835}, {45, 6345, 5775, 1620}, {45, 7965, 5745, 765}, {}, {3930, 1050, 1290, 390},
         {"isth", "istb", "isttw", "isttf", "stg", "sta", "stiy", "stiz"},
         {"H =", "B =", "tw =", "tf =", "g =", "Ax =", "Iy =", "Iz ="}, classes_2},
        {"girderf", "Girder: Flatbar-table", 0.6, 5880, 6852, {45, 45, 3405, 3404}, "Frame3", {45, 3510, 2745, 1890},
         {2835, 3510, 2985, 1890}, {45, 5445, 5775, 1350}, {}, {3780, 1350, 1665, 345}, {3780, 2160, 1665, 390},
         {"sth", "sttw", "stg", "sta", "stiy"}, {"H =", "tw =", "g =", "Ax =", "Iy ="}, classes_1},
        {"girderfb", "Girder: Flatbar-built-up", 0.7, 5916, 7044, {45, 45, 3405, 3404}, "Frame3",
         {45, 3555, 2835, 2115}, {2925, 3555, 2895, 2115}, {45, 5670, 5775, 1350}, {}, {}, {3900, 1125, 1290, 390},
         {"isth", "isttw", "stg", "sta", "stiy"}, {"H =", "tw =", "g =", "Ax =", "Iy ="}, classes_1},
        {"girderhp", "Girder: Bulb Flat", 0.8, 5772, 7920, {45, 45, 3405, 3404}, "Frame5", {45, 3510, 2700, 2985},
         {2790, 3510, 2895, 3015}, {45, 6525, 5640, 1350}, {}, {3600, 1350, 2040, 345}, {3645, 2250, 1995, 345},
         {"sth", "sttw", "stc", "strr", "stb", "sttf", "stg", "sta", "stiy", "stiz"},
         {"H =", "tw =", "c =", "r =", "B =", "tf =", "g =", "Ax =", "Iy =", "Iz ="},
         "Section classes acc to Eurocode 3/ NS3472 including eff. plate"},
        {"girderrhs", "Girder: RHS", 0.9, 5892, 7464, {45, 45, 3405, 3404}, "Frame3", {45, 3510, 2835, 2250},
         {2925, 3510, 2895, 2250}, {45, 5805, 5775, 1620}, {}, {}, {3900, 1125, 1290, 390},
         {"isth", "istb", "isttw", "stg", "sta", "stiy"}, {"H =", "B =", "tw =", "g =", "Ax =", "Iy ="}, classes_2},
        {"girderusp", "Girder: Trapez-profile", 1.0, 5880, 7704, {45, 45, 3405, 3404}, "Frame3",
         {45, 3510, 2835, 2520}, {2925, 3510, 2895, 2520}, {45, 6075, 5775, 1620}, {}, {}, {3900, 1125, 1290, 390},
         {"isth", "istb", "ista", "isttw", "stg", "sta", "stiy"}, {"H =", "B =", "a =", "tw =", "g =", "Ax =", "Iy ="},
         classes_2},
    };
    return e;
}

// The caption beside each named control, in the order given; every name must be a control of d,
// since the pointer from find_control is dereferenced as it is.
Names captions_of(const DialogDescriptor& d, const Names& controls)
{
    Names out;
    for (const std::string& n : controls)
        out.push_back(dialog_test::caption_of(d, *find_control(d, n)));
    return out;
}

}  // namespace

TEST(GirderDialogs, TheNineWindowsAsLaidOut)
{
    // Exactly nine descriptors, and a code just outside 0..8 on either side yields no descriptor.
    ASSERT_EQ(girder_dialogs().size(), 9u);
    EXPECT_EQ(girder_dialog(-1), nullptr);
    EXPECT_EQ(girder_dialog(9), nullptr);
    for (int code = 0; code < 9; ++code) {
        // The code is both the index into expected() and the descriptor's own code, which is
        // checked next.
        const Expected& e = expected()[static_cast<size_t>(code)];
        const DialogDescriptor& d = *girder_dialog(code);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(d.family, Family::girder);
        EXPECT_EQ(d.code, code);
        EXPECT_EQ(d.name, e.name);
        EXPECT_EQ(d.caption, e.caption);
        EXPECT_DOUBLE_EQ(d.left_fraction, e.fraction);
        EXPECT_EQ(d.width, e.width);
        EXPECT_EQ(d.height, e.height);
        EXPECT_TRUE(d.figure_toggle);

        // A missing control gives an empty Rect, so an absent control matches an expected place
        // left at its default.
        auto place_of = [&](const char* name) -> Rect {
            const ControlDesc* c = find_control(d, name);
            return c ? c->place : Rect{};
        };
        EXPECT_TRUE(dialog_test::same(place_of("pic1"), e.pic1));
        EXPECT_TRUE(dialog_test::same(place_of(e.girder_frame), e.girder));
        EXPECT_TRUE(dialog_test::same(place_of("Frame4"), e.plate));
        EXPECT_TRUE(dialog_test::same(place_of("Frame1"), e.classes));
        EXPECT_TRUE(dialog_test::same(place_of("Frame2"), e.class4));
        EXPECT_TRUE(dialog_test::same(place_of("cbo"), e.cbo));
        EXPECT_TRUE(dialog_test::same(place_of("Command1"), e.command1));
        // Every dialog has an OK button named Command1, whichever place it has.
        EXPECT_EQ(find_control(d, "Command1")->text, "OK");
        EXPECT_EQ(find_control(d, e.girder_frame)->text, "Girder");
        EXPECT_EQ(find_control(d, "Frame4")->text, "Girder including effective plate");
        EXPECT_EQ(find_control(d, "Frame1")->text, e.classes_caption);
        EXPECT_NE(find_control(d, "figtoscale"), nullptr);
        EXPECT_NE(find_control(d, "Picture1"), nullptr);
        EXPECT_TRUE(find_control(d, "pic1")->small_bold);
        EXPECT_TRUE(find_control(d, "Picture1")->small_bold);

        // The list and the boxes.
        const bool table = e.cbo.width > 0;
        EXPECT_EQ(d.list.has_value(), table);
        EXPECT_EQ(d.boxes.empty(), table);

        // "Girder", with its captions.
        EXPECT_EQ(dialog_test::rows_of(d, e.girder_frame), e.girder_rows);
        EXPECT_EQ(captions_of(d, e.girder_rows), e.girder_captions);

        // The effective plate: headings and the modulus for the plate in
        // tension only in the L and T dialogs.
        const bool l_or_t = code <= 3;
        // Every dialog has these six plate values; the L and T dialogs add the tension modulus
        // pair at the end, giving eight rows.
        Names plate = {"zp", "ez", "ae", "iy", "wep2", "weg2"};
        Names plate_captions = {"zp =", "zp =", "Ae =", "Ie =", "Wep =", "Weg ="};
        if (l_or_t) {
            plate.insert(plate.end(), {"wep1", "weg1"});
            plate_captions.insert(plate_captions.end(), {"Wep =", "Weg ="});
        }
        EXPECT_EQ(dialog_test::rows_of(d, "Frame4"), plate);
        EXPECT_EQ(captions_of(d, plate), plate_captions);
        // Headings are gathered in control order across the whole dialog, so both their order and
        // the absence of any in codes 4 to 8 are checked.
        Names headings;
        for (const ControlDesc& c : d.controls)
            if (c.kind == ControlKind::heading)
                headings.push_back(c.text);
        EXPECT_EQ(headings, l_or_t ? Names({"Plate in Compression:", "Plate in Tension:"}) : Names{});

        // The classes, in Picture1; no flange class for the flat bars and the bulb flat.
        const bool flange = code != 4 && code != 5 && code != 6;
        EXPECT_EQ(dialog_test::rows_of(d, "Picture1"), flange ? Names({"webclass2", "webclass1", "flangeclass1", "webclassn"})
                                                 : Names({"webclass2", "webclass1", "webclassn"}));
        EXPECT_EQ(dialog_test::caption_of(d, *find_control(d, "webclass2")), "Plate in compression:");
        EXPECT_EQ(dialog_test::caption_of(d, *find_control(d, "webclass1")), "Plate in tension:");
        EXPECT_EQ(dialog_test::caption_of(d, *find_control(d, "webclassn")), "Axial force (N):");

        // The class-4 option in the L and T dialogs.
        EXPECT_EQ(d.class4_option, l_or_t);
        EXPECT_EQ(find_control(d, "oclassyes") != nullptr, l_or_t);
        if (l_or_t) {
            EXPECT_EQ(find_control(d, "Frame2")->text, "Web in Section class 4");
            EXPECT_EQ(find_control(d, "oclassyes")->text, "Yes");
            EXPECT_EQ(find_control(d, "oclassyes")->tooltip, "(According to Eurocode 3/NS3472)");
            EXPECT_EQ(find_control(d, "oclassno")->text, "No");
            // Each caption in Frame2 overwrites the flag, so the last such caption decides; code 0
            // must name Eurocode 3 alone, codes 1 to 3 Eurocode 3/NS3472.
            bool text_found = false;
            for (const ControlDesc& c : d.controls)
                if (c.parent == "Frame2" && c.kind == ControlKind::caption)
                    text_found = c.text == (code == 0
                                                ? "Local buckling of web taken into account according to Eurocode 3"
                                                : "Local buckling of web taken into account according to "
                                                  "Eurocode 3/NS3472");
            EXPECT_TRUE(text_found);
        }
    }
}

TEST(GirderDialogs, ListsAndBoxes)
{
    GirderProfile& g = girder_profile;
    // The four table dialogs in code order, each paired with the profile field that stores its
    // chosen row.
    dialog_test::expect_table_lists(girder_dialog,
                                    {&g.girder_l_row, &g.girder_t_row, &g.girder_flat_row, &g.girder_bulb_row});

// Each lambda reads the global field when called, so the check sees the value after a box has been
// committed, not the one at the time the list is built.
#define FIELD(f) [] { return girder_profile.f; }
    // For each built-up code (1, 3, 5, 7 and 8), its boxes in the order listed, each with the
    // field it stores into.
    dialog_test::expect_rings(
        girder_dialog,
        {{1, {{"isth", FIELD(girder_lb_h)}, {"istb", FIELD(girder_lb_b)}, {"isttw", FIELD(girder_lb_tw)},
              {"isttf", FIELD(girder_lb_tf)}, {"istaa", FIELD(girder_lb_a)}}},
         {3, {{"isth", FIELD(girder_tb_h)}, {"istb", FIELD(girder_tb_b)}, {"isttw", FIELD(girder_tb_tw)},
              {"isttf", FIELD(girder_tb_tf)}}},
         {5, {{"isth", FIELD(girder_fb_h)}, {"isttw", FIELD(girder_fb_tw)}}},
         {7, {{"isth", FIELD(girder_rhs_h)}, {"istb", FIELD(girder_rhs_b)}, {"isttw", FIELD(girder_rhs_tw)}}},
         {8, {{"isth", FIELD(girder_usp_h)}, {"istb", FIELD(girder_usp_b)}, {"ista", FIELD(girder_usp_a)},
              {"isttw", FIELD(girder_usp_tw)}}}});
#undef FIELD
}

// The controls of either family fit their parents and do not cover one
// another; only the figure's caption lies over the figure.
TEST(DialogDescriptors, ControlsFitTheirFramesWithoutOverlap)
{
    // Coordinates are relative to the container: a place at left 45 and width 3405 fits a width of
    // 5880, since 45 + 3405 = 3450 <= 5880.
    auto inside = [](const Rect& r, int width, int height) {
        return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
    };
    // Strict comparisons, so rectangles that only share an edge do not count: left 0 width 10 and
    // left 10 width 5 meet at 10 and pass.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    // Both families go through the same checks, girder dialogs first, then stiffeners.
    std::vector<DialogDescriptor> all = girder_dialogs();
    all.insert(all.end(), stiffener_dialogs().begin(), stiffener_dialogs().end());
    for (const DialogDescriptor& d : all) {
        SCOPED_TRACE(d.name);
        for (const ControlDesc& c : d.controls) {
            SCOPED_TRACE(c.name + " " + c.text);
            EXPECT_GT(c.place.width, 0);
            EXPECT_GT(c.place.height, 0);
            // A top-level control must fit the dialog's own size; a child must fit its parent's
            // size, as child places are relative to the parent.
            if (c.parent.empty()) {
                EXPECT_TRUE(inside(c.place, d.width, d.height));
            } else {
                const ControlDesc* p = find_control(d, c.parent);
                ASSERT_NE(p, nullptr);
                // The parent must come earlier in the control list than the child; the pointer
                // differences are indices into controls.
                EXPECT_LT(p - d.controls.data(), &c - d.controls.data()) << "parent first";
                EXPECT_TRUE(inside(c.place, p->place.width, p->place.height));
            }
            for (const ControlDesc& o : d.controls) {
                // Only siblings are compared, and frames are skipped on either side of the pair,
                // so a frame may share its area with its siblings; each pair of non-frames is
                // checked from both ends.
                if (&o == &c || o.parent != c.parent || o.kind == ControlKind::frame)
                    continue;
                if (c.kind == ControlKind::frame)
                    continue;
                // The figure caption figtoscale may lie over the figure pic1 in either order of
                // the pair; any other sibling overlap fails with the covered control's name and
                // text.
                const bool figure_caption = (c.name == "figtoscale" && o.name == "pic1") ||
                                            (o.name == "figtoscale" && c.name == "pic1");
                if (!figure_caption) {
                    EXPECT_FALSE(overlap(c.place, o.place)) << "covers " << o.name << " " << o.text;
                }
            }
        }
    }
}
