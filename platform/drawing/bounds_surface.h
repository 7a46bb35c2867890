// A drawing surface that draws nothing and keeps the bounds of what would be
// drawn: lines, boxes, circles, pictures and printed texts, in the user units
// of the surface it measures for. Its coordinate system, fonts and text sizes
// are that surface's, so a figure measured here takes the room it will take
// there. Plain C++.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/drawing/drawing_surface.h"

namespace surface {

// Wraps a target surface: scale, style and font calls are forwarded, so sizes are the target's,
// while drawing calls only widen a bounding rectangle and move a position kept here, never drawing
// on the target.
class BoundsSurface : public Surface {
public:
    explicit BoundsSurface(Surface& target) : t_(target) {}

    // The bounds start at +infinity and -infinity, so the surface is empty until the first point
    // is taken; any taken point makes x_min <= x_max.
    bool empty() const { return x_min_ > x_max_; }
    double x_min() const { return x_min_; }
    double x_max() const { return x_max_; }
    double y_min() const { return y_min_; }
    double y_max() const { return y_max_; }

    void set_scale(double x1, double y1, double x2, double y2) override { t_.set_scale(x1, y1, x2, y2); }
    void set_scale_millimetres() override { t_.set_scale_millimetres(); }
    double scale_left() const override { return t_.scale_left(); }
    double scale_top() const override { return t_.scale_top(); }
    double scale_width() const override { return t_.scale_width(); }
    double scale_height() const override { return t_.scale_height(); }

    void set_foreground(Colour c) override { t_.set_foreground(c); }
    Colour foreground() const override { return t_.foreground(); }
    void set_fill_style(FillStyle s) override { t_.set_fill_style(s); }
    FillStyle fill_style() const override { return t_.fill_style(); }
    void set_fill_colour(Colour c) override { t_.set_fill_colour(c); }
    Colour fill_colour() const override { return t_.fill_colour(); }
    void set_draw_style(DrawStyle s) override { t_.set_draw_style(s); }
    DrawStyle draw_style() const override { return t_.draw_style(); }
    void set_draw_width(int pixels) override { t_.set_draw_width(pixels); }
    int draw_width() const override { return t_.draw_width(); }

    void line(double x1, double y1, double x2, double y2) override
    {
        take(x1, y1);
        take(x2, y2);
        // Line and box leave the current position at the second corner, where a following print
        // starts.
        x_ = x2, y_ = y2;
    }
    void box(double x1, double y1, double x2, double y2) override
    {
        take(x1, y1);
        take(x2, y2);
        x_ = x2, y_ = y2;
    }
    // The radius is in horizontal units and the circle round on the device.
    void circle(double x, double y, double radius) override
    {
        // With scale width 100 and height -50, ry = radius * 0.5, so radius 10 widens x by 10 and
        // y by 5 user units on each side.
        double ry = radius * std::abs(scale_height() / scale_width());
        take(x - radius, y - ry);
        take(x + radius, y + ry);
        x_ = x, y_ = y;
    }
    // Unlike the other drawing calls, a picture leaves the current position where it was.
    void paint_picture(const std::string&, double x, double y, double width, double height) override
    {
        take(x, y);
        take(x + width, y + height);
    }

    void set_position(double x, double y) override { x_ = x, y_ = y; }
    double current_x() const override { return x_; }
    double current_y() const override { return y_; }
    void print(std::string_view text, bool end_line = true) override
    {
        // copysign makes the extent follow the axis direction: with a negative scale height (y
        // upward), down is negative, so the text's bottom lies below its top.
        double across = std::copysign(text_width(text), scale_width());
        double down = std::copysign(text_height(text), scale_height());
        take(x_, y_);
        take(x_ + across, y_ + down);
        if (end_line) {
            // The next line starts at scale_left, not at the x where this line began.
            x_ = scale_left();
            y_ += down;
        } else {
            x_ += across;
        }
    }
    double text_width(std::string_view text) const override { return t_.text_width(text); }
    double text_height(std::string_view text) const override { return t_.text_height(text); }

    void set_font_size(double points) override { t_.set_font_size(points); }
    double font_size() const override { return t_.font_size(); }
    void set_font_name(const std::string& name) override { t_.set_font_name(name); }
    std::string font_name() const override { return t_.font_name(); }
    void set_font_bold(bool bold) override { t_.set_font_bold(bold); }
    void set_font_italic(bool italic) override { t_.set_font_italic(italic); }
    void set_font_underline(bool underline) override { t_.set_font_underline(underline); }

    // Only the position is reset; the bounds taken so far stay, so a fresh measurement needs a new
    // BoundsSurface.
    void clear() override { x_ = 0, y_ = 0; }

private:
    void take(double x, double y)
    {
        x_min_ = std::min(x_min_, x), x_max_ = std::max(x_max_, x);
        y_min_ = std::min(y_min_, y), y_max_ = std::max(y_max_, y);
    }

    Surface& t_;
    static constexpr double none = std::numeric_limits<double>::infinity();
    double x_min_ = none, x_max_ = -none, y_min_ = none, y_max_ = -none;
    double x_ = 0, y_ = 0;
};

}  // namespace surface
