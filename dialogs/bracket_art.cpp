#include "dialogs/bracket_art.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "display/picture_art.h"
#include "platform/drawing/painter_surface.h"
#include "platform/drawing/pictures.h"

namespace bracket_art {

namespace {

const QColor plate_fill(208, 208, 208);
const QColor bracket_fill(150, 180, 215);
const QColor steel_dark(40, 56, 80);
const QColor stiffener_colour(0, 85, 152);

// The drawing in a frame of the sketch's size: the plate along the top, the
// web down the left, the bracket in the corner between them.
constexpr double frame_w = 177, frame_h = 143;
constexpr double plate_top = 18, plate_t = 7, web_left = 22, web_t = 7;
constexpr double leg = 105;  // a
const QPointF corner(web_left + web_t, plate_top + plate_t);

// The point at distance s from the corner on the bracket's diagonal, and the
// line parallel to the free edge through it, between plate and web.
QPointF along(double s) { return corner + QPointF(s, s) / std::sqrt(2.0); }
QLineF parallel_at(double s)
{
    double run = s * std::sqrt(2.0);
    return {corner + QPointF(run, 0), corner + QPointF(0, run)};
}

// A dimension along the diagonal from s1 to s2, moved sideways by offset
// (positive towards the plate), its label centred beyond the line and kept
// clear of the plate and the web.
void diagonal_dimension(QPainter& g, double s1, double s2, double offset, const QString& label)
{
    const QPointF unit = QPointF(1, -1) / std::sqrt(2.0);
    pictures_art::dimension(g, along(s1) + unit * offset, along(s2) + unit * offset, QString(), {});
    QPointF centre = along((s1 + s2) / 2) + unit * (offset + (offset > 0 ? 7 : -7));
    centre.setX(std::max(centre.x(), corner.x() + 8));
    centre.setY(std::max(centre.y(), corner.y() + 8));
    QFontMetricsF m(g.font());
    g.drawText(centre + QPointF(-m.horizontalAdvance(label) / 2, m.ascent() / 2 - 1), label);
}

void draw(QPainter& g, int type, bool dimensions)
{
    g.setRenderHint(QPainter::Antialiasing);
    const double edge = leg / std::sqrt(2.0);  // d: corner to the free edge
    const double edge_stiffener = edge - 7;    // 25 mm inside the edge

    g.setPen(QPen(Qt::black, 1));
    for (QBrush brush : {QBrush(plate_fill), QBrush(Qt::black, Qt::BDiagPattern)}) {
        g.setBrush(brush);
        g.drawRect(QRectF(web_left, plate_top, frame_w - web_left - 4, plate_t));                     // plate
        g.drawRect(QRectF(web_left, plate_top + plate_t, web_t, frame_h - plate_top - plate_t - 3));  // web
    }
    g.setPen(QPen(steel_dark, 1.2));
    g.setBrush(bracket_fill);
    g.drawPolygon(QPolygonF({corner, corner + QPointF(leg, 0), corner + QPointF(0, leg)}));

    // The stiffeners parallel to the free edge.
    g.setPen(QPen(stiffener_colour, 3, Qt::SolidLine, Qt::FlatCap));
    if (type >= 2)
        g.drawLine(parallel_at(edge_stiffener));
    const double inner = 0.5 * edge;
    if (type == 3)
        g.drawLine(parallel_at(inner));
    if (!dimensions)
        return;

    QFont f(surface::installed_family("Arial"));
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(QPen(Qt::black, 0.8));
    g.setBrush(Qt::NoBrush);
    // The legs.
    pictures_art::dimension(g, corner + QPointF(0, -plate_t - 5), corner + QPointF(leg, -plate_t - 5), "a",
                            corner + QPointF(leg / 2 - 3, -plate_t - 8));
    pictures_art::dimension(g, corner + QPointF(-web_t - 7, 0), corner + QPointF(-web_t - 7, leg), "a",
                            corner + QPointF(-web_t - 19, leg / 2 + 4));
    g.drawText(corner + QPointF(4, 0.75 * leg), "tb");
    switch (type) {
    case 1: diagonal_dimension(g, 0, edge, 8, "d"); break;
    case 2:
        diagonal_dimension(g, 0, edge_stiffener, 8, "d1");
        diagonal_dimension(g, 0, edge, -8, "d");
        break;
    default:
        diagonal_dimension(g, 0, inner, 8, "d1");
        diagonal_dimension(g, inner, edge_stiffener, 8, "d2");
        diagonal_dimension(g, 0, edge, -8, "d");
        break;
    }
    if (type >= 2)
        g.drawText(parallel_at(edge_stiffener).p1() + QPointF(2, 12), "s1");
}

// The frame scaled to fit a ground of device pixels, kept in proportion and
// centred.
void draw_fitted(QPainter& g, int type, QSize device, bool dimensions)
{
    double scale = std::min(device.width() / frame_w, device.height() / frame_h);
    g.translate((device.width() - frame_w * scale) / 2, (device.height() - frame_h * scale) / 2);
    g.scale(scale, scale);
    draw(g, type, dimensions);
}

QPixmap picture(int type, QSize size, qreal ratio, bool dimensions)
{
    QPixmap pm(size * ratio);
    pm.fill(dimensions ? QColor(Qt::white) : QColor(Qt::transparent));
    QPainter g(&pm);
    draw_fitted(g, type, pm.size(), dimensions);
    g.end();
    pm.setDevicePixelRatio(ratio);
    return pm;
}

}  // namespace

std::string sketch_name(int type) { return "bracket_sketch_" + std::to_string(type); }
std::string face_name(int type) { return "bracket_face_" + std::to_string(type); }

QPixmap draw_sketch(int type, QSize size) { return picture(type, size, 1, true); }
QPixmap draw_face(int type, QSize size) { return picture(type, size, 2, false); }

void draw_all()
{
    for (int type = 1; type <= 3; ++type) {
        if (pictures::get(sketch_name(type)).isNull())
            pictures::put(sketch_name(type), draw_sketch(type));
        if (pictures::get(face_name(type)).isNull())
            pictures::put(face_name(type), draw_face(type),
                          [type](QPainter& g, QSize device) { draw_fitted(g, type, device, false); });
    }
}

}  // namespace bracket_art
