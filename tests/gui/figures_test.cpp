// The drawing surfaces, the panel sketch, the girder section figure and the
// profile pictures. Expected primitives are written out from the sketch's and
// the figure's coordinates by hand; pixels are checked only where the point
// is where a figure lands on the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "display/panel_figure.h"
#include "display/picture_art.h"
#include "display/section_figure.h"
#include "tests/common/controls_recording.h"
#include "engine/profile_kinds.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "mainwin/korva_windows.h"
#include "platform/controls/controls_qt.h"
#include "platform/drawing/picture_box.h"
#include "platform/drawing/pictures.h"
#include "platform/drawing/printer_surface.h"
#include "tests/common/recording_surface.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/figure_geometry.h"
#include "tests/gui/sketch_pixels.h"

using surface::RecordingSurface;
using Lines = std::vector<std::string>;

namespace {

void set_stresses(double sigx1, double sigx3, double sigy1, double p1)
{
    case_input.sigx1 = sigx1;
    case_input.sigx3 = static_cast<float>(sigx3);
    case_input.sigy1 = sigy1;
    case_input.p1 = p1;
}

Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The parts of the sketch that no input changes.
const Lines plan = {
    "fillstyle solid", "fillcolour sys0", "box 17 15 46 50",
    "fillstyle transparent", "fore 0", "box 17 15 19 50", "box 44 15 72 50",
    "drawstyle solid", "line 19 15 19 50",
    "fillstyle solid", "fillcolour 33023", "box 32 15 34 50",
    "fillstyle transparent", "box 44 15 46 50", "box 57 15 59 50", "line 70 15 70 50",
    "drawstyle dashed", "line 18 15 18 50", "line 33 15 33 50", "line 45 15 45 50", "line 58 15 58 50",
    "line 71 15 71 50",
    "drawstyle solid",
};
const Lines dimensions = {
    "line 13 15 15 15", "line 13 14 15 16", "line 14 15 14 50", "line 13 50 15 50", "line 13 49 15 51",
    "pos 9 35", "print Lg",
    "line 27 35 27 40", "line 26 34 28 36", "line 26 39 28 41", "pos 28 40", "print s",
    "line 18 3 18 12", "line 33 8 33 12", "line 45 8 45 12", "line 71 3 71 12", "line 18 9 45 9",
    "line 17 8 19 10", "line 32 8 34 10", "line 44 8 46 10",
    "line 18 4 71 4", "line 17 3 19 5", "line 70 3 72 5",
    "pos 25 13.5", "print L1", "pos 38 13.5", "print L2", "pos 48 9", "print Lp",
};
const Lines control_points_axes_stiffeners = {
    "fillstyle solid", "fillcolour 0", "circle 33 15 0.6", "circle 33 50 0.6", "circle 33 32 0.6",
    "pos 34.5 15", "print 3", "pos 34.5 54", "print 1", "pos 34.5 35", "print 2",
    "line 5 60 10 60", "line 10 60 8.5 61.5", "line 10 60 8.5 58.5", "pos 11 63", "print x",
    "line 5 60 5 65", "line 5 65 3.5 63.5", "line 5 65 6.5 63.5", "pos 7 69", "print y",
    "fillstyle solid", "fillcolour 16777215",
    "line 19 20 32 20", "line 34 20 44 20", "line 46 20 57 20", "line 59 20 70 20",
    "line 19 25 32 25", "line 34 25 44 25", "line 46 25 57 25", "line 59 25 70 25",
    "line 19 30 32 30", "line 34 30 44 30", "line 46 30 57 30", "line 59 30 70 30",
    "line 19 35 32 35", "line 34 35 44 35", "line 46 35 57 35", "line 59 35 70 35",
    "line 19 40 32 40", "line 34 40 44 40", "line 46 40 57 40", "line 59 40 70 40",
    "line 19 45 32 45", "line 34 45 44 45", "line 46 45 57 45", "line 59 45 70 45",
};
const Lines side_view_plain = {
    "box 85 15 91 50", "drawwidth 2", "line 85 15 85 50", "drawwidth 1", "line 90.5 15 90.5 50",
    "line 85 20 88 20", "line 88 20 88 18", "line 85 25 88 25", "line 88 25 88 23",
    "line 85 30 88 30", "line 88 30 88 28", "line 85 35 88 35", "line 88 35 88 33",
    "line 85 40 88 40", "line 88 40 88 38", "line 85 45 88 45", "line 88 45 88 43",
    "line 88 25 91 25", "line 88 40 91 40",
    "line 94 25 96 25", "line 94 24 96 26", "line 94 40 96 40", "line 94 39 96 41", "line 95 25 95 40",
    "pos 96 36", "print Lt",
};
// Shifted by d = -8 for a pressure from the flange side.
const Lines side_view_shifted = {
    "box 77 15 83 50", "drawwidth 2", "line 77 15 77 50", "drawwidth 1", "line 82.5 15 82.5 50",
    "line 77 20 80 20", "line 80 20 80 18", "line 77 25 80 25", "line 80 25 80 23",
    "line 77 30 80 30", "line 80 30 80 28", "line 77 35 80 35", "line 80 35 80 33",
    "line 77 40 80 40", "line 80 40 80 38", "line 77 45 80 45", "line 80 45 80 43",
    "line 80 25 83 25", "line 80 40 83 40",
    "line 86 25 88 25", "line 86 24 88 26", "line 86 40 88 40", "line 86 39 88 41", "line 87 25 87 40",
    "pos 88 36", "print Lt",
};
// Sigx1 = Sigx3 = -100: m = 100, X1 = X3 = 6 - 4 = 2, the rectangle x = 2 to 6.
const Lines sigx_default = {
    "fore 255", "line 6 50 6 14", "line 2 50 2 14",
    "line 2 50 6 50", "line 2 46.4 6 46.4", "line 2 42.8 6 42.8", "line 2 39.2 6 39.2", "line 2 35.6 6 35.6",
    "line 2 32 6 32", "line 2 28.4 6 28.4", "line 2 24.8 6 24.8", "line 2 21.2 6 21.2", "line 2 17.6 6 17.6",
    "line 2 14 6 14",
    "line 6 50 4 52", "line 6 50 4 48", "line 6 14 4 16", "line 6 14 4 12",
    "fore 0", "pos 2 12", "print Sigx",
};
// Sigy negative: hatch at x = 17 + 2.7 i, tips down.
const Lines sigy_compression = {
    "fore 65280", "line 17 58 44 58", "line 17 64 44 64",
    "line 17 64 17 58", "line 19.7 64 19.7 58", "line 22.4 64 22.4 58", "line 25.1 64 25.1 58",
    "line 27.8 64 27.8 58", "line 30.5 64 30.5 58", "line 33.2 64 33.2 58", "line 35.9 64 35.9 58",
    "line 38.6 64 38.6 58", "line 41.3 64 41.3 58", "line 44 64 44 58",
    "line 17 58 19 60", "line 17 58 15 60", "line 44 58 46 60", "line 44 58 42 60",
    "fore 0", "pos 47 63", "print Sigy",
};
// psd positive: the block x = 77 to 81, hatch at y = 50 - 3.5 i, tips right.
const Lines psd_plate_side = {
    "fore 16711680", "line 77 50 77 15", "line 81 50 81 15",
    "line 77 50 81 50", "line 77 46.5 81 46.5", "line 77 43 81 43", "line 77 39.5 81 39.5", "line 77 36 81 36",
    "line 77 32.5 81 32.5", "line 77 29 81 29", "line 77 25.5 81 25.5", "line 77 22 81 22",
    "line 77 18.5 81 18.5", "line 77 15 81 15",
    "line 81 50 79 52", "line 81 50 79 48", "line 81 15 79 17", "line 81 15 79 13",
    "fore 0", "pos 77 14", "print psd",
};
const Lines psd_flange_side = {
    "fore 16711680", "line 92 50 92 15", "line 96 50 96 15",
    "line 92 50 96 50", "line 92 46.5 96 46.5", "line 92 43 96 43", "line 92 39.5 96 39.5", "line 92 36 96 36",
    "line 92 32.5 96 32.5", "line 92 29 96 29", "line 92 25.5 96 25.5", "line 92 22 96 22",
    "line 92 18.5 96 18.5", "line 92 15 96 15",
    "line 92 50 94 52", "line 92 50 94 48", "line 92 15 94 17", "line 92 15 94 13",
    "fore 0", "pos 92 14", "print psd",
};

Lines sketch(double sigx1, double sigx3, double sigy1, double p1, double x0 = 0, double y0 = 0)
{
    set_stresses(sigx1, sigx3, sigy1, p1);
    RecordingSurface s(400, 300);
    s.set_scale(0, 75, 100, 0);
    s.entries.clear();
    figures::draw_panel_figure(s, x0, y0);
    return s.entries;
}

void expect_lines(const Lines& actual, const Lines& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "entry " << i;
}

// Where figures are saved for a person to look at (set KORVA_FIGURE_DIR).
void save_for_viewing(const QImage& image, const char* name)
{
    QString dir = qEnvironmentVariable("KORVA_FIGURE_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name));
}

}  // namespace

using PanelFigure = CaseTest;
using DrawingSurface = CaseTest;
using SectionFigure = CaseTest;
using PictureArt = CaseTest;

TEST_F(PanelFigure, DefaultCaseDrawsEveryElementInOrder)
{
    // sigx1 = sigx3 = -100, sigy1 = -30, p1 = 0.05
    expect_lines(sketch(-100, -100, -30, 0.05),
                 plan + dimensions + sigx_default + sigy_compression + control_points_axes_stiffeners +
                     side_view_plain + psd_plate_side);
}

TEST_F(PanelFigure, AllStressesZeroDrawOnlyTheFixedParts)
{
    expect_lines(sketch(0, 0, 0, 0), plan + dimensions + control_points_axes_stiffeners + side_view_plain);
}

TEST_F(PanelFigure, NegativePressureShiftsTheSideViewAndPutsTheBlockRight)
{
    expect_lines(sketch(-100, -100, -30, -0.05),
                 plan + dimensions + sigx_default + sigy_compression + control_points_axes_stiffeners +
                     side_view_shifted + psd_flange_side);
}

TEST_F(PanelFigure, TensionAtOneEnd)
{
    // sigx1 = 150, sigx3 = -50: m = 150, X1 = 6 + 4 = 10, X3 = 6 - 4/3 = 4.6667;
    // hatch i from x = 10 - i * 0.53333.
    Lines sigx = {
        "fore 255", "line 6 50 6 14", "line 10 50 4.6667 14",
        "line 10 50 6 50", "line 9.4667 46.4 6 46.4", "line 8.9333 42.8 6 42.8", "line 8.4 39.2 6 39.2",
        "line 7.8667 35.6 6 35.6", "line 7.3333 32 6 32", "line 6.8 28.4 6 28.4", "line 6.2667 24.8 6 24.8",
        "line 5.7333 21.2 6 21.2", "line 5.2 17.6 6 17.6", "line 4.6667 14 6 14",
        "line 6 50 8 52", "line 6 50 8 48",  // tension: the upper tip points left
        "line 6 14 4 16", "line 6 14 4 12",  // compression: the lower tip points right
        "fore 0", "pos 2 12", "print Sigx",
    };
    expect_lines(sketch(150, -50, 0, 0), plan + dimensions + sigx + control_points_axes_stiffeners + side_view_plain);
}

TEST_F(PanelFigure, SigxZeroAtPointOneIsATriangleWithOneArrowhead)
{
    // sigx1 = 0, sigx3 = -50: m = 50, X1 = 6, X3 = 2.
    Lines all = sketch(0, -50, 0, 0);
    Lines expected_start = {"fore 255", "line 6 50 6 14", "line 6 50 2 14", "line 6 50 6 50"};
    auto first = std::find(all.begin(), all.end(), "fore 255");
    ASSERT_NE(first, all.end());
    EXPECT_EQ(Lines(first, first + 4), expected_start);
    EXPECT_EQ(std::count(all.begin(), all.end(), "line 6 50 4 52"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "line 6 50 8 52"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "line 6 14 4 16"), 1);
}

TEST_F(PanelFigure, DiagramsFollowSignsAndRatiosOnly)
{
    EXPECT_EQ(sketch(-1, -0.5, -1, 1), sketch(-200, -100, -300, 0.2));
    // Any tension sigy gives the same block with tips up.
    Lines up = sketch(0, 0, 5, 0);
    EXPECT_EQ(up, sketch(0, 0, 500, 0));
    for (const char* tip : {"line 17 64 19 62", "line 17 64 15 62", "line 44 64 46 62", "line 44 64 42 62"})
        EXPECT_EQ(std::count(up.begin(), up.end(), tip), 1) << tip;
}

TEST_F(PanelFigure, OriginMovesPointsButNotSizesAndStaysInsideTheFrame)
{
    Lines moved = sketch(-100, -100, -30, 0.05, 4, 2);
    EXPECT_EQ(moved[2], "box 21 17 50 52");         // (17, 15)-(46, 50) moved by (4, 2)
    auto circle = std::find_if(moved.begin(), moved.end(), [](const std::string& e) { return e.rfind("circle", 0) == 0; });
    ASSERT_NE(circle, moved.end());
    EXPECT_EQ(*circle, "circle 37 17 0.6");  // the radius is not moved
    // At (0, 0) every line lies within x 2..96 and y 3..65, whatever the signs.
    for (auto p : {0.05, -0.05}) {
        RecordingSurface s(400, 300);
        set_stresses(150, -50, 30, p);
        figures::draw_panel_figure(s, 0, 0);
        for (const std::string& e : s.only({"line"})) {
            double x1, y1, x2, y2;
            ASSERT_EQ(std::sscanf(e.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4) << e;
            for (double x : {x1, x2})
                EXPECT_TRUE(x >= 2 && x <= 96) << e;
            for (double y : {y1, y2})
                EXPECT_TRUE(y >= 3 && y <= 65) << e;
        }
    }
}

TEST_F(PanelFigure, LeavesTheSurfaceInItsEndState)
{
    RecordingSurface s;
    set_stresses(-100, -100, -30, 0.05);
    figures::draw_panel_figure(s, 0, 5);
    EXPECT_EQ(s.foreground(), surface::black);
    EXPECT_EQ(s.fill_style(), surface::FillStyle::solid);
    EXPECT_EQ(s.fill_colour(), surface::white);
    EXPECT_EQ(s.draw_style(), surface::DrawStyle::solid);
    EXPECT_EQ(s.draw_width(), 1);
}

// A stand-in for the main window with its picture box pic21: 4 pixels a
// unit of the sketch, y up.
struct StandInMain {
    QWidget window;
    PictureBox* pic21 = new PictureBox("pic21", &window);
    StandInMain()
    {
        window.setObjectName("korva_g");
        pic21->resize(400, 300);
        pic21->set_background(surface::white);
        pic21->set_scale(0, 75, 100, 0);
    }
};

TEST_F(PanelFigure, TheProgramsWindowsDrawIntoPic21WithYUp)
{
    KorvaWindows windows;
    windows.redraw_panel_figure();  // no main window: nothing happens

    StandInMain main;
    PictureBox* pic21 = main.pic21;
    set_stresses(-100, -100, -30, 0.05);
    pic21->set_foreground(surface::rgb(0, 0, 255));
    pic21->line(0, 0, 100, 75);  // something the redraw's clear must remove
    windows.redraw_panel_figure();
    QImage im = pic21->image();
    save_for_viewing(im, "panel_figure.png");
    ASSERT_EQ(im.size(), QSize(400, 300));

    // 4 pixels a unit; device y = (75 - y) * 4. The girder under check fills
    // x = 32 to 34 and, with y0 = 5, y = 20 to 55: device rows 80 to 220.
    const QColor orange(255, 128, 0);
    EXPECT_EQ(im.pixelColor(130, 180), orange);  // (32.5, 30)
    EXPECT_EQ(im.pixelColor(130, 212), orange);  // (32.5, 22)
    EXPECT_NE(im.pixelColor(130, 226), orange);  // (32.5, 18.5), below the plan
    // The Sigy block's top line at y = 64 + 5 lies near the top edge (row 24),
    // not near the bottom (row 276) as it would with y down.
    EXPECT_EQ(im.pixelColor(120, 24), QColor(0, 255, 0));
    EXPECT_EQ(im.pixelColor(120, 276), QColor(Qt::white));
    // The cleared diagonal is gone.
    EXPECT_EQ(im.pixelColor(200, 150), QColor(Qt::white));
}

// The sketch follows every recalculation in every check mode, a failed one
// too, as "+/-" turns psd round: its block lies at x 77 to 81 with the
// pressure on the plate side, at 92 to 96 with it on the flange side.
TEST_F(PanelFigure, FollowsEveryRecalculationInEveryCheckMode)
{
    read_delivered_tables();
    StandInMain main;
    KorvaWindows windows;
    controls::ScopedWindows scope(&windows);
    struct Case {
        const char* name;
        int16_t mode;
        bool fails;
    };
    const Case cases[] = {
        {"Yield", 1, false},
        {"Buckling + Yield", 2, false},
        {"failed, Yield", 1, true},
        {"failed, Buckling + Yield", 2, true},
    };
    for (const Case& c : cases) {
        case_options.check_mode = c.mode;
        // Tau above fyp / sqrt(3) fails the effective width.
        case_input.tau1 = c.fails ? 250.0f : 40.0f;
        for (double p1 : {0.05, -0.05, 0.05}) {
            SCOPED_TRACE(std::string(c.name) + ", psd " + std::to_string(p1));
            case_input.p1 = p1;
            if (c.fails)
                EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
            else
                recalc::recalculate_all();
            ASSERT_EQ(calc_failed, c.fails);
            const QImage im = main.pic21->image();
            EXPECT_EQ(psd_block_pixels(im, 77, 81) > 0, p1 > 0);
            EXPECT_EQ(psd_block_pixels(im, 92, 96) > 0, p1 < 0);
        }
    }
}

TEST_F(PanelFigure, PrinterSurfaceDrawsTheSameSketch)
{
    // The report's panel frame: 260 x 370 units, y up; here on a page image
    // of 1040 x 1480 pixels, so 4 pixels a unit.
    QImage page(1040, 1480, QImage::Format_RGB32);
    page.fill(Qt::white);
    set_stresses(-100, -100, -30, 0.05);
    {
        surface::PrinterSurface printer(page);
        ASSERT_TRUE(printer.begin());
        printer.set_scale_by_size(0, 370, 260, -370);
        printer.set_font_size(8);
        figures::draw_panel_figure(printer, 100, 200);
    }
    save_for_viewing(page, "panel_figure_printer.png");
    // The girder under check fills x = 132 to 134, y = 215 to 250; at
    // (132.5, 230) the device point is (530, (370 - 230) * 4 = 560).
    EXPECT_EQ(page.pixelColor(530, 560), QColor(255, 128, 0));
    EXPECT_EQ(page.pixelColor(530, 1480 - 560), QColor(Qt::white));

    QTemporaryDir dir;
    QString pdf = dir.filePath("panel.pdf");
    {
        QPdfWriter writer(pdf);
        surface::PrinterSurface printer(writer);
        ASSERT_TRUE(printer.begin());
        printer.set_scale_by_size(0, 370, 260, -370);
        figures::draw_panel_figure(printer, 20, 200);
        EXPECT_TRUE(printer.new_page());
        EXPECT_TRUE(printer.end());
        EXPECT_FALSE(printer.is_active());
    }
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// ---- Drawing surface ----

TEST_F(DrawingSurface, CircleAndTextKeepDeviceShapeUnderUnequalScales)
{
    PictureBox box("box");
    box.resize(200, 200);
    box.set_background(surface::white);
    box.clear();
    box.set_scale(0, 0, 100, 10);  // 2 px a unit across, 20 px a unit down
    box.set_foreground(surface::black);
    box.set_fill_style(surface::FillStyle::solid);
    box.set_fill_colour(surface::black);
    box.circle(50, 5, 10);  // radius 10 across: 20 px both ways, at device (100, 100)
    QImage im = box.image();
    EXPECT_EQ(im.pixelColor(100, 100), QColor(Qt::black));
    EXPECT_EQ(im.pixelColor(100, 85), QColor(Qt::black));
    EXPECT_EQ(im.pixelColor(100, 75), QColor(Qt::white));  // would be black if stretched down
    // Text sizes in user units follow the scales, the font stays the device's:
    // at 20 px a unit down a text is a tenth as high in units as at 2 px a unit.
    box.set_font_size(11);
    double h_units = box.text_height("H");
    double w_units = box.text_width("Le");
    EXPECT_GT(h_units, 0);
    box.set_scale(0, 0, 200, 100);
    EXPECT_NEAR(box.text_height("H"), 10 * h_units, 1e-9);
    EXPECT_NEAR(box.text_width("Le"), 2 * w_units, 1e-9);
}

TEST_F(DrawingSurface, CoordinateSystemWithoutExtentIsRefused)
{
    RecordingSurface rec;
    PictureBox box("box");
    for (surface::Surface* s : std::initializer_list<surface::Surface*>{&rec, &box}) {
        try {
            s->set_scale(0, 0, 0, 10);
            ADD_FAILURE() << "no error";
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), num::err_invalid_call);
        }
    }
}

TEST_F(DrawingSurface, PrinterMillimetresFollowTheDeviceResolution)
{
    // The resolution in whole dots an inch, as a printer gives it: 3780 dots
    // a metre read as 96 dpi, so 378 pixels are 378 * 25.4 / 96 = 100.0125 mm.
    QImage page(378, 756, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    surface::PrinterSurface printer(page);
    ASSERT_TRUE(printer.begin());
    printer.set_scale_millimetres();
    EXPECT_NEAR(printer.scale_width(), 100.0125, 1e-9);
    EXPECT_NEAR(printer.scale_height(), 200.025, 1e-9);
    EXPECT_EQ(printer.scale_left(), 0);
    EXPECT_EQ(printer.scale_top(), 0);
    printer.set_foreground(surface::black);
    printer.set_draw_width(3);
    printer.line(10, 50, 90, 50);  // 3 pixels wide about row 50 * 96 / 25.4 = 189
    printer.end();
    EXPECT_EQ(page.pixelColor(189, 189), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(189, 193), QColor(Qt::white));
}

TEST_F(DrawingSurface, PrinterDryRunPaintsNothingAndKeepsTheExtent)
{
    QImage page(200, 100, QImage::Format_RGB32);  // 96 dpi: 15 twips a pixel
    page.fill(Qt::white);
    {
        surface::PrinterSurface dry(page, surface::PrinterSurface::Mode::dry);
        EXPECT_TRUE(dry.begin());
        dry.set_foreground(surface::black);
        dry.line(10, 20, 150, 20);
        dry.box(5, 30, 40, 90);
        EXPECT_EQ(dry.extent(), QRectF(QPointF(5, 20), QPointF(150, 90)));
        EXPECT_TRUE(dry.end());
    }
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(page.pixelColor(x, y), QColor(Qt::white)) << x << " " << y;
}

TEST_F(DrawingSurface, PrinterFitFactorPrintsThePageSmaller)
{
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    surface::PrinterSurface printer(page);
    ASSERT_TRUE(printer.begin());
    printer.set_fit(0.5);
    // The device is seen as 400 x 200 pixels, its sheet as 6000 x 3000 twips.
    EXPECT_EQ(printer.printable_twips(), QSizeF(6000, 3000));
    EXPECT_EQ(printer.paper_twips(), QSizeF(6000, 3000));
    printer.set_scale(0, 0, 10, 10);
    printer.set_foreground(surface::black);
    printer.set_fill_style(surface::FillStyle::solid);
    printer.set_fill_colour(surface::black);
    printer.box(0, 0, 5, 5);  // 200 x 100 seen, 100 x 50 on the device
    printer.end();
    EXPECT_EQ(page.pixelColor(90, 40), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(110, 40), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(90, 60), QColor(Qt::white));
}

TEST_F(DrawingSurface, PictureBoxKeepsItsImageAndPicture)
{
    QPixmap pm(20, 10);
    pm.fill(Qt::red);
    PictureBox box("box");
    box.resize(50, 40);
    box.set_background(surface::white);
    box.set_picture(pm);
    box.set_scale(0, 0, 50, 40);
    box.set_foreground(surface::black);
    box.line(30, 30, 40, 30);
    EXPECT_EQ(box.image().pixelColor(35, 30), QColor(Qt::black));
    box.resize(80, 60);  // growing keeps what was drawn
    EXPECT_EQ(box.image().size(), QSize(80, 60));
    EXPECT_EQ(box.image().pixelColor(35, 30), QColor(Qt::black));
    box.clear();  // the drawing goes, the picture stays
    EXPECT_EQ(box.image().pixelColor(35, 30), QColor(Qt::white));
    EXPECT_EQ(box.image().pixelColor(5, 5), QColor(Qt::red));
    box.set_auto_size(true);
    EXPECT_EQ(box.size(), QSize(20, 10));
    box.set_border(true);
    EXPECT_EQ(box.size(), QSize(20 + 2 * box.frameWidth(), 10 + 2 * box.frameWidth()));
    EXPECT_EQ(box.image().size(), QSize(20, 10));
}

// ---- Girder section figure ----

namespace {

// A T girder on its plate, in the figure's points: plate (0, 0)-(le, t),
// web (x0, t)-(x1, t + h - tf), flange (xl, t + h - tf)-(xr, t + h).
void set_t_figure(double le, double t, double h, double b, double tw, double tf, double axis_y)
{
    FigureData f;
    auto set = [&f](int i, double x, double y) {
        f.fig_points[i][0] = static_cast<float>(x);
        f.fig_points[i][1] = static_cast<float>(y);
    };
    set(1, 0, 0), set(2, le, t);
    set(3, le / 2 - tw / 2, t), set(4, le / 2 + tw / 2, t + h - tf);
    set(5, le / 2 - b / 2, t + h - tf), set(6, le / 2 + b / 2, t + h);
    f.fig_rect_count = 3;
    f.fig_width = static_cast<float>(le);
    f.fig_height = h + t;
    f.fig_axis_x = le / 2;
    f.fig_axis_y = axis_y;
    figure_data = f;
}

// The trapezoid's outline of 8 points and its plate as points 9 and 10.
void set_trapezoid_figure()
{
    FigureData f;
    const double pts[11][2] = {{0, 0},      {340, 20},  {400, 320}, {600, 320}, {660, 20}, {350, 20},
                               {410, 310},  {590, 310}, {650, 20},  {0, 0},     {1000, 20}};
    for (int i = 1; i <= 10; ++i) {
        f.fig_points[i][0] = static_cast<float>(pts[i][0]);
        f.fig_points[i][1] = static_cast<float>(pts[i][1]);
    }
    f.fig_point_count = 8;
    f.fig_rect_count = 1;
    f.fig_width = 1000;
    f.fig_height = 320;
    f.fig_axis_x = 500;
    f.fig_axis_y = 100;
    figure_data = f;
}

bool has(const Lines& lines, const std::string& entry)
{
    return std::find(lines.begin(), lines.end(), entry) != lines.end();
}

}  // namespace

TEST_F(SectionFigure, WideSectionLayout)
{
    // Le = 1000, H = 600 + 20 = 620: m = 1000, box (0, 0)-(1800, 1800),
    // x0 = 900 - 500 = 400, y0 = 900 - 248 = 652, a = 100.
    set_t_figure(1000, 20, 600, 200, 12, 20, 300);
    RecordingSurface s(227, 227);
    figures::draw_section_to_scale(s, 3);
    const Lines& all = s.entries;
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], "scale 0 0 1800 1800");
    // The figure from its plate on: what measuring the marks first leaves on
    // the surface is no part of it.
    const auto plate = std::find(all.begin(), all.end(), "box 400 652 1400 672");
    ASSERT_NE(plate, all.end());
    const Lines e(plate, all.end());
    ASSERT_GE(e.size(), 8u);
    EXPECT_EQ(e[1], "box 894 672 906 1252");    // web
    EXPECT_EQ(e[2], "box 800 1252 1000 1272");  // flange
    EXPECT_EQ(e[3], "fontsize 11");             // the labels' size, which the drawer sets
    // TH at 11 pt on 227 px for 1800 units: 1.25 * 14.667 * 1800 / 227 =
    // 145.374, a character half of 14.667 px: 58.150; the gap between a
    // label and a line 0.15 TH = 21.806, lines kept apart by 0.3 TH = 43.612.
    double th = s.text_height("Z");
    EXPECT_NEAR(th, 145.374, 1e-3);
    // Z axis from the centroid (900, 952) up to the top of "Le", a gap and
    // TH above the width's dimension line (y = 559): 391.819.
    EXPECT_EQ(e[4], "line 900 952 900 391.8194");
    EXPECT_EQ(e[5], "line 900 391.8194 950 441.8194");
    EXPECT_EQ(e[6], "line 900 391.8194 850 441.8194");
    EXPECT_EQ(e[7], "pos 925 246.4449");  // "Z": 900 + 0.05 x 500, TH above the tip
    // Y axis to two ticks left of the plate, x = 400 - 200 = 200; "Y" at 200 - a.
    EXPECT_TRUE(has(e, "line 900 952 200 952"));
    EXPECT_TRUE(has(e, "line 200 952 250 902"));
    EXPECT_TRUE(has(e, "line 200 952 250 1002"));
    EXPECT_TRUE(has(e, "pos 100 952"));
    // Width dimension: ticks from y = 590 to 490, the line at y = 559.
    EXPECT_TRUE(has(e, "line 400 590 400 490"));
    EXPECT_TRUE(has(e, "line 1400 590 1400 490"));
    EXPECT_TRUE(has(e, "line 400 559 1400 559"));
    // "Le" (116.300 wide) centred between the left tick plus a gap (421.806)
    // and the Z arrowhead less a gap (850 - 21.806 = 828.194): x = 566.850.
    EXPECT_TRUE(has(e, "pos 566.8502 391.8194"));
    // Height dimension from the plate's lower face (672) to 1272, at x = 1550;
    // "H" a gap right of the ticks' ends, 1600 + 21.806, beyond 1550 + 58.150.
    EXPECT_TRUE(has(e, "line 1500 672 1600 672"));
    EXPECT_TRUE(has(e, "line 1500 1272 1600 1272"));
    EXPECT_TRUE(has(e, "line 1550 672 1550 1272"));
    EXPECT_TRUE(has(e, "pos 1621.8062 889.3128"));  // 652 + 310 - TH / 2
    Lines texts = s.only({"print"});
    EXPECT_EQ(texts, (Lines{"print Z", "print Y", "print Le", "print H"}));
    EXPECT_EQ(s.font_size(), 11);
}

TEST_F(SectionFigure, AShallowSectionKeepsItsMarksOffThePlate)
{
    // A T 150 x 300 under a plate 1000 x 20, the centroid 5 below the plate:
    // H = 170, m = 1000, x0 = 400, y0 = 900 - 68 = 832, a = 100; TH as above.
    set_t_figure(1000, 20, 150, 300, 10, 15, 25);
    RecordingSurface s(227, 227);
    figures::draw_section_to_scale(s, 3);
    const Lines& e = s.entries;
    // 0.1 H = 17 would set the width's ticks and line within a pixel or two
    // of the plate: they start 43.612 above it, the line 1.5 times as high.
    EXPECT_TRUE(has(e, "line 400 788.3877 400 688.3877"));
    EXPECT_TRUE(has(e, "line 1400 788.3877 1400 688.3877"));
    EXPECT_TRUE(has(e, "line 400 766.5815 1400 766.5815"));
    // The Y axis at y = 857 runs 5 below the plate's lower face: only outside
    // the section, from 43.612 left of the plate to x = 200.
    EXPECT_TRUE(has(e, "line 356.3877 857 200 857"));
    EXPECT_FALSE(has(e, "line 900 857 200 857"));
    EXPECT_TRUE(has(e, "line 200 857 250 807"));
    EXPECT_TRUE(has(e, "line 200 857 250 907"));
}

TEST_F(SectionFigure, TallSectionLayout)
{
    // Le = 300 on H = 620: m = 620, box to (1116, 1116), x0 = 558 - 150 = 408,
    // y0 = 558 - 248 = 310, a = 62; height dimension at x = 408 + 330 + 31 = 769.
    set_t_figure(300, 20, 600, 200, 12, 20, 300);
    RecordingSurface s(227, 227);
    figures::draw_section_to_scale(s, 2);
    EXPECT_EQ(s.entries[0], "scale 0 0 1116 1116");
    EXPECT_EQ(s.entries[2], "box 408 310 708 330");
    EXPECT_TRUE(has(s.entries, "line 769 330 769 930"));
    EXPECT_TRUE(has(s.entries, "line 738 330 800 330"));  // tick from 1.1 W to 1.1 W + a
    EXPECT_TRUE(has(s.entries, "line 408 248 408 186"));  // width tick: y0 - 0.1 H - a = 310 - 62 - 62
}

TEST_F(SectionFigure, EqualWidthAndHeightTakeTheHeight)
{
    // W = H = 500: m = 500, x0 = 450 - 250 = 200, y0 = 450 - 200 = 250, a = 50.
    set_t_figure(500, 20, 480, 200, 12, 20, 200);
    RecordingSurface s(227, 227);
    figures::draw_section_to_scale(s, 5);
    EXPECT_EQ(s.entries[0], "scale 0 0 900 900");
    EXPECT_EQ(s.entries[2], "box 200 250 700 270");
    EXPECT_TRUE(has(s.entries, "line 200 200 200 150"));  // tick y0 - 50 up by a = 50
}

TEST_F(SectionFigure, OutlineDrawsNMinusOneLinesThenThePlate)
{
    set_trapezoid_figure();
    RecordingSurface s(227, 227);
    figures::draw_section_outline(s, 10, 20);
    Lines expected = {"line 350 40 410 340", "line 410 340 610 340", "line 610 340 670 40",
                      "line 670 40 360 40",  "line 360 40 420 330",  "line 420 330 600 330",
                      "line 600 330 660 40", "box 10 20 1010 40"};
    EXPECT_EQ(Lines(s.entries.begin(), s.entries.begin() + 8), expected);
    // The height dimension starts at the plate's lower face: 20 + 20.
    // W = 1000 > H = 320: a = 100; x = 10 + 1100 + 50.
    EXPECT_TRUE(has(s.entries, "line 1160 40 1160 340"));
    // The trapezoid's figure uses the outline drawer.
    RecordingSurface t(227, 227);
    figures::draw_section_to_scale(t, 8);
    EXPECT_EQ(t.only({"line"}).size(), 7u + 12u);  // the outline, then three lines each for Z, Y, Le and H
    EXPECT_EQ(t.only({"box"}).size(), 1u);
}

TEST_F(SectionFigure, PointNumbersBeyond80AreASubscriptErrorBeforeDrawing)
{
    struct Case {
        const char* what;
        int points, rects;
        bool outline, fails;
    };
    const Case cases[] = {
        {"81 outline points", 81, 1, true, true},
        {"79 outline points: the plate would be point 81", 79, 1, true, true},
        {"78 outline points: the plate is points 79 and 80", 78, 1, true, false},
        {"41 rectangles: point 82", 0, 41, false, true},
        {"40 rectangles: points up to 80", 0, 40, false, false},
    };
    for (const Case& c : cases) {
        fresh_case();
        figure_data.fig_point_count = c.points;
        figure_data.fig_rect_count = c.rects;
        figure_data.fig_width = 100;
        figure_data.fig_height = 100;
        RecordingSurface s;
        try {
            if (c.outline)
                figures::draw_section_outline(s, 0, 0);
            else
                figures::draw_section_rectangles(s, 0, 0);
            EXPECT_FALSE(c.fails) << c.what;
        } catch (const num::RuntimeError& e) {
            EXPECT_TRUE(c.fails) << c.what;
            EXPECT_EQ(e.number(), num::err_subscript) << c.what;
            EXPECT_TRUE(s.entries.empty()) << c.what;
        }
    }
}

TEST_F(SectionFigure, ZeroSizeSectionDoesNotCrash)
{
    figure_data.fig_rect_count = 2;
    figure_data.fig_point_count = 9;
    RecordingSurface s;
    figures::draw_section_to_scale(s, 3);  // no scale to draw in: nothing drawn
    EXPECT_TRUE(s.entries.empty());
    figures::draw_section_rectangles(s, 0, 0);  // the drawers themselves draw degenerate lines
    figures::draw_section_outline(s, 0, 0);
    for (const std::string& e : s.entries)
        EXPECT_EQ(e.find("nan"), std::string::npos) << e;

    // In a dialog's picture box.
    pictures_art::draw_all();
    QWidget dialog;
    dialog.setObjectName("girdertb");
    auto* pic1 = new PictureBox("pic1", &dialog);
    pic1->resize(227, 227);
    controls::QtBridge bridge;
    controls::ScopedBridge scope(&bridge);
    girder_profile.girder_type = 3;
    case_options.figure_not_to_scale = 0;
    figures::draw_girder_section_figure();
    EXPECT_TRUE(pic1->has_border());
}

TEST_F(SectionFigure, DialogFigureByModeAndType)
{
    pictures_art::draw_all();
    controls::QtBridge bridge;
    controls::ScopedBridge scope(&bridge);
    QWidget dialog;
    dialog.setObjectName("girdert");
    auto* pic1 = new PictureBox("pic1", &dialog);
    pic1->resize(227, 227);
    auto* caption = new QLabel(pic1);
    caption->setObjectName("figtoscale");
    set_t_figure(1000, 20, 600, 200, 12, 20, 300);
    girder_profile.girder_type = 2;

    // Not to scale: the T picture, no border, the box the picture's size.
    case_options.figure_not_to_scale = 1;
    figures::draw_girder_section_figure();
    EXPECT_EQ(caption->text(), "Figure not to Scale");
    EXPECT_FALSE(pic1->has_border());
    EXPECT_EQ(pic1->size(), pictures::get("pic_t").size());
    EXPECT_EQ(pic1->image(), pictures::get("pic_t").toImage().convertToFormat(pic1->image().format()));
    save_for_viewing(pic1->image(), "section_not_to_scale.png");

    // To scale: a border, the blank picture's size, the section drawn.
    case_options.figure_not_to_scale = 0;
    figures::draw_girder_section_figure();
    EXPECT_EQ(caption->text(), "Figure to Scale");
    EXPECT_TRUE(pic1->has_border());
    EXPECT_EQ(pic1->image().size(), pictures::get("pic_blank").size());
    EXPECT_EQ(pic1->scale_width(), 1800);
    save_for_viewing(pic1->image(), "section_wide.png");
    // The web's left face at x = 894 runs down from y = 672 to 1252: device
    // x = 894 * 227 / 1800 = 112.7, at mid-height y = 962 * 228 / 1800 = 121.9.
    QImage im = pic1->image();
    bool dark = false;
    for (int x = 110; x <= 116; ++x)
        dark = dark || im.pixelColor(x, 122).lightness() < 100;
    EXPECT_TRUE(dark);
    EXPECT_EQ(im.pixelColor(20, 200), QColor(Qt::white));

    // A type outside 0 to 8 does nothing; a dialog not loaded neither.
    caption->setText("kept");
    girder_profile.girder_type = 9;
    figures::draw_girder_section_figure();
    girder_profile.girder_type = 0;
    figures::draw_girder_section_figure();
    EXPECT_EQ(caption->text(), "kept");

    // A tall one and an outline, to look at.
    set_t_figure(300, 20, 600, 200, 12, 20, 300);
    girder_profile.girder_type = 2;
    figures::draw_girder_section_figure();
    save_for_viewing(pic1->image(), "section_tall.png");
    dialog.setObjectName("girderusp");
    set_trapezoid_figure();
    girder_profile.girder_type = 8;
    figures::draw_girder_section_figure();
    save_for_viewing(pic1->image(), "section_trapezoid.png");
}

// ---- Segments and rectangles of the figure tests ----

namespace {

using figure_geometry::meets;
using figure_geometry::Rect;
using figure_geometry::Segment;

TEST(FigureGeometry, ASegmentMeetsARectangleWhereItHasAPointInIt)
{
    const Rect r{10, 20, 30, 40};
    struct Case {
        const char* what;
        Segment s;
        bool meets;
    };
    const Case cases[] = {
        {"across", {{0, 30}, {40, 30}}, true},
        {"diagonal through", {{5, 15}, {35, 45}}, true},
        {"ending inside", {{0, 0}, {20, 30}}, true},
        {"wholly inside", {{12, 22}, {14, 24}}, true},
        {"touching a corner", {{0, 10}, {10, 20}}, true},
        {"along an edge", {{0, 40}, {50, 40}}, true},
        {"ending on an edge", {{30, 30}, {50, 30}}, true},
        {"a point inside", {{15, 25}, {15, 25}}, true},
        {"beside, parallel", {{0, 41}, {50, 41}}, false},
        {"past a corner", {{0, 11}, {9, 20}}, false},
        {"short of it", {{0, 30}, {9.999, 30}}, false},
        {"a point outside", {{31, 25}, {31, 25}}, false},
        {"vertical beside", {{9, 0}, {9, 50}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(meets(c.s, r), c.meets) << c.what;
        EXPECT_EQ(meets({c.s.b, c.s.a}, r), c.meets) << c.what << ", reversed";
    }
}

}  // namespace

// ---- Labels and arrowheads of the section figure ----

namespace {

// The marks drawn in the last coordinate system set (the section figure is
// the last thing of the dialog's box and of the page): lines, boxes and the
// box of each text as the surface measures it.
class FigureMarks : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    struct Mark {
        enum Kind { line, box, label } kind;
        double x1, y1, x2, y2;
        std::string text;
    };
    std::vector<Mark> marks;

    void set_scale(double x1, double y1, double x2, double y2) override
    {
        marks.clear();
        RecordingSurface::set_scale(x1, y1, x2, y2);
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        marks.push_back({Mark::line, x1, y1, x2, y2, ""});
        RecordingSurface::line(x1, y1, x2, y2);
    }
    void box(double x1, double y1, double x2, double y2) override
    {
        marks.push_back({Mark::box, x1, y1, x2, y2, ""});
        RecordingSurface::box(x1, y1, x2, y2);
    }
    void print(std::string_view text, bool end_line = true) override
    {
        const double across = std::copysign(text_width(text), scale_width());
        const double down = std::copysign(text_height(text), scale_height());
        marks.push_back({Mark::label, current_x(), current_y(), current_x() + across, current_y() + down,
                         std::string(text)});
        RecordingSurface::print(text, end_line);
    }
};

using Mark = FigureMarks::Mark;

std::string describe(const Mark& m)
{
    const std::string what = m.kind == Mark::line ? "line" : m.kind == Mark::box ? "box" : "\"" + m.text + "\"";
    return what + " " +
           RecordingSurface::number(m.x1) + " " + RecordingSurface::number(m.y1) + " " +
           RecordingSurface::number(m.x2) + " " + RecordingSurface::number(m.y2);
}

// The lines a mark draws: a line, or a box's four sides.
std::vector<Segment> drawn_lines(const Mark& m)
{
    if (m.kind == Mark::line)
        return {{{m.x1, m.y1}, {m.x2, m.y2}}};
    if (m.kind == Mark::box)
        return {{{m.x1, m.y1}, {m.x2, m.y1}},
                {{m.x2, m.y1}, {m.x2, m.y2}},
                {{m.x2, m.y2}, {m.x1, m.y2}},
                {{m.x1, m.y2}, {m.x1, m.y1}}};
    return {};
}

// What a figure of `section` marks (its first marks: the rectangles, or the
// outline and the plate) does wrong: a label's box met by any line, an
// arrowhead meeting the section. An arrowhead is the two lines drawn from
// the free end of the line before them, taken as the triangle they span (so
// one straddling a corner counts); a part of the section is taken by its
// bounding rectangle, stricter than its line.
std::vector<std::string> faults(const std::vector<Mark>& marks, size_t section, int& arrowheads, int& labels)
{
    std::vector<std::string> found;
    arrowheads = labels = 0;
    for (const Mark& t : marks) {
        if (t.kind != Mark::label)
            continue;
        ++labels;
        const Rect box = figure_geometry::rect_between(t.x1, t.y1, t.x2, t.y2);
        for (const Mark& m : marks)
            for (const Segment& s : drawn_lines(m))
                if (meets(s, box))
                    found.push_back(describe(t) + " met by " + describe(m));
    }
    for (size_t i = section; i + 2 < marks.size(); ++i) {
        const Mark& shaft = marks[i];
        auto from_tip = [&](const Mark& m) {
            return m.kind == Mark::line && m.x1 == shaft.x2 && m.y1 == shaft.y2;
        };
        if (shaft.kind != Mark::line || !from_tip(marks[i + 1]) || !from_tip(marks[i + 2]))
            continue;
        ++arrowheads;
        const Mark &b1 = marks[i + 1], &b2 = marks[i + 2];
        const Segment sides[] = {{{b1.x1, b1.y1}, {b1.x2, b1.y2}},
                                 {{b2.x1, b2.y1}, {b2.x2, b2.y2}},
                                 {{b1.x2, b1.y2}, {b2.x2, b2.y2}}};
        for (const Segment& side : sides)
            for (size_t k = 0; k < section; ++k) {
                const Mark& p = marks[k];
                if (meets(side, figure_geometry::rect_between(p.x1, p.y1, p.x2, p.y2)))
                    found.push_back("arrowhead at " + RecordingSurface::number(shaft.x2) + " " +
                                    RecordingSurface::number(shaft.y2) + " on the section's " + describe(p));
            }
    }
    return found;
}

// A girder's dimensions by the working dimension they stand for (0: the
// project's default), or a row of its table.
enum class Row { stated, tallest, lowest };
// The plate by the girder: Method 1's Le, above H (shallow), or Method 2's
// (table rows with girders 300 mm apart), below H (deep) or above it (narrow).
enum class Plate { shallow, deep, narrow };

struct ProportionCase {
    const char* name;
    int16_t type;
    double h, b, tw, tf, a;
    Row row;
    Plate plate;
};

// The row of the kind's table by height: the tallest, or the lowest with the
// widest flange among the lowest.
int16_t row_by_height(profile_kinds::Table table, bool tallest)
{
    int16_t best = 0;
    for (int16_t r = 1; r <= profile_kinds::table_last_row(table); ++r) {
        const float h = profile_kinds::table_cell(table, r, 1), h_best = profile_kinds::table_cell(table, best, 1);
        const bool better = tallest ? h > h_best
                                    : h < h_best || (h == h_best && profile_kinds::table_cell(table, r, 2) >
                                                                        profile_kinds::table_cell(table, best, 2));
        if (better)
            best = r;
    }
    return best;
}

void calculate_case(const ProportionCase& c)
{
    fresh_case();
    read_delivered_tables();
    reset_project_defaults();
    GirderProfile& g = girder_profile;
    g.girder_type = c.type;
    case_options.figure_not_to_scale = 0;
    const profile_kinds::GirderKind& kind = *profile_kinds::girder_kind(c.type);
    using profile_kinds::Dim;
    for (const auto& in : kind.inputs) {
        const double v = in.dim == Dim::h ? c.h : in.dim == Dim::b ? c.b : in.dim == Dim::tw ? c.tw
                       : in.dim == Dim::tf ? c.tf : c.a;
        if (v > 0)
            in.field.set(g, num::Variant(static_cast<int16_t>(v)));
    }
    if (c.row != Row::stated)
        g.*kind.row = row_by_height(kind.table, c.row == Row::tallest);
    if (c.plate != Plate::shallow) {
        case_options.effwidth_method = 1;
        if (kind.row)
            case_input.l1 = case_input.l2 = int16_t(300);
    }
    sections::calc_girder_profile(c.type);
    recalc::recalculate_all();
}

}  // namespace

TEST_F(SectionFigure, LabelsClearOfEveryLineAndArrowheadsOffTheSection)
{
    // Each kind as the engine computes its figure: deep (Le below H),
    // shallow (Le 2356 mm above H) and wide (H 150 or the table's lowest
    // row under that plate, the centroid near the plate's lower face). Among
    // them TG 1200x200x8x20 deep, FB 600x12 and L 1000x50x10x15 shallow and
    // the T 150x300x10x15; and built-up L whose flange runs past the plate's
    // edge (B > Le / 2, B > Le), which the dialog's box must hold too.
    const ProportionCase cases[] = {
        {"L table, tallest row", 0, 0, 0, 0, 0, 0, Row::tallest, Plate::deep},
        {"L table, default row", 0, 0, 0, 0, 0, 0, Row::stated, Plate::shallow},
        {"L table, lowest row", 0, 0, 0, 0, 0, 0, Row::lowest, Plate::shallow},
        {"L 1200x200x12x20", 1, 1200, 200, 12, 20, 0, Row::stated, Plate::deep},
        {"L 1000x50x10x15", 1, 1000, 50, 10, 15, 0, Row::stated, Plate::shallow},
        {"L 150x300x10x15", 1, 150, 300, 10, 15, 0, Row::stated, Plate::shallow},
        {"L 1000x1500x12x20: the flange past the plate's edge", 1, 1000, 1500, 12, 20, 0, Row::stated,
         Plate::shallow},
        {"L 600x800x12x20 under a plate of 805 mm", 1, 600, 800, 12, 20, 0, Row::stated, Plate::narrow},
        {"L 600x1000x12x20: the flange wider than the plate", 1, 600, 1000, 12, 20, 0, Row::stated, Plate::narrow},
        {"T table, tallest row", 2, 0, 0, 0, 0, 0, Row::tallest, Plate::deep},
        {"T table, default row", 2, 0, 0, 0, 0, 0, Row::stated, Plate::shallow},
        {"T table, lowest row", 2, 0, 0, 0, 0, 0, Row::lowest, Plate::shallow},
        {"TG 1200x200x8x20", 3, 1200, 200, 8, 20, 0, Row::stated, Plate::deep},
        {"TG 600x200x12x20", 3, 600, 200, 12, 20, 0, Row::stated, Plate::shallow},
        {"TG 150x300x10x15", 3, 150, 300, 10, 15, 0, Row::stated, Plate::shallow},
        {"flat bar table, tallest row", 4, 0, 0, 0, 0, 0, Row::tallest, Plate::deep},
        {"flat bar table, default row", 4, 0, 0, 0, 0, 0, Row::stated, Plate::shallow},
        {"flat bar table, lowest row", 4, 0, 0, 0, 0, 0, Row::lowest, Plate::shallow},
        {"FB 1200x12", 5, 1200, 0, 12, 0, 0, Row::stated, Plate::deep},
        {"FB 600x12", 5, 600, 0, 12, 0, 0, Row::stated, Plate::shallow},
        {"FB 150x10", 5, 150, 0, 10, 0, 0, Row::stated, Plate::shallow},
        {"bulb flat, tallest row", 6, 0, 0, 0, 0, 0, Row::tallest, Plate::deep},
        {"bulb flat, default row", 6, 0, 0, 0, 0, 0, Row::stated, Plate::shallow},
        {"bulb flat, lowest row", 6, 0, 0, 0, 0, 0, Row::lowest, Plate::shallow},
        {"RHS 1200x200x12", 7, 1200, 200, 12, 0, 0, Row::stated, Plate::deep},
        {"RHS 600x200x12", 7, 600, 200, 12, 0, 0, Row::stated, Plate::shallow},
        {"RHS 150x300x10", 7, 150, 300, 10, 0, 0, Row::stated, Plate::shallow},
        {"trapezoid 1200x200x50x12", 8, 1200, 200, 12, 0, 50, Row::stated, Plate::deep},
        {"trapezoid 600x200x50x12", 8, 600, 200, 12, 0, 50, Row::stated, Plate::shallow},
        {"trapezoid 150x300x50x10", 8, 150, 300, 10, 0, 50, Row::stated, Plate::shallow},
    };
    for (const ProportionCase& c : cases) {
        calculate_case(c);
        ASSERT_FALSE(calc_failed) << c.name << " " << calc_error_message;
        ASSERT_EQ(figure_data.fig_width < figure_data.fig_height.dbl(), c.plate == Plate::deep) << c.name;
        const profile_kinds::GirderKind& kind = *profile_kinds::girder_kind(c.type);
        const size_t section = kind.outline ? static_cast<size_t>(figure_data.fig_point_count.int16())
                                            : static_cast<size_t>(figure_data.fig_rect_count.int16());

        if (!qEnvironmentVariable("KORVA_FIGURE_DIR").isEmpty()) {
            PictureBox pic("pic1", nullptr);
            pic.resize(227, 228);
            figures::draw_section_to_scale(pic, c.type);
            save_for_viewing(pic.image(), (std::string("section ") + c.name + ".png").c_str());
        }
        // The dialog's box of 227 x 228 pixels, and the page on A4 both ways.
        FigureMarks dialog(227, 228), portrait(794, 1123), landscape(1123, 794);
        figures::draw_section_to_scale(dialog, c.type);
        report::print_report(portrait, {11910, 16845, 11910, 16845});
        report::print_report(landscape, {16845, 11910, 16845, 11910});
        const struct {
            const char* where;
            const std::vector<Mark>& marks;
        } drawn[] = {{"dialog", dialog.marks}, {"A4", portrait.marks}, {"A4 landscape", landscape.marks}};

        for (const auto& d : drawn) {
            const std::string name = std::string(c.name) + " in the " + d.where;
            ASSERT_GT(d.marks.size(), section) << name;
            // The section's marks as the figure data give them.
            for (size_t i = 0; i < section; ++i)
                EXPECT_EQ(d.marks[i].kind, kind.outline && i + 1 < section ? Mark::line : Mark::box)
                    << name << " mark " << i;
            int arrowheads = 0, labels = 0;
            for (const std::string& f : faults(d.marks, section, arrowheads, labels))
                ADD_FAILURE() << name << ": " << f;
            EXPECT_EQ(arrowheads, 2) << name;
            EXPECT_EQ(labels, 4) << name;
        }
        // The dialog's box, whose coordinate system is the last one set,
        // holds every mark.
        const Rect in_box{0, 0, dialog.scale_width(), dialog.scale_height()};
        for (const Mark& m : dialog.marks) {
            const Rect r = figure_geometry::rect_between(m.x1, m.y1, m.x2, m.y2);
            EXPECT_TRUE(r.x1 >= in_box.x1 && r.y1 >= in_box.y1 && r.x2 <= in_box.x2 && r.y2 <= in_box.y2)
                << c.name << ": " << describe(m) << " leaves the box";
        }
    }
}

// ---- Pictures ----

TEST_F(PictureArt, EveryNamedPictureIsDrawnAtItsSize)
{
    pictures_art::draw_all();
    const Lines small = {"pic_gird_small_l", "pic_gird_small_t", "pic_gird_small_fb", "pic_gird_small_hp",
                         "pic_gird_small_rhs", "pic_gird_small_u", "pic_small_l", "pic_small_t",
                         "pic_small_fb", "pic_small_hp", "pic_small_rhs", "pic_small_u", "pic_small_i"};
    const Lines large = {"pic_l", "pic_lb", "pic_t", "pic_f", "pic_hp", "pic_rhs", "pic_usp"};
    // 624 x 648 and 2724 x 2736 twips at 15 twips a pixel.
    for (const std::string& n : small)
        EXPECT_EQ(pictures::get(n).size(), QSize(42, 43)) << n;
    for (const std::string& n : large)
        EXPECT_EQ(pictures::get(n).size(), QSize(182, 182)) << n;
    QImage blank = pictures::get("pic_blank").toImage();
    EXPECT_EQ(blank.size(), QSize(227, 228));
    EXPECT_EQ(blank.pixelColor(100, 100), QColor(Qt::white));
    EXPECT_EQ(pictures_art::names().size(), small.size() + large.size() + 1);

    // Each kind its own drawing: no two large girder pictures alike.
    for (size_t i = 0; i < 7; ++i)
        for (size_t j = i + 1; j < 7; ++j)
            EXPECT_NE(pictures::get(large[i]).toImage(), pictures::get(large[j]).toImage())
                << large[i] << " " << large[j];
    // A flat bar is only its web: at its middle column the web is steel,
    // off the web at the flange's height it is white, where a T has its flange.
    QImage f = pictures::get("pic_f").toImage(), t = pictures::get("pic_t").toImage();
    EXPECT_EQ(f.pixelColor(91, 100), QColor(96, 128, 168));
    EXPECT_EQ(f.pixelColor(50, 146), QColor(Qt::white));
    EXPECT_EQ(t.pixelColor(50, 146), QColor(96, 128, 168));

    if (!qEnvironmentVariable("KORVA_FIGURE_DIR").isEmpty())
        for (const std::string& n : pictures_art::names())
            save_for_viewing(pictures::get(n).toImage(), (n + ".png").c_str());
}
