/*
 * Builds the about box: a fixed popup holding two pictures painted in code, text labels placed in
 * twips, and a grey rule drawn by paintEvent. The panel's girder web, the emblem and the title
 * text take their colour from the title colour setting. Clicks on the panel picture and the first
 * three labels close the box through a CloseOnClick filter; the emblem and the lower labels have
 * none. show_about creates the box through popup_window::show_once.
 */
#include "mainwin/about.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "engine/state.h"
#include "mainwin/info_popups.h"
#include "mainwin/popup_window.h"
#include "platform/base/colours.h"

namespace about {

namespace {

using popup_window::twips_to_pixels;

// title_colour keeps red in the low byte.
QColor title_colour()
{
    // Example: c = 0x123456 gives red 0x56, green 0x34, blue 0x12; the top byte is ignored.
    const int32_t c = app_settings.title_colour;
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QLabel* add_label(QWidget* parent, const char* name, const QString& text, double points, bool bold,
                  const QColor& colour, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    // The text colour comes from colours::readable_on given the wanted colour and the label's
    // window colour, not from the wanted colour as it is.
    pal.setColor(QPalette::WindowText, colours::readable_on(colour, pal.color(QPalette::Window)));
    l->setPalette(pal);
    // The size follows the text, so only the top-left corner is given in twips.
    l->adjustSize();
    l->move(twips_to_pixels(left), twips_to_pixels(top));
    return l;
}

}  // namespace

QPixmap draw_panel_picture(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The plate at a slant: u along the stiffeners, v along the girder, 0 to 1.
    const QPointF o(w * 0.04, h * 0.62), du(w * 0.50, -h * 0.34), dv(w * 0.42, h * 0.28);
    auto at = [&](double u, double v) { return o + du * u + dv * v; };
    QPolygonF plate;
    plate << at(0, 0) << at(1, 0) << at(1, 1) << at(0, 1);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(205, 214, 226));
    p.drawPolygon(plate);
    // Stiffeners on the plate, then the deeper girder across them.
    const QPointF up(0, -h * 0.07), deep(0, -h * 0.20);
    p.setPen(QPen(QColor(90, 90, 90), 1.4));
    // Four stiffeners at v = 0.2, 0.4, 0.6 and 0.8, each a short rise at u=0 and then a line along
    // u lifted by up.
    for (int i = 1; i <= 4; ++i) {
        double v = i / 5.0;
        p.drawLine(at(0, v), at(0, v) + up);
        p.drawLine(at(0, v) + up, at(1, v) + up);
    }
    QPolygonF web;
    // The web stands at u=0.55 across the whole v range, as a face raised by deep; its top edge
    // then gets the thick flange line.
    web << at(0.55, 0) << at(0.55, 1) << at(0.55, 1) + deep << at(0.55, 0) + deep;
    p.setPen(QPen(QColor(0, 45, 90), 1));
    p.setBrush(title_colour());
    p.drawPolygon(web);
    p.setPen(QPen(QColor(0, 35, 70), 3));
    p.drawLine(at(0.55, 0) + deep, at(0.55, 1) + deep);  // its flange
    return pm;
}

QPixmap draw_emblem(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QColor blue = title_colour();
    // A badge with a girder section on its plate, and waves beneath.
    QRectF badge(1, 1, h - 2, h - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(badge, h * 0.15, h * 0.15);
    p.setBrush(Qt::white);
    const double cx = badge.center().x();
    p.drawRect(QRectF(badge.left() + h * 0.12, badge.top() + h * 0.22, h * 0.76, h * 0.08));  // plate
    p.drawRect(QRectF(cx - h * 0.04, badge.top() + h * 0.30, h * 0.08, h * 0.36));            // web
    p.drawRect(QRectF(cx - h * 0.20, badge.top() + h * 0.66, h * 0.40, h * 0.08));            // flange
    QPen wave(Qt::white, h * 0.04);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    QPainterPath sea;
    sea.moveTo(badge.left() + h * 0.12, badge.top() + h * 0.84);
    // Four quadratic segments, each 0.19 h long, with control points alternately above (0.78 h)
    // and below (0.90 h) the 0.84 h line, so the waves go up, down, up, down.
    for (int i = 0; i < 4; ++i)
        sea.quadTo(badge.left() + h * (0.21 + 0.19 * i), badge.top() + h * (i % 2 ? 0.90 : 0.78),
                   badge.left() + h * (0.31 + 0.19 * i), badge.top() + h * 0.84);
    p.drawPath(sea);
    // The words beside it.
    QFont f("Arial");
    f.setPixelSize(static_cast<int>(h * 0.30));
    f.setBold(true);
    p.setFont(f);
    p.setPen(blue);
    p.drawText(QRectF(h + h * 0.15, 0, w - h * 1.15, h * 0.55), Qt::AlignLeft | Qt::AlignBottom, "KORVA-G");
    f.setBold(false);
    f.setPixelSize(static_cast<int>(h * 0.20));
    p.setFont(f);
    p.setPen(QColor(80, 80, 80));
    p.drawText(QRectF(h + h * 0.15, h * 0.58, w - h * 1.15, h * 0.40), Qt::AlignLeft | Qt::AlignTop,
               "girder check");
    return pm;
}

namespace {
// A picture drawn for the device pixels of a label of that size, sharp at
// any scaling (the same picture at 100 %).
QPixmap for_device(QPixmap (*draw)(QSize), QSize size, qreal ratio)
{
    // Example: a 54x54 label at ratio 1.5 gets an 81x81 drawing, which the device pixel ratio
    // shows at 54x54 logical pixels.
    QPixmap pm = draw((QSizeF(size) * ratio).toSize());
    pm.setDevicePixelRatio(ratio);
    return pm;
}
}  // namespace

AboutBox::AboutBox(QWidget* owner) : QWidget(owner)
{
    // The size is in twips, like every placement below.
    popup_window::set_up(this, "about", QStringLiteral("About ") + "KORVA-G", 7644, 3384,
                         popup_window::highlight_text_colour);
    auto* closer = new info_popups::CloseOnClick(this);

    auto* picture5 = new QLabel(this);
    picture5->setObjectName("Picture5");
    picture5->setGeometry(popup_window::twips_rect(180, 405, 804, 804));
    // Drawn after setGeometry, so the picture matches the label's final size.
    picture5->setPixmap(for_device(draw_panel_picture, picture5->size(), devicePixelRatioF()));
    picture5->installEventFilter(closer);

    const QColor black(0, 0, 0);
    add_label(this, "ab1", "KORVA-G", 27.6, true, title_colour(), 1440, 180)->installEventFilter(closer);
    add_label(this, "ab2", "Girder check based on KOR-RP-C201", 9.6, false, black, 1500, 765)
        ->installEventFilter(closer);
    add_label(this, "ab3", "Version 2.3.0", 9.6, false, black, 1485, 1125)->installEventFilter(closer);

    auto* picture1 = new QLabel(this);
    picture1->setObjectName("Picture1");
    picture1->setGeometry(popup_window::twips_rect(180, 2160, 1800, 708));
    // No close filter is installed here, so a click on the emblem does nothing.
    picture1->setPixmap(for_device(draw_emblem, picture1->size(), devicePixelRatioF()));

    add_label(this, "ab4", "Girder check of stiffened steel plate panels", 9.6, false, black, 2880, 2295);
    // The maker's web address and e-mail: the program has none to give, so the
    // two labels stay empty and do nothing.
    add_label(this, "ab5", {}, 9.6, false, title_colour(), 2880, 2610);
    add_label(this, "ab6", {}, 9.6, false, title_colour(), 2880, 2880);
}

void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // The rule that parts the upper block from the lower one, redrawn on every paint.
    const int y = twips_to_pixels(1800);
    p.drawLine(0, y, twips_to_pixels(7560), y);
}

QWidget* show_about(QWidget& owner)
{
    return popup_window::show_once(
        owner, "about", [&] { return new AboutBox(&owner); }, popup_window::Place::on_screen);
}

}  // namespace about
