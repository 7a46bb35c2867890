// A drawing surface that records every call as one line of text, for tests:
//   "line 6 50 6 14", "box 17 15 46 50", "circle 33 15 0.6", "pos 2 12",
//   "print Sigx", "fore 255", "fore sys0", "fillstyle solid", "fillcolour 33023",
//   "drawstyle dashed", "drawwidth 2", "fontsize 11", "scale 0 75 100 0", ...
// Numbers are written with at most four decimals. Texts are measured with a
// fixed model of a device of the given size in pixels at 96 dpi: a line is
// 1.25 font heights high and a character half a font height wide.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/numeric.h"
#include "platform/drawing/drawing_surface.h"

namespace surface {

// Keeps a scale and a current position the way a device does, so drawing code that reads them back
// gets consistent values; every call is also added to entries as text.
class RecordingSurface : public Surface {
public:
    // Until set_scale is called, the scale is the pixel size itself, running from 0,0 to width_px,
    // height_px.
    explicit RecordingSurface(int width_px = 400, int height_px = 300)
        : width_px_(width_px), height_px_(height_px), x2_(width_px), y2_(height_px)
    {
    }

    std::vector<std::string> entries;

    // Only the entries that begin with one of the given words.
    std::vector<std::string> only(std::initializer_list<std::string_view> words) const
    {
        std::vector<std::string> r;
        // A word matches only as the whole first word: "fill" matches neither "fillstyle solid"
        // nor "fillcolour 33023". The result keeps the order of entries, not the order of words.
        for (const std::string& e : entries)
            for (std::string_view w : words)
                if (e.compare(0, w.size(), w) == 0 && (e.size() == w.size() || e[w.size()] == ' '))
                    r.push_back(e);
        return r;
    }

    // Formats with %.4f, then strips trailing zeros and the point: 2.5 gives "2.5", 3 gives "3",
    // and -0.00001 gives "-0.0000", then "-0", then "0".
    static std::string number(double v)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4f", v);
        std::string s = buf;
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        if (s == "-0")
            s = "0";
        return s;
    }
    static std::string colour(Colour c)
    {
        // A system colour is written as "sys" followed by its low byte; any other colour is
        // written as its decimal value.
        return is_system_colour(c) ? "sys" + std::to_string(c & 0xFF) : std::to_string(c);
    }

    void set_scale(double x1, double y1, double x2, double y2) override
    {
        // The error is raised before any field changes, so the previous scale stays and nothing is
        // recorded.
        if (x2 == x1 || y2 == y1)
            num::raise(num::err_invalid_call, "a coordinate system without extent");
        x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
        add("scale " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
    }
    void set_scale_millimetres() override
    {
        // Millimetres at 96 dpi: 400 by 300 pixels gives 105.8333 by 79.375. Only "scale mm" is
        // recorded, not these numbers.
        x1_ = 0, y1_ = 0, x2_ = width_px_ * 25.4 / 96, y2_ = height_px_ * 25.4 / 96;
        add("scale mm");
    }
    double scale_left() const override { return x1_; }
    double scale_top() const override { return y1_; }
    double scale_width() const override { return x2_ - x1_; }
    double scale_height() const override { return y2_ - y1_; }

    void set_foreground(Colour c) override { fore_ = c, add("fore " + colour(c)); }
    Colour foreground() const override { return fore_; }
    void set_fill_style(FillStyle s) override
    {
        fill_style_ = s;
        add(std::string("fillstyle ") + (s == FillStyle::solid ? "solid" : "transparent"));
    }
    FillStyle fill_style() const override { return fill_style_; }
    void set_fill_colour(Colour c) override { fill_ = c, add("fillcolour " + colour(c)); }
    Colour fill_colour() const override { return fill_; }
    void set_draw_style(DrawStyle s) override
    {
        draw_style_ = s;
        add(std::string("drawstyle ") + (s == DrawStyle::solid    ? "solid"
                                         : s == DrawStyle::dashed ? "dashed"
                                                                  : "dotted"));
    }
    DrawStyle draw_style() const override { return draw_style_; }
    void set_draw_width(int pixels) override { draw_width_ = pixels, add("drawwidth " + std::to_string(pixels)); }
    int draw_width() const override { return draw_width_; }

    void line(double x1, double y1, double x2, double y2) override
    {
        add("line " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
        // line and box move the current point to their second corner, and circle moves it to its
        // centre; paint_picture leaves it unchanged.
        cx_ = x2, cy_ = y2;
    }
    void box(double x1, double y1, double x2, double y2) override
    {
        add("box " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
        cx_ = x2, cy_ = y2;
    }
    void circle(double x, double y, double radius) override
    {
        add("circle " + number(x) + " " + number(y) + " " + number(radius));
        cx_ = x, cy_ = y;
    }
    void paint_picture(const std::string& name, double x, double y, double w, double h) override
    {
        add("picture " + name + " " + number(x) + " " + number(y) + " " + number(w) + " " + number(h));
    }

    void set_position(double x, double y) override
    {
        cx_ = x, cy_ = y;
        add("pos " + number(x) + " " + number(y));
    }
    double current_x() const override { return cx_; }
    double current_y() const override { return cy_; }
    void print(std::string_view text, bool end_line = true) override
    {
        add("print " + std::string(text));
        // A full line goes back to the left edge and moves one text height in the direction of the
        // y scale, so on "scale 0 75 100 0" y decreases; a partial print moves right by the text's
        // width instead.
        if (end_line) {
            cx_ = x1_;
            cy_ += std::copysign(text_height(text), y2_ - y1_);
        } else {
            cx_ += std::copysign(text_width(text), x2_ - x1_);
        }
    }
    // Font pixels: points at 96 dpi.
    double font_px() const { return font_size_ * 96.0 / 72.0; }
    double text_width(std::string_view text) const override
    {
        // Characters times half a font height in pixels, converted by scale width over pixel
        // width: 4 characters at 8.25 pt (11 px) on 400 px with a scale of width 100 give 4 × 5.5
        // × 100 / 400 = 5.5.
        return text.size() * 0.5 * font_px() * std::abs(x2_ - x1_) / width_px_;
    }
    double text_height(std::string_view) const override
    {
        // The text is ignored: 1.25 × 11 = 13.75 px, which on a 300 px surface scaled to 75 units
        // gives 3.4375.
        return 1.25 * font_px() * std::abs(y2_ - y1_) / height_px_;
    }

    void set_font_size(double points) override { font_size_ = points, add("fontsize " + number(points)); }
    double font_size() const override { return font_size_; }
    void set_font_name(const std::string& name) override { font_name_ = name, add("font " + name); }
    std::string font_name() const override { return font_name_; }
    // Bold, italic and underline are recorded only; no state is kept for them.
    void set_font_bold(bool b) override { add(std::string("bold ") + (b ? "1" : "0")); }
    void set_font_italic(bool b) override { add(std::string("italic ") + (b ? "1" : "0")); }
    void set_font_underline(bool b) override { add(std::string("underline ") + (b ? "1" : "0")); }

    void clear() override
    {
        // The position goes back to 0,0, while the scale, colours and font stay as they were.
        cx_ = 0, cy_ = 0;
        add("clear");
    }

private:
    void add(std::string s) { entries.push_back(std::move(s)); }

    int width_px_, height_px_;
    double x1_ = 0, y1_ = 0, x2_, y2_;
    // These are the values a fresh surface reports before any setter is called.
    Colour fore_ = sys_window_text;
    Colour fill_ = black;
    FillStyle fill_style_ = FillStyle::transparent;
    DrawStyle draw_style_ = DrawStyle::solid;
    int draw_width_ = 1;
    double cx_ = 0, cy_ = 0;
    double font_size_ = 8.25;
    std::string font_name_ = "MS Sans Serif";
};

}  // namespace surface
