/*
 * Measures how much room a caption's text needs and grows the caption into the free room of its
 * parent. needed picks label_needs, button_needs or frame_needs by the control's kind; each
 * compares the text's bounding box with the area the control draws text in. fit_one turns that
 * need into growth, bounded by room_around, which scans the parent's other shown children; fit
 * applies it to a whole tree. Keeper, installed on the application by
 * set_program_font_and_fit_as_shown, fits a window on its Show and the children of a visible
 * parent without a layout on its LayoutRequest.
 */
#include "platform/controls/captions.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/base/program_font.h"

namespace captions {

namespace {

// Large enough that measuring never wraps or clips the text in that direction.
constexpr qreal unbounded = 1e6;

// The small tolerance keeps floating error from costing a pixel: 40.0000001 gives 40, not 41.
int up(qreal x) { return static_cast<int>(std::ceil(x - 1e-6)); }

// Where a label draws its text: inside its frame, margin and indent, as the label computes it.
QRect label_text_area(const QLabel* l, const QFontMetricsF& fm)
{
    QRect r = l->contentsRect();
    const int m = l->margin();
    r.adjust(m, m, -m, -m);
    int indent = l->indent();
    // A negative indent is automatic: only a framed label indents, by half an 'x' width less the
    // margin.
    if (indent < 0 && l->frameWidth() > 0)
        indent = static_cast<int>(fm.horizontalAdvance(QLatin1Char('x')) / 2) - m;
    if (indent > 0) {
        // The indent applies on the sides the text keeps to, mirrored for right-to-left layouts.
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

bool plain_text(const QLabel* l)
{
    // Empty text and rich text are not measured, so needed returns the label's present size for
    // them.
    if (l->text().isEmpty())
        return false;
    switch (l->textFormat()) {
    case Qt::PlainText: return true;
    case Qt::AutoText: return !Qt::mightBeRichText(l->text());
    default: return false;
    }
}

QSize label_needs(const QLabel* l)
{
    if (!plain_text(l))
        return l->size();
    const QFontMetricsF fm(l->font());
    const QRect area = label_text_area(l, fm);
    // A word-wrapped label is measured at its present text width (at least 1), giving the height
    // its lines need; otherwise the text is measured unwrapped.
    const QRectF text = l->wordWrap() ? fm.boundingRect(QRectF(0, 0, std::max(area.width(), 1), unbounded),
                                                        Qt::TextWordWrap, l->text())
                                      : fm.boundingRect(QRectF(0, 0, unbounded, unbounded), 0, l->text());
    // Keeps the frame, margin and indent around the text and swaps the area for the text: a label
    // 100 wide with an area 90 wide and text 95.3 wide needs 100 - 90 + 96 = 106.
    return {l->width() - area.width() + up(text.width()), l->height() - area.height() + up(text.height())};
}

QSize button_needs(const QAbstractButton* b, QStyle::SubElement contents)
{
    if (b->text().isEmpty())
        return b->size();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // The style's contents rect leaves out the indicator and its spacing, so the button's width
    // less this area is that overhead.
    const QRect area = b->style()->subElementRect(contents, &opt, b);
    // TextShowMnemonic measures an "&" shortcut as the button draws it, without the ampersand.
    const QRectF text =
        QFontMetricsF(b->font()).boundingRect(QRectF(0, 0, unbounded, unbounded), Qt::TextShowMnemonic, b->text());
    return {b->width() - area.width() + up(text.width()), b->height() - area.height() + up(text.height())};
}

QSize frame_needs(const QGroupBox* g)
{
    if (g->title().isEmpty())
        return g->size();
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // A checkable frame's title sits after its check box, so the label rect is computed with that
    // box included.
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // Only the width is asked for: the frame must reach one pixel past the label's right edge.
    return {label.right() + 1, g->height()};
}

// The sides of r that may move, and how far, before they meet another
// control of the parent or its edge.
struct Room {
    int left, right, up, down;
};

Room room_around(const QWidget* w, const QRect& r)
{
    const QWidget* parent = w->parentWidget();
    const QRect bounds = parent->contentsRect();
    // Starts from the distances to the parent's contents edges; other controls can only lower
    // them.
    Room room{r.left() - bounds.left(), bounds.right() - r.right(), r.top() - bounds.top(),
              bounds.bottom() - r.bottom()};
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        // Other windows and hidden controls take no room.
        if (!other || other == w || other->isWindow() || other->isHidden())
            continue;
        const QRect g = other->geometry();
        // One that lies over it already, as placed at design, bounds nothing.
        if (g.intersects(r))
            continue;
        // A control that shares rows with r bounds horizontal growth; one that shares columns
        // bounds vertical growth.
        const bool beside = g.top() <= r.bottom() && g.bottom() >= r.top();
        const bool above_or_below = g.left() <= r.right() && g.right() >= r.left();
        if (beside && g.left() > r.right())
            room.right = std::min(room.right, g.left() - r.right() - 1);
        if (beside && g.right() < r.left())
            room.left = std::min(room.left, r.left() - g.right() - 1);
        if (above_or_below && g.top() > r.bottom())
            room.down = std::min(room.down, g.top() - r.bottom() - 1);
        if (above_or_below && g.bottom() < r.top())
            room.up = std::min(room.up, r.top() - g.bottom() - 1);
    }
    // A caption already past the parent's edge gets zero room rather than a negative one, so it is
    // never shrunk.
    room.left = std::max(room.left, 0), room.right = std::max(room.right, 0);
    room.up = std::max(room.up, 0), room.down = std::max(room.down, 0);
    return room;
}

// Which way a caption grows first: away from the side its text keeps to.
bool grows_left_first(const QWidget* w)
{
    // Controls other than labels count as left-aligned.
    Qt::Alignment a = Qt::AlignLeft;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        a = l->alignment();
    // Right-aligned text keeps its right edge, so the caption grows to the left first.
    return QStyle::visualAlignment(w->layoutDirection(), a) & Qt::AlignRight;
}

void fit_one(QWidget* w)
{
    QWidget* parent = w->parentWidget();
    // A layout sizes what it holds from the size hints, which hold the text.
    if (w->isWindow() || !parent || parent->layout() || w->isHidden())
        return;
    const QSize need = needed(w);
    QRect r = w->geometry();
    if (need.width() > r.width()) {
        const Room room = room_around(w, r);
        // Suppose a left-aligned caption needs 120 and is 100 wide, with 15 free on the right and
        // 30 on the left. It takes 15 on the right, then 5 on the left.
        int more = need.width() - r.width();
        const bool left_first = grows_left_first(w);
        const int first = std::min(more, left_first ? room.left : room.right);
        const int second = std::min(more - first, left_first ? room.right : room.left);
        const int left = left_first ? first : second, right = left_first ? second : first;
        r.adjust(-left, 0, right, 0);
    }
    if (need.height() > r.height()) {
        // The room is computed again for the widened rect, so the columns it now covers bound its
        // vertical growth.
        const Room room = room_around(w, r);
        const int more = need.height() - r.height();
        // Grows downwards first, then upwards by whatever is still missing.
        const int down = std::min(more, room.down);
        const int up = std::min(more - down, room.up);
        r.adjust(0, -up, 0, down);
    }
    // Sets the geometry only when it changed, so an unchanged caption gets no move or resize.
    if (r != w->geometry())
        w->setGeometry(r);
}

void fit_children(QWidget* parent)
{
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            fit_one(w);
}

// Fits a window as it is shown, and the controls of a parent whose control
// changed its text (a control without a layout to size it asks its parent
// for a layout then).
class Keeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning false on every path lets each event go on to its receiver.
        if (e->type() != QEvent::Show && e->type() != QEvent::LayoutRequest)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        // A window is fitted whole on its Show. A visible widget without a layout that asks for
        // one has only its direct children fitted.
        if (e->type() == QEvent::Show && w->isWindow())
            fit(w);
        else if (e->type() == QEvent::LayoutRequest && !w->layout() && w->isVisible())
            fit_children(w);
        return false;
    }
};

}  // namespace

void set_program_font_and_fit_as_shown()
{
    QApplication::setFont(program_font::font());
    // One keeper for the application; the QPointer clears if it is deleted, so a later call
    // installs a new one.
    static QPointer<Keeper> keeper;
    if (!keeper) {
        keeper = new Keeper(qApp);
        qApp->installEventFilter(keeper);
    }
}

QSize needed(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return label_needs(l);
    if (const auto* c = qobject_cast<const QCheckBox*>(w))
        return button_needs(c, QStyle::SE_CheckBoxContents);
    if (const auto* o = qobject_cast<const QRadioButton*>(w))
        return button_needs(o, QStyle::SE_RadioButtonContents);
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return frame_needs(g);
    // Any other control needs just its present size, so fit_one leaves it as it is.
    return w->size();
}

void fit(QWidget* root)
{
    // findChildren returns every descendant, not only the direct children, so every caption below
    // root is fitted.
    fit_one(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        fit_one(w);
}

}  // namespace captions
