/*
 * Draws cross-section pictures of the stiffener and girder profiles and registers each under a
 * fixed name with pictures::put. One outline function, profile, shapes each Kind inside a given
 * box. The small pictures use it at a scale fitted to the device and carry a callback so they can
 * be redrawn at any device size. The large pictures add a hatched plate and dimension labels. A
 * blank white canvas is registered last, and names lists the same names in the same order as
 * draw_all puts them.
 */
#include "display/picture_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/drawing/painter_surface.h"
#include "platform/drawing/pictures.h"

namespace pictures_art {

namespace {

// Sizes in pixels at 15 twips a pixel: small 624 x 648, large 2724 x 2736,
// the blank box 3405 x 3420 twips.
const QSize small_size(42, 43);
const QSize large_size(182, 182);
const QSize blank_size(227, 228);

// Each kind selects one outline in profile and its labels in large_picture.
enum class Kind { l, lb, t, f, hp, rhs, u, i };

const QColor steel(96, 128, 168);
const QColor steel_dark(40, 56, 80);
const QColor plate_fill(208, 208, 208);

// The profile's cross-section below the plate, in the box (x, y) to
// (x + w, y + h): y is the plate's lower face, y + h the far edge.
QPainterPath profile(Kind kind, double x, double y, double w, double h)
{
    // The web thickness tw is 9% of the box width and the flange thickness tf is 10% of its
    // height, centred on the box.
    double cx = x + w / 2;
    double tw = 0.09 * w;
    double tf = 0.1 * h;
    double x0 = cx - tw / 2, x1 = cx + tw / 2;
    double bottom = y + h;
    QPainterPath p;
    // Odd-even filling makes the inner rectangle of Kind::rhs a hole.
    p.setFillRule(Qt::OddEvenFill);
    switch (kind) {
    case Kind::f: p.addRect(QRectF(x0, y, tw, h)); break;
    case Kind::t:
        // The web stops where the flange starts, so the two rectangles only touch; simplified
        // merges them into one outline so no seam is stroked between them.
        p.addRect(QRectF(x0, y, tw, h - tf));
        p.addRect(QRectF(cx - 0.4 * w, bottom - tf, 0.8 * w, tf));
        p = p.simplified();
        break;
    case Kind::l: {  // rolled: a root fillet between web and flange
        // The fillet radius is twice the web thickness, drawn as two chords through a point 0.3 r
        // in from each face. With w 130 this gives tw 11.7, r 23.4 and flange length b 58.5 from
        // the web's left face.
        double r = 2 * tw;
        double b = 0.45 * w;
        QPolygonF poly({{x0, y},
                        {x1, y},
                        {x1, bottom - tf - r},
                        {x1 + 0.3 * r, bottom - tf - 0.3 * r},
                        {x1 + r, bottom - tf},
                        {x0 + b, bottom - tf},
                        {x0 + b, bottom},
                        {x0, bottom}});
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    case Kind::lb: {  // built up: the flange overhangs the web by a
        // The flange starts a to the left of the web and reaches x0 + 0.4 w, so with w 130 it
        // overhangs by 13 and ends 52 past the web's left face.
        double a = 0.1 * w, b = 0.5 * w;
        p.addRect(QRectF(x0, y, tw, h - tf));
        p.addRect(QRectF(x0 - a, bottom - tf, b, tf));
        p = p.simplified();
        break;
    }
    case Kind::hp: {  // bulb flat: the bulb to one side of the far end
        // The bulb reaches c past the web's right face; the points trace its rounded end and then
        // taper back onto the web above it.
        double c = 0.2 * w, r = 0.09 * w;
        QPolygonF poly({{x0, y},
                        {x0, bottom},
                        {x1 + c - r, bottom},
                        {x1 + c - 0.3 * r, bottom - 0.3 * r},
                        {x1 + c, bottom - r},
                        {x1 + c - 0.3 * r, bottom - 1.7 * r},
                        {x1, bottom - 1.7 * r - 0.58 * (c - 0.3 * r)},
                        {x1, y}});
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    case Kind::rhs: {
        // The outer box is b wide over the full height; the inner box is inset by the wall
        // thickness t on every side.
        double b = 0.55 * w, t = 0.08 * w;
        p.addRect(QRectF(cx - b / 2, y, b, h));
        p.addRect(QRectF(cx - b / 2 + t, y + t, b - 2 * t, h - 2 * t));
        break;
    }
    case Kind::u: {  // trapezoid: webs leaning outward toward the plate
        // The outline runs down the outer face and back up the inner one, offset by t, leaving the
        // plate side open. Each web meets the plate a further out than at the far end.
        double b = 0.4 * w, a = 0.15 * w, t = 0.08 * w;
        double xl = cx - b / 2, xr = cx + b / 2;
        QPolygonF poly({{xl - a, y},
                        {xl, bottom},
                        {xr, bottom},
                        {xr + a, y},
                        {xr + a - t, y},
                        {xr - t, bottom - t},
                        {xl + t, bottom - t},
                        {xl - a + t, y}});
        p.addPolygon(poly);
        p.closeSubpath();
        break;
    }
    case Kind::i:
        // Top flange against the plate, web between, bottom flange at the far edge; simplified
        // merges the three rectangles.
        p.addRect(QRectF(cx - 0.35 * w, y, 0.7 * w, tf));
        p.addRect(QRectF(x0, y + tf, tw, h - 2 * tf));
        p.addRect(QRectF(cx - 0.35 * w, bottom - tf, 0.7 * w, tf));
        p = p.simplified();
        break;
    }
    return p;
}

QPixmap canvas(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    return pm;
}

// The small picture drawn on a ground of device pixels: the 96-dpi design
// scaled to fit, its outlines whole device pixels wide and the plate's edges
// on pixel boundaries, so that it is as sharp at any scaling. At its own
// size it is the 96-dpi design.
void draw_small(QPainter& g, Kind kind, QSize device)
{
    // This scale fits the 42 x 43 design to the device, so 84 x 86 gives 2. The leftover space is
    // split evenly and rounded so the origin falls on a whole pixel.
    const double s =
        std::min(device.width() / double(small_size.width()), device.height() / double(small_size.height()));
    g.fillRect(QRect(QPoint(), device), Qt::white);
    g.translate(std::round((device.width() - small_size.width() * s) / 2),
                std::round((device.height() - small_size.height() * s) / 2));
    g.setRenderHint(QPainter::Antialiasing);
    // The pen width is the scale rounded, never below one pixel, so outlines stay whole pixels
    // wide.
    const double pen = std::max(1.0, std::round(s));
    const auto edge = [s](double v) { return std::round(v * s); };
    // The plate light and hatched, so the profile's own flanges stand out.
    g.setPen(QPen(Qt::gray, pen));
    g.setBrush(plate_fill);
    // Corners are rounded at the scale, and the rectangle is inset by half a pen so the stroke's
    // outer edges land on them. At scale 2 the stroke spans x 6 to 78 and y 8 to 18.
    g.drawRect(QRectF(edge(3) + pen / 2, edge(4) + pen / 2, edge(39) - edge(3) - pen, edge(9) - edge(4) - pen));
    g.setPen(QPen(steel_dark, pen));
    g.setBrush(steel);
    // The profile hangs from the plate's lower face at design y 9, in a 30 by 29 box starting at x
    // 6.
    g.drawPath(profile(kind, 6 * s, 9 * s, 30 * s, 29 * s));
}

QPixmap small_picture(Kind kind)
{
    // The stored pixmap is the design at scale 1.
    QPixmap pm = canvas(small_size);
    QPainter g(&pm);
    draw_small(g, kind, small_size);
    return pm;
}

}  // namespace

// Draws the line a to b with a tick at each end, 3 pixels to either side and perpendicular to the
// line. For (168, 34) to (168, 152) the ticks run from x 165 to 171. With a equal to b, n stays
// zero and the ticks have no length.
void dimension(QPainter& g, QPointF a, QPointF b, const QString& label, QPointF label_at)
{
    g.drawLine(a, b);
    QPointF d = (b - a);
    QPointF n(-d.y(), d.x());
    double len = std::hypot(n.x(), n.y());
    if (len > 0)
        n *= 3 / len;
    g.drawLine(a - n, a + n);
    g.drawLine(b - n, b + n);
    g.drawText(label_at, label);
}

namespace {

QPixmap large_picture(Kind kind)
{
    QPixmap pm = canvas(large_size);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    // The profile box starts at the plate's lower face, y 34, and ends at 152; flange dimensions
    // sit 10 below, at 162.
    const double x = 26, w = 130, plate_top = 24, plate = 10, y = plate_top + plate, h = 118;

    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QBrush(plate_fill));
    // The plate is drawn twice: first filled grey, then the same rectangle with a black diagonal
    // hatch over it.
    g.drawRect(QRectF(10, plate_top, 162, plate));
    g.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    g.drawRect(QRectF(10, plate_top, 162, plate));

    g.setBrush(steel);
    g.setPen(QPen(steel_dark, 1.2));
    g.drawPath(profile(kind, x, y, w, h));

    QFont f(surface::installed_family("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(QPen(Qt::black, 0.8));
    // Height over all, measured from the plate.
    dimension(g, QPointF(168, y), QPointF(168, y + h), "H", QPointF(158, y + h / 2 + 4));
    // Thickness of the web or wall, at mid-height.
    double cx = x + w / 2, tw = 0.09 * w;
    // The thickness label sits left of the wall for Kind::rhs, left of the left web's plate end
    // for Kind::u, and right of the web for every other kind.
    switch (kind) {
    case Kind::rhs: g.drawText(QPointF(cx - 0.275 * w - 16, y + h / 2), "t"); break;
    case Kind::u: g.drawText(QPointF(cx - 0.35 * w - 4, y + h / 2), "t"); break;
    default: g.drawText(QPointF(cx + tw / 2 + 3, y + h * 0.4), "tw"); break;
    }
    // Flange width below the far end.
    double fb = y + h + 10;
    // Each B spans the same flange width that profile draws for that kind.
    switch (kind) {
    case Kind::t:
        dimension(g, QPointF(cx - 0.4 * w, fb), QPointF(cx + 0.4 * w, fb), "B", QPointF(cx - 4, fb + 12));
        break;
    case Kind::i:
        dimension(g, QPointF(cx - 0.35 * w, fb), QPointF(cx + 0.35 * w, fb), "B", QPointF(cx - 4, fb + 12));
        break;
    case Kind::l:
        dimension(g, QPointF(cx - tw / 2, fb), QPointF(cx - tw / 2 + 0.45 * w, fb), "B",
                  QPointF(cx + 20, fb + 12));
        break;
    case Kind::lb:
        dimension(g, QPointF(cx - tw / 2 - 0.1 * w, fb), QPointF(cx - tw / 2 + 0.4 * w, fb), "B",
                  QPointF(cx + 20, fb + 12));
        g.drawText(QPointF(cx - tw / 2 - 0.1 * w - 2, y + h - 0.1 * h - 4), "a");
        break;
    case Kind::rhs:
        dimension(g, QPointF(cx - 0.275 * w, fb), QPointF(cx + 0.275 * w, fb), "B", QPointF(cx - 4, fb + 12));
        break;
    case Kind::u:
        dimension(g, QPointF(cx - 0.2 * w, fb), QPointF(cx + 0.2 * w, fb), "B", QPointF(cx - 4, fb + 12));
        // The a dimension spans the web's lean, from its far-end corner at 0.2 w to its plate end
        // at 0.35 w from the centre.
        dimension(g, QPointF(cx + 0.2 * w, y + 8), QPointF(cx + 0.35 * w, y + 8), "a",
                  QPointF(cx + 0.26 * w, y + 20));
        break;
    case Kind::hp: g.drawText(QPointF(cx + 0.12 * w, y + h + 14), "c"); break;
    case Kind::f: break;
    }
    if (kind == Kind::t || kind == Kind::l || kind == Kind::lb || kind == Kind::i)
        g.drawText(QPointF(cx + 0.4 * w - 6, y + h - 0.1 * h - 4), "tf");
    g.drawText(QPointF(12, plate_top - 4), "girder with plate");
    return pm;
}

struct Entry {
    const char* name;
    Kind kind;
    enum { small, large } size;
};

// Thirteen small and seven large pictures; the same Kind appears under several names.
const Entry entries[] = {
    {"pic_gird_small_l", Kind::l, Entry::small},
    {"pic_gird_small_t", Kind::t, Entry::small},
    {"pic_gird_small_fb", Kind::f, Entry::small},
    {"pic_gird_small_hp", Kind::hp, Entry::small},
    {"pic_gird_small_rhs", Kind::rhs, Entry::small},
    {"pic_gird_small_u", Kind::u, Entry::small},
    {"pic_small_l", Kind::l, Entry::small},
    {"pic_small_t", Kind::t, Entry::small},
    {"pic_small_fb", Kind::f, Entry::small},
    {"pic_small_hp", Kind::hp, Entry::small},
    {"pic_small_rhs", Kind::rhs, Entry::small},
    {"pic_small_u", Kind::u, Entry::small},
    {"pic_small_i", Kind::i, Entry::small},
    {"pic_l", Kind::l, Entry::large},
    {"pic_lb", Kind::lb, Entry::large},
    {"pic_t", Kind::t, Entry::large},
    {"pic_f", Kind::f, Entry::large},
    {"pic_hp", Kind::hp, Entry::large},
    {"pic_rhs", Kind::rhs, Entry::large},
    {"pic_usp", Kind::u, Entry::large},
};

}  // namespace

const std::vector<std::string>& names()
{
    // Built once, on the first call: every entry name in table order, then "pic_blank".
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v;
        for (const Entry& e : entries)
            v.emplace_back(e.name);
        v.emplace_back("pic_blank");
        return v;
    }();
    return list;
}

void draw_all()
{
    for (const Entry& e : entries) {
        if (e.size == Entry::small) {
            const Kind kind = e.kind;
            // The small picture is stored with a redraw callback that holds its own copy of the
            // kind, so it can be drawn again for any device size.
            pictures::put(e.name, small_picture(kind),
                          [kind](QPainter& g, QSize device) { draw_small(g, kind, device); });
        } else {
            pictures::put(e.name, large_picture(e.kind));
        }
    }
    pictures::put("pic_blank", canvas(blank_size));
}

}  // namespace pictures_art
