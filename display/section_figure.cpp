#include "display/section_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The section as drawn, for the axes and labels to keep clear of: its
// extent across, at least the plate's, and its horizontal faces.
class DrawnSection {
public:
    DrawnSection(surface::Surface& s, double left, double right) : s_(s), left_(left), right_(right) {}

    void line(double x1, double y1, double x2, double y2)
    {
        s_.line(x1, y1, x2, y2);
        take(x1, x2);
        if (y1 == y2)
            faces_.push_back({y1, std::min(x1, x2), std::max(x1, x2)});
    }
    void box(double x1, double y1, double x2, double y2)
    {
        s_.box(x1, y1, x2, y2);
        take(x1, x2);
        for (double y : {y1, y2})
            faces_.push_back({y, std::min(x1, x2), std::max(x1, x2)});
    }
    double left() const { return left_; }
    double right() const { return right_; }
    // Whether a face over part of [x1, x2] lies nearer than d to the height y.
    bool face_near(double y, double x1, double x2, double d) const
    {
        for (const Face& f : faces_)
            if (std::abs(f.y - y) < d && f.x1 <= x2 && f.x2 >= x1)
                return true;
        return false;
    }

private:
    struct Face {
        double y, x1, x2;
    };
    void take(double x1, double x2)
    {
        left_ = std::min({left_, x1, x2});
        right_ = std::max({right_, x1, x2});
    }
    surface::Surface& s_;
    double left_, right_;
    std::vector<Face> faces_;
};

// Axes through the centroid and the dimensions of width and height; y_top
// is the plate's lower face. The texts keep their size in points whatever
// the scale, so the clearances are shares of the text height: no line
// crosses a label and no arrowhead reaches the section, in the dialog's box
// and on the page alike.
void draw_axes_and_dimensions(surface::Surface& s, double x0, double y0, double y_top, const DrawnSection& section)
{
    double w = figure_data.fig_width;
    double h = figure_data.fig_height.dbl();
    double ax = figure_data.fig_axis_x.dbl();
    double ay = figure_data.fig_axis_y.dbl();
    double a = w > h ? 0.1 * w : 0.1 * h;  // tick size; an arrowhead is a / 2 deep and a wide

    s.set_font_size(11);
    double th = s.text_height("Z");
    const double gap = 0.15 * th;             // between a label and a line
    const double apart = 0.3 * th;            // two parallel lines nearer than this read as one
    const double cx = x0 + ax, cy = y0 + ay;  // the centroid

    // The width's ticks start 0.1 H above the plate, but never so near that
    // they and the dimension line of a shallow section merge with the plate.
    const double lift = std::max(0.1 * h, apart);
    const double yd = y0 - 1.5 * lift;    // the dimension line
    const double le_top = yd - gap - th;  // the top of the "Le" line of text

    // The Z axis ends level with the top of "Le", which stands beside it.
    const double z_top = le_top;
    s.line(cx, cy, cx, z_top);
    s.line(cx, z_top, cx + a / 2, z_top + a / 2);
    s.line(cx, z_top, cx - a / 2, z_top + a / 2);
    s.set_position(cx + 0.05 * ax, z_top - th);
    s.print("Z");

    // The Y axis ends two ticks beyond the section (0.2 H when deep), its
    // arrowhead clear of it. Along a horizontal face it would read as a
    // second face, so there it is drawn only outside the section.
    double y_tip = section.left() - std::max(2 * a, a / 2 + apart);
    double y_from = section.face_near(cy, section.left(), cx, apart) ? section.left() - apart : cx;
    s.line(y_from, cy, y_tip, cy);
    s.line(y_tip, cy, y_tip + a / 2, cy - a / 2);
    s.line(y_tip, cy, y_tip + a / 2, cy + a / 2);
    s.set_position(std::min(y_tip - a, y_tip - gap - s.text_width("Y")), cy);
    s.print("Y");

    s.line(x0, y0 - lift, x0, y0 - lift - a);
    s.line(x0 + w, y0 - lift, x0 + w, y0 - lift - a);
    s.line(x0, yd, x0 + w, yd);
    // "Le" centred between the left tick and the Z axis's arrowhead, else
    // between the arrowhead and the right tick, else left of the dimension.
    const double le_width = s.text_width("Le");
    const double left_room = cx - a / 2 - x0 - 2 * gap, right_room = x0 + w - cx - a / 2 - 2 * gap;
    double le_x;
    if (left_room >= le_width)
        le_x = x0 + gap + (left_room - le_width) / 2;
    else if (right_room >= le_width)
        le_x = cx + a / 2 + gap + (right_room - le_width) / 2;
    else
        le_x = x0 - gap - le_width;
    s.set_position(le_x, le_top);
    s.print("Le");

    double xh = section.right() + 0.1 * w;
    s.line(xh, y_top, xh + a, y_top);
    s.line(xh, y0 + h, xh + a, y0 + h);
    s.line(xh + a / 2, y_top, xh + a / 2, y0 + h);
    s.set_position(std::max(xh + a / 2 + s.text_width("h"), xh + a + gap), y0 + h / 2 - th / 2);
    s.print("H");
}

}  // namespace

void draw_section_rectangles(surface::Surface& s, double x0, double y0)
{
    int count = figure_data.fig_rect_count.int16();
    num::check_index(count > 0 ? 2 * count : 2, 0, last_point);
    DrawnSection section(s, x0, x0 + figure_data.fig_width);
    for (int k = 1; k <= count; ++k)
        section.box(x0 + px(2 * k - 1), y0 + py(2 * k - 1), x0 + px(2 * k), y0 + py(2 * k));
    draw_axes_and_dimensions(s, x0, y0, y0 + py(2), section);
}

void draw_section_outline(surface::Surface& s, double x0, double y0)
{
    int n = figure_data.fig_point_count.int16();
    num::check_index(n + 1, 0, last_point);
    num::check_index(n + 2, 0, last_point);
    DrawnSection section(s, x0, x0 + figure_data.fig_width);
    for (int i = 1; i <= n - 1; ++i)
        section.line(x0 + px(i), y0 + py(i), x0 + px(i + 1), y0 + py(i + 1));
    section.box(x0 + px(n + 1), y0 + py(n + 1), x0 + px(n + 2), y0 + py(n + 2));
    draw_axes_and_dimensions(s, x0, y0, y0 + py(n + 2), section);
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
