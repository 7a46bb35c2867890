// The drawing surface: the one set of operations that the figures draw with,
// offered alike by a picture box, the printer and the recorder of the tests.
//
// Coordinates are user units of a coordinate system the caller sets, by two
// corners or by left, top, width and height (a negative height makes y grow
// upwards). Lines and boxes are mapped corner by corner; circles and texts are
// drawn at their mapped device point with device-sized radii and fonts, so a
// system with unequal x and y scales never stretches them.
// Plain C++: the recorder and the drawing routines need no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace surface {

// A colour: red in the low byte, then green, then blue; or a system colour
// (the high bit set, the system colour index in the low byte).
using Colour = uint32_t;

constexpr Colour rgb(int r, int g, int b)
{
    return static_cast<Colour>(r & 0xFF) | static_cast<Colour>(g & 0xFF) << 8 |
           static_cast<Colour>(b & 0xFF) << 16;
}
constexpr int red_of(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int green_of(Colour c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int blue_of(Colour c) { return static_cast<int>(c >> 16 & 0xFF); }

constexpr Colour system_colour_flag = 0x80000000u;
constexpr bool is_system_colour(Colour c) { return (c & system_colour_flag) != 0; }
constexpr Colour system_colour(int index) { return system_colour_flag | static_cast<Colour>(index); }

constexpr Colour sys_scroll_bars = system_colour(0);
constexpr Colour sys_window = system_colour(5);
constexpr Colour sys_window_text = system_colour(8);
constexpr Colour sys_button_face = system_colour(15);
constexpr Colour sys_button_text = system_colour(18);

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);

enum class FillStyle { solid, transparent };
enum class DrawStyle { solid, dashed, dotted };

class Surface {
public:
    virtual ~Surface() = default;

    // User coordinates: (x1, y1) is the top-left corner of the drawable area,
    // (x2, y2) its bottom-right corner. A zero extent is refused (error 5).
    virtual void set_scale(double x1, double y1, double x2, double y2) = 0;
    void set_scale_by_size(double left, double top, double width, double height)
    {
        set_scale(left, top, left + width, top + height);
    }
    // Millimetres of the device, from its top-left corner, y downward.
    virtual void set_scale_millimetres() = 0;
    virtual double scale_left() const = 0;
    virtual double scale_top() const = 0;
    virtual double scale_width() const = 0;
    virtual double scale_height() const = 0;

    virtual void set_foreground(Colour c) = 0;
    virtual Colour foreground() const = 0;
    virtual void set_fill_style(FillStyle s) = 0;
    virtual FillStyle fill_style() const = 0;
    virtual void set_fill_colour(Colour c) = 0;
    virtual Colour fill_colour() const = 0;
    virtual void set_draw_style(DrawStyle s) = 0;
    virtual DrawStyle draw_style() const = 0;
    // Width of lines in device pixels.
    virtual void set_draw_width(int pixels) = 0;
    virtual int draw_width() const = 0;

    // A line in the foreground colour; the current position moves to its end.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // A box between two corners, outlined in the foreground colour and
    // filled by the fill style and colour.
    virtual void box(double x1, double y1, double x2, double y2) = 0;
    void box_size(double x, double y, double width, double height) { box(x, y, x + width, y + height); }
    // A circle by centre and radius (the radius in horizontal units), round
    // on the device whatever the scales; outlined and filled as a box.
    virtual void circle(double x, double y, double radius) = 0;
    // A stored picture (platform/drawing/pictures.h) stretched into a box.
    virtual void paint_picture(const std::string& name, double x, double y, double width, double height) = 0;

    // The current position: the top-left corner of the next text.
    virtual void set_position(double x, double y) = 0;
    virtual double current_x() const = 0;
    virtual double current_y() const = 0;
    // Prints the text with its top-left corner at the current position, in the
    // foreground colour. Ending the line moves the position to the left edge
    // and one text line down; otherwise it moves to the end of the text.
    virtual void print(std::string_view text, bool end_line = true) = 0;
    // The size a text would take, in user units (positive).
    virtual double text_width(std::string_view text) const = 0;
    virtual double text_height(std::string_view text) const = 0;

    virtual void set_font_size(double points) = 0;
    virtual double font_size() const = 0;
    virtual void set_font_name(const std::string& name) = 0;
    virtual std::string font_name() const = 0;
    virtual void set_font_bold(bool bold) = 0;
    virtual void set_font_italic(bool italic) = 0;
    virtual void set_font_underline(bool underline) = 0;

    // Clears to the background (and the box's picture, where it has one);
    // the current position goes to (0, 0).
    virtual void clear() = 0;
};

}  // namespace surface
