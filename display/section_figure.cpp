#include "display/section_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "platform/drawing/bounds_surface.h"
#include "platform/controls/controls_qt.h"
#include "platform/drawing/picture_box.h"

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

// The marks' proportions. The tick size follows the section; the texts keep
// their size in points whatever the scale, so the clearances are shares of
// the text height: no line crosses a label and no arrowhead reaches the
// section, in the dialog's box and on the page alike.
constexpr double tick_share = 0.1;        // of the larger of W and H: a tick; an arrowhead is half as deep
constexpr double gap_share = 0.15;        // of the text height: between a label and a line
constexpr double apart_share = 0.3;       // of the text height: parallel lines nearer read as one
constexpr double lift_share = 0.1;        // of H: the width's ticks start this far above the plate
constexpr double width_line_lifts = 1.5;  // the width's dimension line, in those lifts above the plate
constexpr double y_axis_ticks = 2;        // the Y axis ends this many ticks beyond the section
constexpr double z_label_shift = 0.05;    // of AX: "Z" stands this far right of its axis
constexpr double height_line_off = 0.1;   // of W: the height's dimension beyond the section

// What the four marks share: the section's extent, the centroid, the tick
// size and the text's height and clearances.
struct Marks {
    double x0, y0;  // the plate's top-left corner
    double w, h;    // Le and H
    double ax;      // the centroid from the plate's left edge
    double cx, cy;  // the centroid
    double a;       // tick size
    double th;      // text height
    double gap, apart;
    double lift;    // the width's ticks above the plate
    double le_top;  // the top of the "Le" line of text, level with the Z axis's tip
};

// The width's dimension line.
double width_line_y(const Marks& k) { return k.y0 - width_line_lifts * k.lift; }

Marks marks_of(surface::Surface& s, double x0, double y0)
{
    Marks k;
    k.x0 = x0, k.y0 = y0;
    k.w = figure_data.fig_width;
    k.h = figure_data.fig_height.dbl();
    k.ax = figure_data.fig_axis_x.dbl();
    k.cx = x0 + k.ax;
    k.cy = y0 + figure_data.fig_axis_y.dbl();
    k.a = tick_share * (k.w > k.h ? k.w : k.h);
    s.set_font_size(11);
    k.th = s.text_height("Z");
    k.gap = gap_share * k.th;
    k.apart = apart_share * k.th;
    // The width's ticks start 0.1 H above the plate, but never so near that
    // they and the dimension line of a shallow section merge with the plate.
    k.lift = std::max(lift_share * k.h, k.apart);
    k.le_top = width_line_y(k) - k.gap - k.th;
    return k;
}

// An arrowhead at the tip (x, y) of an axis pointing up or left: two barbs
// half a tick back along the shaft and half a tick out to either side.
void arrowhead(surface::Surface& s, double x, double y, bool up, double a)
{
    const double b = a / 2;
    if (up) {
        s.line(x, y, x + b, y + b);
        s.line(x, y, x - b, y + b);
    } else {
        s.line(x, y, x + b, y - b);
        s.line(x, y, x + b, y + b);
    }
}

// The Z axis up from the centroid, ending level with the top of "Le", which
// stands beside it.
void draw_z_axis(surface::Surface& s, const Marks& k)
{
    const double z_top = k.le_top;
    s.line(k.cx, k.cy, k.cx, z_top);
    arrowhead(s, k.cx, z_top, true, k.a);
    s.set_position(k.cx + z_label_shift * k.ax, z_top - k.th);
    s.print("Z");
}

// The Y axis left from the centroid to two ticks beyond the section, its
// arrowhead clear of it. Along a horizontal face it would read as a second
// face, so there it is drawn only outside the section.
void draw_y_axis(surface::Surface& s, const Marks& k, const DrawnSection& section)
{
    const double y_tip = section.left() - std::max(y_axis_ticks * k.a, k.a / 2 + k.apart);
    const double y_from = section.face_near(k.cy, section.left(), k.cx, k.apart) ? section.left() - k.apart : k.cx;
    s.line(y_from, k.cy, y_tip, k.cy);
    arrowhead(s, y_tip, k.cy, false, k.a);
    s.set_position(std::min(y_tip - k.a, y_tip - k.gap - s.text_width("Y")), k.cy);
    s.print("Y");
}

// The plate's width above it: a tick at each edge and the dimension line,
// "Le" centred between the left tick and the Z axis's arrowhead, else between
// the arrowhead and the right tick, else left of the dimension.
void draw_width_dimension(surface::Surface& s, const Marks& k)
{
    const double tick_foot = k.y0 - k.lift, yd = width_line_y(k);
    s.line(k.x0, tick_foot, k.x0, tick_foot - k.a);
    s.line(k.x0 + k.w, tick_foot, k.x0 + k.w, tick_foot - k.a);
    s.line(k.x0, yd, k.x0 + k.w, yd);
    const double le_width = s.text_width("Le");
    const double left_room = k.cx - k.a / 2 - k.x0 - 2 * k.gap;
    const double right_room = k.x0 + k.w - k.cx - k.a / 2 - 2 * k.gap;
    double le_x;
    if (left_room >= le_width)
        le_x = k.x0 + k.gap + (left_room - le_width) / 2;
    else if (right_room >= le_width)
        le_x = k.cx + k.a / 2 + k.gap + (right_room - le_width) / 2;
    else
        le_x = k.x0 - k.gap - le_width;
    s.set_position(le_x, k.le_top);
    s.print("Le");
}

// The girder's height right of the section, from the plate's lower face
// y_top to the section's foot, "H" beside it at mid-height.
void draw_height_dimension(surface::Surface& s, const Marks& k, double y_top, const DrawnSection& section)
{
    const double xh = section.right() + height_line_off * k.w, foot = k.y0 + k.h;
    s.line(xh, y_top, xh + k.a, y_top);
    s.line(xh, foot, xh + k.a, foot);
    s.line(xh + k.a / 2, y_top, xh + k.a / 2, foot);
    s.set_position(std::max(xh + k.a / 2 + s.text_width("h"), xh + k.a + k.gap), k.y0 + k.h / 2 - k.th / 2);
    s.print("H");
}

// Axes through the centroid and the dimensions of width and height; y_top
// is the plate's lower face.
void draw_axes_and_dimensions(surface::Surface& s, double x0, double y0, double y_top, const DrawnSection& section)
{
    const Marks k = marks_of(s, x0, y0);
    draw_z_axis(s, k);
    draw_y_axis(s, k, section);
    draw_width_dimension(s, k);
    draw_height_dimension(s, k, y_top, section);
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

namespace {

// A frame's margin, a share of its height, that keeps the marks off its lines.
constexpr double frame_margin_share = 0.05;

// The bounds of what draw puts on the target with the plate's corner at (x0, y0).
surface::BoundsSurface measured(surface::Surface& s, SectionDrawer draw, double x0, double y0)
{
    surface::BoundsSurface bounds(s);
    draw(bounds, x0, y0);
    return bounds;
}

}  // namespace

SectionScale fit_section(surface::Surface& s, const Frame& frame, double w, double h, SectionDrawer draw)
{
    const double W = figure_data.fig_width;
    const double H = figure_data.fig_height.dbl();
    const double margin = frame_margin_share * frame.height;
    const double room_x = frame.width - 2 * margin, room_y = frame.height - 2 * margin;
    // The marks at k units of the frame per millimetre of the section, the
    // plate's corner at the origin: their bounds in section units.
    auto marks = [&](double k) {
        s.set_scale(0, 0, w / k, h / k);
        return measured(s, draw, 0, 0);
    };
    auto fits = [&](double k) {
        const surface::BoundsSurface b = marks(k);
        return k * (b.x_max() - b.x_min()) <= room_x && k * (b.y_max() - b.y_min()) <= room_y;
    };
    // The largest scale that fits is found by halving: at the upper end the
    // section alone fills the room, at the lower one the texts nearly alone.
    double hi = std::min(room_x / W, room_y / H), lo = hi / 1000;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    const double k = lo;
    const surface::BoundsSurface b = marks(k);
    SectionScale sc;
    sc.x2 = w / k;
    sc.y2 = h / k;
    // Centred in the frame.
    sc.x0 = (frame.left + frame.width / 2) / k - (b.x_min() + b.x_max()) / 2;
    sc.y0 = (frame.top + frame.height / 2) / k - (b.y_min() + b.y_max()) / 2;
    return sc;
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
    const SectionDrawer draw = kind->outline ? draw_section_outline : draw_section_rectangles;
    const double side = 1.8 * m;
    box.set_scale(0, 0, side, side);
    double x0 = 0.9 * m - 0.5 * w;
    double y0 = 0.9 * m - 0.4 * h;
    // The plate centred across keeps an L's flange and its height dimension
    // in the box only while the flange stays near the plate's half; a
    // section whose marks leave the box is fitted into it instead.
    const surface::BoundsSurface b = measured(box, draw, x0, y0);
    if (b.x_min() < 0 || b.y_min() < 0 || b.x_max() > side || b.y_max() > side) {
        const SectionScale fitted = fit_section(box, {0, 0, side, side}, side, side, draw);
        box.set_scale(0, 0, fitted.x2, fitted.y2);
        x0 = fitted.x0;
        y0 = fitted.y0;
    }
    draw(box, x0, y0);
}

}  // namespace figures
