// The report page on the recording surface: the grid measured from the sheet
// and the font, the header box and the switch to the body.
//
// The recorder's model: a character is half a font height wide and a line
// 1.25 font heights high, at 96 dpi. On 794 x 1123 pixels for a sheet of
// 11910 x 16845 twips a pixel is 15 twips both ways, so at s points the
// 20-character sample is 20 x 0.5 x s x 96/72 x 15 = 200 s twips wide and a
// line 1.25 x s x 96/72 x 15 = 25 s twips high:
//   C(s) = 11910 x 20 / (200 s) = 1191 / s: 108.27, 119.1, 132.33, 148.88 for 11, 10, 9, 8
//   L(s) = 16845 / (25 s) = 673.8 / s:       61.25, 67.38, 74.87, 84.23
// and the margins 0.1 x 108 = 10.8 -> 11, 0.1 x 119 = 11.9 -> 12.
// On the 11-pt grid a column is 11910 / 108 = 110.278 twips and a line
// 16845 / 61 = 276.148 twips; a character at s points is 10 s twips wide.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/numeric.h"
#include "engine/state.h"
#include "platform/drawing/painter_surface.h"
#include "tests/common/recording_surface.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"

namespace {

using surface::RecordingSurface;

const report::Page sheet{11910, 16845, 11910, 16845};
constexpr double col_twips = 11910.0 / 108;  // 11-pt grid
constexpr double line_twips = 16845.0 / 61;

// One printed text with the position and font it was printed in.
struct Printed {
    double x = 0, y = 0;
    std::string text;
    double size = 0;
    bool bold = false;
    std::string fore;
};

std::vector<Printed> printed(const RecordingSurface& s)
{
    std::vector<Printed> out;
    Printed now;
    for (const std::string& e : s.entries) {
        if (e.rfind("pos ", 0) == 0)
            std::sscanf(e.c_str(), "pos %lf %lf", &now.x, &now.y);
        else if (e.rfind("fontsize ", 0) == 0)
            now.size = std::stod(e.substr(9));
        else if (e.rfind("bold ", 0) == 0)
            now.bold = e == "bold 1";
        else if (e.rfind("fore ", 0) == 0)
            now.fore = e.substr(5);
        else if (e.rfind("print ", 0) == 0) {
            Printed p = now;
            p.text = e.substr(6);
            out.push_back(p);
        }
    }
    return out;
}

// The numbers of a recorded "line" or "box".
std::vector<double> numbers(const std::string& entry)
{
    double a, b, c, d;
    char word[8];
    std::sscanf(entry.c_str(), "%7s %lf %lf %lf %lf", word, &a, &b, &c, &d);
    return {a, b, c, d};
}

class ReportPage : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        case_input.proj = "Test";
        case_input.ident = "Frame 12";
        report::header_clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
        report::page_body = [this](surface::Surface&, report::Body& b) { body = b; };
    }
    void TearDown() override
    {
        report::page_body = report::print_body;
        report::header_clock = [] { return QDateTime::currentDateTime(); };
    }

    // The header's texts of a page printed with the state as set.
    std::vector<Printed> header_texts()
    {
        RecordingSurface rec(794, 1123);
        report::print_report(rec, sheet);
        return printed(rec);
    }
    // The text printed at that place.
    static const Printed* at(const std::vector<Printed>& texts, double x, double y)
    {
        for (const Printed& p : texts)
            if (std::abs(p.x - x) < 1e-3 && std::abs(p.y - y) < 1e-3)
                return &p;
        return nullptr;
    }

    report::Body body;
};

TEST_F(ReportPage, GridIsMeasuredFromTheSheetAndTheFont)
{
    RecordingSurface rec(794, 1123);
    report::Grid g = report::measure_grid(rec, sheet);
    const float c[] = {149, 132, 119, 108};  // 8, 9, 10, 11 pt, by hand above
    const float l[] = {84, 75, 67, 61};
    for (int s = 8; s <= 11; ++s) {
        EXPECT_EQ(g.columns(s), c[s - 8]) << s;
        EXPECT_EQ(g.lines(s), l[s - 8]) << s;
    }
    EXPECT_EQ(report::grid_margin(g, 11), 11);
    EXPECT_EQ(report::grid_margin(g, 10), 12);
    EXPECT_EQ(g.columns(12), 0);  // only 8 to 11 are measured
    for (double outside : {16.0, -1.0}) {
        try {
            g.columns(outside);
            ADD_FAILURE() << outside;
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), num::err_subscript);
        }
    }
    // Measured in "arial", in twips over the printable area.
    EXPECT_EQ(rec.only({"font", "scale"}).front(), "scale 0 0 11910 16845");
    EXPECT_EQ(rec.only({"font"}), std::vector<std::string>{"font arial"});
}

TEST_F(ReportPage, HeaderFrameOnTheElevenPointGrid)
{
    RecordingSurface rec(794, 1123);
    report::print_report(rec, sheet);
    // m = 11, C = 108: right edge 11 + 0.85 x 108 = 102.8, the rules to 0.95 x 108 = 102.6.
    const std::vector<std::vector<double>> expected = {
        {11, 2, 102.8, 6.8}, {11, 3.4, 48, 3.4},  {48, 4, 102.6, 4}, {91, 4.9, 102.6, 4.9},
        {11, 5.8, 102.6, 5.8}, {48, 2, 48, 5.8}, {91, 4, 91, 5.8},  {99, 2, 99, 4},
    };
    std::vector<std::string> frame = rec.only({"box", "line"});
    ASSERT_EQ(frame.size(), expected.size());
    EXPECT_EQ(frame[0].substr(0, 3), "box");
    for (size_t i = 0; i < frame.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(numbers(frame[i])[k], expected[i][k], 1e-4) << frame[i];

    // The grid set before the frame, in black, one pixel wide; boxes unfilled.
    std::vector<std::string> before;
    for (const std::string& e : rec.entries) {
        if (e.rfind("box", 0) == 0)
            break;
        before.push_back(e);
    }
    auto has = [&](const std::string& e) { return std::find(before.begin(), before.end(), e) != before.end(); };
    EXPECT_TRUE(has("scale 0 0 108 61"));
    EXPECT_TRUE(has("fillstyle transparent"));
    EXPECT_TRUE(has("fore 0"));
    EXPECT_TRUE(has("drawwidth 1"));
}

TEST_F(ReportPage, HeaderTextsAtTheirPlacesAndSizes)
{
    case_options.print_mode = 0;
    app_settings.current_file = "New File";
    std::vector<Printed> texts = header_texts();
    // 8 pt down the 11-pt grid: 25 x 8 twips / 276.148 = 0.72425 of a line.
    const double version_y = 3.5 + 200 / line_twips;
    struct Row {
        double x, y;
        std::string text;
        double size;
    };
    const Row rows[] = {
        {11.5, 2, "KORVA-G", 15},
        {11.5, 3.5, "Girder check based on KOR-RP-C201", 8},
        {11.5, version_y, "Version 2.3.0", 8},
        {48.5, 2.1, "Project: ", 8},
        {54, 2.1, "Test", 8},
        {54, 3, "", 8},
        {48.5, 4.1, "Identification: ", 8},
        {58, 4.1, "Frame 12", 8},
        {58, 5, "", 8},
        // The page cell is narrow on this grid: 102.3 - 99.5 = 2.8 columns
        // hold 5 characters of 60 twips (2.72) but not of 65 (2.95): 6 pt.
        {99.5, 2.1, "Page:", 6},
        {99.5, 2.9, "1/1", 9},
        // Its size by its length in the system's format (checked below).
        {91.5, 4.1, "Date: " + QLocale::system().toString(QDate(2024, 3, 7), QLocale::ShortFormat).toStdString(), 0},
        {91.5, 5, "Time: 9:05", 8},
        {11.5, 5.9, "File: New File", 8},
    };
    ASSERT_EQ(texts.size(), std::size(rows));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_NEAR(texts[i].x, rows[i].x, 1e-4) << rows[i].text;
        EXPECT_NEAR(texts[i].y, rows[i].y, 1e-4) << rows[i].text;
        EXPECT_EQ(texts[i].text, rows[i].text);
        if (rows[i].size != 0)
            EXPECT_EQ(texts[i].size, rows[i].size) << rows[i].text;
        else  // inside the frame less half a column
            EXPECT_LE(texts[i].x + texts[i].text.size() * 10 * texts[i].size / col_twips, 102.3 + 1e-9);
        // Only the program name is bold and coloured: RGB(0, 85, 152) is 152 x 65536 + 85 x 256.
        EXPECT_EQ(texts[i].bold, i == 0) << rows[i].text;
        EXPECT_EQ(texts[i].fore, i == 0 ? "9983232" : "0") << rows[i].text;
    }
}

// The date follows the locale the boxes and results follow: one given to Qt
// writes 7 March 2024 in its own short form (German: day.month.year).
TEST_F(ReportPage, DateInTheProgramsLocale)
{
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<Printed> texts = header_texts();
    QLocale::setDefault(system);
    const Printed* date = at(texts, 91.5, 4.1);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text, "Date: 07.03.24");
}

TEST_F(ReportPage, BodySwitchHandsTheBodyVariablesOn)
{
    RecordingSurface rec(794, 1123);
    report::print_report(rec, sheet, true);
    EXPECT_TRUE(body.dry);
    EXPECT_EQ(body.report_margin, 12);
    EXPECT_EQ(body.grid.columns(10), 119);
    EXPECT_EQ(body.grid.lines(10), 67);
    EXPECT_EQ(body.grid.columns(9), 132);  // the tables go along for the 9-pt grid
    const double vars[] = {body.line_left, body.line_right, body.body_top, body.col_left, body.col_right,
                           body.col_girder, body.col_section, body.tab_symbol, body.tab_equals, body.tab_value_end,
                           body.tab_prop_equals, body.tab_prop_value_end};
    const double want[] = {8, 8, 8, 12, 60, 51, 79, 21, 28, 38, 8, 20};
    for (size_t i = 0; i < std::size(want); ++i)
        EXPECT_EQ(vars[i], want[i]) << i;
    EXPECT_EQ(body.page.paper_width, 11910);

    // After the file line: the 10-pt grid, the body's line width, the first
    // heading's place and style; the size stays at the header's 8 points.
    auto last_print = std::find_if(rec.entries.rbegin(), rec.entries.rend(),
                                   [](const std::string& e) { return e.rfind("print ", 0) == 0; });
    std::vector<std::string> tail(last_print.base(), rec.entries.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"scale 0 0 119 67", "drawwidth 4", "pos 12 8", "italic 1", "bold 1",
                                              "underline 1"}));
    EXPECT_EQ(rec.font_size(), 8);
    EXPECT_EQ(app_settings.base_font_size, 10);
    EXPECT_EQ(app_settings.print_draw_width, 4);
}

TEST_F(ReportPage, RuleSetLineByKindAndSafetyFormat)
{
    struct Case {
        int16_t mode, wsd;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "Girder check based on KOR-RP-C201"},         {0, 1, "Girder check based on KOR-RP-C201"},
        {1, 0, "Girder check based on KORVA-OS-C101"},       {1, 1, "Girder check based on KORVA-OS-C201"},
        {2, 0, "Girder check based on KOR-RP-C201/OS-C101"}, {2, 1, "Girder Check based on KOR-RP-C201/OS-C201"},
    };
    for (const Case& c : cases) {
        case_options.print_mode = c.mode;
        case_options.wsd = c.wsd;
        std::vector<Printed> texts = header_texts();
        const Printed* p = at(texts, 11.5, 3.5);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text, c.line) << c.mode << " " << c.wsd;
    }
}

TEST_F(ReportPage, TimeWithTwoDigitMinutes)
{
    const std::pair<QTime, const char*> cases[] = {
        {QTime(9, 5), "Time: 9:05"}, {QTime(23, 59), "Time: 23:59"}, {QTime(0, 0), "Time: 0:00"}};
    for (const auto& [t, text] : cases) {
        QTime time = t;
        report::header_clock = [time] { return QDateTime(QDate(2024, 12, 31), time); };
        std::vector<Printed> texts = header_texts();
        const Printed* p = at(texts, 91.5, 5);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text, text);
    }
}

// A text of n characters that shows where each piece was cut.
std::string counted(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('A' + i % 26);
    return s;
}

TEST_F(ReportPage, ProjectAndIdentificationAreSplitByCharacters)
{
    // Rooms to half a column before the dividers: the project from m + 43 = 54
    // to 98.5 (44.5 columns, 61 characters at 8 pt of 80 twips), the
    // identification from m + 47 = 58 to 90.5 (32.5 columns = 3584 twips).
    struct Case {
        int proj_length, ident_length;
        std::string proj1, proj2, ident1, ident2;
        double ident2_size;
    };
    const std::string p120 = counted(120), i98 = counted(98), i88 = counted(88), i40 = counted(40);
    const Case cases[] = {
        {50, 40, counted(50).substr(0, 45), counted(50).substr(45), i40.substr(0, 38), i40.substr(38), 8},
        {105, 40, counted(105).substr(0, 45), counted(105).substr(45, 60), i40.substr(0, 38), i40.substr(38), 8},
        // Beyond 105 characters the rest is dropped. 50 characters of the
        // identification are 4000 twips at 8 pt, 3750 at 7.5, 3500 at 7: 7 pt.
        {120, 88, p120.substr(0, 45), p120.substr(45, 60), i88.substr(0, 38), i88.substr(38), 7},
        // 60 characters are 3600 twips even at 6 pt: cut to n + 3 <= 3584 / 60,
        // 56 characters and "...".
        {120, 98, p120.substr(0, 45), p120.substr(45, 60), i98.substr(0, 38), i98.substr(38, 56) + "...", 6},
    };
    for (const Case& c : cases) {
        case_input.proj = counted(c.proj_length);
        case_input.ident = counted(c.ident_length);
        std::vector<Printed> texts = header_texts();
        const Printed* p1 = at(texts, 54, 2.1);
        const Printed* p2 = at(texts, 54, 3);
        const Printed* i1 = at(texts, 58, 4.1);
        const Printed* i2 = at(texts, 58, 5);
        ASSERT_TRUE(p1 && p2 && i1 && i2);
        EXPECT_EQ(p1->text, c.proj1);
        EXPECT_EQ(p2->text, c.proj2);
        EXPECT_EQ(p2->size, 8);
        EXPECT_EQ(i1->text, c.ident1);
        EXPECT_EQ(i2->text, c.ident2);
        EXPECT_EQ(i2->size, c.ident2_size) << c.ident_length;
        // Every piece ends before its divider (m + 88 = 99, m + 80 = 91).
        EXPECT_LT(p2->x + p2->text.size() * 10 * p2->size / col_twips, 98.5 + 1e-9);
        EXPECT_LT(i2->x + i2->text.size() * 10 * i2->size / col_twips, 90.5 + 1e-9) << c.ident_length;
    }
    EXPECT_EQ(report::characters("æøå Bø", 1, 4), "øå B");  // characters, not bytes
    EXPECT_EQ(report::characters("Bay", 3, 60), "");
}

TEST_F(ReportPage, FileLineShowsThePathAsHeld)
{
    // The room: from m + 0.5 = 11.5 to the frame less half a column, 102.3:
    // 90.8 columns = 10013 twips, 125 characters at 8 pt, 166 at 6 pt.
    const std::string name = "/Girder Check.TLVN";  // 18 characters
    const std::string long144 = "/Home/" + std::string(120, 'D') + name;
    const std::string long201 = "/Projects/" + std::string(173, 'A') + name;
    struct Case {
        std::string file, shown;
        double size;
    };
    const Case cases[] = {
        {"New File", "File: New File", 8},
        {"/Home/Engineer/Girder Check.TLVN", "File: /Home/Engineer/Girder Check.TLVN", 8},
        // 150 characters: 9750 twips at 6.5 pt, 10500 at 7.
        {long144, "File: " + long144, 6.5},
        // 207 characters: cut in the middle, 6 + n + 3 + 18 <= 166 gives n = 139.
        {long201, "File: " + long201.substr(0, 139) + "..." + name, 6},
    };
    for (const Case& c : cases) {
        app_settings.current_file = c.file;
        std::vector<Printed> texts = header_texts();
        const Printed* p = at(texts, 11.5, 5.9);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text, c.shown);
        EXPECT_EQ(p->size, c.size) << c.file.size();
    }
}

TEST(FontNames, ArialInAnyCaseIsTheArialMetricFont)
{
    for (const char* name : {"arial", "Arial", "ARIAL", "aRiAl"})
        EXPECT_EQ(surface::installed_family(name), "Liberation Sans") << name;
}

}  // namespace
