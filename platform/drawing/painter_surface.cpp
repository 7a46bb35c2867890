/*
 * Implements the QPainter drawing surface. User coordinates set by set_scale are mapped linearly
 * onto the pixels of the subclass's device. Each primitive builds its pen, brush or font from the
 * current state, then hands the subclass's paint a painting step together with the device
 * rectangle that step covers. Line, box, circle and print move the current position, which print
 * then starts from. Text measures go back into user units through the same scale factors, so a
 * layout built from text_width and text_height matches what print paints.
 */
#include "platform/drawing/painter_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "engine/numeric.h"
#include "platform/base/colours.h"
#include "platform/base/text.h"
#include "platform/drawing/pictures.h"

namespace surface {

QColor to_qcolor(Colour c)
{
    // Ordinary colours are taken directly from their red, green and blue parts; only system
    // colours go through the picture palette.
    if (!is_system_colour(c))
        return QColor(red_of(c), green_of(c), blue_of(c));
    // The pictures keep the light ground they were drawn for under a dark
    // desktop, and the paper is white: the system colours of a light palette.
    const QPalette pal = colours::picture_palette();
    // The low byte picks the system colour; any index not listed falls back to window text.
    switch (c & 0xFF) {
    case 0: return QColor(200, 200, 200);  // scroll bars
    case 5: return pal.color(QPalette::Base);
    case 8: return pal.color(QPalette::WindowText);
    case 15: return pal.color(QPalette::Button);
    case 18: return pal.color(QPalette::ButtonText);
    default: return pal.color(QPalette::WindowText);
    }
}

QString installed_family(const std::string& name)
{
    // Font names are matched without regard to case, as the platform does.
    const QString n = text::qt(name);
    auto is = [&](const char* known) { return n.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; };
    // An empty name also maps to the sans family, so a font with no name still gets a usable
    // family.
    if (is("MS Sans Serif") || is("Arial") || is("Microsoft Sans Serif") || n.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (is("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (is("Courier New"))
        return QStringLiteral("Liberation Mono");
    // Any other name passes through unchanged, and the platform's own font matching chooses what
    // is drawn.
    return n;
}

PainterSurface::PainterSurface()
{
    // The family follows the default font name, so font_name() and the family agree from the
    // start.
    font_.setFamily(installed_family(font_name_));
    font_.setPointSizeF(8.25);
}

void PainterSurface::set_scale(double x1, double y1, double x2, double y2)
{
    // Non-finite corners and zero width or height are refused because sx and sy divide by the
    // extent; reversed corners (x2 < x1) are allowed and mirror that axis.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) || x2 == x1 ||
        y2 == y1)
        num::raise(num::err_invalid_call, "a coordinate system without extent");
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
}

void PainterSurface::set_scale_millimetres()
{
    const QPaintDevice* d = device();
    QSizeF size = device_size();
    x1_ = 0, y1_ = 0;
    // Pixels over dots per inch, times 25.4 millimetres per inch: for example, 960 pixels at 96
    // dpi gives a width of 254.
    x2_ = size.width() * 25.4 / d->logicalDpiX();
    y2_ = size.height() * 25.4 / d->logicalDpiY();
}

// Negative when the axis is reversed, which makes map mirror. For example, set_scale(0, 0, 100,
// 50) on a 400 by 200 device gives sx = sy = 4, so map(25, 10) is (100, 40).
double PainterSurface::sx() const { return device_size().width() / (x2_ - x1_); }
double PainterSurface::sy() const { return device_size().height() / (y2_ - y1_); }

QPointF PainterSurface::map(double x, double y) const { return QPointF((x - x1_) * sx(), (y - y1_) * sy()); }

QPen PainterSurface::pen() const
{
    QPen p(to_qcolor(fore_));
    // The width is in device pixels and is not scaled with the coordinates.
    p.setWidth(draw_width_);
    p.setStyle(draw_style_ == DrawStyle::solid    ? Qt::SolidLine
               : draw_style_ == DrawStyle::dashed ? Qt::DashLine
                                                  : Qt::DotLine);
    // With flat caps a line stops exactly at its end points instead of running half a pen width
    // past them.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

QBrush PainterSurface::brush() const
{
    // Transparent fill gives no brush, so box and circle draw only their outline.
    return fill_style_ == FillStyle::solid ? QBrush(to_qcolor(fill_)) : QBrush(Qt::NoBrush);
}

void PainterSurface::line(double x1, double y1, double x2, double y2)
{
    QPointF a = map(x1, y1), b = map(x2, y2);
    QPen p = pen();
    // Normalised so that a line drawn backwards or on a mirrored axis still reports a positive
    // size; a straight horizontal line covers a rectangle of zero height.
    paint(QRectF(a, b).normalized(), [&](QPainter& g) {
        g.setPen(p);
        g.drawLine(a, b);
    });
    cx_ = x2, cy_ = y2;
}

void PainterSurface::box(double x1, double y1, double x2, double y2)
{
    QRectF r = QRectF(map(x1, y1), map(x2, y2)).normalized();
    QPen p = pen();
    QBrush b = brush();
    paint(r, [&](QPainter& g) {
        g.setPen(p);
        g.setBrush(b);
        g.drawRect(r);
    });
    // The position ends at the second corner as given, not at the normalised corner.
    cx_ = x2, cy_ = y2;
}

void PainterSurface::circle(double x, double y, double radius)
{
    QPointF c = map(x, y);
    // The radius is measured in x units only, and abs undoes a mirrored axis, so a circle stays
    // round even when sx and sy differ.
    double r = std::abs(radius * sx());
    QPen p = pen();
    QBrush b = brush();
    paint(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), [&](QPainter& g) {
        g.setPen(p);
        g.setBrush(b);
        g.drawEllipse(c, r, r);
    });
    cx_ = x, cy_ = y;
}

void PainterSurface::paint_picture(const std::string& name, double x, double y, double width, double height)
{
    QPixmap pm = pictures::get(name);
    // An unknown picture name draws nothing and leaves the position where it was.
    if (pm.isNull())
        return;
    QRectF r = QRectF(map(x, y), map(x + width, y + height)).normalized();
    paint(r, [&](QPainter& g) { g.drawPixmap(r, pm, QRectF(pm.rect())); });
}

void PainterSurface::print(std::string_view text, bool end_line)
{
    QString s = text::qt(text);
    QPointF at = map(cx_, cy_);
    // The font is resolved for the device, so point sizes follow the device's resolution, exactly
    // as text_width measures them.
    QFont f(font_, device());
    QFontMetricsF fm(f, device());
    QColor colour = to_qcolor(fore_);
    // The current position is the text's top-left corner; the baseline is drawn one ascent below
    // it.
    QRectF covered(at, QSizeF(fm.horizontalAdvance(s), fm.height()));
    paint(covered, [&](QPainter& g) {
        g.setFont(f);
        g.setPen(colour);
        g.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
    });
    if (end_line) {
        cx_ = x1_;
        // Back to the left edge and one line height toward y2. With set_scale(0, 100, 1, 0), y2 -
        // y1 is -100, so cy decreases and the text still moves down the area.
        cy_ += std::copysign(text_height(text), y2_ - y1_);
    } else {
        cx_ += std::copysign(text_width(text), x2_ - x1_);
    }
}

double PainterSurface::text_width(std::string_view text) const
{
    QFontMetricsF fm(QFont(font_, device()), device());
    double px = fm.horizontalAdvance(text::qt(text));
    // abs undoes a mirrored axis; the sign is applied by the caller, as print does.
    return std::abs(px / sx());
}

// The text is ignored: the result is the font's line height, whatever is printed.
double PainterSurface::text_height(std::string_view) const
{
    QFontMetricsF fm(QFont(font_, device()), device());
    return std::abs(fm.height() / sy());
}

void PainterSurface::set_font_name(const std::string& name)
{
    font_name_ = name;
    // font_name() keeps the name as given, while the font uses its installed substitute.
    font_.setFamily(installed_family(name));
}

void PainterSurface::clear()
{
    clear_area();
    // The position returns to (0, 0), not to the scale's top-left corner.
    cx_ = 0, cy_ = 0;
}

}  // namespace surface
