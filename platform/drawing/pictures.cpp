#include "platform/drawing/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/colours.h"

namespace pictures {

namespace {

bool whole_side(int logical, qreal ratio)
{
    const double device = logical * ratio;
    return std::abs(device - std::round(device)) < 1e-6;
}

struct Stored {
    QPixmap picture;
    Drawing draw;
};

std::map<std::string, Stored>& store()
{
    static std::map<std::string, Stored> s;
    return s;
}

// A button's face drawn for the device pixels it is painted on. At a ratio
// of 1 it is what a bitmap icon of the stored picture gives, so the 96-dpi
// look stays as it was.
class DrawnFace : public QIconEngine {
public:
    DrawnFace(const QPixmap& picture, Drawing draw) : picture_(picture), draw_(std::move(draw)) {}

    QIconEngine* clone() const override { return new DrawnFace(*this); }
    QString key() const override { return QStringLiteral("korva_drawn_face"); }
    bool isNull() override { return picture_.isNull(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return fitted(picture_.deviceIndependentSize(), QSizeF(size)).toSize();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {picture_.deviceIndependentSize().toSize()};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap pm;
        if (scale <= 1.0) {
            pm = colours::on_picture_ground(picture_);
            QSize fit = pm.size();
            if (fit.width() > size.width() || fit.height() > size.height())
                fit.scale(size, Qt::KeepAspectRatio);
            if (pm.size() != fit)
                pm = pm.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            pm.setDevicePixelRatio(1.0);
        } else {
            // Whole logical pixels that are whole device pixels too, as the
            // style places the face at whole logical pixels: the face is
            // drawn for the very pixels it covers. A side of the icon's size
            // the face fills stays that side, by which its ratio is known.
            const QSizeF room = QSizeF(size) / scale;
            const QSizeF fit = fitted(picture_.deviceIndependentSize(), room);
            QSize logical(whole(fit.width(), room.width(), scale), whole(fit.height(), room.height(), scale));
            QSize device = (QSizeF(logical) * scale).toSize();
            if (device.width() != size.width() && device.height() != size.height())
                device = (fit * scale).toSize();
            device = device.expandedTo(QSize(1, 1));
            pm = QPixmap(device);
            pm.fill(Qt::transparent);
            QPainter g(&pm);
            draw_(g, device);
            g.end();
            pm.setDevicePixelRatio(scale);
            pm = colours::on_picture_ground(pm);
        }
        if (mode != QIcon::Normal) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull())
                pm = generated;
        }
        return pm;
    }

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = p->device() ? p->device()->devicePixelRatio() : 1.0;
        const QPixmap pm = scaledPixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state, ratio);
        QRect at(QPoint(), pm.deviceIndependentSize().toSize());
        at.moveCenter(rect.center());
        p->drawPixmap(at.topLeft(), pm);
    }

private:
    // The side nearest wanted, within room, that is whole at scale: the next
    // one up, else the next one down, else wanted itself.
    static int whole(double wanted, double room, qreal scale)
    {
        const int top = std::max(1, int(std::floor(room + 1e-6)));
        const int n = std::clamp(int(std::lround(wanted)), 1, top);
        for (int up = n; up <= top; ++up)
            if (whole_side(up, scale))
                return up;
        for (int down = n - 1; down >= 1; --down)
            if (whole_side(down, scale))
                return down;
        return n;
    }

    // An icon is made smaller to fit its size, never larger.
    static QSizeF fitted(const QSizeF& own, const QSizeF& room)
    {
        if (own.width() <= room.width() && own.height() <= room.height())
            return own;
        return own.scaled(room, Qt::KeepAspectRatio);
    }

    QPixmap picture_;
    Drawing draw_;
};

}  // namespace

QPixmap get(const std::string& name)
{
    auto it = store().find(name);
    return it == store().end() ? QPixmap() : it->second.picture;
}

void put(const std::string& name, const QPixmap& picture) { store()[name] = {picture, {}}; }

void put(const std::string& name, const QPixmap& picture, Drawing draw)
{
    store()[name] = {picture, std::move(draw)};
}

QSize whole_at_ratio(QSize room, qreal ratio)
{
    const auto side = [ratio](int n) {
        for (int m = n; m >= 1; --m)
            if (whole_side(m, ratio))
                return m;
        return n;
    };
    return QSize(side(room.width()), side(room.height()));
}

QIcon icon(const std::string& name)
{
    auto it = store().find(name);
    return it == store().end() ? QIcon() : icon(it->second.picture, it->second.draw);
}

QIcon icon(const QPixmap& picture, Drawing draw)
{
    if (picture.isNull())
        return QIcon();
    if (!draw)
        return QIcon(colours::on_picture_ground(picture));
    return QIcon(new DrawnFace(picture, std::move(draw)));
}

}  // namespace pictures
