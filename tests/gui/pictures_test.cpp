// The pictures and icons the program draws keep the light ground they were
// drawn for, under the desktop's light palette and under a dark one, so that
// their lines read there (3 : 1 at least); under the light palette they look
// as they always did. Measured on what the windows paint.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "dialogs/bracket_art.h"
#include "dialogs/bracket_window.h"
#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "display/chart.h"
#include "display/picture_art.h"
#include "engine/state.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_windows.h"
#include "platform/base/colours.h"
#include "platform/controls/controls_qt.h"
#include "platform/drawing/picture_box.h"
#include "platform/drawing/pictures.h"
#include "tests/gui/desktop_palette.h"
#include "tests/gui/found.h"
#include "tests/gui/opened_from_main.h"
#include "tests/gui/sketch_pixels.h"

namespace {

// The WCAG contrast a line or an icon needs against what lies under it.
constexpr double line_contrast = 3.0;

struct Reading {
    QColor ground;
    QColor ink;
    double contrast() const { return colours::contrast(ground, ink); }
};

QColor most_frequent(const QImage& im, const QRect& area)
{
    QMap<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[im.pixel(x, y)];
    QRgb most = 0;
    int n = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > n)
            n = it.value(), most = it.key();
    return QColor(most);
}

QColor darkest(const QImage& im, const QRect& area)
{
    QColor out(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (colours::luminance(im.pixelColor(x, y)) < colours::luminance(out))
                out = im.pixelColor(x, y);
    return out;
}

// A button's icon as the button paints it: its ground at the top of the
// icon's square, where none of the drawing lies, and its darkest line.
Reading icon_reading(QAbstractButton* b)
{
    const QImage shot = b->grab().toImage();
    QRect icon(QPoint(0, 0), b->iconSize());
    icon.moveCenter(b->rect().center());
    return {shot.pixelColor(icon.center().x(), icon.top() + 1), darkest(shot, icon.adjusted(1, 1, -1, -1))};
}

// A push button as it paints itself (its style's drawing of it) on a
// device of that pixel ratio.
QImage rendered(QAbstractButton* b, qreal ratio)
{
    QImage im((QSizeF(b->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    im.setDevicePixelRatio(ratio);
    im.fill(Qt::black);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QPainter g(&im);
    // As a window at a fractional scaling paints: a pixmap drawn into a
    // rectangle of another size is scaled smoothly.
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    b->style()->drawControl(QStyle::CE_PushButton, &opt, &g, b);
    g.end();
    return im;
}

// The device pixels where two renderings of the same size differ.
QRect differing(const QImage& a, const QImage& b)
{
    QRect out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                out |= QRect(x, y, 1, 1);
    return out;
}

// The main window shown under a palette with the program's views, its
// sketch drawn, the stored pictures filled.
class PicturesUnder : private DesktopPalette, public OpenedFromMain {
protected:
    explicit PicturesUnder(bool dark) : DesktopPalette(dark ? dark_palette() : QApplication::palette()) {}
    void SetUp() override
    {
        OpenedFromMain::SetUp();
        pictures_art::draw_all();
        bracket_art::draw_all();
        main.recalculate();
    }
    PictureBox* sketch() { return found(qobject_cast<PictureBox*>(main.control("pic21")), "pic21"); }

    KorvaWindows windows;
    controls::ScopedWindows scope{&windows};
};

class Pictures : public PicturesUnder, public ::testing::WithParamInterface<bool> {
protected:
    Pictures() : PicturesUnder(GetParam()) {}
};

class LightPictures : public PicturesUnder {
protected:
    LightPictures() : PicturesUnder(false) {}
};

std::string palette_name(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; }

INSTANTIATE_TEST_SUITE_P(Desktop, Pictures, ::testing::Bool(), palette_name);

}  // namespace

// The sketch (the recalculation draws it 5 units up), the info buttons'
// glasses, the bracket buttons' faces and the section figure to scale.
TEST_P(Pictures, LinesAndIconsReadOnTheGroundTheyAreDrawnFor)
{
    struct Case {
        const char* name;
        std::function<Reading()> measure;
    };
    PictureBox* pic21 = sketch();
    const auto at = [pic21](double x, double y) { return pic21->map(x, y + 5).toPoint(); };
    const Case cases[] = {
        // The default case's psd acts from the plate side: the block at x 77 to 81.
        {"psd arrows",
         [&] {
             const QImage im = pic21->image();
             EXPECT_GT(psd_block_pixels(im, 76, 82), 0) << "the psd block keeps its blue";
             return Reading{im.pixelColor(at(97, 65)), QColor(0, 0, 255)};
         }},
        // A stiffener in the bay from girder 3 to girder 4, outside the load
        // area; the ground between it and the next one.
        {"stiffener line",
         [&] {
             const QImage im = pic21->image();
             const QPoint line = at(51.5, 30);
             return Reading{im.pixelColor(at(51.5, 32.5)), darkest(im, QRect(line.x(), line.y() - 3, 1, 7))};
         }},
        {"glasses beside Sigx1",
         [&] {
             return icon_reading(found(qobject_cast<QAbstractButton*>(main.control("glasses2")), "glasses2"));
         }},
        {"bracket button",
         [&] {
             return icon_reading(
                 found(qobject_cast<QAbstractButton*>(main.control("bracket_pic")), "bracket_pic"));
         }},
        {"bracket type face",
         [&] {
             QTest::mouseClick(main.control("bracket_pic"), Qt::LeftButton);
             QWidget* bracket = found(bracket_window::window(), "Bracket");
             return icon_reading(found(bracket->findChild<QAbstractButton*>("cmd_pic1"), "cmd_pic1"));
         }},
        {"section figure to scale",
         [&] {
             case_options.figure_not_to_scale = 0;
             dialogs::ProfileDialog* d = dialogs::show_profile_dialog(*dialogs::girder_dialog(3));
             auto* pic1 = found(qobject_cast<PictureBox*>(d ? d->control("pic1") : nullptr), "pic1");
             const QImage im = pic1->image();
             return Reading{most_frequent(im, im.rect()), darkest(im, im.rect())};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reading r = c.measure();
        EXPECT_GE(r.contrast(), line_contrast)
            << r.ink.name().toStdString() << " on " << r.ground.name().toStdString();
    }
}

// The white tables of the pop-ups fill their windows: the margins right of
// and below the picture are its white, not a strip of the desktop's colour.
// The chart's surround keeps the light of its white chart, and the section
// figure's caption at its foot the figure's ground.
TEST_P(Pictures, PicturesAndWhatSurroundsThemShareTheirGround)
{
    for (info_popups::Popup which : {info_popups::Popup::usage_factor, info_popups::Popup::moment}) {
        QWidget* popup = found(info_popups::show(main, which), "pop-up");
        SCOPED_TRACE(popup->objectName().toStdString());
        auto* picture = found(popup->findChild<QLabel*>("Image1"), "Image1");
        const QImage table = picture->pixmap().toImage();
        const QColor ground = most_frequent(table, table.rect());
        EXPECT_EQ(ground, QColor(Qt::white));
        const QImage shot = popup->grab().toImage();
        const QRect p = picture->geometry();
        const QPoint right((p.right() + popup->width()) / 2, p.center().y());
        const QPoint below(p.center().x(), (p.bottom() + popup->height()) / 2);
        ASSERT_GT(popup->width() - p.right(), 2);
        ASSERT_GT(popup->height() - p.bottom(), 2);
        EXPECT_EQ(shot.pixelColor(right), ground) << "right of the table";
        EXPECT_EQ(shot.pixelColor(below), ground) << "below the table";
        popup->close();
    }

    {
        SCOPED_TRACE("chart");
        usage_chart::show();
        QWidget* chart = found(usage_chart::window(), "chart");
        const QImage shot = chart->grab().toImage();
        const QColor surround = shot.pixelColor(3, chart->height() / 2);
        const QColor inside = shot.pixelColor(chart->width() / 4, 20);  // above the title
        EXPECT_EQ(inside, QColor(Qt::white));
        // The light look's window colour on white: 1.15.
        EXPECT_LT(colours::contrast(surround, inside), 1.5) << surround.name().toStdString();
    }

    {
        // Drawn to scale the figure fills its box, the caption at its foot;
        // not to scale the caption lies below the picture, white as it.
        SCOPED_TRACE("figure's caption");
        case_options.figure_not_to_scale = 0;
        dialogs::ProfileDialog* d = dialogs::show_profile_dialog(*dialogs::girder_dialog(3));
        ASSERT_NE(d, nullptr);
        auto* pic1 = found(qobject_cast<PictureBox*>(d->control("pic1")), "pic1");
        auto* caption = found(qobject_cast<QLabel*>(d->control("figtoscale")), "figtoscale");
        const auto ground = [](const QImage& im) { return most_frequent(im, im.rect()); };
        EXPECT_TRUE(pic1->geometry().contains(caption->geometry()));
        EXPECT_EQ(ground(caption->grab().toImage()), ground(pic1->image()));

        QTest::mouseClick(pic1, Qt::LeftButton);
        ASSERT_EQ(case_options.figure_not_to_scale, 1);
        EXPECT_FALSE(pic1->geometry().intersects(caption->geometry()));
        EXPECT_EQ(ground(caption->grab().toImage()), ground(pic1->image()));
    }
}

// Under the light palette the pictures are what they were: the sketch on
// the desktop's button face, the icons on the button itself. Under the dark
// one the sketch is the same picture, pixel for pixel.
TEST_F(LightPictures, TheLightLookStays)
{
    PictureBox* pic21 = sketch();
    const QImage light = pic21->image();
    EXPECT_EQ(light.pixelColor(pic21->map(97, 70).toPoint()), QApplication::palette().color(QPalette::Button));

    QPixmap icon(20, 20);
    icon.fill(Qt::transparent);
    EXPECT_EQ(colours::on_picture_ground(icon).toImage(), icon.toImage());

    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(dark_palette());
    main.recalculate();
    const QImage dark = pic21->image();
    QApplication::setPalette(desktop);
    EXPECT_EQ(dark, light) << "under a dark palette the sketch is another picture";
}

// The profile buttons at 125, 150 and 200 %, with the icon size the bridge
// gives them on a screen of that ratio: their pictures lie inside the
// buttons' faces (within the frame the style draws around them), fill the
// icon's height and are drawn for the device pixels they land on. A column
// and a row across the plate, left of the profile and through the plate,
// show nothing but the picture's white, the plate's grey outline and its
// fill: a face scaled where it is drawn would blend them at every edge.
TEST_F(LightPictures, ProfileButtonsDrawTheirPicturesInsideTheirFacesAtEveryScaling)
{
    controls::QtBridge qt;
    const QColor white(Qt::white), outline(Qt::gray), plate(208, 208, 208);
    // Within a rasteriser's rounding of one of the picture's colours.
    const auto is = [](const QColor& c, const QColor& want) {
        return std::abs(c.red() - want.red()) <= 2 && std::abs(c.green() - want.green()) <= 2 &&
               std::abs(c.blue() - want.blue()) <= 2;
    };
    for (auto [button, picture] :
         {std::pair{"cmdpic_gird", "pic_gird_small_t"}, {"cmdpic_stiff", "pic_small_l"}}) {
        auto* b = found(qobject_cast<QAbstractButton*>(main.control(button)), button);
        qt.set_picture(button, picture);
        ASSERT_EQ(b->iconSize(), QSize(46, 30)) << "52 x 36 less 3 pixels all round";
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        // Icon heights whole at the ratio: 28 (35 device pixels), 30 (45), 30 (60).
        for (auto [ratio, height] : {std::pair{1.25, 28}, {1.5, 30}, {2.0, 30}}) {
            SCOPED_TRACE(std::string(button) + " at " + std::to_string(ratio));
            b->setIconSize(pictures::whole_at_ratio(QSize(46, 30), ratio));
            ASSERT_EQ(b->iconSize().height(), height);
            const QImage with = rendered(b, ratio);
            const QIcon icon = b->icon();
            b->setIcon(QIcon());
            const QImage bare = rendered(b, ratio);
            b->setIcon(icon);
            const QRect p = differing(with, bare);
            ASSERT_FALSE(p.isEmpty());
            const QRectF face = QRectF(QRectF(b->rect()).adjusted(frame, frame, -frame, -frame).topLeft() * ratio,
                                       QSizeF(b->width() - 2 * frame, b->height() - 2 * frame) * ratio);
            EXPECT_TRUE(face.contains(QRectF(p)))
                << "picture " << p.x() << "," << p.y() << " " << p.width() << "x" << p.height() << " in a face of "
                << face.height() << " device pixels";
            EXPECT_EQ(p.height(), std::lround(height * ratio));

            const auto picture_colour = [&](const QColor& c) {
                return is(c, white) || is(c, outline) || is(c, plate);
            };
            const int x = p.left() + int(std::lround(4.5 * p.width() / 42.0));
            int outline_rows = 0, plate_row = -1;
            for (int y = p.top(); y <= p.bottom(); ++y) {
                const QColor c = with.pixelColor(x, y);
                EXPECT_TRUE(picture_colour(c)) << c.name().toStdString() << " at row " << y;
                outline_rows += is(c, outline);
                if (is(c, plate))
                    plate_row = y;
            }
            EXPECT_EQ(outline_rows, 2) << "the plate's outline above and below, one device pixel each";
            ASSERT_GE(plate_row, 0) << "no plate";
            // Along the plate's last row of fill: its outline left and right.
            int outline_columns = 0;
            for (int across = p.left(); across <= p.right(); ++across) {
                const QColor c = with.pixelColor(across, plate_row);
                EXPECT_TRUE(picture_colour(c)) << c.name().toStdString() << " at column " << across;
                outline_columns += is(c, outline);
            }
            EXPECT_EQ(outline_columns, 2);
        }
    }
}

// At 100 % a face is what it always was: the stored picture made smaller by
// a bitmap icon to the button's icon size, also dimmed while disabled.
TEST_F(LightPictures, FacesAtOneHundredPercentAreTheStoredPictures)
{
    struct Case {
        std::string picture;
        QSize size;
    };
    std::vector<Case> cases;
    for (const std::string& n : pictures_art::names())
        if (n.find("small") != std::string::npos)
            cases.push_back({n, QSize(46, 30)});
    for (int type = 1; type <= 3; ++type)
        cases.push_back({bracket_art::face_name(type), bracket_art::face_size});
    ASSERT_EQ(cases.size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const QIcon was(colours::on_picture_ground(pictures::get(c.picture)));
        const QIcon now = pictures::icon(c.picture);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage expected = was.pixmap(c.size, 1.0, mode).toImage();
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(now.pixmap(c.size, 1.0, mode).toImage(), expected);
        }
    }
}
