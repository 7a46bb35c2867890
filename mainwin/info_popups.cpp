/*
 * Builds the main window's small information windows. Each Popup kind has a Look with its name,
 * caption, size in twips and background, and InfoPopup fills the window either with wrapped text
 * or with a table picture. The moment and usage-factor tables are painted into pixmaps sized from
 * the window, and resizeEvent repaints them. The usage table's row heights come from the program
 * font, so its window may grow to hold them. The Lgt0 value comes from the last check, and
 * refill_lgt0 rewrites it in every open Lgt0 window.
 */
#include "mainwin/info_popups.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/number_format.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "mainwin/popup_window.h"
#include "platform/base/colours.h"
#include "platform/base/program_font.h"
#include "platform/base/text.h"

namespace info_popups {

namespace {

using popup_window::twips_rect;
using popup_window::twips_to_pixels;

// The fixed appearance of one popup kind. name goes to set_up and show_once, and refill_lgt0 looks
// for open windows by it as their object name.
struct Look {
    const char* name;
    const char* caption;
    int width, height;  // twips
    QPalette::ColorRole background;
};

Look look_of(Popup which)
{
    switch (which) {
    case Popup::stress: return {"InfoSTRESS", "Stresses", 4380, 1356, popup_window::window_colour};
    case Popup::method: return {"InfoMETHOD", "Method 1 explanation", 4380, 1668, popup_window::window_colour};
    case Popup::lgt0: return {"Infolgt", "Lgt0", 5508, 1464, popup_window::face_colour};
    case Popup::moment:
        return {"Infomoment", "Moment factors KORVA-0S-C101, Ch2., Sec 4, [7.6.4]", 6000, 5256,
                popup_window::window_colour};
    case Popup::usage_factor:
        return {"InfoUF", "Basic Usage factor, KORVA-OS-C201, Ch.2 Sec.1 [5.2.1]", 8004, 2760,
                popup_window::window_colour};
    }
    // Reached only for a value outside the enum; it gives an empty name and a zero size.
    return {"", "", 0, 0, popup_window::window_colour};
}

QLabel* add_label(QWidget* parent, const char* name, const QString& text, double points = 0)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Zero or negative points keep the label's default font.
    if (points > 0) {
        QFont f = l->font();
        f.setPointSizeF(points);
        l->setFont(f);
    }
    return l;
}

// A km of zero or less means no moment at that point and is shown as "-", as the table's footnote
// explains.
QString km_text(double km) { return km > 0 ? text::qt(num::format(km, "#0.0")) : QStringLiteral("-"); }
QString kr_text(double kr) { return text::qt(num::format(kr, "0.000")); }

QFont pixel_font(double pixels, bool bold = false)
{
    QFont f("Arial");
    // The pixel size is cut to a whole number and never goes below 6. Example: 9.9 gives 9, and 3
    // gives 6.
    f.setPixelSize(std::max(6, static_cast<int>(pixels)));
    f.setBold(bold);
    return f;
}

void draw_fixed_end(QPainter& p, QPointF at, double h, bool left)
{
    // dir points the hatching outward: leftward at a left end, rightward at a right end.
    double dir = left ? -1 : 1;
    p.drawLine(QPointF(at.x(), at.y() - h), QPointF(at.x(), at.y() + h));
    for (int i = 0; i < 4; ++i) {
        // Four hatch lines spread evenly over the 2h height, at 1/8, 3/8, 5/8 and 7/8 of it.
        double y = at.y() - h + (i + 0.5) * (2 * h / 4);
        p.drawLine(QPointF(at.x(), y), QPointF(at.x() + dir * h * 0.5, y + h * 0.5));
    }
}

void draw_simple_end(QPainter& p, QPointF at, double h)
{
    QPainterPath tri;
    tri.moveTo(at);
    tri.lineTo(at.x() - h * 0.6, at.y() + h);
    tri.lineTo(at.x() + h * 0.6, at.y() + h);
    tri.closeSubpath();
    p.drawPath(tri);
}

// The beam of one case: load above, supports at the ends.
void draw_beam(QPainter& p, const QRectF& cell, const BeamCase& c)
{
    // The beam runs from 15 % to 85 % of the cell width, at 60 % of its height.
    double x1 = cell.left() + cell.width() * 0.15, x3 = cell.right() - cell.width() * 0.15;
    double y = cell.top() + cell.height() * 0.60;
    double hs = cell.height() * 0.14;  // support size
    double hl = cell.height() * 0.36;  // load height
    double top = y - cell.height() * 0.08;
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    QPolygonF load;
    load << QPointF(x1, top) << QPointF(x1, top - hl);
    // A triangular load falls to zero at the right end, so it is largest at support 1.
    load << QPointF(x3, c.triangular ? top : top - hl) << QPointF(x3, top);
    p.setBrush(QColor(210, 225, 240));
    p.drawPolygon(load);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i <= 6; ++i) {  // arrows of the load
        double x = x1 + (x3 - x1) * i / 6.0;
        double h = c.triangular ? hl * (1 - i / 6.0) : hl;
        // Arrows shorter than a fifth of the full height are dropped. For a triangular load this
        // removes i=5 and i=6, whose heights are 1/6 and 0.
        if (h < hl * 0.2)
            continue;
        p.drawLine(QPointF(x, top - h), QPointF(x, top));
        p.drawLine(QPointF(x, top), QPointF(x - hl * 0.08, top - hl * 0.12));
        p.drawLine(QPointF(x, top), QPointF(x + hl * 0.08, top - hl * 0.12));
    }
    p.setPen(QPen(Qt::black, 2.2));
    p.drawLine(QPointF(x1, y), QPointF(x3, y));
    p.setPen(QPen(Qt::black, 1.2));
    if (c.end1_fixed)
        draw_fixed_end(p, QPointF(x1, y), hs * 1.3, true);
    else
        draw_simple_end(p, QPointF(x1, y), hs);
    if (c.end3_fixed)
        draw_fixed_end(p, QPointF(x3, y), hs * 1.3, false);
    else
        draw_simple_end(p, QPointF(x3, y), hs);
    p.setFont(pixel_font(cell.height() * 0.19));
    const double label_top = y + hs * 1.6, label_h = cell.bottom() - label_top;
    // The labels 1, 2 and 3 are centred in 40-pixel boxes under the left support, midspan and
    // right support.
    p.drawText(QRectF(x1 - 20, label_top, 40, label_h), Qt::AlignHCenter | Qt::AlignVCenter, "1");
    p.drawText(QRectF((x1 + x3) / 2 - 20, label_top, 40, label_h), Qt::AlignHCenter | Qt::AlignVCenter, "2");
    p.drawText(QRectF(x3 - 20, label_top, 40, label_h), Qt::AlignHCenter | Qt::AlignVCenter, "3");
}

void draw_grid_cell(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                    int flags = Qt::AlignCenter)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setFont(font);
    // The 3-pixel side inset is what cell_pad stands for in usage_table_layout, so the two must
    // change together.
    p.drawText(r.adjusted(3, 1, -3, -1), flags | Qt::TextWordWrap, text);
}

}  // namespace

bool girder_type_has_lgt0(int16_t girder_type)
{
    // An unknown girder type gives no kind and therefore no Lgt0.
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_type);
    return kind && kind->open();
}

std::string lgt0_value_text()
{
    // No Lgt0 for flat bars, RHS and trapezoids, nor when the calculation
    // failed: show none rather than the value of an earlier girder.
    if (!girder_type_has_lgt0(girder_profile.girder_type) || !check_results.lgt0.is_number() || calc_failed)
        return {};
    return num::format(check_results.lgt0, "#0");
}

QPixmap draw_moment_table(QSize size)
{
    // A zero size would give a null pixmap that cannot be painted, so at least 1x1 is made. w and
    // h are one less than the size so that the right and bottom grid lines fall inside.
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width() - 1, h = size.height() - 1;
    // Column edges as fractions of the width: the sketch takes 40 %, and each of the five value
    // columns takes 12 %.
    const double col[7] = {0, 0.40, 0.52, 0.64, 0.76, 0.88, 1.0};
    auto x = [&](int i) { return col[i] * w; };
    // Two header rows of 7.5 % and six beam rows of 12 % use 87 % of the height, leaving 13 % for
    // the footnote.
    const double h1 = h * 0.075, h2 = h * 0.075, row = h * 0.12;
    const QFont head = pixel_font(h * 0.032, true), sub = pixel_font(h * 0.032), numbers = pixel_font(h * 0.04);

    draw_grid_cell(p, QRectF(x(0), 0, x(1), h1 + h2), "Load and boundary conditions", head);
    draw_grid_cell(p, QRectF(x(1), 0, x(4) - x(1), h1), text::qt("Bending moment\nM = q L\u00b2 / km"), head);
    draw_grid_cell(p, QRectF(x(4), 0, x(6) - x(4), h1), "Shear force\nV = kr q L", head);
    const char* positions[5] = {"km1\nsupport", "km2\nfield", "km3\nsupport", "kr1\nsupport", "kr3\nsupport"};
    for (int i = 0; i < 5; ++i)
        draw_grid_cell(p, QRectF(x(i + 1), h1, x(i + 2) - x(i + 1), h2), positions[i], sub);

    // Reads beam_cases[0] to [5]; the table always has six rows.
    for (int r = 0; r < 6; ++r) {
        const BeamCase& c = beam_cases[r];
        double top = h1 + h2 + r * row;
        QRectF sketch(x(0), top, x(1), row);
        // The sketch cell's frame is drawn first, with no text, and the beam on top of it.
        draw_grid_cell(p, sketch, {}, sub);
        draw_beam(p, sketch, c);
        const QString cells[5] = {km_text(c.km1), km_text(c.km2), km_text(c.km3), kr_text(c.kr1), kr_text(c.kr3)};
        for (int i = 0; i < 5; ++i)
            draw_grid_cell(p, QRectF(x(i + 1), top, x(i + 2) - x(i + 1), row), cells[i], numbers);
    }
    double foot = h1 + h2 + 6 * row;
    p.setFont(pixel_font(h * 0.03));
    p.drawText(QRectF(2, foot + 2, w - 4, h - foot - 2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               "1 and 3: the supports, 2: the field. q: the uniform load, or the mean of the triangular load "
               "(largest at support 1), so that the whole load is q L. - : no moment there.");
    return pm;
}

namespace {

// The usage-factor table at the program's text size, laid out for a width:
// the columns and the height of each row as its wrapped text needs.
struct UsageTableLayout {
    QFont text, bold;
    double c1 = 0, c2 = 0;  // the right edges of the first two columns
    double head = 0;
    std::array<double, 5> rows{};
    double foot = 0;
    double height = 0;
};

const QString usage_footnote = text::qt(
    "With the working stress format (WSD) the basic usage factor \u03b7\u2080 of the loading condition is entered "
    "as the usage factor of the case.");
const QString usage_heading = text::qt("Basic usage factor \u03b7\u2080");
constexpr double cell_pad = 3;  // each side, as the cells draw their text

UsageTableLayout usage_table_layout(double width)
{
    UsageTableLayout t;
    t.text = program_font::font();
    t.bold = t.text;
    t.bold.setBold(true);
    const QFontMetricsF fm(t.text), bm(t.bold);
    // The first column is as wide as "e)" plus four paddings, so a wider condition label wraps.
    t.c1 = fm.horizontalAdvance("e)") + 4 * cell_pad;
    // The factor column as wide as its heading's widest word pair needs.
    t.c2 = width - (bm.horizontalAdvance("Basic usage") + 4 * cell_pad);
    auto wrapped = [](const QFontMetricsF& m, double w, const QString& s) {
        // The height of s wrapped to the cell width less its side padding, plus top and bottom
        // padding. The tall rectangle leaves the height unbounded.
        return m.boundingRect(QRectF(0, 0, w - 2 * cell_pad, 1e6), Qt::TextWordWrap, s).height() + 2 * cell_pad;
    };
    // The header row is as tall as the taller of its two cells.
    t.head = std::max(wrapped(bm, t.c2, "Loading condition"), wrapped(bm, width - t.c2, usage_heading));
    t.height = t.head;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        // Only the description column sets a row's height; the condition and factor cells are
        // drawn at that height.
        t.rows[r] = wrapped(fm, t.c2 - t.c1, text::qt(usage_conditions[r].what));
        t.height += t.rows[r];
    }
    // An extra 2*cell_pad is counted for the gap drawn above the footnote.
    t.foot = wrapped(fm, width, usage_footnote) + 2 * cell_pad;
    t.height += t.foot;
    return t;
}

}  // namespace

// Rounded up so the height given back never cuts the last line.
int usage_factor_table_height(int width) { return static_cast<int>(std::ceil(usage_table_layout(width).height)); }

QPixmap draw_usage_factor_table(QSize size)
{
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width() - 1;
    // Laid out for width less 1, the same width the cells are drawn in.
    const UsageTableLayout t = usage_table_layout(w);

    draw_grid_cell(p, QRectF(0, 0, t.c2, t.head), "Loading condition", t.bold);
    draw_grid_cell(p, QRectF(t.c2, 0, w - t.c2, t.head), usage_heading, t.bold);
    double top = t.head;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto& u = usage_conditions[r];
        const double h = t.rows[r];
        draw_grid_cell(p, QRectF(0, top, t.c1, h), u.condition, t.text);
        draw_grid_cell(p, QRectF(t.c1, top, t.c2 - t.c1, h), text::qt(u.what), t.text,
                       Qt::AlignLeft | Qt::AlignVCenter);
        draw_grid_cell(p, QRectF(t.c2, top, w - t.c2, h), text::qt(num::format(u.eta0, "0.00")), t.text);
        top += h;
    }
    p.setFont(t.text);
    p.drawText(QRectF(cell_pad, top + 2 * cell_pad, w - 2 * cell_pad, t.foot),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, usage_footnote);
    return pm;
}

bool CloseOnClick::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release, not the press, and the release must fall inside the widget. A press
    // that is dragged off the widget therefore does not close it.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // Only a left-button release inside the watched widget counts; anything else passes on
    // unchanged.
    if (!w || me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
        return false;
    // Closes the top-level window the widget is in, whether the filter sits on a label or on the
    // window itself.
    w->window()->close();
    // Returning true keeps the release from reaching the widget.
    return true;
}

InfoPopup::InfoPopup(QWidget* owner, Popup which) : QWidget(owner), which_(which)
{
    const Look look = look_of(which);
    popup_window::set_up(this, look.name, look.caption, look.width, look.height, look.background);
    auto* closer = new CloseOnClick(this);

    switch (which) {
    case Popup::stress: {
        QLabel* t =
            add_label(this, "stress_text",
                      "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral "
                      "bending of the girder ",
                      9.6);
        t->setGeometry(twips_rect(135, 180, 4065, 1050));
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->installEventFilter(closer);
        break;
    }
    case Popup::method: {
        QLabel* t =
            add_label(this, "method_text",
                      "Method 1: If the Sigy-stress is 0 or positive, it's assumed that the Sigy-stress in "
                      "the girder is in tension due to the combined girder axial force and bending moment "
                      "over the total span of the girder, Cyg = 1.0 (ref eq 8.21)",
                      9.6);
        t->setGeometry(twips_rect(135, 135, 4065, 1410));
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->installEventFilter(closer);
        break;
    }
    case Popup::lgt0: {
        QLabel* t = add_label(this, "lgt_text",
                              "Recommended maximum distance between tripping brackets to avoid lateral torsional "
                              "buckling (Ref Eq 8.31 in KOR-RP-C201)");
        t->setGeometry(twips_rect(135, 180, 3210, 1140));
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QLabel* name = add_label(this, "Label1", "Lgt0 =");
        name->adjustSize();
        name->move(twips_to_pixels(3510), twips_to_pixels(225) + 1);
        // Filled here and by every recalculation while the window is open.
        QLabel* value = add_label(this, "olgto", text::qt(lgt0_value_text()));
        value->setGeometry(twips_rect(4050, 225, 705, 240));
        value->setAlignment(Qt::AlignCenter);
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        colours::fill(value, Qt::white);
        QLabel* unit = add_label(this, "Label2", "mm");
        unit->adjustSize();
        unit->move(twips_to_pixels(4815) + 2, twips_to_pixels(225) + 1);
        installEventFilter(closer);  // a click anywhere reaches the window
        break;
    }
    case Popup::moment:
    case Popup::usage_factor: {
        if (which == Popup::usage_factor) {
            // The table at the program's text size needs more than the
            // design height: the window grows to hold it.
            const int needed =
                static_cast<int>(std::ceil(usage_factor_table_height(qRound(width() * 0.96)) / 0.88));
            // The window only grows; a table shorter than the design height leaves the window as
            // it was.
            if (needed > height())
                setFixedHeight(needed);
        }
        // The table is drawn on white: the margin around it keeps that
        // ground under a dark desktop.
        colours::fill(this, colours::picture_palette().color(look.background));
        picture_ = add_label(this, "Image1", {});
        picture_->move(0, 0);
        // The picture keeps its clicks; the margin around it closes the window.
        picture_->setAttribute(Qt::WA_NoMousePropagation);
        installEventFilter(closer);
        break;
    }
    }
    // Called directly with a null event, which resizeEvent does not read, so a table is drawn at
    // the constructed size before the first show.
    resizeEvent(nullptr);
}

void InfoPopup::resizeEvent(QResizeEvent*)
{
    if (!picture_)
        return;
    // The table takes 96 % of the width and 92 % or 88 % of the height. The rest is margin, where
    // a click closes the window.
    const double share = which_ == Popup::moment ? 0.92 : 0.88;
    QSize size(qRound(width() * 0.96), qRound(height() * share));
    picture_->resize(size);
    // On every resize the table is drawn again at the new size rather than scaled.
    picture_->setPixmap(which_ == Popup::moment ? draw_moment_table(size) : draw_usage_factor_table(size));
}

void refill_lgt0()
{
    // Every window of the name: one closed and waiting for its deletion is
    // never seen again, so filling it as well does no harm.
    const QString value = text::qt(lgt0_value_text());
    // Windows are matched by object name, so each open Lgt0 window gets the value, whatever its
    // owner.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == look_of(Popup::lgt0).name)
            if (auto* box = window->findChild<QLabel*>("olgto"))
                box->setText(value);
}

QWidget* show(QWidget& owner, Popup which)
{
    const Look look = look_of(which);
    return popup_window::show_once(
        owner, look.name, [&] { return new InfoPopup(&owner, which); }, popup_window::Place::over_owner);
}

}  // namespace info_popups
