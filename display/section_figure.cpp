#include "display/section_figure.h"

#include <string>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "platform/controls_qt.h"
#include "platform/picture_box.h"

namespace figures {

namespace {

constexpr int last_point = 80;

double px(int i) { return figure_data.fig_points[i][0]; }
double py(int i) { return figure_data.fig_points[i][1]; }

// Axes through the centroid and the dimensions of width and height; y_top
// is the plate's lower face.
void draw_axes_and_dimensions(surface::Surface& s, double x0, double y0, double y_top)
{
    double w = figure_data.fig_width;
    double h = figure_data.fig_height.dbl();
    double ax = figure_data.fig_axis_x.dbl();
    double ay = figure_data.fig_axis_y.dbl();
    double a = w > h ? 0.1 * w : 0.1 * h;  // tick size

    s.set_font_size(11);
    double th = s.text_height("Z");

    double z_top = y0 - 0.15 * h - 1.2 * th;
    s.line(x0 + ax, y0 + ay, x0 + ax, z_top);
    s.line(x0 + ax, z_top, x0 + ax + a / 2, z_top + a / 2);
    s.line(x0 + ax, z_top, x0 + ax - a / 2, z_top + a / 2);
    s.set_position(x0 + 1.05 * ax, z_top - th);
    s.print("Z");

    double y_tip = x0 - 0.2 * h;  // x of the Y axis's free end
    s.line(x0 + ax, y0 + ay, y_tip, y0 + ay);
    s.line(y_tip, y0 + ay, y_tip + a / 2, y0 + ay - a / 2);
    s.line(y_tip, y0 + ay, y_tip + a / 2, y0 + ay + a / 2);
    s.set_position(y_tip - a, y0 + ay);
    s.print("Y");

    s.line(x0, y0 - 0.1 * h, x0, y0 - 0.1 * h - a);
    s.line(x0 + w, y0 - 0.1 * h, x0 + w, y0 - 0.1 * h - a);
    s.line(x0, y0 - 0.15 * h, x0 + w, y0 - 0.15 * h);
    s.set_position(x0 + 0.4 * w - s.text_width("b") / 2, y0 - 0.15 * h - th);
    s.print("Le");

    double xh = x0 + 1.1 * w;
    s.line(xh, y_top, xh + a, y_top);
    s.line(xh, y0 + h, xh + a, y0 + h);
    s.line(xh + a / 2, y_top, xh + a / 2, y0 + h);
    s.set_position(xh + a / 2 + s.text_width("h"), y0 + h / 2 - th / 2);
    s.print("H");
}

}  // namespace

void draw_section_rectangles(surface::Surface& s, double x0, double y0)
{
    int count = figure_data.fig_rect_count.int16();
    num::check_index(count > 0 ? 2 * count : 2, 0, last_point);
    for (int k = 1; k <= count; ++k)
        s.box(x0 + px(2 * k - 1), y0 + py(2 * k - 1), x0 + px(2 * k), y0 + py(2 * k));
    draw_axes_and_dimensions(s, x0, y0, y0 + py(2));
}

void draw_section_outline(surface::Surface& s, double x0, double y0)
{
    int n = figure_data.fig_point_count.int16();
    num::check_index(n + 1, 0, last_point);
    num::check_index(n + 2, 0, last_point);
    for (int i = 1; i <= n - 1; ++i)
        s.line(x0 + px(i), y0 + py(i), x0 + px(i + 1), y0 + py(i + 1));
    s.box(x0 + px(n + 1), y0 + py(n + 1), x0 + px(n + 2), y0 + py(n + 2));
    draw_axes_and_dimensions(s, x0, y0, y0 + py(n + 2));
}

void draw_girder_section_figure()
{
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_profile.girder_type);
    if (!kind)
        return;
    std::string dialog = kind->dialog;
    auto* pic1 = qobject_cast<PictureBox*>(controls::find_widget(dialog + ".pic1"));
    if (!pic1)
        return;

    pic1->set_picture("pic_blank");
    pic1->set_border(true);
    if (case_options.figure_not_to_scale != 0) {
        controls::set_text(dialog + ".figtoscale", "Figure not to Scale");
        pic1->set_border(false);
        pic1->set_picture(kind->large_picture);
        pic1->set_auto_size(true);
        return;
    }

    controls::set_text(dialog + ".figtoscale", "Figure to Scale");
    // The figure data of a failed recalculation belong to no profile.
    if (calc_failed)
        return;
    draw_section_to_scale(*pic1, girder_profile.girder_type);
}

void draw_section_to_scale(surface::Surface& box, int girder_type)
{
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_type);
    if (!kind)
        return;
    double w = figure_data.fig_width;
    double h = figure_data.fig_height.dbl();
    double m = w > h ? w : h;  // equal values take H
    // A section without extent has no scale to draw it in.
    if (!(m > 0))
        return;
    box.set_scale(0, 0, 1.8 * m, 1.8 * m);
    double x0 = 0.9 * m - 0.5 * w;
    double y0 = 0.9 * m - 0.4 * h;
    if (kind->outline)
        draw_section_outline(box, x0, y0);
    else
        draw_section_rectangles(box, x0, y0);
}

}  // namespace figures
