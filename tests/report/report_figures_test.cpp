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
#include <optional>
#include <string>
#include <vector>

#include "engine/profile_kinds.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "report/report_body.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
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

// Every mark of the page as a rectangle in millimetres of the sheet: the
// texts printed before the section's frame, the frame, and every line, box
// and text drawn after it (the section figure is the last thing on the page).
class MarkRecorder : public surface::RecordingSurface {
public:
    struct Rect {
        double x1, y1, x2, y2;
        std::string what;
    };
    MarkRecorder(int width_px, int height_px)
        : RecordingSurface(width_px, height_px), width_mm_(width_px * 25.4 / 96), height_mm_(height_px * 25.4 / 96)
    {
    }
    std::vector<Rect> page_texts, figure;
    std::optional<Rect> frame;
    double kx = 0, ky = 0;  // sheet millimetres per unit of the last system

    void set_scale_millimetres() override
    {
        in_mm_ = true;
        RecordingSurface::set_scale_millimetres();
    }
    void set_scale(double x1, double y1, double x2, double y2) override
    {
        RecordingSurface::set_scale(x1, y1, x2, y2);
        kx = width_mm_ / (x2 - x1), ky = height_mm_ / (y2 - y1);
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        if (frame)
            figure.push_back(rect(x1, y1, x2, y2, "line"));
        RecordingSurface::line(x1, y1, x2, y2);
    }
    void box(double x1, double y1, double x2, double y2) override
    {
        if (frame)
            figure.push_back(rect(x1, y1, x2, y2, "box"));
        else if (in_mm_)
            frame = rect(x1, y1, x2, y2, "frame");
        RecordingSurface::box(x1, y1, x2, y2);
    }
    void print(std::string_view text, bool end_line = true) override
    {
        double across = std::copysign(text_width(text), scale_width());
        double down = std::copysign(text_height(text), scale_height());
        Rect r = rect(current_x(), current_y(), current_x() + across, current_y() + down, std::string(text));
        (frame ? figure : page_texts).push_back(r);
        RecordingSurface::print(text, end_line);
    }

private:
    Rect rect(double x1, double y1, double x2, double y2, std::string what) const
    {
        auto mx = [&](double x) { return (x - scale_left()) / scale_width() * width_mm_; };
        auto my = [&](double y) { return (y - scale_top()) / scale_height() * height_mm_; };
        return {std::min(mx(x1), mx(x2)), std::min(my(y1), my(y2)), std::max(mx(x1), mx(x2)),
                std::max(my(y1), my(y2)), std::move(what)};
    }
    double width_mm_, height_mm_;
    bool in_mm_ = false;
};

TEST_F(Figures, EveryMarkOfTheSectionToScaleStaysInItsFrameOffTheTexts)
{
    // Each girder kind as the engine computes its figure, shallow (the
    // default case: Le 2356 mm wider than the girder is high) and deep
    // (Method 2; built-up girders 1200 mm high, as a TG 1200x200x8x20 with
    // Le 805 mm; the tallest table profile with girders 300 mm apart).
    const Sheet letter_landscape{"Letter landscape", 1056, 816, {15840, 12240, 15840, 12240}};
    for (bool deep : {false, true}) {
        for (int16_t type = 0; type <= 8; ++type) {
            fresh_figure_case();
            read_delivered_tables();
            reset_project_defaults();
            GirderProfile& g = girder_profile;
            g.girder_type = type;
            case_options.figure_not_to_scale = 0;
            if (deep) {
                case_options.effwidth_method = 1;
                g.girder_tb_h = g.girder_lb_h = g.girder_fb_h = g.girder_rhs_h = g.girder_usp_h = int16_t(1200);
                g.girder_tb_tw = int16_t(8);
                const profile_kinds::GirderKind& kind = *profile_kinds::girder_kind(type);
                if (kind.row) {
                    // The tallest row of its table.
                    int16_t tallest = 0;
                    for (int16_t r = 0; r <= profile_kinds::table_last_row(kind.table); ++r)
                        if (profile_kinds::table_cell(kind.table, r, 1) > profile_kinds::table_cell(kind.table, tallest, 1))
                            tallest = r;
                    g.*kind.row = tallest;
                    case_input.l1 = case_input.l2 = int16_t(300);
                }
            }
            sections::calc_girder_profile(type);
            recalc::recalculate_all();
            const double W = figure_data.fig_width, H = figure_data.fig_height.dbl();
            const std::string section = "type " + std::to_string(type) + (deep ? " deep" : " shallow");
            ASSERT_FALSE(calc_failed) << section << " " << calc_error_message;
            ASSERT_EQ(W < H, deep) << section << ": W " << W << ", H " << H;

            for (const Sheet& sheet : {a4, landscape, letter, letter_landscape}) {
                const std::string name = section + " on " + sheet.name;
                MarkRecorder rec(sheet.width_px, sheet.height_px);
                report::print_report(rec, sheet.page);
                ASSERT_TRUE(rec.frame) << name;
                const MarkRecorder::Rect f = *rec.frame;
                ASSERT_GT(rec.figure.size(), 10u) << name;
                EXPECT_NEAR(rec.kx, rec.ky, 1e-9 * rec.kx) << name;  // one scale across and down
                double x1 = f.x2, y1 = f.y2, x2 = f.x1, y2 = f.y1;
                for (const MarkRecorder::Rect& m : rec.figure) {
                    EXPECT_TRUE(m.x1 > f.x1 && m.x2 < f.x2 && m.y1 > f.y1 && m.y2 < f.y2)
                        << name << ": " << m.what << " " << m.x1 << " " << m.y1 << " " << m.x2 << " " << m.y2
                        << " outside " << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2;
                    x1 = std::min(x1, m.x1), y1 = std::min(y1, m.y1);
                    x2 = std::max(x2, m.x2), y2 = std::max(y2, m.y2);
                }
                // As large as the frame holds it, not shrunk to a corner.
                EXPECT_GT(std::max((x2 - x1) / (f.x2 - f.x1), (y2 - y1) / (f.y2 - f.y1)), 0.85) << name;
                // No text of the page reaches into the frame: "Girder:" and the
                // profile text above it, the web note below, the columns beside.
                for (const MarkRecorder::Rect& t : rec.page_texts) {
                    const bool apart = t.x2 <= f.x1 || t.x1 >= f.x2 || t.y2 <= f.y1 || t.y1 >= f.y2;
                    EXPECT_TRUE(apart) << name << ": \"" << t.what << "\" " << t.x1 << " " << t.y1 << " " << t.x2
                                       << " " << t.y2;
                }
                EXPECT_EQ(rec.font_size(), 10);
            }
        }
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
