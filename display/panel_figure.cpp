#include "display/panel_figure.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/state.h"
#include "platform/controls/controls_qt.h"
#include "platform/drawing/picture_box.h"

namespace figures {

using namespace surface;

namespace {

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 0);
constexpr Colour blue = rgb(0, 0, 255);
constexpr Colour orange = rgb(255, 128, 0);

// Draws with every sketch point moved by the origin; sizes are not moved.
class Sketch {
public:
    Sketch(Surface& s, double x0, double y0) : s_(s), x0_(x0), y0_(y0) {}

    void line(double xa, double ya, double xb, double yb) { s_.line(x0_ + xa, y0_ + ya, x0_ + xb, y0_ + yb); }
    // A box (a, b)-(c, d): from the corner (a, b) with width c - a and height d - b.
    void box(double a, double b, double c, double d) { s_.box_size(x0_ + a, y0_ + b, c - a, d - b); }
    void circle(double x, double y, double r) { s_.circle(x0_ + x, y0_ + y, r); }
    void label(const char* text, double x, double y)
    {
        s_.set_position(x0_ + x, y0_ + y);
        s_.print(text);
    }
    // A short oblique stroke through the end of a dimension line.
    void slash(double px, double py) { line(px - 1, py - 1, px + 1, py + 1); }

    Surface& s_;

private:
    double x0_, y0_;
};

void draw_plan(Sketch& k)
{
    Surface& s = k.s_;
    s.set_fill_style(FillStyle::solid);
    s.set_fill_colour(sys_scroll_bars);
    k.box(17, 15, 46, 50);  // load area L1 + L2, in the surface's own foreground colour
    s.set_fill_style(FillStyle::transparent);
    s.set_foreground(black);
    k.box(17, 15, 19, 50);  // girder 1
    k.box(44, 15, 72, 50);  // the panel from girder 3 to girder 5
    s.set_draw_style(DrawStyle::solid);
    k.line(19, 15, 19, 50);
    s.set_fill_style(FillStyle::solid);
    s.set_fill_colour(orange);
    k.box(32, 15, 34, 50);  // the girder under check
    s.set_fill_style(FillStyle::transparent);
    k.box(44, 15, 46, 50);
    k.box(57, 15, 59, 50);
    k.line(70, 15, 70, 50);
    s.set_draw_style(DrawStyle::dashed);
    for (double x : {18, 33, 45, 58, 71})
        k.line(x, 15, x, 50);  // centre lines
    s.set_draw_style(DrawStyle::solid);
}

void draw_dimensions(Sketch& k)
{
    // girder span
    k.line(13, 15, 15, 15);
    k.slash(14, 15);
    k.line(14, 15, 14, 50);
    k.line(13, 50, 15, 50);
    k.slash(14, 50);
    k.label("Lg", 9, 35);
    // stiffener spacing
    k.line(27, 35, 27, 40);
    k.slash(27, 35);
    k.slash(27, 40);
    k.label("s", 28, 40);
    // girder spacings
    k.line(18, 3, 18, 12);
    k.line(33, 8, 33, 12);
    k.line(45, 8, 45, 12);
    k.line(71, 3, 71, 12);
    k.line(18, 9, 45, 9);
    k.slash(18, 9);
    k.slash(33, 9);
    k.slash(45, 9);
    // length of panel
    k.line(18, 4, 71, 4);
    k.slash(18, 4);
    k.slash(71, 4);
    k.label("L1", 25, 13.5);
    k.label("L2", 38, 13.5);
    k.label("Lp", 48, 9);
}

// An arrowhead at (x, y) by the sign of a stress: compression points right
// toward the panel, tension left; none for 0.
void sigx_arrowhead(Sketch& k, double y, double stress)
{
    if (stress < 0) {
        k.line(6, y, 4, y + 2);
        k.line(6, y, 4, y - 2);
    } else if (stress > 0) {
        k.line(6, y, 8, y + 2);
        k.line(6, y, 8, y - 2);
    }
}

void draw_sigx(Sketch& k, double sigx1, double sigx3)
{
    Surface& s = k.s_;
    s.set_foreground(red);
    k.line(6, 50, 6, 14);
    // Equal magnitudes take sigx3; the larger one lies 4 units off the base line.
    double m = std::abs(sigx1) > std::abs(sigx3) ? std::abs(sigx1) : std::abs(sigx3);
    double x1 = 6 + num::div(4 * sigx1, m);
    double x3 = 6 + num::div(4 * sigx3, m);
    k.line(x1, 50, x3, 14);
    for (int i = 0; i <= 10; ++i)
        k.line(x1 - i * (x1 - x3) / 10, 50 - 3.6 * i, 6, 50 - 3.6 * i);
    sigx_arrowhead(k, 50, sigx1);
    sigx_arrowhead(k, 14, sigx3);
    s.set_foreground(black);
    k.label("Sigx", 2, 12);
}

void draw_sigy(Sketch& k, double sigy1)
{
    Surface& s = k.s_;
    s.set_foreground(green);
    k.line(17, 58, 44, 58);
    k.line(17, 64, 44, 64);
    for (int i = 0; i <= 10; ++i)
        k.line(17 + 2.7 * i, 64, 17 + 2.7 * i, 58);
    if (sigy1 < 0) {  // tips down toward the panel
        k.line(17, 58, 19, 60);
        k.line(17, 58, 15, 60);
        k.line(44, 58, 46, 60);
        k.line(44, 58, 42, 60);
    } else {  // tips up
        k.line(17, 64, 19, 62);
        k.line(17, 64, 15, 62);
        k.line(44, 64, 46, 62);
        k.line(44, 64, 42, 62);
    }
    s.set_foreground(black);
    k.label("Sigy", 47, 63);
}

void draw_control_points(Sketch& k)
{
    Surface& s = k.s_;
    s.set_fill_style(FillStyle::solid);
    s.set_fill_colour(black);
    k.circle(33, 15, 0.6);
    k.circle(33, 50, 0.6);
    k.circle(33, 32, 0.6);
    k.label("3", 34.5, 15);
    k.label("1", 34.5, 54);
    k.label("2", 34.5, 35);
}

void draw_axis_symbol(Sketch& k)
{
    k.line(5, 60, 10, 60);
    k.line(10, 60, 8.5, 61.5);
    k.line(10, 60, 8.5, 58.5);
    k.label("x", 11, 63);
    k.line(5, 60, 5, 65);
    k.line(5, 65, 3.5, 63.5);
    k.line(5, 65, 6.5, 63.5);
    k.label("y", 7, 69);
}

void draw_stiffeners(Sketch& k)
{
    Surface& s = k.s_;
    s.set_fill_style(FillStyle::solid);
    s.set_fill_colour(white);  // for the side view's web
    for (double y : {20, 25, 30, 35, 40, 45}) {
        k.line(19, y, 32, y);
        k.line(34, y, 44, y);
        k.line(46, y, 57, y);
        k.line(59, y, 70, y);
    }
}

// The side view moves left to make room for a pressure from the flange side.
void draw_side_view(Sketch& k, double d)
{
    Surface& s = k.s_;
    k.box(85 + d, 15, 91 + d, 50);  // web
    s.set_draw_width(2);
    k.line(85 + d, 15, 85 + d, 50);  // plate, edgewise
    s.set_draw_width(1);
    k.line(90.5 + d, 15, 90.5 + d, 50);  // flange
    for (double y : {20, 25, 30, 35, 40, 45}) {
        k.line(85 + d, y, 88 + d, y);
        k.line(88 + d, y, 88 + d, y - 2);
    }
    k.line(88 + d, 25, 91 + d, 25);  // lateral supports
    k.line(88 + d, 40, 91 + d, 40);
    k.line(94 + d, 25, 96 + d, 25);
    k.slash(95 + d, 25);
    k.line(94 + d, 40, 96 + d, 40);
    k.slash(95 + d, 40);
    k.line(95 + d, 25, 95 + d, 40);
    k.label("Lt", 96 + d, 36);
}

void draw_psd(Sketch& k, double p1)
{
    Surface& s = k.s_;
    s.set_foreground(blue);
    // From the plate side the arrows stand at x 77 to 81 with their tips to
    // the right; from the flange side at 92 to 96 with their tips to the left.
    const bool plate_side = p1 > 0;
    const double left = plate_side ? 77 : 92;
    const double tip = plate_side ? left + 4 : left;
    const double barb = plate_side ? tip - 2 : tip + 2;
    k.line(left, 50, left, 15);
    k.line(left + 4, 50, left + 4, 15);
    for (int i = 0; i <= 10; ++i)
        k.line(left, 50 - 3.5 * i, left + 4, 50 - 3.5 * i);
    k.line(tip, 50, barb, 52);
    k.line(tip, 50, barb, 48);
    k.line(tip, 15, barb, 17);
    k.line(tip, 15, barb, 13);
    s.set_foreground(black);
    k.label("psd", left, 14);
}

}  // namespace

void draw_panel_figure(Surface& target, double x0, double y0)
{
    double sigx1 = case_input.sigx1.dbl();
    double sigx3 = case_input.sigx3;
    double sigy1 = case_input.sigy1.dbl();
    double p1 = case_input.p1.dbl();

    Sketch k(target, x0, y0);
    draw_plan(k);
    draw_dimensions(k);
    if (sigx1 != 0 || sigx3 != 0)
        draw_sigx(k, sigx1, sigx3);
    if (sigy1 != 0)
        draw_sigy(k, sigy1);
    draw_control_points(k);
    draw_axis_symbol(k);
    draw_stiffeners(k);
    draw_side_view(k, p1 < 0 ? -8 : 0);
    if (p1 != 0)
        draw_psd(k, p1);
}

void redraw_panel_figure()
{
    auto* pic21 = qobject_cast<PictureBox*>(controls::find_widget("pic21"));
    if (!pic21)
        return;
    pic21->clear();
    draw_panel_figure(*pic21, 0, 5);
}

}  // namespace figures
