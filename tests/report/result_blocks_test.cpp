// The result blocks on the recording surface, on the 10-pt grid of the page
// tests (119 by 67 columns and lines over 11910 x 16845 twips). A 7-pt
// character of the recorder is 70 twips, 70 x 119 / 11910 = 0.6994 of a
// column; the ratio column is 0.95 x 119 = 113.05 -> 113, less 15: 98.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "display/chart.h"
#include "tests/common/controls_recording.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "report/report_body.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/report/page_recorder.h"

namespace {

using report_test::PageRecorder;
using report_test::Text;

constexpr double c7 = 70.0 * 119 / 11910;
constexpr surface::Colour green = surface::rgb(0, 128, 0);
constexpr surface::Colour dark_red = surface::rgb(128, 0, 0);

void set_row(ResultRow& r, std::string text1, std::string text2, const char* ratio = "0.50", int16_t colour = 2)
{
    r.text1 = std::move(text1);
    r.text2 = std::move(text2);
    r.ratio = ratio;
    r.reference = " < 1.00 (Eq 7.50)";
    r.colour = colour;
}

class ResultBlocks : public CaseTest {
protected:
    void SetUp() override { fresh_blocks(); }
    // A fresh case and an empty recorder; also for the cases of one test.
    void fresh_blocks()
    {
        fresh_case();
        lgt0_line = {"Recommended maximum distance", "2159 mm", "  (Eq 8.31)"};
        rec.texts.clear();
        rec.set_scale(0, 0, 119, 67);
        rec.set_font_size(8);
    }

    // The body of the page tests' grid: the rules end at 119 - 12 / 2 = 113.
    static report::Body body()
    {
        report::Body b;
        b.grid.chars_per_line[10] = 119;
        b.grid.lines_per_page[10] = 67;
        b.report_margin = 12;
        return b;
    }
    double buckling(double line = 47.5, bool dry = false)
    {
        report::Body b = body();
        b.dry = dry;
        report::print_buckling_block(rec, b, line, 12);
        return line;
    }
    double yield(double line = 47.5)
    {
        report::print_yield_block(rec, body(), line, 12);
        return line;
    }
    // The text printed at (x, y), or null.
    const Text* at(double x, double y) const
    {
        for (const Text& t : rec.texts)
            if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6)
                return &t;
        return nullptr;
    }
    const Text* text(const std::string& start) const { return rec.find(start); }

    PageRecorder rec;
};

TEST_F(ResultBlocks, ARowPassingTheRatioColumnWrapsAndLaterRowsMoveDown)
{
    // 12 + 122 x 0.6994 = 97.33 stays on its line; 123 characters reach 98.03.
    set_row(row_uf1g, std::string(61, 'A'), std::string(61, 'B'));
    set_row(row_uf1p, std::string(61, 'C'), std::string(62, 'D'));
    set_row(row_uf2g, "UF2g", "=short");
    const double end = buckling();

    const Text* heading = at(12, 47.7);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, "GIRDER BUCKLING CONTROL:");
    ASSERT_NE(at(12, 49.7), nullptr);
    EXPECT_EQ(at(12, 49.7)->text, std::string(61, 'A') + std::string(61, 'B'));
    ASSERT_NE(at(98, 49.7), nullptr);
    EXPECT_EQ(at(98, 49.7)->text, "0.50");

    ASSERT_NE(at(12, 50.7), nullptr);
    EXPECT_EQ(at(12, 50.7)->text, std::string(61, 'C'));
    ASSERT_NE(at(32, 51.7), nullptr);  // 20 columns in, on the next line
    EXPECT_EQ(at(32, 51.7)->text, std::string(62, 'D'));
    ASSERT_NE(at(98, 51.7), nullptr);  // the ratio on the second line
    EXPECT_NE(at(98, 52.7), nullptr);  // the next row one line further down
    // No shear row: the Lgt0 line one line on, the block two below it.
    ASSERT_NE(at(12, 53.7 + 1), nullptr);
    EXPECT_EQ(at(12, 54.7)->text, "Recommended maximum distance =  2159 mm    (Eq 8.31)");
    EXPECT_NEAR(end, 56.7, 1e-9);
    for (const Text& t : rec.texts)
        EXPECT_EQ(t.size, 7) << t.text;
}

TEST_F(ResultBlocks, ARatioNeverStandsOnItsOwnText)
{
    // A wrapped text2 of 100 characters ends at 32 + 69.94: its ratio goes 2
    // columns after it; the rows after it keep the column.
    set_row(row_uf1g, std::string(80, 'A'), std::string(100, 'B'));
    set_row(row_uf1p, "UF1p", "=short");
    buckling();
    ASSERT_NE(at(32 + 100 * c7 + 2, 49.7 + 1), nullptr);
    EXPECT_EQ(at(32 + 100 * c7 + 2, 50.7)->text, "0.50");
    EXPECT_NE(at(98, 51.7), nullptr);

    // A yield row is never wrapped: 130 characters end at 12 + 90.92.
    rec.texts.clear();
    set_row(row_ufyp, std::string(65, 'P'), std::string(65, 'Q'));
    set_row(row_ufyg, "UFyg", "=short");
    yield();
    EXPECT_NE(at(12 + 130 * c7 + 2, 48.7), nullptr);
    EXPECT_NE(at(98, 49.7), nullptr);
}

TEST_F(ResultBlocks, TheShearNoteMovesTheRatioColumn)
{
    struct Case {
        int16_t web_reduction;
        double ratio_x;
    };
    // 60 characters of the row, 5 blanks and 65 of the note end at
    // 12 + 130 x 0.6994 = 102.92, past 98 + 2: the column goes to 104.92 -> 105.
    const Case cases[] = {{1, 105}, {0, 98}};
    for (const Case& c : cases) {
        fresh_blocks();
        set_row(row_uflv, "Shear control", std::string(47, 'S'), "0.31");
        row_uflv.note = std::string(65, 'N');
        case_options.web_reduction = c.web_reduction;
        buckling();
        const Text* row = at(12, 49.7);  // below the summary line
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text, "Shear control" + std::string(47, 'S'));
        EXPECT_EQ(text("     NNN") != nullptr, c.web_reduction != 0);
        const Text* ratio = at(c.ratio_x, 49.7);
        ASSERT_NE(ratio, nullptr) << c.web_reduction;
        EXPECT_EQ(ratio->text, "0.31");
    }
}

TEST_F(ResultBlocks, SummaryLineByMethodAndWidths)
{
    // Le 2363.78965, the bending width 0.3 Lg = 1800, z* 0.077066 m = 77.1 mm.
    struct Case {
        int16_t method;
        double le_bending;
        const char* widths;
    };
    const Case cases[] = {
        {0, 1800, "Le = 2363.8 / 1800.0 mm (buckling/bending, ref ch 8.4.2)"},
        {1, 1800, "Le = 2363.8 mm"},
        {0, 2363.78965, "Le = 2363.8 mm"},
    };
    for (const Case& c : cases) {
        fresh_blocks();
        case_options.effwidth_method = c.method;
        check_results.le = 2363.78965;
        check_results.le_bending = c.le_bending;
        check_results.sigxs = -100.0;
        check_results.p0 = 0.0222;
        girder_section.zstar = 0.077066;
        buckling();
        const Text* summary = at(12, 48.7);
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->text,
                  std::string(c.widths) + "    Sigxsd = -100.0 MPa    p0 = 0.022 MPa    z* = 77.1 mm");
    }
}

TEST_F(ResultBlocks, HeadingLegendAndTheCalculationMessage)
{
    case_options.girder_sniped = 1;
    calc_error_message = "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ";
    const double end = buckling();
    const Text* heading = text("GIRDER BUCKLING CONTROL:");
    const Text* legend = text(" (2 = field");
    ASSERT_TRUE(heading && legend);
    EXPECT_TRUE(heading->bold && heading->underline);
    EXPECT_FALSE(legend->bold || legend->underline);
    EXPECT_EQ(legend->text, " (2 = field  g = girder, p = plate)");
    // Without rows the Lgt0 line follows the summary line (48.7) on 50.7; the
    // message two lines below it, bold in RGB(255, 0, 0); the block ends on
    // the line after it.
    ASSERT_NE(at(12, 50.7), nullptr);
    EXPECT_EQ(at(12, 50.7)->text.rfind("Recommended", 0), 0u);
    const Text* message = at(12, 52.7);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, calc_error_message);
    EXPECT_TRUE(message->bold);
    EXPECT_EQ(message->fore, surface::rgb(255, 0, 0));
    EXPECT_NEAR(end, 53.7, 1e-9);
    EXPECT_EQ(rec.foreground(), surface::black);
    EXPECT_EQ(app_settings.base_font_size, 10);

    fresh_blocks();
    buckling();
    EXPECT_EQ(text(" (1 = Support")->text, " (1 = Support, 2 = field  g = girder, p = plate)");
}

TEST_F(ResultBlocks, RatiosInTheResultListsColours)
{
    const double inf = std::numeric_limits<double>::infinity();
    set_row(row_uf1g, "UF1g", "=a", "0.50", 2);
    set_row(row_uf1p, "UF1p", "=b", "1.20", 4);
    set_row(row_uf2g, "UF2g", "=c", "0.50", 2);  // a factor without bound
    check_results.uf2g = static_cast<float>(inf);
    set_row(row_uf2p, "UF2p", "=d", "0.10", 2);  // no number
    check_results.uf2p = std::numeric_limits<double>::quiet_NaN();
    buckling();
    struct Want {
        double y;
        const char* ratio;
        surface::Colour colour;
    };
    const Want want[] = {{49.7, "0.50", green}, {50.7, "1.20", dark_red}, {51.7, "\u221e", dark_red},
                         {52.7, "0.10", dark_red}};
    for (const Want& w : want) {
        const Text* ratio = at(98, w.y);
        ASSERT_NE(ratio, nullptr) << w.y;
        EXPECT_EQ(ratio->text, w.ratio);
        EXPECT_EQ(ratio->fore, w.colour) << w.ratio;
        EXPECT_TRUE(ratio->bold);
    }
    // The reference after it, black and regular.
    const Text* reference = at(98 + 4 * c7, 49.7);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->text, " < 1.00 (Eq 7.50)");
    EXPECT_EQ(reference->fore, surface::black);
    EXPECT_FALSE(reference->bold);
}

TEST_F(ResultBlocks, YieldBlockLinesByPressureAndWebArea)
{
    struct Case {
        double p1;
        bool web_area;
        std::vector<std::pair<double, std::string>> starts;  // line, beginning of the text at x
        double end;
    };
    const Case cases[] = {
        {0.05, true,
         {{47.7, "GIRDER YIELD CHECK:"}, {48.7, "UFyp"}, {49.7, "UFyg"},
          {51.0, "GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"},
          {52.0, "Effective width Le = 1269.0 mm calculated according to KOR OS C101, sec 5, G400, Np>5"},
          {53.0, "UFzp"}, {54.0, "UFzg"}, {55.3, "GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"},
          {56.3, "UFaw"}},
         56.3},
        {0, true,
         {{47.7, "GIRDER YIELD CHECK:"}, {48.7, "UFyp"}, {49.7, "UFyg"},
          {51.0, "GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"}, {52.0, "UFaw"}},
         52.0},
        {0.05, false,
         {{47.7, "GIRDER YIELD CHECK:"}, {48.7, "UFyp"}, {49.7, "UFyg"},
          {51.0, "GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"},
          {52.0, "Effective width Le = 1269.0 mm calculated according to KOR OS C101, sec 5, G400, Np>5"},
          {53.0, "UFzp"}, {54.0, "UFzg"}},
         55.3},
    };
    for (const Case& c : cases) {
        fresh_blocks();
        case_input.p1 = c.p1;
        check_results.le_yield = 1269.0;
        set_row(row_ufyp, "UFyp", "=1");
        set_row(row_ufyg, "UFyg", "=2");
        set_row(row_ufzp, "UFzp", "=3");
        set_row(row_ufzg, "UFzg", "=4");
        if (c.web_area)
            set_row(row_ufaw, "UFaw", "=5");
        const double end = yield();
        std::vector<const Text*> got;
        for (const Text& t : rec.texts)
            if (t.x == 12)
                got.push_back(&t);
        ASSERT_EQ(got.size(), c.starts.size()) << c.p1 << " " << c.web_area;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i]->y, c.starts[i].first, 1e-9) << c.starts[i].second;
            EXPECT_EQ(got[i]->text.rfind(c.starts[i].second, 0), 0u) << got[i]->text;
        }
        EXPECT_NEAR(end, c.end, 1e-9);
    }
    // The heading's line by safety format and support.
    fresh_blocks();
    case_options.wsd = 1;
    case_options.girder_sniped = 1;
    check_results.le_yield = 1845.0;
    yield();
    EXPECT_EQ(text(" (check")->text,
              " (check at point 2, plate(p) and girder(g)). Effective width Le = 1845.0 , ref KOR OS C201, sec 6, "
              "C400");
    EXPECT_EQ(text("GIRDER SECTION")->text, "GIRDER SECTION MODULUS CHECK (KORVA-OS-C201,Ch.2, Sec.5, [3.6]:");
    const Text* points = nullptr;
    for (const Text& t : rec.texts)
        if (t.text == " (check at point 2, plate(p) and girder(g))")
            points = &t;
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->y, text("GIRDER SECTION")->y);
    EXPECT_FALSE(points->bold || points->underline);
}

TEST_F(ResultBlocks, AFailedCalculationPrintsHeadingsAndItsMessage)
{
    calc_failed = true;
    calc_error_message = "Calculation failed: Subscript out of range: 99 outside 0 to 17";
    set_row(row_uf1g, "UF1g", "=stale");  // nothing below the headings is of this case
    check_results.le_yield = 1269.0;
    double line = buckling();
    line = yield(line);
    std::vector<std::string> texts;
    for (const Text& t : rec.texts)
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"GIRDER BUCKLING CONTROL:",
                                               " (1 = Support, 2 = field  g = girder, p = plate)",
                                               calc_error_message, "GIRDER YIELD CHECK:",
                                               " (check at points 1-2, plate(p) and girder(g)). ", calc_error_message}));
    EXPECT_TRUE(rec.texts[2].bold);
    EXPECT_EQ(rec.texts[2].fore, surface::rgb(255, 0, 0));
    EXPECT_NEAR(rec.texts[2].y, 48.7, 1e-9);
    EXPECT_NEAR(rec.texts[3].y, 50.9, 1e-9);  // 0.2 below the buckling block's end
}

TEST_F(ResultBlocks, ASnipedGirderTurnsTheZstarControlsOffInARealRunOnly)
{
    struct Case {
        int16_t sniped;
        bool dry, yield_block;
        bool turned_off;
    };
    const Case cases[] = {{1, false, false, true}, {1, true, false, false}, {1, false, true, false},
                          {0, false, false, false}};
    for (const Case& c : cases) {
        controls::ScopedRecorder bridge;
        case_options.girder_sniped = c.sniped;
        if (c.yield_block)
            yield();
        else
            buckling(47.5, c.dry);
        if (c.turned_off)
            EXPECT_EQ(bridge.rec.enabled, (std::map<std::string, bool>{{"chart1", false}, {"z_chbox", false}}));
        else
            EXPECT_TRUE(bridge.rec.calls.empty()) << c.sniped << c.dry << c.yield_block;
    }
}

TEST_F(ResultBlocks, AnOpenChartIsRedrawnNotRefilled)
{
    auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
    };
    usage_chart::show();
    settle();
    ASSERT_TRUE(usage_chart::is_shown());
    const long fills = usage_chart::fill_count();
    buckling();
    settle();
    EXPECT_EQ(usage_chart::fill_count(), fills);
    usage_chart::close();
    QApplication::processEvents();
}

// The calculated default case with every ratio replaced by a long one, on
// the whole page of each report kind: every text of the result blocks ends
// inside the right end of the rules (113 of 119 columns). The usual ratio
// column 98 leaves 15 columns, 15 / 0.6994 = 21.4 characters, and "-0.19"
// with "  < 1.00 (Eq 7.51)" takes 23; "12345.67" with it 26. The ratios of
// both blocks stay in one column.
TEST_F(ResultBlocks, EveryTextEndsInsideTheRulesWhateverTheRatio)
{
    const report::Page sheet{11910, 16845, 11910, 16845};
    struct BodyWithoutFigures {
        BodyWithoutFigures()
        {
            report::page_body = [](surface::Surface& s, report::Body& b) {
                report::print_input_echo(s, b);
                report::print_girder_block(s, b);  // with the result blocks
            };
        }
        ~BodyWithoutFigures() { report::page_body = report::print_body; }
    } body_without_figures;
    for (int16_t wsd : {0, 1}) {
        for (const char* ratio : {"-0.19", "\u221e", "12345.67"}) {
            fresh_case();
            read_delivered_tables();
            case_options.wsd = wsd;
            if (wsd != 0) {
                case_input.gm = 1.0f;
                case_input.ufa = 0.8;
            }
            case_options.web_reduction = 1;
            recalc::recalculate_all();
            ASSERT_FALSE(calc_failed) << calc_error_message;
            for (ResultRow* row : result_rows())
                row->ratio = ratio;
            for (int16_t mode : {0, 1, 2}) {
                case_options.print_mode = mode;
                const std::string name =
                    std::string(ratio) + " mode " + std::to_string(mode) + " wsd " + std::to_string(wsd);
                PageRecorder page;
                report::print_report(page, sheet);

                double rule_end = 0;  // the closing rule of the girder block
                for (const report_test::Line& l : page.lines)
                    if (l.on_body_grid && l.y1 == l.y2)
                        rule_end = l.x2;
                ASSERT_NEAR(rule_end, 113, 1e-9) << name;
                bool in_blocks = false;
                std::vector<double> ratio_x;
                for (const Text& t : page.texts) {
                    in_blocks = in_blocks || t.text == "GIRDER BUCKLING CONTROL:" || t.text == "GIRDER YIELD CHECK:";
                    if (!in_blocks)
                        continue;
                    if (t.text == ratio)
                        ratio_x.push_back(t.x);
                    EXPECT_LE(t.end / t.across, rule_end / 119 + 1e-9) << t.text << " " << name;
                }
                // uf1g, uf1p, uf2g, uf2p, the shear row; ufyp, ufyg, ufzp, ufzg, ufaw.
                ASSERT_EQ(ratio_x.size(), mode == 2 ? 10u : 5u) << name;
                for (double x : ratio_x)
                    EXPECT_EQ(x, ratio_x.front()) << name;
            }
        }
    }
}

}  // namespace
