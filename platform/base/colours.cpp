#include "platform/base/colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace colours {

namespace {

// Where the program's own colours stay on a light background.
constexpr double light_look_contrast = 3.0;

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool is_dark(const QColor& background) { return contrast(white, background) > contrast(black, background); }

// The light look the pictures were drawn for: a light grey face and window,
// a white window background, black text.
QPalette light_look()
{
    const QColor face(0xef, 0xef, 0xef);
    QPalette p(black, face, white, QColor(0xa0, 0xa0, 0xa0), QColor(0xb8, 0xb8, 0xb8), black, white);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, black);
    return p;
}

bool desktop_fits_pictures(const QPalette& desktop)
{
    return !is_dark(desktop.color(QPalette::Button)) && !is_dark(desktop.color(QPalette::Base));
}

// Under a dark palette: the light look's indicator, and dimmed while
// disabled, still 4 : 1 and more on the dark grounds.
const QColor indicator_inside = white;
const QColor indicator_mark = black;
const QColor disabled_inside(0x9a, 0x9a, 0x9a);
const QColor disabled_mark(0x50, 0x50, 0x50);
constexpr const char* light_indicator = "korva_light_indicator";

bool has_indicator(const QObject* o)
{
    return qobject_cast<const QCheckBox*>(o) || qobject_cast<const QRadioButton*>(o);
}

// The inside and the mark of w's indicator readable on the ground around it.
void make_indicator_readable(QWidget* w)
{
    const bool dark_ground = is_dark(w->palette().color(QPalette::Active, QPalette::Window));
    const bool made_light = w->property(light_indicator).toBool();
    if (dark_ground == made_light)
        return;
    w->setProperty(light_indicator, dark_ground);
    QPalette p = w->palette();
    // Back on a light ground: what the ground's own palette gives again.
    const QPalette ground = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette(w);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QColor inside = ground.color(group, QPalette::Base), mark = ground.color(group, QPalette::Text);
        if (dark_ground) {
            const bool disabled = group == QPalette::Disabled;
            inside = disabled ? disabled_inside : indicator_inside;
            mark = disabled ? disabled_mark : indicator_mark;
        }
        p.setColor(group, QPalette::Base, inside);
        p.setColor(group, QPalette::Text, mark);
    }
    w->setPalette(p);
}

// Looks at each indicator when it is first polished and whenever its
// palette changes (its ground's or the desktop's).
class IndicatorKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Polish || e->type() == QEvent::PaletteChange) && has_indicator(o))
            make_indicator_readable(static_cast<QWidget*>(o));
        return false;
    }
};

}  // namespace

void make_indicators_readable()
{
    static QPointer<IndicatorKeeper> keeper;
    if (!keeper) {
        keeper = new IndicatorKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& wanted, const QColor& background)
{
    const double now = contrast(wanted, background);
    const bool dark = is_dark(background);
    if (now >= readable_contrast || (!dark && now >= light_look_contrast))
        return wanted;
    // Each channel moves one way with the lightness, so the first step that
    // contrasts is the nearest; the far end (white or black) always does.
    const QColor hsl = wanted.toHsl();
    const int step = dark ? 1 : -1;
    for (int l = hsl.lightness(); l >= 0 && l <= 255; l += step) {
        const QColor variant = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l).toRgb();
        if (contrast(variant, background) >= readable_contrast)
            return variant;
    }
    return dark ? white : black;
}

QColor text_on(const QColor& background, const QColor& preferred)
{
    if (contrast(preferred, background) >= readable_contrast)
        return preferred;
    return is_dark(background) ? white : black;
}

void fill(QWidget* w, const QColor& background)
{
    if (w)
        fill(w, w->backgroundRole(), w->foregroundRole(), background);
}

void fill(QWidget* w, QPalette::ColorRole background_role, QPalette::ColorRole text_role, const QColor& background)
{
    if (!w)
        return;
    const QColor desktop_text = QApplication::palette(w).color(QPalette::Active, text_role);
    QPalette p = w->palette();
    p.setColor(background_role, background);
    const QColor text = text_on(background, desktop_text);
    p.setColor(QPalette::Active, text_role, text);
    p.setColor(QPalette::Inactive, text_role, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString caption_rule(std::initializer_list<const char*> frames, const QColor& colour, const QColor& background)
{
    QStringList titles;
    for (const char* name : frames)
        titles << QStringLiteral("QGroupBox#%1::title").arg(QLatin1String(name));
    return titles.join(", ") + QStringLiteral(" { color: %1; }").arg(readable_on(colour, background).name());
}

QPalette picture_palette()
{
    const QPalette desktop = QApplication::palette();
    return desktop_fits_pictures(desktop) ? desktop : light_look();
}

QPixmap on_picture_ground(const QPixmap& icon)
{
    if (icon.isNull() || desktop_fits_pictures(QApplication::palette()))
        return icon;
    QPixmap tile(icon.size());
    tile.setDevicePixelRatio(icon.devicePixelRatio());
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(light_look().color(QPalette::Button));
    const QSizeF size = icon.deviceIndependentSize();
    const double corner = std::min(size.width(), size.height()) * 0.12;
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), corner, corner);
    p.drawPixmap(0, 0, icon);
    return tile;
}

}  // namespace colours
