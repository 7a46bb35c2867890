// The profile buttons on a real screen at a scaling: read from the X server,
// their pictures lie inside the buttons' faces and are drawn for the device
// pixels. The registrations run it at 125 % and 200 %
// (tests/desktop/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "mainwin/korva_g.h"
#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

// What the X server shows of a profile button's picture: its extent (the
// picture's white ground; the face around it is a shade of grey), whether
// that lies inside the face (within the frame the style draws), and the
// pixels of a column across the plate, left of the profile, and of a row
// along the plate that are none of the picture's white, plate outline and
// plate fill.
struct ButtonPicture {
    QRect extent;
    bool inside_face = false;
    int blended = -1;
    std::string column;  // the column's colours, for a failure's message
    double ratio = 0;
    int icon_height = 0;
};

ButtonPicture button_picture(const char* name)
{
    return on_program([name] {
        ButtonPicture out;
        KorvaG* w = KorvaG::instance();
        auto* b = w ? w->findChild<QAbstractButton*>(name) : nullptr;
        if (!b)
            return out;
        out.ratio = w->devicePixelRatioF();
        const QImage shot = w->screen()->grabWindow(w->winId()).toImage();
        const QRectF r(QPointF(b->mapTo(w, QPoint())) * out.ratio, QSizeF(b->size()) * out.ratio);
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                if (shot.valid(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    out.extent |= QRect(x, y, 1, 1);
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        out.inside_face = r.adjusted(frame * out.ratio, frame * out.ratio, -frame * out.ratio, -frame * out.ratio)
                              .contains(QRectF(out.extent));
        // Within a rasteriser's rounding of one of the picture's colours.
        const QColor picture_colours[] = {Qt::white, Qt::gray, QColor(208, 208, 208)};
        const auto picture_colour = [&](const QColor& c) {
            return std::any_of(std::begin(picture_colours), std::end(picture_colours), [&](const QColor& want) {
                return std::abs(c.red() - want.red()) <= 2 && std::abs(c.green() - want.green()) <= 2 &&
                       std::abs(c.blue() - want.blue()) <= 2;
            });
        };
        const int x = out.extent.left() + int(std::lround(4.5 * out.extent.width() / 42.0));
        out.blended = 0;
        int plate_row = -1;
        for (int y = out.extent.top(); y <= out.extent.bottom(); ++y) {
            out.blended += !picture_colour(shot.pixelColor(x, y));
            out.column += " " + shot.pixelColor(x, y).name().toStdString();
            if (shot.pixelColor(x, y) == QColor(208, 208, 208))
                plate_row = y;
        }
        // And along the plate's last row of fill.
        for (int across = out.extent.left(); plate_row >= 0 && across <= out.extent.right(); ++across)
            out.blended += !picture_colour(shot.pixelColor(across, plate_row));
        if (plate_row < 0)
            ++out.blended;
        out.icon_height = b->iconSize().height();
        return out;
    });
}

TEST(PictureEdges, TheProfileButtonsShowTheirPicturesInsideTheirFacesSharp)
{
    run_program([](User& u) {
        ASSERT_TRUE(u.started());
        ASSERT_TRUE(u.settled());
        for (const char* name : {"cmdpic_gird", "cmdpic_stiff"}) {
            SCOPED_TRACE(name);
            const ButtonPicture p = button_picture(name);
            ASSERT_GT(p.ratio, 1.0);
            ASSERT_FALSE(p.extent.isEmpty());
            EXPECT_TRUE(p.inside_face) << p.extent.x() << "," << p.extent.y() << " " << p.extent.width() << "x"
                                       << p.extent.height();
            // Filling the icon's height: the largest up to 30 pixels that is
            // whole in device pixels too, 28 at 125 % (35), 30 at 200 % (60).
            EXPECT_EQ(p.icon_height, p.ratio == 1.25 ? 28 : 30);
            EXPECT_EQ(p.extent.height(), std::lround(p.icon_height * p.ratio));
            EXPECT_EQ(p.blended, 0) << p.column;
        }
        u.end_program();
    });
}

}  // namespace

}  // namespace desktop
