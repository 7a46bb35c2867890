#include "mainwin/button_faces.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

#include "mainwin/korva_g.h"
#include "platform/drawing/pictures.h"

namespace button_faces {

QPixmap draw_glasses(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double r = std::min(w * 0.19, h * 0.30);
    const QPointF left(w * 0.30, h * 0.58), right(w * 0.70, h * 0.58);
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.5, w * 0.07)));
    p.setBrush(QColor(200, 225, 245));
    p.drawEllipse(left, r, r);
    p.drawEllipse(right, r, r);
    QPainterPath bridge;
    bridge.moveTo(left.x() + r, left.y() - r * 0.2);
    bridge.quadTo(w * 0.5, left.y() - r * 0.9, right.x() - r, right.y() - r * 0.2);
    p.setBrush(Qt::NoBrush);
    p.drawPath(bridge);
    p.drawLine(QPointF(left.x() - r, left.y() - r * 0.3), QPointF(w * 0.04, h * 0.28));
    p.drawLine(QPointF(right.x() + r, right.y() - r * 0.3), QPointF(w * 0.96, h * 0.28));
    return pm;
}

QPixmap draw_bracket(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // A tripping bracket between the plate above and the girder's web.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(w * 0.08, h * 0.10, w * 0.84, h * 0.10));  // plate
    p.drawRect(QRectF(w * 0.18, h * 0.20, w * 0.10, h * 0.70));  // web
    QPolygonF bracket;
    bracket << QPointF(w * 0.28, h * 0.20) << QPointF(w * 0.86, h * 0.20) << QPointF(w * 0.28, h * 0.78);
    p.setBrush(QColor(0, 85, 152));
    p.drawPolygon(bracket);
    return pm;
}

void apply(KorvaG& window)
{
    // The buttons may not have their final size yet: a fixed face size that
    // fits them (about 28 and 44 pixels at 96 dpi), drawn at twice that, and
    // drawn again for the device pixels of any other scaling.
    auto face = [&](const char* name, QPixmap (*draw)(QSize), int pixels) {
        auto* b = window.findChild<QAbstractButton*>(name);
        if (!b || !b->icon().isNull())
            return;
        QPixmap pm = draw(QSize(2 * pixels, 2 * pixels));
        pm.setDevicePixelRatio(2.0);
        b->setIcon(pictures::icon(pm, [draw](QPainter& g, QSize device) { g.drawPixmap(0, 0, draw(device)); }));
        b->setIconSize(QSize(pixels, pixels));
    };
    for (const char* name : {"cmd_uf", "glasses2", "glasses3", "glasses4", "glasses5", "glasses6"})
        face(name, draw_glasses, 20);
    face("bracket_pic", draw_bracket, 32);
}

}  // namespace button_faces
