// The girder block and the property columns on the recording surface, on
// the grid of the page tests: C(10) = 119, L(10) = 67, m = 12, so
// col_girder + 3 = 54, "=" at 59, values ending at 71; col_section = 79,
// "=" at 87, values ending at 99; the rules end at 119 - 6 = 113. An 8-pt
// character is 80 x 119 / 11910 columns wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/number_format.h"
#include "engine/state.h"
#include "report/report_body.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/report/page_recorder.h"

namespace {

using report_test::PageRecorder;
using report_test::Text;

// The page is given as the same width and height twice, 11910 by 16845, and c8 is taken from its
// width of 11910.
const report::Page sheet{11910, 16845, 11910, 16845};
// An 8-point character is 80 units wide, and 119 columns span 11910 units, so 80 x 119 / 11910 ≈
// 0.799 columns. A value whose number has n characters and ends at x therefore starts at x - n x
// c8.
constexpr double c8 = 80.0 * 119 / 11910;

// A fresh case with a section of the classes given; the values are
// placeholders of their own length.
void set_section(int16_t type, int wc1, int wc2, int wcn, int16_t ignored)
{
    // Resets the shared case before writing into it, so nothing from an earlier test reaches the
    // report. The report reads girder_profile, case_options and girder_section as globals.
    fresh_case();
    girder_profile.girder_type = type;
    case_options.class4_web_ignored = ignored;
    GirderSection& g = girder_section;
    g.zp = 77.066;
    g.z_pl = 12.3;  // t = 20: the plastic axis prints 12.3 - 10 = 2.3
    g.ae = 56436.0;
    g.ie = 1.9173e9;
    g.wep1 = 1.919e7, g.weg1 = 3.565e6, g.wep2 = 2.48e7, g.weg2 = 3.597e6;
    // The three web classes go into Variants as doubles. The class of the first one, 3 or 4, is
    // what switches the layout of the section moduli in the tests below.
    g.webclass1 = Variant(double(wc1));
    g.webclass2 = Variant(double(wc2));
    g.webclassn = Variant(double(wcn));
    g.flangeclass = 1;
}

std::vector<Text> page_texts(PageRecorder& rec)
{
    // Prints the whole report on the recorder but keeps only the texts on the body grid.
    report::print_report(rec, sheet);
    return rec.body_texts();
}

// The texts of one column of the girder block: x given, from line 34.5.
std::vector<std::pair<double, std::string>> column(const std::vector<Text>& texts, double x)
{
    // The y values are rounded to six decimals so that sums such as 34.5 + 1.3 compare exactly
    // equal with the literals in the expected rows. The x value must match within 1e-9, and y must
    // lie in [34.5, 60).
    std::vector<std::pair<double, std::string>> r;
    for (const Text& t : texts)
        if (std::abs(t.x - x) < 1e-9 && t.y >= 34.5 - 1e-9 && t.y < 60)
            r.push_back({std::round(t.y * 1e6) / 1e6, t.text});
    return r;
}

// The header clock and the decimal sign are globals that outlive a test. SetUp pins the clock to a
// fixed moment, and TearDown puts back the current clock and '.'.
class GirderBlock : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        report::header_clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
    }
    void TearDown() override
    {
        report::header_clock = [] { return QDateTime::currentDateTime(); };
        num::set_decimal_sign('.');
    }
};

// In both cases the rule under the moduli lies 0.2 above the first "Webclass: " row: 41.8 - 0.2 =
// 41.6, and 45.8 - 0.2 = 45.6. The buckling heading lies 0.7 below the closing rule: 47.0 -> 47.7,
// and 50.3 -> 51.0.
TEST_F(GirderBlock, WorkedLinesOfTheTwoCasesOfSectionModuli)
{
    using Rows = std::vector<std::pair<double, std::string>>;
    struct Case {
        const char* name;
        int wc1;
        Rows section;        // x = col_section
        Rows note;           // x = col_left, below the figure
        double class_rule;   // the rule under the section moduli
        double closing_rule;
        double blocks;       // the buckling heading: the blocks' line + 0.2
    };
    const Case cases[] = {
        {"B: no class-4 web", 3,
         {{34.5, "Girder incl. eff. plate:"}, {35.5, "zp"}, {36.5, "zp"}, {37.5, "Ae"}, {38.5, "Ie"},
          {39.5, "Wep"}, {40.5, "Weg"}, {41.8, "Webclass: "}, {42.8, "Webclass: "}, {43.8, "Webclass: "},
          {44.8, "Flangeclass: "}},
         {}, 41.6, 47.0, 47.7},
        {"A: class-4 web taken into account", 4,
         {{34.5, "Girder incl. eff. plate:"}, {35.5, "zp"}, {36.5, "zp"}, {37.5, "Ae"}, {38.5, "Ie"},
          {39.5, "Plate in compression: "}, {40.5, "Wep"}, {41.5, "Weg"}, {42.5, "Plate in tension: "},
          {43.5, "Wep"}, {44.5, "Weg"}, {45.8, "Webclass: "}, {46.8, "Webclass: "}, {47.8, "Webclass: "},
          {48.8, "Flangeclass: "}},
         {{46, "Local buckling of web taken into account"}, {47, "according to Eurocode 3/NS3472"}}, 45.6, 50.3,
         51.0},
    };
    for (const Case& c : cases) {
        // Type 3 with classes wc1, 1 and 2, and the class-4 web not ignored. Only wc1 changes
        // between the cases.
        set_section(3, c.wc1, 1, 2, 0);
        PageRecorder rec;
        std::vector<Text> texts = page_texts(rec);
        EXPECT_EQ(column(texts, 79), c.section) << c.name;
        Rows note;
        // x 12 is col_left. Rows between the heading line and the closing rule can only be the
        // note under the figure, so case B expects none.
        for (const auto& row : column(texts, 12))
            if (row.first > 34.5 && row.first < c.closing_rule)
                note.push_back(row);
        EXPECT_EQ(note, c.note) << c.name;

        std::vector<std::vector<double>> rules;
        for (const report_test::Line& l : rec.lines)
            if (l.on_body_grid && l.y1 > 34)
                rules.push_back({l.x1, l.y1, l.x2, l.y2});
        const std::vector<std::vector<double>> want = {{79, c.class_rule, 113, c.class_rule},
                                                       {12, c.closing_rule, 113, c.closing_rule}};
        ASSERT_EQ(rules.size(), want.size()) << c.name;
        for (size_t i = 0; i < want.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(rules[i][k], want[i][k], 1e-9) << c.name;
        const Text* heading = rec.find("GIRDER BUCKLING CONTROL:");
        ASSERT_NE(heading, nullptr);
        EXPECT_NEAR(heading->y, c.blocks, 1e-9) << c.name;
    }
}

TEST_F(GirderBlock, ValuesEndAtTheColumnsEdgeAndClassesStandInOneColumn)
{
    set_section(3, 3, 1, 2, 0);
    PageRecorder rec;
    std::vector<Text> texts = page_texts(rec);
    // Looks up the text at an exact position. "(none)" makes a missing text fail with a readable
    // value.
    auto at = [&](double x, double y) -> std::string {
        for (const Text& t : texts)
            if (std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9)
                return t.text;
        return "(none)";
    };
    EXPECT_EQ(at(87, 35.5), "=");
    // The number "77.1" has 4 characters, so it starts at 99 - 4 x c8 and ends at 99, while its
    // unit runs past the edge. In the same way, z_pl 12.3 - 10 gives "2.3" (3 characters), and
    // "5.644E+4" has 8.
    EXPECT_EQ(at(99 - 4 * c8, 35.5), "77.1 mm (elastic)");
    EXPECT_EQ(at(99 - 3 * c8, 36.5), "2.3 mm (plastic)");
    EXPECT_EQ(at(99 - 8 * c8, 37.5), "5.644E+4 mm2");
    EXPECT_EQ(at(99 - 8 * c8, 39.5), "1.919E+7 mm3");
    // After "Flangeclass: " (13 characters): the class with a blank either side.
    const double classes = 79 + 13 * c8;
    EXPECT_EQ(at(classes, 41.8), " 1  M - Pl in compr.");
    EXPECT_EQ(at(classes, 42.8), " 3  M - Pl in tens.");
    EXPECT_EQ(at(classes, 43.8), " 2  N - Axial force");
    EXPECT_EQ(at(classes, 44.8), " 1 ");
    // Both headings underlined on the line of "Girder:", nothing else.
    for (const Text& t : texts) {
        if (t.y >= 34.5 && t.y < 47) {
            // Any text in the block with underline set differently from this rule fails, named by
            // its text.
            EXPECT_EQ(t.underline, t.text == "Girder incl. eff. plate:" || t.text == "Girder property:" ||
                                       t.text == "Girder:")
                << t.text;
        }
    }
}

TEST_F(GirderBlock, NoteSubheadingsAndFlangeRowByTypeAndClass)
{
    struct Case {
        int16_t type;
        int wc1, wc2, wcn;
        int16_t ignored;
        bool subheadings;
        std::vector<std::string> note;
        bool flange_row;
    };
    const std::vector<std::string> taken = {"Local buckling of web taken into account",
                                            "according to Eurocode 3/NS3472"};
    const std::vector<std::string> not_taken = {"Local buckling of web not taken into account"};
    // The fields in order: type, the three web classes, ignored, whether the subheadings are
    // printed, the note lines, and whether the flange row is printed.
    const Case cases[] = {
        {3, 4, 1, 2, 0, true, taken, true},
        {3, 4, 1, 2, 1, false, not_taken, true},
        {0, 3, 1, 4, 0, false, taken, true},   // class 4 under axial force only
        {2, 3, 4, 2, 0, false, {}, true},      // in compression with the plate alone: no note
        {5, 4, 1, 2, 0, false, taken, false},  // flat bar: case C
        {6, 4, 1, 2, 1, false, not_taken, false},
        {4, 3, 1, 2, 0, false, {}, false},
        {1, 3, 1, 2, 0, false, {}, true},
        {7, 4, 1, 2, 0, false, taken, true},
        {8, 3, 1, 2, 0, false, {}, true},
    };
    for (const Case& c : cases) {
        set_section(c.type, c.wc1, c.wc2, c.wcn, c.ignored);
        PageRecorder rec;
        std::vector<Text> texts = page_texts(rec);
        std::vector<std::string> section, note;
        for (const Text& t : texts) {
            // An exact x comparison, since col_section is a whole column. The y bound 34.5 is
            // excluded so that the heading is not counted.
            if (t.x == 79 && t.y > 34.5 && t.y < 50)
                section.push_back(t.text);
            if (t.x == 12 && t.y > 35 && t.y < 47.5)  // the note lies on 46 and 47
                note.push_back(t.text);
        }
        const std::string name = "type " + std::to_string(c.type) + " classes " + std::to_string(c.wc1) +
                                 std::to_string(c.wc2) + std::to_string(c.wcn) + " ignored " +
                                 std::to_string(c.ignored);
        // The boolean becomes 0 or 1 in the comparison with the count. With subheadings, Wep is
        // printed once under each of the two subheadings.
        EXPECT_EQ(std::count(section.begin(), section.end(), "Plate in compression: "), c.subheadings) << name;
        EXPECT_EQ(std::count(section.begin(), section.end(), "Wep"), c.subheadings ? 2 : 1) << name;
        EXPECT_EQ(std::count(section.begin(), section.end(), "Webclass: "), 3) << name;
        EXPECT_EQ(std::count(section.begin(), section.end(), "Flangeclass: "), c.flange_row) << name;
        EXPECT_EQ(note, c.note) << name;
    }
}

TEST_F(GirderBlock, ATypeOutsideTheKindsPrintsHeadingsAndTheFourRowsOnly)
{
    set_section(9, 3, 1, 2, 0);
    PageRecorder rec;
    std::vector<Text> texts = page_texts(rec);
    using Rows = std::vector<std::pair<double, std::string>>;
    // At col_girder + 3 = 54, type 9 gets its heading but no property rows, unlike types 0 to 8 in
    // EachGirderTypeGetsItsPropertyRoutine.
    EXPECT_EQ(column(texts, 54), (Rows{{34.5, "Girder property:"}}));
    EXPECT_EQ(column(texts, 79),
              (Rows{{34.5, "Girder incl. eff. plate:"}, {35.5, "zp"}, {36.5, "zp"}, {37.5, "Ae"}, {38.5, "Ie"}}));
    // No rule under the moduli; the closing rule as the lines allow:
    // line_section 39.5 + 1, line_left 46 + 0.5.
    std::vector<double> rules;
    for (const report_test::Line& l : rec.lines)
        if (l.on_body_grid && l.y1 > 34)
            rules.push_back(l.y1);
    // A single rule means that the rule under the moduli is left out.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_NEAR(rules[0], 47.0, 1e-9);
}

TEST_F(GirderBlock, BucklingYieldBlocksStartOnTheNinePointGridAtTheSamePlace)
{
    set_section(3, 3, 1, 2, 0);
    // Print mode 2 moves the buckling and yield blocks onto the 9-point grid, 132 by 75.
    case_options.print_mode = 2;
    PageRecorder rec;
    page_texts(rec);
    // From line 47.5 of 67 to 47.5 x 75 / 67 = 53.1716 of the 9-pt grid (132
    // by 75), at its margin 0.1 x 132 = 13.2 -> 13, 0.2 below.
    const Text* heading = rec.find("GIRDER BUCKLING CONTROL:");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->y, 47.5 * 75 / 67 + 0.2, 1e-9);
    EXPECT_EQ(heading->x, 13);
    EXPECT_EQ(heading->size, 7);
    // The order of the recorded entries shows that the 9-point scale is set before the heading is
    // printed, not after.
    auto scale9 = std::find(rec.entries.begin(), rec.entries.end(), "scale 0 0 132 75");
    auto print_heading = std::find(rec.entries.begin(), rec.entries.end(), "print GIRDER BUCKLING CONTROL:");
    EXPECT_LT(scale9, print_heading);
    const Text* yield = rec.find("GIRDER YIELD CHECK:");
    ASSERT_NE(yield, nullptr);
    EXPECT_EQ(yield->x, 13);
    EXPECT_GT(yield->y, heading->y);
    // After printing on the 9-point grid, the base font size is 10.
    EXPECT_EQ(app_settings.base_font_size, 10);
}

// ---- The property columns, called as the girder block calls them ----

class PropertyColumns : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        GirderProfile& g = girder_profile;
        g.girder_h = 8.0;    // "#00": 08
        g.girder_b = 89.6;   // "#0": 90, the bulb flat's "#0.0": 89.6
        g.girder_tw = 12.0;  // "#0.0": 12.0
        g.girder_tf = 20.0;
        g.girder_c = 25.0;
        g.girder_r = 7.5;
        GirderSection& s = girder_section;
        s.girder_area = 10960.0;
        s.girder_weight = 86.036;
        s.girder_iy = 123.4e6;  // 1.234E+8
        s.girder_iz = 1.3333333e7f;
        // The grid and font of the girder block, so the value widths follow c8.
        rec.set_scale(0, 0, 119, 67);
        rec.set_font_size(8);
    }
    void TearDown() override { num::set_decimal_sign('.'); }

    // label, "=" and value with its unit of each row, with the value's right edge.
    struct Row {
        double y;
        std::string label, value;
        double value_end;
    };
    std::vector<Row> rows() const
    {
        std::vector<Row> r;
        // Each row is read as three texts in a row: label, "=" and value. Texts left over when the
        // count is not a multiple of three are ignored. The right edge counts only the number, the
        // part before the first space, since the unit runs past column 71.
        for (size_t i = 0; i + 2 < rec.texts.size(); i += 3) {
            const Text& label = rec.texts[i];
            const Text& eq = rec.texts[i + 1];
            const Text& value = rec.texts[i + 2];
            EXPECT_EQ(label.x, 54);
            EXPECT_EQ(eq.x, 59);
            EXPECT_EQ(eq.text, "=");
            EXPECT_EQ(label.y, eq.y);
            EXPECT_EQ(value.y, eq.y);
            const std::string number = value.text.substr(0, value.text.find(' '));
            r.push_back({label.y, label.text, value.text, value.x + number.size() * c8});
        }
        return r;
    }

    PageRecorder rec;
};

TEST_F(PropertyColumns, EachKindPrintsItsRowsBelowTheHeading)
{
    using Routine = void (*)(surface::Surface&, double, double, double, double);
    struct Case {
        const char* name;
        Routine routine;
        std::vector<std::pair<std::string, std::string>> rows;
    };
    // The values follow from SetUp. For example, girder_h 8.0 under "#00" gives "08", and
    // girder_iy 123.4e6 gives "1.234E+8". The bulb flat alone prints B to one decimal, 89.6.
    const std::pair<std::string, std::string> H{"H", "08 mm"}, B{"B", "90 mm"}, tw{"tw", "12.0 mm"},
        tf{"tf", "20.0 mm"}, A{"A", "10960 mm2"}, g{"g", "86.0 kg/m"}, Iy{"Iy", "1.234E+8 mm4"},
        Iz{"Iz", "1.333E+7 mm4"};
    const Case cases[] = {
        {"L", report::print_l_properties, {H, B, tw, tf, A, g, Iy, Iz}},
        {"T", report::print_t_properties, {H, B, tw, tf, A, g, Iy, Iz}},
        {"bulb flat", report::print_bulb_properties,
         {H, tw, {"c", "25.0 mm"}, {"r", "7.5 mm"}, {"B", "89.6 mm"}, tf, A, g, Iy, Iz}},
        {"flat bar", report::print_flat_properties, {H, tw, A, g, Iy}},
        {"RHS", report::print_rhs_properties, {H, B, tw, A, g, Iy}},
        {"trapezoid", report::print_trapezoid_properties, {H, B, tw, A, g, Iy}},
    };
    for (const Case& c : cases) {
        rec.texts.clear();
        // A heading on a line with a fraction: rows on 24.3, 25.3, ...
        c.routine(rec, 23.3, 54, 59, 71);
        std::vector<Row> got = rows();
        ASSERT_EQ(got.size(), c.rows.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].y, 24.3 + double(i), 1e-9) << c.name;
            EXPECT_EQ(got[i].label, c.rows[i].first) << c.name;
            EXPECT_EQ(got[i].value, c.rows[i].second) << c.name;
            EXPECT_NEAR(got[i].value_end, 71, 1e-9) << c.name << " " << got[i].label;
        }
    }
}

TEST_F(PropertyColumns, TheLocaleDecimalSign)
{
    num::set_decimal_sign(',');
    // The flat bar prints five rows: tw is row 1 and Iy is row 4. Both take ',' in the number and
    // keep '.' nowhere.
    report::print_flat_properties(rec, 10, 54, 59, 71);
    std::vector<Row> got = rows();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[1].value, "12,0 mm");
    EXPECT_EQ(got[4].value, "1,234E+8 mm4");
}

TEST_F(GirderBlock, EachGirderTypeGetsItsPropertyRoutine)
{
    // Rows under "Girder property:" by type: L and T 8, flat bars 5, bulb
    // flat 10, RHS and trapezoid 6, others none.
    const int counts[] = {8, 8, 8, 8, 5, 5, 10, 6, 6, 0};
    // counts is indexed by type 0 to 9. Only labels strictly below the heading line and above 46
    // are counted.
    for (int16_t type = 0; type <= 9; ++type) {
        set_section(type, 3, 1, 2, 0);
        PageRecorder rec;
        std::vector<Text> texts = page_texts(rec);
        int labels = 0;
        for (const Text& t : texts)
            labels += t.x == 54 && t.y > 34.5 && t.y < 46;
        EXPECT_EQ(labels, counts[type]) << type;
    }
}

}  // namespace

namespace {

// After a failed recalculation the column shows the profile's dimensions,
// worked out from its inputs rather than taken from the working dimensions
// an earlier profile left, and blanks what was computed.
TEST(PropertyColumnsOfAFailedCase, ShowDimensionsAndBlankComputedRows)
{
    struct Case {
        const char* name;
        void (*set)();
        std::vector<std::string> texts;  // label, "=" and, for a shown row, the value
    };
    // Built-up T: h 5.0 prints "05 mm" from its own inputs, while the computed rows A, g, Iy and
    // Iz show only the label and "=". The L row 99 case shows every row blank.
    const Case cases[] = {
        {"built-up T",
         [] {
             girder_profile.girder_type = 3;
             girder_profile.girder_tb_h = 5.0f;
             girder_profile.girder_tb_b = 200.0f;
             girder_profile.girder_tb_tw = 12.0f;
             girder_profile.girder_tb_tf = 20.0f;
         },
         {"H", "=", "05 mm", "B", "=", "200 mm", "tw", "=", "12.0 mm", "tf", "=", "20.0 mm", "A", "=", "g", "=",
          "Iy", "=", "Iz", "="}},
        {"L table row beyond the rows read",
         [] {
             girder_profile.girder_type = 0;
             girder_profile.girder_l_row = 99;
         },
         {"H", "=", "B", "=", "tw", "=", "tf", "=", "A", "=", "g", "=", "Iy", "=", "Iz", "="}},
    };
    for (const Case& c : cases) {
        fresh_case();
        // What an earlier girder left in the working dimensions and the section.
        girder_profile.girder_h = 600.0;
        girder_profile.girder_b = 150.0;
        girder_profile.girder_tw = 10.0;
        girder_profile.girder_tf = 15.0;
        girder_section.girder_area = 7350.0;
        c.set();
        // Marks the case as failed, which is the path under test in print_t_properties.
        calc_failed = true;
        PageRecorder rec;
        rec.set_scale(0, 0, 119, 67);
        rec.set_font_size(8);
        report::print_t_properties(rec, 10, 54, 59, 71);
        std::vector<std::string> got;
        for (const Text& t : rec.texts)
            got.push_back(t.text);
        EXPECT_EQ(got, c.texts) << c.name;
    }
    // Leaves the shared case reset for the tests that run after this one.
    fresh_case();
}

}  // namespace
