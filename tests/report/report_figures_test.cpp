// The figures of the page on the recording surface. On the page tests'
// sheet (794 x 1123 pixels at 96 dpi, 11910 x 16845 twips) the printable
// area is 794 x 25.4 / 96 = 210.0792 by 297.1271 mm; the 10-pt grid is 119
// columns by 67 lines, m = 12, "Girder:" on 34.5 (girder_heading_line 34).
// So the section box: left 210.0792 x 12 / 119 = 21.1845 mm, top 297.1271 x
// 34.5 / 67 = 152.9983, height 297.1271 x 11 / 67 = 48.7821, width 53.6603;
// a line is 297.1271 / 67 = 4.4347 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/state.h"
#include "report/report_body.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/report/page_recorder.h"

namespace {

using report_test::PageRecorder;

struct Sheet {
    const char* name;
    int width_px, height_px;
    report::Page page;
};
const Sheet a4{"A4", 794, 1123, {11910, 16845, 11910, 16845}};
const Sheet letter{"Letter", 816, 1056, {12240, 15840, 12240, 15840}};
const Sheet landscape{"A4 landscape", 1123, 794, {16845, 11910, 16845, 11910}};

std::vector<double> numbers(const std::string& entry)
{
    std::vector<double> v(4, 0);
    char word[16];
    std::sscanf(entry.c_str(), "%15s %lf %lf %lf %lf", word, &v[0], &v[1], &v[2], &v[3]);
    return v;
}
std::vector<double> picture_numbers(const std::string& entry)
{
    std::vector<double> v(4, 0);
    char word[16], name[32];
    std::sscanf(entry.c_str(), "%15s %31s %lf %lf %lf %lf", word, name, &v[0], &v[1], &v[2], &v[3]);
    return v;
}

// The entries after the first one equal to `from`.
std::vector<std::string> after(const std::vector<std::string>& entries, const std::string& from)
{
    auto it = std::find(entries.begin(), entries.end(), from);
    return it == entries.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, entries.end());
}

const std::string* first(const std::vector<std::string>& entries, const std::string& word)
{
    for (const std::string& e : entries)
        if (e.rfind(word + " ", 0) == 0)
            return &e;
    return nullptr;
}

// A girder drawn as two rectangles: the plate W x 20 and a web 12 wide down
// to H, the axes through the middle.
void set_figure(double W, double H)
{
    FigureData f;
    f.fig_rect_count = int16_t(2);
    f.fig_width = static_cast<float>(W);
    f.fig_height = H;
    auto point = [&f](int i, double x, double y) {
        f.fig_points[i][0] = static_cast<float>(x);
        f.fig_points[i][1] = static_cast<float>(y);
    };
    point(1, 0, 0);
    point(2, W, 20);
    point(3, W / 2 - 6, 20);
    point(4, W / 2 + 6, H);
    f.fig_axis_x = W / 2;
    f.fig_axis_y = H / 3;
    figure_data = f;
}

class Figures : public CaseTest {
protected:
    void SetUp() override { fresh_figure_case(); }
    // A fresh case with a built-up T; also for the cases of one test.
    static void fresh_figure_case()
    {
        fresh_case();
        girder_profile.girder_type = 3;
        report::header_clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
    }
    void TearDown() override { report::header_clock = [] { return QDateTime::currentDateTime(); }; }

    static PageRecorder printed(const Sheet& sheet)
    {
        PageRecorder rec(sheet.width_px, sheet.height_px);
        report::print_report(rec, sheet.page);
        return rec;
    }
};

TEST_F(Figures, ThePanelSketchOnTheGridWithOneUnitAcrossAndDown)
{
    // By hand: 370 x 67 / 75 = 330.5333 units down; across in the sheet's
    // proportion, 330.5333 x 11910 / 16845 = 233.6985; the origin at
    // 233.6985 x 60 / 119 + 5 = 122.8312 and 330.5333 x (67 - 31.5) / 67 = 175.1333.
    PageRecorder rec = printed(a4);
    std::vector<std::string> sketch = after(rec.entries, "scale 0 330.5333 233.6985 0");
    ASSERT_FALSE(sketch.empty());
    // Its labels at 8 points; its first box the load area at (17, 15) of the sketch.
    auto before = std::find(rec.entries.rbegin(), rec.entries.rend(), "scale 0 330.5333 233.6985 0");
    EXPECT_EQ(*std::find_if(before, rec.entries.rend(), [](const std::string& e) { return e.rfind("fontsize", 0) == 0; }),
              "fontsize 8");
    const std::string* box = first(sketch, "box");
    ASSERT_TRUE(box);
    const std::vector<double> b = numbers(*box);
    EXPECT_NEAR(b[0], 122.8312 + 17, 1e-3);
    EXPECT_NEAR(b[1], 175.1333 + 15, 1e-3);

    // On A4 with 75 lines and 121 columns (printable 575.04 x 822.12 points)
    // the frame's width is within 0.5 % of 260 units and the origin of
    // 260 x 60 / 121 + 5 = 133.93 and 370 x 43.5 / 75 = 214.6.
    report::Body body;
    body.grid.chars_per_line[10] = 121;
    body.grid.lines_per_page[10] = 75;
    body.page = {11906, 16838, 575.04 * 20, 822.12 * 20};
    body.col_right = 60;
    body.sketch_bottom = 31.5;
    const report::PanelFrame f = report::panel_frame(body);
    EXPECT_EQ(f.left, 0);
    EXPECT_EQ(f.top, 370);
    EXPECT_EQ(f.height, -370);
    EXPECT_NEAR(f.width, 260, 0.005 * 260);
    EXPECT_NEAR(f.x0, 133.93, 0.005 * 133.93);
    EXPECT_NEAR(f.y0, 214.6, 1e-9);
}

TEST_F(Figures, ThePictureOfTheKindBelowTheGirderLine)
{
    const char* pictures[] = {"pic_l", "pic_lb", "pic_t", "pic_t", "pic_f", "pic_f", "pic_hp", "pic_rhs", "pic_usp"};
    for (int16_t type = 0; type <= 9; ++type) {
        fresh_figure_case();
        girder_profile.girder_type = type;
        PageRecorder rec = printed(a4);
        const std::string* picture = first(rec.entries, "picture");
        if (type == 9) {
            EXPECT_EQ(picture, nullptr);
            continue;
        }
        ASSERT_TRUE(picture) << type;
        EXPECT_EQ(picture->substr(8, picture->find(' ', 8) - 8), pictures[type]);
        // The box less its first line: from 152.9983 + 4.4347 mm, 48.7821 - 4.4347 high.
        const std::vector<double> p = picture_numbers(*picture);
        EXPECT_NEAR(p[0], 21.1845, 1e-3);
        EXPECT_NEAR(p[1], 157.4330, 1e-3);
        EXPECT_NEAR(p[2], 53.6603, 1e-3);
        EXPECT_NEAR(p[3], 44.3474, 1e-3);
        // No frame around a picture; the font back at 10 points.
        EXPECT_EQ(first(after(rec.entries, *picture), "box"), nullptr);
        EXPECT_EQ(rec.font_size(), 10);
    }
    // Buckling/Yield: the box's left at the 9-pt margin, 13 columns of 119.
    fresh_figure_case();
    case_options.print_mode = 2;
    PageRecorder rec = printed(a4);
    ASSERT_TRUE(first(rec.entries, "picture"));
    EXPECT_NEAR(picture_numbers(*first(rec.entries, "picture"))[0], 210.0792 * 13 / 119, 1e-3);
}

TEST_F(Figures, TheSectionToScaleTakesOneScaleFromItsBox)
{
    // A wide and a tall section; on each sheet the units across and down are
    // equal, and the figure stands where the box says (the recorder keeps
    // four decimals: to 0.001 mm).
    struct Section {
        double W, H;
    };
    for (const Sheet& sheet : {a4, letter, landscape}) {
        for (Section sec : {Section{2363.79, 620}, Section{300, 620}}) {
            fresh_figure_case();
            case_options.figure_not_to_scale = 0;
            set_figure(sec.W, sec.H);
            PageRecorder rec = printed(sheet);
            const std::string name = std::string(sheet.name) + " W " + std::to_string(sec.W);
            const double w = sheet.width_px * 25.4 / 96, h = sheet.height_px * 25.4 / 96;
            PageRecorder probe(sheet.width_px, sheet.height_px);
            const double line = h / report::measure_grid(probe, sheet.page).lines(10);

            std::vector<std::string> in_mm = after(rec.entries, "scale mm");
            ASSERT_TRUE(first(in_mm, "box")) << name;
            const std::vector<double> frame = numbers(*first(in_mm, "box"));
            // The frame: the box less its first line, unfilled.
            const double left = frame[0], top = frame[1] - line, bw = frame[2] - frame[0];
            const double bh = frame[3] - top;
            EXPECT_NEAR(bw, 1.1 * bh, 1e-3) << name;
            auto fill = std::find(in_mm.begin(), in_mm.end(), "fillstyle transparent");
            EXPECT_LT(fill - in_mm.begin(), std::find(in_mm.begin(), in_mm.end(), *first(in_mm, "box")) - in_mm.begin());

            std::vector<std::string> drawn = after(in_mm, *first(in_mm, "box"));
            ASSERT_TRUE(first(drawn, "scale")) << name;
            const std::vector<double> system = numbers(*first(drawn, "scale"));
            const double kx = w / (system[2] - system[0]), ky = h / (system[3] - system[1]);
            EXPECT_NEAR(kx / ky, 1, 1e-7) << name;

            const std::vector<double> plate = numbers(*first(drawn, "box"));
            const double plate_left = plate[0] * kx, plate_right = plate[2] * kx;
            const double plate_top = plate[1] * ky;
            const double centre = (plate_left + plate_right) / 2;
            EXPECT_NEAR(centre, left + 0.46 * bw, 1e-3) << name;
            if (sec.W >= sec.H) {
                EXPECT_NEAR(plate_right - plate_left, 0.62 * bw, 1e-3) << name;
                EXPECT_NEAR(plate_top + 0.5 * sec.H * ky, top + 0.57 * bh, 1e-3) << name;
            } else {
                EXPECT_NEAR(sec.H * ky, 0.60 * bh, 1e-3) << name;
                EXPECT_NEAR(plate_top, top + 0.345 * bh, 1e-3) << name;
            }
            // Inside the frame, the girder's lowest edge included.
            EXPECT_GT(plate_left, frame[0]);
            EXPECT_LT(plate_right, frame[2]);
            EXPECT_GT(plate_top, frame[1]);
            EXPECT_LT(plate_top + sec.H * ky, frame[3]) << name;
            EXPECT_EQ(rec.font_size(), 10);
        }
    }
}

TEST_F(Figures, OnA4TheFigureStandsWhereTheSheetScalesPutIt)
{
    // A4 portrait with 121 columns and 75 lines, printable 202.8614 x
    // 290.0257 mm. The sheet scales (0, 0)-(7 W, 9.94 W) and (0, 0)-(8 H,
    // 11.36 H) put the wide plate's top-left corner at 0.94 W and
    // 5.4 W - 0.5 H, the tall one's at 1.65 H - 0.5 W and 5.8 H.
    report::Body body;
    body.grid.chars_per_line[10] = 121;
    body.grid.lines_per_page[10] = 75;
    body.report_margin = 12;
    body.girder_heading_line = 34;
    const double w = 202.8614, h = 290.0257;
    const report::Box box = report::section_box(body, w, h);
    struct Case {
        double W, H, left, top;  // the plate's corner by the sheet scales, mm
    };
    const Case cases[] = {
        {2363.79, 620, 0.94 * w / 7, (5.4 * 2363.79 - 0.5 * 620) * h / (9.94 * 2363.79)},  // 27.24, 153.73
        {300, 620, (1.65 * 620 - 0.5 * 300) * w / (8 * 620), 5.8 * h / 11.36},            // 35.71, 148.08
    };
    for (const Case& c : cases) {
        const report::SectionScale s = report::section_scale(box, w, h, c.W, c.H);
        const double k = w / s.x2;
        EXPECT_NEAR(h / s.y2, k, 1e-12);
        EXPECT_NEAR(s.x0 * k, c.left, 0.5) << c.W;
        EXPECT_NEAR(s.y0 * k, c.top, 0.5) << c.W;
    }
}

TEST_F(Figures, AFrameStaysEmptyWithoutASectionOfThisCase)
{
    struct Case {
        const char* name;
        void (*set)();
    };
    const Case cases[] = {
        {"failed", [] { calc_failed = true; }},
        {"no kind", [] { girder_profile.girder_type = 9; }},
        {"no extent", [] { figure_data.fig_width = 0; }},
    };
    for (const Case& c : cases) {
        fresh_figure_case();
        case_options.figure_not_to_scale = 0;
        set_figure(2000, 620);
        c.set();
        PageRecorder rec = printed(a4);
        std::vector<std::string> in_mm = after(rec.entries, "scale mm");
        ASSERT_TRUE(first(in_mm, "box")) << c.name;
        std::vector<std::string> drawn = after(in_mm, *first(in_mm, "box"));
        EXPECT_EQ(first(drawn, "scale"), nullptr) << c.name;
        EXPECT_EQ(first(drawn, "box"), nullptr) << c.name;
        EXPECT_EQ(rec.font_size(), 10);
    }
}

}  // namespace
