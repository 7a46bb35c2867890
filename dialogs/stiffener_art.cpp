#include "dialogs/stiffener_art.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "display/picture_art.h"
#include "platform/drawing/painter_surface.h"
#include "platform/drawing/pictures.h"

namespace stiffener_art {

namespace {

enum class Kind { l, lb, t, f, hp, rhs, usp, i };

struct Entry {
    const char* name;
    Kind kind;
};

const Entry entries[] = {
    {"pic_l_stiff", Kind::l},     {"pic_lb_stiff", Kind::lb},   {"pic_t_stiff", Kind::t},
    {"pic_f_stiff", Kind::f},     {"pic_hp_stiff", Kind::hp},   {"pic_rhs_Stiff", Kind::rhs},
    {"pic_usp_stiff", Kind::usp}, {"pic_i_stiff", Kind::i},
};

const QColor plate_fill(192, 192, 192);
const QColor stiffener_fill(30, 90, 220);
const QColor stiffener_edge(0, 40, 140);

// Pixels. The plate across the top, the stiffener hanging from its lower
// face (the foot) down to the far edge, centred under the plate.
constexpr double plate_left = 18, plate_right = 205, plate_top = 26, plate_t = 12;
constexpr double mid_plane = plate_top + plate_t / 2;
constexpr double foot = plate_top + plate_t;
constexpr double far_edge = foot + 148;
constexpr double cx = 112;
constexpr double tw = 8, tf = 10;
// The neutral axis of stiffener and plate lies close to the plate.
constexpr double neutral_axis = 66;

// Where the drawn stiffener's parts are, for its dimensions.
struct Shape {
    QPainterPath path;
    double z_axis = cx;             // x of the axis through the centroid
    double web_left = cx - tw / 2;  // the web (or wall) that tw measures
    double web_right = cx + tw / 2;
    double web_at = 0;              // y where tw is measured
    double flange_left = 0, flange_right = 0;  // B; equal: no B
    bool flange_at_far_edge = false;           // tf, measured at the far flange
    double offset_from = 0, offset_to = 0;     // the trapezoid's a, at the plate
};

QPainterPath united(const std::vector<QRectF>& rects)
{
    QPainterPath p;
    for (const QRectF& r : rects)
        p.addRect(r);
    return p.simplified();
}

Shape shape(Kind kind)
{
    Shape s;
    s.web_at = (foot + far_edge) / 2;
    switch (kind) {
    case Kind::f:
        s.path = united({{cx - tw / 2, foot, tw, far_edge - foot}});
        break;
    case Kind::t: {
        const double b = 84;
        s.path = united({{cx - tw / 2, foot, tw, far_edge - foot - tf}, {cx - b / 2, far_edge - tf, b, tf}});
        s.flange_left = cx - b / 2, s.flange_right = cx + b / 2;
        s.flange_at_far_edge = true;
        break;
    }
    case Kind::l:
    case Kind::lb: {
        // The web on the left, the flange turned to the right.
        const double b = 74, x0 = cx - 30;
        s.web_left = x0, s.web_right = x0 + tw;
        s.flange_left = x0, s.flange_right = x0 + b;
        s.flange_at_far_edge = true;
        s.z_axis = x0 + 14;
        if (kind == Kind::lb) {
            // Welded: square corners.
            s.path = united({{x0, foot, tw, far_edge - foot - tf}, {x0, far_edge - tf, b, tf}});
            break;
        }
        // Rolled: a root fillet between web and flange, and a rounded toe.
        const double root = 7, toe = 4, inner = far_edge - tf;
        QPainterPath p(QPointF(x0, foot));
        p.lineTo(x0 + tw, foot);
        p.lineTo(x0 + tw, inner - root);
        p.quadTo(QPointF(x0 + tw, inner), QPointF(x0 + tw + root, inner));
        p.lineTo(x0 + b - toe, inner);
        p.quadTo(QPointF(x0 + b, inner), QPointF(x0 + b, inner + toe));
        p.lineTo(x0 + b, far_edge);
        p.lineTo(x0, far_edge);
        p.closeSubpath();
        s.path = p;
        break;
    }
    case Kind::hp: {
        // The bulb to one side of the far end, c wide from the web's face.
        const double x0 = cx - tw / 2, x1 = cx + tw / 2, c = 22;
        QPainterPath p(QPointF(x0, foot));
        p.lineTo(x1, foot);
        p.lineTo(x1, far_edge - 34);
        p.quadTo(QPointF(x1 + c, far_edge - 24), QPointF(x1 + c, far_edge - 10));
        p.quadTo(QPointF(x1 + c, far_edge), QPointF(x1 + c - 10, far_edge));
        p.lineTo(x0, far_edge);
        p.closeSubpath();
        s.path = p;
        // The c dimension runs from the web's face to the bulb's edge.
        s.flange_left = x1, s.flange_right = x1 + c;
        s.z_axis = cx + 3;
        break;
    }
    case Kind::rhs: {
        const double b = 76;
        QPainterPath p;
        p.setFillRule(Qt::OddEvenFill);
        p.addRect(QRectF(cx - b / 2, foot, b, far_edge - foot));
        p.addRect(QRectF(cx - b / 2 + tw, foot + tw, b - 2 * tw, far_edge - foot - 2 * tw));
        s.path = p;
        s.web_left = cx - b / 2, s.web_right = cx - b / 2 + tw;
        s.flange_left = cx - b / 2, s.flange_right = cx + b / 2;
        break;
    }
    case Kind::usp: {
        // Open towards the plate: the webs narrow from B + 2a at the plate to
        // the flange of width B at the far edge; the walls are tw thick.
        const double b = 60, a = 26, depth = far_edge - foot;
        const double run = a / depth;                        // horizontal per vertical
        const double wall = tw * std::sqrt(1 + run * run);  // tw across a sloping web
        const double inner_top = far_edge - tw;
        auto outer_x = [&](double y) { return cx - b / 2 - a + run * (y - foot); };
        auto inner_x = [&](double y) { return outer_x(y) + wall; };
        QPolygonF poly({{outer_x(foot), foot},
                        {cx - b / 2, far_edge},
                        {cx + b / 2, far_edge},
                        {2 * cx - outer_x(foot), foot},
                        {2 * cx - inner_x(foot), foot},
                        {2 * cx - inner_x(inner_top), inner_top},
                        {inner_x(inner_top), inner_top},
                        {inner_x(foot), foot}});
        s.path.addPolygon(poly);
        s.path.closeSubpath();
        s.web_left = outer_x(s.web_at), s.web_right = inner_x(s.web_at);
        s.flange_left = cx - b / 2, s.flange_right = cx + b / 2;
        s.offset_from = cx + b / 2, s.offset_to = cx + b / 2 + a;
        break;
    }
    case Kind::i: {
        const double b = 76;
        s.path = united({{cx - b / 2, foot, b, tf},
                         {cx - tw / 2, foot + tf, tw, far_edge - foot - 2 * tf},
                         {cx - b / 2, far_edge - tf, b, tf}});
        s.flange_left = cx - b / 2, s.flange_right = cx + b / 2;
        s.flange_at_far_edge = true;
        break;
    }
    }
    return s;
}

// An arrow from a to its head at b.
void arrow(QPainter& g, QPointF a, QPointF b)
{
    g.drawLine(a, b);
    QPointF d = b - a;
    double len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    d /= len;
    QPointF n(-d.y(), d.x());
    g.save();
    g.setBrush(g.pen().color());
    g.drawPolygon(QPolygonF({b, b - d * 7 + n * 2.5, b - d * 7 - n * 2.5}));
    g.restore();
}

// A label centred on x, its baseline at y.
void centred_text(QPainter& g, double x, double y, const QString& text)
{
    g.drawText(QPointF(x - QFontMetricsF(g.font()).horizontalAdvance(text) / 2, y), text);
}

void draw_picture(QPainter& g, Kind kind)
{
    using pictures_art::dimension;
    const Shape s = shape(kind);
    g.setRenderHint(QPainter::Antialiasing);

    // The plate strip and its mid-plane.
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(plate_fill);
    g.drawRect(QRectF(plate_left, plate_top, plate_right - plate_left, plate_t));
    g.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    g.drawLine(QPointF(plate_left - 6, mid_plane), QPointF(plate_right + 4, mid_plane));

    // The stiffener.
    g.setPen(QPen(stiffener_edge, 1.2));
    g.setBrush(stiffener_fill);
    g.drawPath(s.path);

    QFont f(surface::installed_family("Arial"));
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(QPen(Qt::black, 0.8));
    g.setBrush(Qt::NoBrush);

    // s above the plate, t on its left.
    dimension(g, QPointF(plate_left, 14), QPointF(plate_right, 14), "", {});
    centred_text(g, 150, 11, "s");
    dimension(g, QPointF(11, plate_top), QPointF(11, foot), "t", QPointF(2, foot - 2));

    // The axes: z up through the stiffener, y to the left at the neutral axis.
    arrow(g, QPointF(s.z_axis, far_edge + 3), QPointF(s.z_axis, 17));
    g.drawText(QPointF(s.z_axis + 4, 24), "z");
    arrow(g, QPointF(190, neutral_axis), QPointF(26, neutral_axis));
    g.drawText(QPointF(17, neutral_axis + 4), "y");

    // zp from the mid-plane down to the neutral axis; H from the plate to the far edge.
    dimension(g, QPointF(46, mid_plane), QPointF(46, neutral_axis), "zp", QPointF(31, 54));
    dimension(g, QPointF(213, foot), QPointF(213, far_edge), "H", QPointF(216, (foot + far_edge) / 2 + 4));

    // tw across the web (the left wall of a tube or trapezoid), its label outside.
    const double wy = s.web_at;
    g.drawLine(QPointF(s.web_left - 5, wy), QPointF(s.web_right + 5, wy));
    for (double x : {s.web_left, s.web_right})
        g.drawLine(QPointF(x, wy - 3), QPointF(x, wy + 3));
    const bool label_left = kind == Kind::rhs || kind == Kind::usp;
    if (label_left)
        g.drawText(QPointF(s.web_left - 20, wy + 4), "tw");
    else
        g.drawText(QPointF(s.web_right + 7, wy + 4), "tw");

    // Below the far edge: B, or the bulb's width c.
    if (s.flange_right > s.flange_left) {
        const double y = far_edge + 10;
        dimension(g, QPointF(s.flange_left, y), QPointF(s.flange_right, y), "", {});
        centred_text(g, (s.flange_left + s.flange_right) / 2, y + 13, kind == Kind::hp ? "c" : "B");
    }
    if (s.flange_at_far_edge) {
        const double x = s.flange_right + 6;
        dimension(g, QPointF(x, far_edge - tf), QPointF(x, far_edge), "tf", QPointF(x + 4, far_edge - 1));
    }
    if (s.offset_to > s.offset_from) {
        // a: from the flange's edge, carried up to the plate, to the web's foot.
        const double xb = s.offset_from, xa = s.offset_to, y = foot + 8;
        g.setPen(QPen(Qt::black, 0.8, Qt::DotLine));
        g.drawLine(QPointF(xb, far_edge), QPointF(xb, foot));
        g.setPen(QPen(Qt::black, 0.8));
        dimension(g, QPointF(xb, y), QPointF(xa, y), "a", QPointF(xa + 3, y + 4));
    }
    // The notation of the two table pictures that name their profile so.
    if (kind == Kind::l)
        g.drawText(QPointF(6, 223), "L HxBxtwxtf");
    if (kind == Kind::f)
        g.drawText(QPointF(6, 223), "Fb Hxtw");

    // The thin black frame.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, picture_size.width() - 1, picture_size.height() - 1);
}

}  // namespace

QPixmap draw(const std::string& name)
{
    for (const Entry& e : entries) {
        if (name != e.name)
            continue;
        QPixmap pm(picture_size);
        pm.fill(Qt::white);
        QPainter g(&pm);
        draw_picture(g, e.kind);
        return pm;
    }
    return {};
}

void draw_all()
{
    for (const Entry& e : entries)
        pictures::put(e.name, draw(e.name));
}

}  // namespace stiffener_art
