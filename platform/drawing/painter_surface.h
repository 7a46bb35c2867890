// The drawing surface painted with QPainter: the state, the mapping from user
// coordinates to device pixels and the primitives, shared by the picture box
// and the printer, which only say where the painter paints.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "platform/drawing/drawing_surface.h"

class QPainter;
class QPaintDevice;

namespace surface {

// The screen colour of a surface colour; system colours from the palette the
// pictures are drawn in (colours::picture_palette), the scroll-bar colour as
// the usual light grey.
QColor to_qcolor(Colour c);
// Fonts named by the program's windows, mapped to the installed ones of the same metrics.
QString installed_family(const std::string& name);

class PainterSurface : public Surface {
public:
    void set_scale(double x1, double y1, double x2, double y2) override;
    void set_scale_millimetres() override;
    double scale_left() const override { return x1_; }
    double scale_top() const override { return y1_; }
    double scale_width() const override { return x2_ - x1_; }
    double scale_height() const override { return y2_ - y1_; }

    void set_foreground(Colour c) override { fore_ = c; }
    Colour foreground() const override { return fore_; }
    void set_fill_style(FillStyle s) override { fill_style_ = s; }
    FillStyle fill_style() const override { return fill_style_; }
    void set_fill_colour(Colour c) override { fill_ = c; }
    Colour fill_colour() const override { return fill_; }
    void set_draw_style(DrawStyle s) override { draw_style_ = s; }
    DrawStyle draw_style() const override { return draw_style_; }
    void set_draw_width(int pixels) override { draw_width_ = pixels < 1 ? 1 : pixels; }
    int draw_width() const override { return draw_width_; }

    void line(double x1, double y1, double x2, double y2) override;
    void box(double x1, double y1, double x2, double y2) override;
    void circle(double x, double y, double radius) override;
    void paint_picture(const std::string& name, double x, double y, double width, double height) override;

    void set_position(double x, double y) override { cx_ = x, cy_ = y; }
    double current_x() const override { return cx_; }
    double current_y() const override { return cy_; }
    void print(std::string_view text, bool end_line = true) override;
    double text_width(std::string_view text) const override;
    double text_height(std::string_view text) const override;

    void set_font_size(double points) override { font_.setPointSizeF(points > 0 ? points : 1); }
    double font_size() const override { return font_.pointSizeF(); }
    void set_font_name(const std::string& name) override;
    std::string font_name() const override { return font_name_; }
    void set_font_bold(bool b) override { font_.setBold(b); }
    void set_font_italic(bool b) override { font_.setItalic(b); }
    void set_font_underline(bool b) override { font_.setUnderline(b); }

    void clear() override;

    // The device point of a user point.
    QPointF map(double x, double y) const;
    QFont font() const { return font_; }

protected:
    PainterSurface();
    // Size of the drawable area in device pixels.
    virtual QSizeF device_size() const = 0;
    // The device whose resolution sizes the fonts.
    virtual const QPaintDevice* device() const = 0;
    // Runs a painting step with a painter whose origin is the area's top-left
    // corner; covered is the device rectangle the step paints (a text by its
    // measured box).
    virtual void paint(const QRectF& covered, const std::function<void(QPainter&)>& step) = 0;
    // Clears the drawable area.
    virtual void clear_area() = 0;

    // Keeps the user coordinates on the same corners when the area changes size.
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;

private:
    double sx() const;  // device pixels per user unit, x
    double sy() const;
    QPen pen() const;
    QBrush brush() const;

    Colour fore_ = sys_window_text;
    Colour fill_ = black;
    FillStyle fill_style_ = FillStyle::transparent;
    DrawStyle draw_style_ = DrawStyle::solid;
    int draw_width_ = 1;
    double cx_ = 0, cy_ = 0;
    QFont font_;
    std::string font_name_ = "MS Sans Serif";
};

}  // namespace surface
