// The large stiffener pictures: their size, frame, plate strip and stiffener,
// checked at a few pixels of the drawing's own geometry. With
// KORVA_FIGURE_DIR set they are saved there to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "dialogs/stiffener_art.h"
#include "platform/drawing/pictures.h"

namespace {

const QColor plate_grey(192, 192, 192);
const QColor stiffener_blue(30, 90, 220);
const QColor white(Qt::white);

struct Case {
    const char* name;
    std::vector<QPoint> steel;  // inside the stiffener
    std::vector<QPoint> open;   // beside or inside it, where nothing is drawn
};

// The plate spans x 18 to 205, y 26 to 38; the stiffener hangs from y 38 to
// 186, centred on x 112, its web 8 and flanges 10 pixels thick.
const Case cases[] = {
    // Web 82 to 90, flange to the right up to 156.
    {"pic_l_stiff", {{85, 150}, {140, 181}}, {{60, 181}}},
    {"pic_lb_stiff", {{85, 150}, {140, 181}}, {{60, 181}}},
    // Web 108 to 116, flange 70 to 154.
    {"pic_t_stiff", {{109, 150}, {80, 181}, {150, 181}}, {{100, 150}}},
    // The web alone: white where a T has its flange.
    {"pic_f_stiff", {{109, 150}, {109, 60}}, {{80, 181}, {150, 181}}},
    // The bulb on the right of the far end.
    {"pic_hp_stiff", {{109, 150}, {130, 176}}, {{95, 181}}},
    // Walls 8 thick round a hollow, 74 to 150 wide.
    {"pic_rhs_Stiff", {{77, 150}, {147, 150}, {100, 182}}, {{100, 150}, {60, 150}}},
    // Webs from x 56 at the plate to 82 at the far edge; hollow and open between.
    {"pic_usp_stiff", {{79, 150}, {145, 150}, {100, 182}}, {{100, 150}, {100, 45}, {60, 170}}},
    // Flanges 74 to 150 at the plate and at the far edge.
    {"pic_i_stiff", {{85, 43}, {85, 181}, {109, 150}}, {{85, 150}}},
};

bool dark(const QColor& c) { return c.lightness() < 150; }

}  // namespace

TEST(StiffenerArt, EachPictureShowsFramePlateAndItsStiffener)
{
    stiffener_art::draw_all();
    const QString dir = qEnvironmentVariable("KORVA_FIGURE_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage im = pictures::get(c.name).toImage();
        if (!dir.isEmpty())
            im.save(QDir(dir).filePath(QString(c.name) + ".png"));
        // 3405 x 3420 twips at 15 twips a pixel.
        ASSERT_EQ(im.size(), QSize(227, 228));

        // The thin frame on all four edges, white just inside it.
        for (QPoint p : {QPoint(0, 0), QPoint(113, 0), QPoint(226, 114), QPoint(113, 227), QPoint(0, 114),
                         QPoint(226, 227)})
            EXPECT_EQ(im.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
        EXPECT_EQ(im.pixelColor(2, 114), white);

        // The grey strip, and its mid-plane at y 32 dash-dotted: dark and
        // grey pixels alternate along it.
        EXPECT_EQ(im.pixelColor(60, 28), plate_grey);
        EXPECT_EQ(im.pixelColor(180, 35), plate_grey);
        int dashes = 0, gaps = 0;
        for (int x = 20; x < 200; ++x) {
            const QColor m = im.pixelColor(x, 32);
            dashes += dark(m);
            gaps += m == plate_grey;
        }
        EXPECT_GT(dashes, 20);
        EXPECT_GT(gaps, 20);

        for (QPoint p : c.steel)
            EXPECT_EQ(im.pixelColor(p), stiffener_blue) << p.x() << "," << p.y();
        for (QPoint p : c.open)
            EXPECT_EQ(im.pixelColor(p), white) << p.x() << "," << p.y();
    }
    // Each kind its own drawing.
    for (size_t i = 0; i < std::size(cases); ++i)
        for (size_t j = i + 1; j < std::size(cases); ++j)
            EXPECT_NE(pictures::get(cases[i].name).toImage(), pictures::get(cases[j].name).toImage())
                << cases[i].name << " " << cases[j].name;
    EXPECT_TRUE(stiffener_art::draw("pic_t").isNull());
}
