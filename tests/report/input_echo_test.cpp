// The input echo on the recording surface, on the grid of the page tests:
// C(10) = 119, L(10) = 67, m = 12 (report_page_test.cpp). An 8-pt character
// of the recorder is 10 x 8 = 80 twips wide and a 10-pt column 11910 / 119
// twips, so a value of n characters right-aligned to the edge e starts at
// e - n x 80 x 119 / 11910.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/recalc.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "report/report_body.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/common/controls_recording.h"
#include "tests/common/delivered_tables.h"
#include "tests/report/page_recorder.h"

namespace {

using report_test::PageRecorder;
using report_test::Text;

const report::Page sheet{11910, 16845, 11910, 16845};
constexpr double c8 = 80.0 * 119 / 11910;  // an 8-pt character in 10-pt columns

struct Expect {
    double x, y;
    std::string text;
    bool heading = false;
};

// The texts of the echo by the line tables, for the fixture's case.
std::vector<Expect> expected_echo(bool sniped, double p1)
{
    const double m = 12, r = 60;  // col_left, col_right
    std::vector<Expect> e;
    auto heading = [&](double x, double y, const char* t) { e.push_back({x, y, t, true}); };
    auto text = [&](double x, double y, const std::string& t) { e.push_back({x, y, t}); };
    // A value ending at the edge, then one blank and the unit.
    auto value = [&](double edge, double y, const std::string& v, const std::string& unit) {
        e.push_back({edge - v.size() * c8, y, unit.empty() ? v : v + " " + unit});
    };
    auto row = [&](double c, double y, const char* label, const char* symbol, const std::string& v,
                   const char* unit) {
        if (*label)
            text(c, y, label);
        text(c + 21, y, symbol);
        text(c + 28, y, "=");
        value(c + 38, y, v, unit);
    };
    auto stress = [&](double y, const char* label, const std::string& v, const char* unit) {
        text(m, y, label);
        text(m + 6, y, "=");
        value(m + 15, y, v, unit);
    };

    heading(m, 8, "Material/Safety Format:");
    text(m, 9, "Plate:");
    value(m + 38, 9, "S355 / EN 10025-2", "");
    text(m, 10, "Girder:");
    value(m + 38, 10, "S420 / EN 10025-3", "");
    row(m, 11, "Yield stress", "fyp/fyg", "355/420", "MPa");
    row(m, 12, "Youngs modulus", "E", "2.10E+5", "MPa");
    row(m, 13, "Material Factor:", "gm", "1.15", "");
    row(m, 14, "Allowable Usage Factor:  ", "UF", "1.00", "");

    heading(r, 8, "General:");
    row(r, 9, "Buckling length", "Lk", "6000", "mm");
    row(r, 10, "Mom fact - Field", "km2", sniped ? "8.0" : "24.0", "");
    if (!sniped) {
        text(r + 8 * c8, 11, " - Support");  // under the part after "Mom fact"
        row(r, 11, "", "km1", "12.0", "");
    }
    text(r, sniped ? 11 : 12, sniped ? "Sniped girder" : "Continuous girder");

    heading(m, 16, "Geometry:");
    row(m, 17, "Girder spacing", "L1", "3000", "mm");
    row(m, 18, "", "L2", "2000", "mm");
    row(m, 19, "Girder span", "Lg", "6000", "mm");
    row(m, 20, "Length of panel", "Lp", "12000", "mm");
    row(m, 21, "Lat tors buckl length", "Lt", "3000", "mm");
    row(m, 22, "Stiffener spacing:", "s", "600", "mm");
    row(m, 23, "Plate thickness", "t", "20.0", "mm");
    text(m, 24, "Stiffener: ");
    text(m + 11 * c8, 24, "  L 200x90x9.0x12.0");
    text(m, 25, "Stiffener not continuos through girder (Eq 8.4)");

    heading(m, 26.5, "Stress/Force:");
    stress(27.5, "Sigx1", "-100.0", "MPa");
    stress(28.5, "Sigx3", "-100.0", "MPa");
    stress(29.5, "Sigy", "-30.0", "MPa");
    stress(30.5, "Tau", "40.0", "MPa");
    if (p1 > 0)
        stress(31.5, "psd", "0.050", "MPa (On plate side)");
    else if (p1 < 0)
        stress(31.5, "psd", "-0.050", "MPa (On girder side)");

    heading(r, 16, "Stiffened plate:");
    text(r, 32.5, "Stiffened plate effective against Sigy-stress (Method 1 ch 8.4.2)");

    heading(m, 34.5, "Girder:");
    text(m + 7 * c8, 34.5, "  Built-up: T 600x200x12.0x20.0");
    return e;
}

class InputEcho : public CaseTest {
protected:
    void SetUp() override { fresh_echo_case(); }
    // A fresh case of the echo's worked example; also for the cases of one test.
    static void fresh_echo_case()
    {
        fresh_case();
        material_table.mat_names_plate[2] = "S355 / EN 10025-2";
        material_table.mat_names_girder[3] = "S420 / EN 10025-3";
        case_input.girder_material = 3;
        case_input.fyp = 355;
        case_input.fys = 420;
        report::header_clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
    }
    void TearDown() override
    {
        report::header_clock = [] { return QDateTime::currentDateTime(); };
    }

    // The texts of the echo: the body up to the profile text after "Girder:".
    static std::vector<Text> echo_of(const PageRecorder& rec)
    {
        std::vector<Text> all = rec.body_texts();
        auto end = std::find_if(all.begin(), all.end(), [](const Text& t) { return t.text == "Girder property:"; });
        return std::vector<Text>(all.begin(), end);
    }
    static std::vector<Text> printed_echo()
    {
        PageRecorder rec;
        report::print_report(rec, sheet);
        return echo_of(rec);
    }
    // The text printed at (x, y), or null.
    static const Text* at(const std::vector<Text>& texts, double x, double y)
    {
        for (const Text& t : texts)
            if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
                return &t;
        return nullptr;
    }
};

bool by_place(const Expect& a, const Expect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

TEST_F(InputEcho, EveryTextAtItsPlaceForEachSupportPressureKindAndFormat)
{
    for (int16_t sniped : {0, 1}) {
        for (double p1 : {0.0, -0.05, 0.05}) {
            std::vector<Expect> want = expected_echo(sniped != 0, p1);
            std::sort(want.begin(), want.end(), by_place);
            // The same echo for the three kinds and both safety formats.
            for (int16_t mode : {0, 1, 2}) {
                for (int16_t wsd : {0, 1}) {
                    case_options.girder_sniped = sniped;
                    case_input.p1 = p1;
                    case_options.print_mode = mode;
                    case_options.wsd = wsd;
                    const std::string name = "sniped " + std::to_string(sniped) + " p1 " + std::to_string(p1) +
                                             " mode " + std::to_string(mode) + " wsd " + std::to_string(wsd);
                    std::vector<Text> got = printed_echo();
                    std::vector<Expect> seen;
                    for (const Text& t : got) {
                        EXPECT_EQ(t.size, 8) << t.text;
                        EXPECT_TRUE(t.bold == t.italic && t.italic == t.underline) << t.text;
                        seen.push_back({t.x, t.y, t.text, t.bold});
                    }
                    std::sort(seen.begin(), seen.end(), by_place);
                    ASSERT_EQ(seen.size(), want.size()) << name;
                    for (size_t i = 0; i < want.size(); ++i) {
                        EXPECT_NEAR(seen[i].x, want[i].x, 1e-6) << want[i].text << " " << name;
                        EXPECT_NEAR(seen[i].y, want[i].y, 1e-6) << want[i].text << " " << name;
                        EXPECT_EQ(seen[i].text, want[i].text) << name;
                        EXPECT_EQ(seen[i].heading, want[i].heading) << want[i].text;
                    }
                }
            }
        }
    }
}

TEST_F(InputEcho, RulesDividerAndTheVariablesHandedOn)
{
    PageRecorder rec;
    report::Body body;
    report::page_body = [&body](surface::Surface& s, report::Body& b) {
        report::print_input_echo(s, b);
        body = b;
    };
    report::print_report(rec, sheet);
    report::page_body = report::print_body;

    // The rules from m to C - m/2 = 113 on 15.5 and 34.0; the divider at
    // m + 46 from the first echo line to half a line above the closing rule.
    std::vector<std::vector<double>> lines;
    for (const report_test::Line& l : rec.lines)
        if (l.on_body_grid)
            lines.push_back({l.x1, l.y1, l.x2, l.y2});
    EXPECT_EQ(lines, (std::vector<std::vector<double>>{{12, 15.5, 113, 15.5}, {12, 34, 113, 34}, {58, 8, 58, 33.5}}));
    EXPECT_EQ(body.line_left, 34.5);
    EXPECT_EQ(body.line_right, 34.5);
    EXPECT_EQ(body.sketch_bottom, 31.5);
    EXPECT_EQ(body.girder_heading_line, 34);  // 34.5 rounded half to even
    EXPECT_EQ(rec.current_x(), 54);  // col_girder + 3
    EXPECT_EQ(rec.current_y(), 34.5);
}

TEST_F(InputEcho, PatternsKeepTheirOwnRules)
{
    struct Case {
        void (*set)();
        double x, y;
        const char* text;
    };
    const Case cases[] = {
        {[] { case_input.gm = 0.9f; }, 50 - 3 * c8, 13, ".90"},                  // "#.00"
        {[] { case_input.fyp = 0; }, 50 - 4 * c8, 11, "/420 MPa"},               // "###" of 0 is empty
        {[] { stiffener_profile.stiff_h = 5; }, 12 + 11 * c8, 24, "  L 05x90x9.0x12.0"},  // "00"
        {[] { case_input.mcf = 12; }, 98 - 4 * c8, 10, "12.0"},                  // "###.0"
        {[] { case_input.e = 210000; }, 50 - 7 * c8, 12, "2.10E+5 MPa"},         // "0.00E+0"
        {[] { case_input.lg = 5999.5; }, 50 - 4 * c8, 19, "6000 mm"},            // "##0", half to even
    };
    for (const Case& c : cases) {
        fresh_echo_case();
        c.set();
        std::vector<Text> echo = printed_echo();
        const Text* t = at(echo, c.x, c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, c.text);
    }
}

// A failed case echoes the buckling length and moment factors as the
// window's boxes show them. Without own values the default girder's are the
// recommended ones, Lk = Lg = 6000 mm with km2 = 24 and km1 = 12 (sniped: Lk =
// Lg, km2 = 8), settled before the sections: a built-up T with H = 5 < tf = 20
// fails there and keeps them. A length that is no number fails earlier, in
// the geometry correction, which empties the boxes but those of own values.
TEST_F(InputEcho, AFailedCaseEchoesTheBucklingLengthAndMomentFactorsAsTheirBoxes)
{
    struct Case {
        const char* name;
        int16_t sniped, own_values;
        bool fails_before_settling;
        std::vector<std::string> values;  // Lk, km2 and for a continuous girder km1
    };
    const Case cases[] = {
        {"continuous, fails in the sections", 0, 0, false, {"6000 mm", "24.0", "12.0"}},
        {"sniped, fails in the sections", 1, 0, false, {"6000 mm", "8.0"}},
        {"continuous, fails before settling", 0, 0, true, {"", "", ""}},
        {"sniped, fails before settling", 1, 0, true, {"", ""}},
        {"continuous own values, fails before settling", 0, 1, true, {"4500 mm", "30.0", "20.0"}},
        {"sniped own values, fails before settling", 1, 1, true, {"4500 mm", "30.0"}},
    };
    for (const Case& c : cases) {
        fresh_echo_case();
        read_delivered_tables();
        controls::ScopedRecorder window;
        // Values a settled case replaces: own values, or an earlier case's.
        case_input.lkc = case_input.lks = int16_t(4500);
        case_input.mcf = case_input.msf = 30;
        case_input.mcs = int16_t(20);
        case_options.girder_sniped = c.sniped;
        (c.sniped != 0 ? case_options.sniped_user_values : case_options.cont_user_values) = c.own_values;
        girder_profile.girder_tb_h = 5.0f;  // the default built-up T
        if (c.fails_before_settling)
            case_input.l1 = "abc";
        EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError) << c.name;
        if (!c.fails_before_settling) {
            EXPECT_EQ(calc_error_message, "Calculation failed: Girder section: web height <= 0") << c.name;
        }

        // The value of each row of "General:": its last text right of the divider.
        const std::vector<Text> echo = printed_echo();
        std::vector<std::string> values;
        for (size_t i = 0; i < c.values.size(); ++i) {
            const Text* last = nullptr;
            for (const Text& t : echo)
                if (t.y == 9 + double(i) && t.x >= 60)
                    last = &t;
            ASSERT_NE(last, nullptr) << c.name;
            values.push_back(last->text);
        }
        EXPECT_EQ(values, c.values) << c.name;

        // The same as the boxes the recalculation wrote (own values it leaves alone).
        const std::vector<const char*> boxes =
            c.sniped != 0 ? std::vector<const char*>{"ilks", "imsf"} : std::vector<const char*>{"ilkc", "imcf", "imcs"};
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto box = window.rec.texts.find(boxes[i]);
            if (c.own_values != 0) {
                EXPECT_EQ(box, window.rec.texts.end()) << boxes[i] << " " << c.name;
            } else {
                ASSERT_NE(box, window.rec.texts.end()) << boxes[i] << " " << c.name;
                EXPECT_EQ(box->second + (i == 0 && !box->second.empty() ? " mm" : ""), c.values[i]) << c.name;
            }
        }
    }
}

using ProfileTexts = CaseTest;

TEST_F(ProfileTexts, EveryKindWithItsDimensions)
{
    const Variant h = int16_t(200), b = int16_t(90), tw = int16_t(9), tf = int16_t(12);
    const std::pair<int, const char*> cases[] = {
        {0, "  L 200x90x9.0x12.0"},  {1, "  Built-up: L 200x90x9.0x12.0"}, {2, "  T 200x90x9.0x12.0"},
        {3, "  Built-up: T 200x90x9.0x12.0"}, {4, "  Fb 200x9.0"}, {5, "  Fb 200x9.0"}, {6, "  BF 200x9.0"},
        {7, "  RHS 200x90x9.0"}, {8, "  Trapez 200x90x9.0"}, {9, "  Built-up: I 200x90x9.0x12.0"},
        {10, ""}, {-1, ""},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(report::profile_text(type, h, b, tw, tf), text) << type;
    // H and B with "00", tw with "0.0", tf with "#0.0".
    EXPECT_EQ(report::profile_text(0, Variant(8.0), Variant(95.4), Variant(6.3), Variant(0.5)), "  L 08x95x6.3x0.5");
}

TEST_F(InputEcho, TheGirderHasNoBuiltUpI)
{
    girder_profile.girder_type = 9;
    std::vector<std::string> on_girder_line;
    for (const Text& t : printed_echo())
        if (t.y == 34.5 && !t.text.empty())
            on_girder_line.push_back(t.text);
    EXPECT_EQ(on_girder_line, std::vector<std::string>{"Girder:"});
}

}  // namespace
