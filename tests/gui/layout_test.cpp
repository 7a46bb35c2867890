// The window's size from the resolution and the frames laid out from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "mainwin/korva_g.h"
#include "mainwin/layout.h"
#include "platform/base/units.h"
#include "tests/gui/found.h"

TEST(Layout, SizeFromResolution)
{
    // 1024 x 729.6 pixels at 96 dpi, 1280 x 912 at 120 dpi: the same twips.
    for (int dpi : {96, 120, 144}) {
        layout::MainWindow w = layout::design();
        layout::size_from_resolution(w, dpi);
        EXPECT_NEAR(w.width, 15360, 1e-9) << dpi;
        EXPECT_NEAR(w.height, 10944, 1e-9) << dpi;
    }
    EXPECT_EQ(units::px(15360, 96), 1024);
    EXPECT_EQ(units::px(15360, 120), 1280);
    EXPECT_EQ(units::px(10944, 120), 912);
}

TEST(Layout, FramesFromTheWindowWidth)
{
    layout::MainWindow w = layout::design();
    layout::size_from_resolution(w, 96);
    layout::lay_out_frames(w);
    auto& c = w.controls;
    // m = 153.6; fr1 = 2 m + 5460; fr2 = 15360 - fr1 - 4 m.
    EXPECT_NEAR(c["fr1"].width, 5767.2, 1e-9);
    EXPECT_NEAR(c["fr1"].left, 153.6, 1e-9);
    EXPECT_NEAR(c["iproj"].width, 5460, 1e-9);
    EXPECT_NEAR(c["fr13"].width, 5460, 1e-9);
    EXPECT_NEAR(c["fr2"].width, 8978.4, 1e-9);
    EXPECT_NEAR(c["fr2"].left, 1.05 * 5767.2, 1e-9);
    EXPECT_NEAR(c["fr2"].height, 7125, 1e-9);
    EXPECT_NEAR(c["fr21"].top, 230.4, 1e-9);
    EXPECT_NEAR(c["fr22"].width, 3345, 1e-9);
    EXPECT_NEAR(c["fr_err"].width, 3345, 1e-9);
    // fr31 = 8978.4 - 3345 - 230.4; pic21 and Line3 0.95 of it.
    EXPECT_NEAR(c["fr31"].width, 5403, 1e-9);
    EXPECT_NEAR(c["fr31"].top, 230.4, 1e-9);
    EXPECT_NEAR(c["pic21"].width, 5132.85, 1e-9);
    EXPECT_NEAR(w.line3_x2, 5132.85, 1e-9);
    EXPECT_NEAR(c["fr23"].width, 0.98 * 8978.4, 1e-9);
    // fr3: 10944 - 7125 - 6 m high, 15360 - 3 m wide, under fr1.
    EXPECT_NEAR(c["fr3"].height, 2897.4, 1e-9);
    EXPECT_NEAR(c["fr3"].width, 14899.2, 1e-9);
    EXPECT_NEAR(c["fr3"].top, 7125, 1e-9);
    EXPECT_NEAR(c["ListView1"].height, 2607.66, 1e-9);
    EXPECT_NEAR(c["ListView1"].width, 14601.216, 1e-9);
    EXPECT_NEAR(c["ListView1"].top, 289.74 * 1.3 / 2, 1e-9);
}

TEST(Layout, WindowNotInItsNormalStateKeepsItsDesignWidth)
{
    // m = 155.28 from the design width 15528.
    layout::MainWindow w = layout::design();
    layout::lay_out_frames(w);
    EXPECT_NEAR(w.controls["fr1"].width, 2 * 155.28 + 5460, 1e-9);
    EXPECT_NEAR(w.controls["fr3"].height, 10320 - 7125 - 6 * 155.28, 1e-9);
}

// The stress column at 96 dpi in pixels of fr2: fr22 at 213 (139 high, its
// last control ending 130 below its top), the error frame at 351 (49 high,
// its label 30), fr23 at 402 (64 high), fr2 ending at 475.
TEST(Layout, ErrorFrameGrowsIntoTheRoomAroundIt)
{
    using layout::PxRect;
    struct Case {
        const char* name;
        int content_bottom, needed;
        int fr22_height, err_top, err_height, label, fr23_top;
        bool whole;
    };
    const Case cases[] = {
        // Two lines fit the design: nothing moves.
        {"two lines", 130, 28, 139, 351, 49, 30, 402, true},
        // 12 more: 139 - 130 - 2 = 7 from above, the other 5 by moving fr23.
        {"three lines", 130, 42, 132, 344, 61, 42, 407, true},
        // 26 more: 7 from above, 475 - 2 - 466 = 7 below, the rest is cut.
        {"four lines", 130, 56, 132, 344, 63, 44, 409, false},
        // No room under fr22's controls: all of it below.
        {"full stress frame", 137, 36, 139, 351, 55, 36, 408, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout::ErrorColumn col =
            layout::fit_error_frame(PxRect{213, 139}, c.content_bottom, PxRect{351, 49}, 30, PxRect{402, 64}, 475, c.needed);
        EXPECT_EQ(col.fr22_height, c.fr22_height);
        EXPECT_EQ(col.fr_err.top, c.err_top);
        EXPECT_EQ(col.fr_err.height, c.err_height);
        EXPECT_EQ(col.label_height, c.label);
        EXPECT_EQ(col.fr23_top, c.fr23_top);
        EXPECT_EQ(col.whole, c.whole);
    }
}

// Every captioned button of the main window shows its whole caption with the
// margin the style keeps around a button's caption, so no letter touches the
// frame. At 96 dpi, and on screens of 120 and 144 dpi (tests/gui/CMakeLists.txt),
// which set KORVA_EXPECT_DPI.
TEST(Layout, EveryButtonCaptionFitsWithAMargin)
{
    KorvaG w;
    w.size_and_lay_out();
    if (qEnvironmentVariableIsSet("KORVA_EXPECT_DPI")) {
        ASSERT_EQ(w.dpi(), qEnvironmentVariableIntValue("KORVA_EXPECT_DPI"));
    }
    struct Button {
        const char* name;
        const char* caption;
    };
    const Button buttons[] = {
        {"chart1", "Diagram of Usage Factors"},
        {"CmdResult", "More Results"},
        {"Command3", "+/-"},
    };
    for (const Button& b : buttons) {
        auto* button = found(w.findChild<QPushButton*>(b.name), b.name);
        EXPECT_EQ(button->text(), b.caption);
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle* style = button->style();
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + margin,
                  button->contentsRect().width())
            << b.name;
    }
    // The others show pictures.
    for (QPushButton* button : w.findChildren<QPushButton*>()) {
        const bool listed = std::any_of(std::begin(buttons), std::end(buttons),
                                        [&](const Button& b) { return button->objectName() == b.name; });
        EXPECT_TRUE(listed || button->text().isEmpty()) << button->objectName().toStdString();
    }
}
