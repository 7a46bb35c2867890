/*
 * Checks the result list built from the shared case state: the lines each of the three modes
 * (buckling, yield, both) produces, their colours, which row governs, the column widths, and the
 * filling of a Qt tree view. Each list case first calls set_case, which resets the case with
 * fresh_case and writes every factor and row as the checks leave them. The case's prepare function
 * then alters only what it needs, and build picks the mode's builder. lines_of flattens a Display
 * into tagged strings so a whole list compares in one expectation. The view tests build a StandIn
 * window whose widgets carry the object names of the main window's controls, then call the show
 * functions and read the widgets back.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "display/result_list.h"
#include "tests/common/controls_recording.h"
#include "engine/number_format.h"
#include "engine/state.h"
#include "mainwin/korva_windows.h"
#include "tests/common/case_fixture.h"

using result_list::Display;
using result_list::LineKind;

namespace {

// Fills a row as a passing check would. The expected lines read "UF1g=f", so the display joins
// text1 and text2. The view test reads the reference text back from column 2.
void set_row(ResultRow& r, const std::string& name, const std::string& ratio, int16_t colour = colour_green)
{
    r.text1 = name + "=";
    r.text2 = "f";
    r.ratio = ratio;
    r.reference = "  < 1.00 (" + name + ")";
    r.note = "";
    // Green unless a test passes colour_red. The row's colour is what the display shows, whatever
    // the ratio text says.
    r.colour = colour;
}

// A calculated continuous LRFD case with every row written, as the checks
// leave them; each test changes what its case needs.
void set_case()
{
    // Resetting first keeps options set by an earlier case, such as sniped, wsd or only_point2,
    // out of the next one.
    fresh_case();
    CheckResults& c = check_results;
    // le equal to le_bending gives the single-width explanation. The Method 1 case lowers
    // le_bending to get the "500.0 / 450.0" form.
    c.le = 500.0;
    c.le_bending = 500.0;
    // Shown as 612.3 in the yield explanations, which print one decimal.
    c.le_yield = 612.34;
    // -100.04 prints as "-100.0" and 0.0125 as "0.013", which pins the decimals of each
    // explanation field.
    c.sigxs = -100.04;
    c.p0 = 0.0125;
    girder_section.zstar = 0.1234;  // m: shown as 123.4 mm
    c.uf1g = 0.5;
    c.uf1p = 0.6;
    // uf2g is a float. The tie case compares against 0.7f, not 0.7.
    c.uf2g = 0.7f;
    c.uf2p = 0.4;
    c.uflv = 0.3f;
    c.ufyp = 0.8;
    c.ufyg = 0.9;
    c.ufzp = 0.2;
    c.ufzg = 0.1;
    c.ufaw = 0.25f;
    // Each ratio text is the factor rounded to two decimals. The tie case shows the display prints
    // the row's text, not the value.
    set_row(row_uf1g, "UF1g", "0.50");
    set_row(row_uf1p, "UF1p", "0.60");
    set_row(row_uf2g, "UF2g", "0.70");
    set_row(row_uf2p, "UF2p", "0.40");
    set_row(row_uflv, "UFlv", "0.30");
    set_row(row_ufyp, "UFyp", "0.80");
    set_row(row_ufyg, "UFyg", "0.90");
    set_row(row_ufzp, "UFzp", "0.20");
    set_row(row_ufzg, "UFzg", "0.10");
    set_row(row_ufaw, "UFaw", "0.25");
    // The three strings come out as "E:Lgt0 =  1234  (ch 8.5)", the last line of every buckling
    // list.
    lgt0_line = {"Lgt0", "1234", "(ch 8.5)"};
}

// As a failed recalculation leaves the case: every row empty, the values
// of the explanation lines those of an earlier case.
void fail_case()
{
    // Only the error message and the empty rows matter here. le, sigxs and the other explanation
    // values keep set_case's numbers, as an earlier calculation would leave them.
    calc_failed = true;
    calc_error_message = "Calculation failed: Girder check: NRd1 <= 0";
    // With every text1 empty, no result line survives, so a failed case lists only its headings.
    for (ResultRow* r : result_rows())
        *r = ResultRow{};
}

// The lines as "H:" heading, "E:" explanation, "R:" text "|" ratio.
std::vector<std::string> lines_of(const Display& d)
{
    std::vector<std::string> out;
    for (const auto& l : d.lines) {
        switch (l.kind) {
        case LineKind::heading: out.push_back("H:" + l.text); break;
        case LineKind::explanation: out.push_back("E:" + l.text); break;
        // Text and ratio are joined with "|", so one expected string pins both columns of a result
        // line.
        case LineKind::result: out.push_back("R:" + l.text + "|" + l.ratio); break;
        }
    }
    return out;
}

// For a continuous girder the heading names support point 1 and field point 2. The sniped heading
// below drops point 1.
const char* const heading_cont = "H:GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)";
const char* const heading_sniped = "H:GIRDER BUCKLING CONTROL:  (2 = field  g = girder, p = plate)";
// The explanation when le equals le_bending, at the '.' decimal sign.
const char* const expl_default = "E:Le = 500.0 mm    Sigxsd = -100.0 MPa    p0 = 0.013 MPa    z* = 123.4 mm";
const char* const lgt0 = "E:Lgt0 =  1234  (ch 8.5)";

enum class Mode { buckling, yield, both };

struct ListCase {
    const char* name;
    Mode mode;
    // Runs after set_case and changes the shared state for one case only.
    void (*prepare)();
    std::vector<std::string> expected;
};

Display build(Mode m)
{
    switch (m) {
    case Mode::buckling: return result_list::buckling_lines();
    case Mode::yield: return result_list::yield_lines();
    case Mode::both: return result_list::buckling_yield_lines();
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

const std::vector<ListCase>& list_cases()
{
    // Built once on first use and then shared by every call.
    static const std::vector<ListCase> cases = {
        {"buckling continuous",
         Mode::buckling,
         [] {},
         {heading_cont, expl_default, "R:UF1g=f|0.50", "R:UF1p=f|0.60", "R:UF2g=f|0.70", "R:UF2p=f|0.40",
          "R:UFlv=f|0.30", lgt0}},
        {"buckling sniped: no point-1 rows",
         Mode::buckling,
         [] {
             // A sniped girder has no point-1 check. The checks leave those rows empty, so the
             // test clears text1 as they would, and the heading loses point 1.
             case_options.girder_sniped = 1;
             row_uf1g.text1.clear();
             row_uf1p.text1.clear();
         },
         {heading_sniped, expl_default, "R:UF2g=f|0.70", "R:UF2p=f|0.40", "R:UFlv=f|0.30", lgt0}},
        {"buckling Method 1 with a smaller bending width",
         Mode::buckling,
         [] { check_results.le_bending = 450.0; },
         {heading_cont,
          "E:Le = 500.0 / 450.0 mm (buckling/bending, ref ch 8.4.2)    Sigxsd = -100.0 MPa    p0 = 0.013 MPa"
          "    z* = 123.4 mm",
          "R:UF1g=f|0.50", "R:UF1p=f|0.60", "R:UF2g=f|0.70", "R:UF2p=f|0.40", "R:UFlv=f|0.30", lgt0}},
        {"buckling Method 2 whatever the bending width",
         Mode::buckling,
         [] {
             // effwidth_method 1 keeps the one-width explanation even though le_bending is smaller
             // than le.
             case_options.effwidth_method = 1;
             check_results.le_bending = 450.0;
         },
         {heading_cont, expl_default, "R:UF1g=f|0.50", "R:UF1p=f|0.60", "R:UF2g=f|0.70", "R:UF2p=f|0.40",
          "R:UFlv=f|0.30", lgt0}},
        {"buckling only point 2: no point-1 and no shear rows",
         Mode::buckling,
         [] {
             // Only point 2 drops the point-1 rows and the shear row UFlv, leaving the two point-2
             // rows and Lgt0.
             case_options.only_point2 = 1;
             row_uf1g.text1.clear();
             row_uf1p.text1.clear();
             row_uflv.text1.clear();
         },
         {heading_cont, expl_default, "R:UF2g=f|0.70", "R:UF2p=f|0.40", lgt0}},
        {"buckling web reduction with an empty note: five blanks",
         Mode::buckling,
         [] { case_options.web_reduction = 1; },
         {heading_cont, expl_default, "R:UF1g=f|0.50", "R:UF1p=f|0.60", "R:UF2g=f|0.70", "R:UF2p=f|0.40",
          "R:UFlv=f     |0.30", lgt0}},
        {"yield LRFD continuous",
         Mode::yield,
         [] {},
         {"H:GIRDER YIELD CHECK:",
          "E:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref KOR OS C101, sec 5, "
          "G400",
          "R:UFyp=f|0.80", "R:UFyg=f|0.90", "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101,Ch.2, Sec.4, [7.6]:",
          "E: (check at points 1-3, plate(p) and girder(g)) Effective width Le = 612.3 mm calculated according to "
          "KOR OS C101, sec 5, G400, Np>5",
          "R:UFzp=f|0.20", "R:UFzg=f|0.10",
          "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:", "R:UFaw=f|0.25"}},
        {"yield WSD sniped",
         Mode::yield,
         [] {
             // wsd switches every reference from the C101 texts to the C201 texts. Sniped also
             // turns "points 1-2" into "point 2".
             case_options.wsd = 1;
             case_options.girder_sniped = 1;
         },
         {"H:GIRDER YIELD CHECK:",
          "E:(check at point 2, plate(p) and girder(g)). Effective width Le = 612.3 , ref KOR OS C201, sec 6, "
          "C400",
          "R:UFyp=f|0.80", "R:UFyg=f|0.90", "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:",
          "E: (check at point 2, plate(p) and girder(g)) Effective width Le = 612.3 mm calculated according to "
          "KOR OS C201, sec 6, C400, Np>5",
          "R:UFzp=f|0.20", "R:UFzg=f|0.10",
          "H:GIRDER WEB AREA: (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:", "R:UFaw=f|0.25"}},
        {"yield psd = 0: no section-modulus block, web area stays",
         Mode::yield,
         [] { case_input.p1 = 0.0; },
         {"H:GIRDER YIELD CHECK:",
          "E:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref KOR OS C101, sec 5, "
          "G400",
          "R:UFyp=f|0.80", "R:UFyg=f|0.90",
          "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:", "R:UFaw=f|0.25"}},
        {"yield only point 2: no web area",
         Mode::yield,
         [] {
             case_options.only_point2 = 1;
             row_ufaw.text1.clear();
         },
         {"H:GIRDER YIELD CHECK:",
          "E:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref KOR OS C101, sec 5, "
          "G400",
          "R:UFyp=f|0.80", "R:UFyg=f|0.90", "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101,Ch.2, Sec.4, [7.6]:",
          "E: (check at points 1-3, plate(p) and girder(g)) Effective width Le = 612.3 mm calculated according to "
          "KOR OS C101, sec 5, G400, Np>5",
          "R:UFzp=f|0.20", "R:UFzg=f|0.10"}},
        {"both LRFD continuous: governing rows",
         Mode::both,
         [] {},
         {heading_cont, "R:UF2g=f|0.70", "R:UFlv=f|0.30",
          "H:GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref "
          "KOR "
          "OS C101, sec 5, G400",
          "R:UFyg=f|0.90",
          "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]: (check at points 1-3, plate(p) and "
          "girder(g))",
          "R:UFzp=f|0.20", "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]):", "R:UFaw=f|0.25"}},
        {"both WSD sniped",
         Mode::both,
         [] {
             // The point-1 factors are reset to zero as the checks leave them, so they cannot
             // compete for the governing line.
             case_options.wsd = 1;
             case_options.girder_sniped = 1;
             row_uf1g.text1.clear();
             row_uf1p.text1.clear();
             check_results.uf1g = 0;
             check_results.uf1p = 0;
         },
         {heading_sniped, "R:UF2g=f|0.70", "R:UFlv=f|0.30",
          "H:GIRDER YIELD CHECK:(check at point 2, plate(p) and girder(g)). Effective width Le = 612.3 , ref KOR "
          "OS "
          "C201, sec 6, C400",
          "R:UFyg=f|0.90",
          "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C201, Ch.2, Sec.5, [5.6]: (check at point 2, plate(p) and "
          "girder(g))",
          "R:UFzp=f|0.20", "H:GIRDER WEB AREA: (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:", "R:UFaw=f|0.25"}},
        {"both psd = 0 and only point 2: the point-2 pair, no modulus or web area",
         Mode::both,
         [] {
             // With p1 zero the section-modulus block goes. Clearing ufaw's text1 also removes the
             // web-area block, so only the buckling and yield pairs remain.
             case_input.p1 = 0.0;
             case_options.only_point2 = 1;
             row_uf1g.text1.clear();
             row_uf1p.text1.clear();
             row_uflv.text1.clear();
             row_ufaw.text1.clear();
             // 5.0 is the largest buckling factor. UF2g is still shown because row_uf1g's text1 is
             // empty.
             check_results.uf1g = 5.0;  // still computed, never governing here
         },
         {heading_cont, "R:UF2g=f|0.70",
          "H:GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref "
          "KOR "
          "OS C101, sec 5, G400",
          "R:UFyg=f|0.90"}},
        // A failed case: each mode's headings, no line without its value.
        {"buckling failed", Mode::buckling, fail_case, {heading_cont}},
        {"yield failed",
         Mode::yield,
         fail_case,
         {"H:GIRDER YIELD CHECK:", "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101,Ch.2, Sec.4, [7.6]:",
          "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"}},
        {"yield failed, psd = 0",
         Mode::yield,
         [] {
             // A failed case with p1 zero still drops the section-modulus heading, just as a
             // calculated one does.
             fail_case();
             case_input.p1 = 0.0;
         },
         {"H:GIRDER YIELD CHECK:", "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"}},
        {"yield failed, only point 2: no web area",
         Mode::yield,
         [] {
             fail_case();
             case_options.only_point2 = 1;
         },
         {"H:GIRDER YIELD CHECK:", "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101,Ch.2, Sec.4, [7.6]:"}},
        {"both failed",
         Mode::both,
         fail_case,
         {heading_cont, "H:GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). ",
          "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]: (check at points 1-3, plate(p) and "
          "girder(g))",
          "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]):"}},
        {"both failed, WSD sniped",
         Mode::both,
         [] {
             fail_case();
             case_options.wsd = 1;
             case_options.girder_sniped = 1;
         },
         {heading_sniped, "H:GIRDER YIELD CHECK:(check at point 2, plate(p) and girder(g)). ",
          "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C201, Ch.2, Sec.5, [5.6]: (check at point 2, plate(p) and "
          "girder(g))",
          "H:GIRDER WEB AREA: (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:"}},
        {"both: a tie of the largest keeps the first tied row",
         Mode::both,
         [] {
             // uf2g is single: the tie is with its value 0.7f.
             check_results.uf2g = 0.7f;
             // Cast from 0.7f so it equals uf2g exactly. Of the tied uf1p and uf2g, uf1p comes
             // first and is shown, with its row text "0.60".
             check_results.uf1p = static_cast<double>(0.7f);
         },
         {heading_cont, "R:UF1p=f|0.60", "R:UFlv=f|0.30",
          "H:GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref "
          "KOR "
          "OS C101, sec 5, G400",
          "R:UFyg=f|0.90",
          "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]: (check at points 1-3, plate(p) and "
          "girder(g))",
          "R:UFzp=f|0.20", "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]):", "R:UFaw=f|0.25"}},
        {"both: equal yield and modulus factors show the girder side",
         Mode::both,
         [] {
             // With ufyp equal to ufyg at 0.9 and ufzp equal to ufzg at 0.1, the yield and modulus
             // lines show the girder rows. Unlike the buckling rows, the tie goes to g.
             check_results.ufyp = 0.9;
             check_results.ufzp = 0.1;
         },
         {heading_cont, "R:UF2g=f|0.70", "R:UFlv=f|0.30",
          "H:GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 612.3 , ref "
          "KOR "
          "OS C101, sec 5, G400",
          "R:UFyg=f|0.90",
          "H:GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]: (check at points 1-3, plate(p) and "
          "girder(g))",
          "R:UFzg=f|0.10", "H:GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]):", "R:UFaw=f|0.25"}},
    };
    return cases;
}

}  // namespace

using ResultList = CaseTest;
using ResultListView = CaseTest;

// set_case runs inside the loop, so no case's prepare carries over into the next.
TEST_F(ResultList, LinesOfEachCase)
{
    for (const ListCase& c : list_cases()) {
        SCOPED_TRACE(c.name);
        set_case();
        c.prepare();
        EXPECT_EQ(lines_of(build(c.mode)), c.expected);
    }
}

TEST_F(ResultList, CheckBoxAndChartButtonFollowTheOption)
{
    struct Case {
        const char* name;
        Mode mode;
        int16_t sniped, optimize;
        // std::nullopt means the display leaves that control as it was.
        std::optional<bool> enabled, checked, chart;
    };
    const Case cases[] = {
        {"continuous, not optimised", Mode::buckling, 0, 0, true, false, false},
        {"continuous, optimised", Mode::buckling, 0, 1, true, true, true},
        {"sniped: disabled, tick untouched", Mode::buckling, 1, 1, false, std::nullopt, false},
        {"both, continuous optimised", Mode::both, 0, 1, true, true, true},
        {"both, sniped", Mode::both, 1, 0, false, std::nullopt, false},
        {"yield leaves both alone", Mode::yield, 0, 1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_case();
        case_options.girder_sniped = c.sniped;
        case_options.optimize_zstar = c.optimize;
        Display d = build(c.mode);
        // Yield mode sets none of the three, so all compare as nullopt.
        EXPECT_EQ(d.zbox_enabled, c.enabled);
        EXPECT_EQ(d.zbox_checked, c.checked);
        EXPECT_EQ(d.chart_enabled, c.chart);
    }
}

TEST_F(ResultList, ErrorFrameOnlyInTheBucklingModes)
{
    set_case();
    calc_error_message = "Sigy-stress too high";
    // The error frame's text is the calculation's message in both modes that include buckling.
    EXPECT_EQ(result_list::buckling_lines().error_message, std::optional<std::string>("Sigy-stress too high"));
    EXPECT_EQ(result_list::buckling_yield_lines().error_message,
              std::optional<std::string>("Sigy-stress too high"));
    EXPECT_FALSE(result_list::yield_lines().error_message);
    // An empty message gives no frame.
    calc_error_message.clear();
    EXPECT_FALSE(result_list::buckling_lines().error_message);
}

TEST_F(ResultList, ColumnWidthsByMode)
{
    set_case();
    // Buckling alone gives the ratio column 0.10 of the width. The two modes with yield lines give
    // it 0.08.
    EXPECT_EQ(result_list::buckling_lines().column_fractions, (std::array<double, 3>{0.79, 0.10, 0.12}));
    EXPECT_EQ(result_list::yield_lines().column_fractions, (std::array<double, 3>{0.79, 0.08, 0.12}));
    EXPECT_EQ(result_list::buckling_yield_lines().column_fractions, (std::array<double, 3>{0.79, 0.08, 0.12}));
}

TEST_F(ResultList, DecimalSignOfTheExplanations)
{
    set_case();
    // The decimal sign is global. It is restored below so later tests see '.'; EXPECT_EQ does not
    // stop the test, so the restore runs even on failure.
    num::set_decimal_sign(',');
    EXPECT_EQ(lines_of(result_list::buckling_lines())[1],
              "E:Le = 500,0 mm    Sigxsd = -100,0 MPa    p0 = 0,013 MPa    z* = 123,4 mm");
    num::set_decimal_sign('.');
}

TEST_F(ResultList, GoverningLineOnUnroundedValues)
{
    // Both yield factors read "0.85" rounded; the larger unrounded one governs.
    set_case();
    // Index 4 is the governing yield row: buckling heading, UF2g, UFlv, yield heading, then the
    // yield row. 0.8504 beats 0.8496 although both round to 0.85, and the line shows UFyp's text
    // "0.80".
    check_results.ufyp = 0.8504;
    check_results.ufyg = 0.8496;
    EXPECT_EQ(lines_of(result_list::buckling_yield_lines())[4], "R:UFyp=f|0.80");
    // Now equal, so the girder side governs and the line shows UFyg's "0.90".
    check_results.ufyg = 0.8504;
    EXPECT_EQ(lines_of(result_list::buckling_yield_lines())[4], "R:UFyg=f|0.90");

    // Four-way: the strictly largest; ties keep the first in the order
    // uf1g, uf1p, uf2g, uf2p.
    struct Case {
        double uf1g, uf1p, uf2p;
        // float, as check_results.uf2g is. 1.0f and 0.9f stay comparable with the double factors.
        float uf2g;
        const ResultRow* expected;
    };
    // Traced: {0.5, 0.6, 1.0, 0.9f} has uf2p 1.0 as the strict largest, giving row_uf2p. In the
    // last case 1.0000001 beats 1.0f, so uf2p wins over uf2g.
    const Case cases[] = {
        {1.0, 1.0, 1.0, 1.0f, &row_uf1g},
        {0.5, 1.0, 1.0, 1.0f, &row_uf1p},
        {0.5, 0.6, 1.0, 1.0f, &row_uf2g},
        {0.5, 0.6, 1.0, 0.9f, &row_uf2p},
        {1.0000001, 1.0, 1.0, 1.0f, &row_uf1g},
        {0.5, 0.6, 1.0000001, 1.0f, &row_uf2p},
    };
    for (const Case& c : cases) {
        set_case();
        check_results.uf1g = c.uf1g;
        check_results.uf1p = c.uf1p;
        check_results.uf2g = c.uf2g;
        check_results.uf2p = c.uf2p;
        EXPECT_EQ(result_list::governing_buckling_row(), c.expected) << c.uf1g << " " << c.uf1p << " " << c.uf2g
                                                                     << " " << c.uf2p;
    }

    // A sniped girder pulled into tension: its point-1 rows do not apply, so
    // their reset zeros never hide the field's line.
    set_case();
    // Tracing the values: uf2p -0.2 is larger than uf2g -0.3, so row_uf2p governs. Point 1's zeros
    // would be larger but do not count, because their text1 is empty.
    case_options.girder_sniped = 1;
    row_uf1g.text1.clear();
    row_uf1p.text1.clear();
    check_results.uf1g = 0;
    check_results.uf1p = 0;
    check_results.uf2g = -0.3f;
    check_results.uf2p = -0.2;
    EXPECT_EQ(result_list::governing_buckling_row(), &row_uf2p);

    // Only point 2: the plate side on a tie.
    set_case();
    case_options.only_point2 = 1;
    check_results.uf2g = 0.4f;
    // Cast from 0.4f for an exact tie, which goes to the plate row. After uf2p drops to 0.3 the
    // girder row governs.
    check_results.uf2p = static_cast<double>(0.4f);
    EXPECT_EQ(result_list::governing_buckling_row(), &row_uf2p);
    check_results.uf2p = 0.3;
    EXPECT_EQ(result_list::governing_buckling_row(), &row_uf2g);
}

TEST_F(ResultList, InfiniteFactorIsRedAndGoverns)
{
    const double inf = std::numeric_limits<double>::infinity();
    set_case();
    check_results.uf1p = inf;
    // The infinity sign is the ratio text the display uses for an unbounded factor.
    row_uf1p.ratio = "\u221e";
    row_uf1p.colour = colour_red;
    // A row that claims a finite green value is still shown as unbounded.
    check_results.uf2p = inf;
    // A green "0.00" row with an infinite value. The display overrides both the text and the
    // colour.
    row_uf2p.ratio = "0.00";
    row_uf2p.colour = colour_green;

    Display d = result_list::buckling_lines();
    ASSERT_EQ(d.lines[3].text, "UF1p=f");
    EXPECT_EQ(d.lines[3].ratio, "\u221e");
    EXPECT_EQ(d.lines[3].colour, colour_red);
    ASSERT_EQ(d.lines[5].text, "UF2p=f");
    EXPECT_EQ(d.lines[5].ratio, "\u221e");
    EXPECT_EQ(d.lines[5].colour, colour_red);

    // Two unbounded factors: the first of them governs.
    EXPECT_EQ(result_list::governing_buckling_row(), &row_uf1p);

    // A factor that is no number is never shown green.
    set_case();
    // The row stays green from set_case, yet the NaN value makes the line red. UFaw is the last
    // yield line.
    check_results.ufaw = std::numeric_limits<float>::quiet_NaN();
    Display y = result_list::yield_lines();
    EXPECT_EQ(y.lines.back().text, "UFaw=f");
    EXPECT_EQ(y.lines.back().colour, colour_red);
}

TEST_F(ResultList, ColoursAreThoseOfTheRow)
{
    // The checks decide red on the unrounded value: "1.00" may be either.
    set_case();
    // Both read "1.00". Each line keeps the colour its row was given.
    set_row(row_uf1g, "UF1g", "1.00", colour_red);
    set_row(row_uf1p, "UF1p", "1.00", colour_green);
    Display d = result_list::buckling_lines();
    EXPECT_EQ(d.lines[2].colour, colour_red);
    EXPECT_EQ(d.lines[3].colour, colour_green);
    // The row colours map to RGB through palette_colour. The view test expects the same 128,0,0
    // red on its items.
    EXPECT_EQ(result_list::palette_colour(4), (result_list::Rgb{128, 0, 0}));
    EXPECT_EQ(result_list::palette_colour(2), (result_list::Rgb{0, 128, 0}));
}

// ---- the view on a stand-in main window ----

namespace {

struct StandIn {
    // The window owns every widget below through Qt's parent links, so the unique_ptr deletes them
    // all when the StandIn goes.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTreeWidget* list = new QTreeWidget(window.get());
    QGroupBox* fr_err = new QGroupBox("Error", window.get());
    QLabel* lab_err = new QLabel(fr_err);
    QCheckBox* z_chbox = new QCheckBox("Optimize z*:", window.get());
    QPushButton* chart1 = new QPushButton("Diagram of Usage Factors", window.get());
    // Counts toggled signals, so a test can tell a programmatic refill from the box's handler
    // running.
    int z_clicks = 0;

    StandIn()
    {
        window->setObjectName("korva_g");
        window->setFont(QFont("Arial", 9));  // the main window's
        list->setObjectName("ListView1");
        fr_err->setObjectName("fr_err");
        lab_err->setObjectName("lab_err");
        z_chbox->setObjectName("z_chbox");
        chart1->setObjectName("chart1");
        // A width of 1000 makes the fractions 790, 100 and 120 pixels.
        list->resize(1000, 300);
        // Hidden at the start, so a visible frame afterwards shows the refill opened it.
        fr_err->hide();
        // As the main window's handler would: a change of the box recalculates.
        QObject::connect(z_chbox, &QCheckBox::toggled, [this] { ++z_clicks; });
    }
};

}  // namespace

TEST_F(ResultListView, FillsTheListAndTheControls)
{
    StandIn w;
    set_case();
    case_options.optimize_zstar = 1;
    set_row(row_uf2g, "UF2g", "1.00", colour_red);
    calc_error_message = "Sigy-stress too high";
    result_list::show_buckling_results();

    QTreeWidget* list = w.list;
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), "Control");
    EXPECT_EQ(list->headerItem()->text(1), "Interaction Ratio");
    EXPECT_EQ(list->headerItem()->text(2), "Reference ");
    EXPECT_EQ(list->header()->sectionSize(0), 790);
    EXPECT_EQ(list->header()->sectionSize(1), 100);
    EXPECT_EQ(list->header()->sectionSize(2), 120);

    // Eight items: heading, explanation, five buckling rows and the Lgt0 line.
    ASSERT_EQ(list->topLevelItemCount(), 8);
    QTreeWidgetItem* heading = list->topLevelItem(0);
    EXPECT_EQ(heading->text(0).toStdString(), std::string(heading_cont).substr(2));
    EXPECT_TRUE(heading->font(0).bold());
    EXPECT_FALSE(list->topLevelItem(1)->font(0).bold());
    // Index 4 is UF2g, given a red "1.00" above.
    QTreeWidgetItem* uf2g = list->topLevelItem(4);
    EXPECT_EQ(uf2g->text(0), "UF2g=f");
    EXPECT_EQ(uf2g->text(1), "1.00");
    EXPECT_EQ(uf2g->text(2), "  < 1.00 (UF2g)");
    EXPECT_TRUE(uf2g->font(1).bold());
    EXPECT_FALSE(uf2g->font(0).bold());
    EXPECT_EQ(uf2g->foreground(1).color(), QColor(128, 0, 0));
    EXPECT_EQ(list->topLevelItem(5)->foreground(1).color(), QColor(0, 128, 0));
    EXPECT_EQ(uf2g->textAlignment(1), int(Qt::AlignCenter));

    EXPECT_TRUE(w.z_chbox->isEnabled());
    EXPECT_TRUE(w.z_chbox->isChecked());
    EXPECT_EQ(w.z_clicks, 0) << "the refill must not run the box's handler";
    EXPECT_TRUE(w.chart1->isEnabled());
    EXPECT_TRUE(w.fr_err->isVisibleTo(w.window.get()));
    EXPECT_EQ(w.lab_err->text(), "Sigy-stress too high");

    // A second refill starts from an empty list.
    result_list::show_buckling_results();
    // Still 8, not 16: the earlier items were removed before the refill.
    EXPECT_EQ(list->topLevelItemCount(), 8);
}

TEST_F(ResultListView, InfinityShowsAsTheSign)
{
    StandIn w;
    set_case();
    // The row keeps its text "0.70", yet the infinite value is shown as the sign, in red.
    check_results.uf2g = std::numeric_limits<float>::infinity();
    result_list::show_buckling_results();
    ASSERT_GT(w.list->topLevelItemCount(), 4);
    QTreeWidgetItem* uf2g = w.list->topLevelItem(4);
    EXPECT_EQ(uf2g->text(1), QString::fromUtf8("\u221e"));
    EXPECT_EQ(uf2g->foreground(1).color(), QColor(128, 0, 0));
}

TEST_F(ResultListView, YieldModeLeavesFrameAndButtonsAlone)
{
    StandIn w;
    set_case();
    calc_error_message = "Sigy-stress too high";
    // Disabled beforehand, so staying disabled shows yield mode does not touch them even with
    // optimize_zstar set.
    w.z_chbox->setEnabled(false);
    w.chart1->setEnabled(false);
    case_options.optimize_zstar = 1;
    // Halves the list. The widths are computed from the width at refill time.
    w.list->resize(500, 300);
    result_list::show_yield_results();
    EXPECT_FALSE(w.fr_err->isVisibleTo(w.window.get()));
    EXPECT_FALSE(w.z_chbox->isEnabled());
    EXPECT_FALSE(w.chart1->isEnabled());
    EXPECT_EQ(w.list->topLevelItemCount(), 10);
    // The widths follow the list's width at this refill: 0.79, 0.08, 0.12 of
    // 500, but 40 pixels would cut "Interaction Ratio": the first column
    // gives the ratio column what its caption needs.
    QFontMetrics fm(w.list->header()->font());
    EXPECT_GT(w.list->header()->sectionSize(1), fm.horizontalAdvance("Interaction Ratio"));
    // 0.79 of 500 is 395 and 0.08 is 40. The extra width of the ratio column comes out of the
    // first column, so their sum stays 435.
    EXPECT_EQ(w.list->header()->sectionSize(0) + w.list->header()->sectionSize(1), 395 + 40);
    // 0.12 of 500, left unchanged.
    EXPECT_EQ(w.list->header()->sectionSize(2), 60);
}

TEST_F(ResultList, RatioColumnIsNeverNarrowerThanItsCaption)
{
    struct Case {
        std::array<double, 3> fractions;
        int width, caption;
        std::array<int, 3> expected;
    };
    // Traced for 976 pixels: 771.04, 78.08 and 117.12 round to 771, 78 and 117. The ratio column
    // needs 97 - 78 = 19 more, taken from 771 to give 752. At 100 pixels the first column has only
    // 79 to give, so the ratio column gets 8 + 79 = 87.
    const Case cases[] = {
        {{0.79, 0.10, 0.12}, 1000, 97, {790, 100, 120}},  // wide enough: the fractions
        {{0.79, 0.08, 0.12}, 1000, 97, {773, 97, 120}},   // 80 < 97: 17 from the first column
        {{0.79, 0.08, 0.12}, 976, 97, {752, 97, 117}},    // 771.04, 78.08, 117.12 rounded, then 19 moved
        {{0.79, 0.08, 0.12}, 100, 97, {0, 87, 12}},       // never more than the first column has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(result_list::column_widths(c.fractions, c.width, c.caption), c.expected);
    }
}

TEST_F(ResultListView, SnipedKeepsTheTickAndUntickedBoxIsCleared)
{
    StandIn w;
    set_case();
    // Ticked and with the counter reset, so any toggle during the refills below would show up.
    w.z_chbox->setChecked(true);
    w.z_clicks = 0;
    case_options.girder_sniped = 1;
    case_options.optimize_zstar = 0;
    // A sniped girder disables the box but keeps the user's tick.
    result_list::show_buckling_yield_results();
    EXPECT_FALSE(w.z_chbox->isEnabled());
    EXPECT_TRUE(w.z_chbox->isChecked());
    EXPECT_FALSE(w.chart1->isEnabled());

    case_options.girder_sniped = 0;
    // Back to continuous with optimize_zstar 0, the box is enabled and unticked. z_clicks stays 0,
    // so the untick does not fire the handler.
    result_list::show_buckling_yield_results();
    EXPECT_TRUE(w.z_chbox->isEnabled());
    EXPECT_FALSE(w.z_chbox->isChecked());
    EXPECT_EQ(w.z_clicks, 0);
}

TEST_F(ResultListView, TheProgramsWindowsFillTheList)
{
    StandIn w;
    set_case();
    KorvaWindows windows;
    // Routes controls::windows() to the program's KorvaWindows for this test only, so the calls
    // below go through the real window bridge.
    controls::ScopedWindows scope(&windows);
    controls::windows().show_yield_results();
    EXPECT_EQ(w.list->topLevelItemCount(), 10);
    controls::windows().show_buckling_results();
    EXPECT_EQ(w.list->topLevelItemCount(), 8);
    controls::windows().refill_chart();  // no chart window: nothing happens
}

TEST_F(ResultListView, NoMainWindowIsNoFault)
{
    // No StandIn exists. The test passes if both show calls return without a crash.
    set_case();
    result_list::show_buckling_results();
    result_list::show_yield_results();
}
