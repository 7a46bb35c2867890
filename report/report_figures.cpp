// The figures of the page: the panel sketch and the girder section figure,
// each in a coordinate system of its own over the printable area.
#include <algorithm>
#include <cmath>

#include "display/panel_figure.h"
#include "display/section_figure.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "report/report_body.h"

namespace report {

namespace {

// The sketch is 75 units high; on a page of 75 lines of 10 points those are
// 370 units down the sheet.
constexpr double sketch_units_per_line = 370.0 / 75.0;

void draw_section_figure(surface::Surface& s, const Body& b)
{
    s.set_scale_millimetres();
    const double w = s.scale_width(), h = s.scale_height();
    const figures::Frame box = section_box(b, w, h);
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_profile.girder_type);
    // The panel sketch leaves a solid white fill, which would blank the heading.
    s.set_fill_style(surface::FillStyle::transparent);
    s.set_foreground(surface::black);

    // The "Girder:" line stays clear: the picture is opaque and carries a
    // caption of its own, and a long profile text would run through a frame.
    const double line = h / b.grid.lines(10);
    if (case_options.figure_not_to_scale != 0) {
        if (kind)
            s.paint_picture(kind->large_picture, box.left, box.top + line, box.width, box.height - line);
        return;
    }

    s.set_draw_width(app_settings.print_draw_width);
    const figures::Frame frame{box.left, box.top + line, box.width, box.height - line};
    s.box_size(frame.left, frame.top, frame.width, frame.height);
    const double W = figure_data.fig_width;
    const double H = figure_data.fig_height.dbl();
    // A failed recalculation's figure data is the case before's.
    if (calc_failed || !kind || !(W > 0 && H > 0) || !std::isfinite(W) || !std::isfinite(H))
        return;
    const figures::SectionDrawer draw =
        kind->outline ? figures::draw_section_outline : figures::draw_section_rectangles;
    const figures::SectionScale scale = figures::fit_section(s, frame, w, h, draw);
    s.set_scale(0, 0, scale.x2, scale.y2);
    draw(s, scale.x0, scale.y0);
}

}  // namespace

PanelFrame panel_frame(const Body& b)
{
    const double lines = b.grid.lines(10);
    const double columns = b.grid.columns(10);
    const double down = sketch_units_per_line * lines;  // the printable height in units
    PanelFrame f;
    f.top = down;
    f.height = -down;  // y grows upwards
    // The same unit across: the width follows the printable area's proportions.
    f.width = down * b.page.printable_width / b.page.printable_height;
    f.x0 = f.width * b.col_right / columns + 5;
    f.y0 = f.top * (lines - b.sketch_bottom) / lines;
    return f;
}

figures::Frame section_box(const Body& b, double w, double h)
{
    const double lines = b.grid.lines(10);
    figures::Frame box;
    box.left = w * b.report_margin / b.grid.columns(10);
    box.top = h * (b.girder_heading_line + 0.5) / lines;
    box.height = h * 11 / lines;
    box.width = 1.1 * box.height;
    return box;
}

void print_figures(surface::Surface& s, Body& b)
{
    s.set_font_size(app_settings.base_font_size - 2);
    const PanelFrame f = panel_frame(b);
    s.set_scale_by_size(f.left, f.top, f.width, f.height);
    figures::draw_panel_figure(s, f.x0, f.y0);

    draw_section_figure(s, b);
    s.set_font_size(app_settings.base_font_size);
}

}  // namespace report
