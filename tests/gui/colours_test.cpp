// The contrast of two colours and the readable variants, against values
// worked out by hand: luminance L = 0.2126 R + 0.7152 G + 0.0722 B of the
// linear channels ((c + 0.055) / 1.055)^2.4, contrast (L1 + 0.05) / (L2 + 0.05).
#include <gtest/gtest.h>

#include "platform/base/colours.h"

namespace {

QColor c(const char* name) { return QColor(name); }

}  // namespace

TEST(Colours, ContrastIsTheLuminanceRatio)
{
    struct Case {
        const char *a, *b;
        double contrast;
    } cases[] = {
        {"#000000", "#ffffff", 21.0},   // 1.05 / 0.05
        {"#0000ff", "#ffffff", 8.592},  // L 0.0722: 1.05 / 0.1222
        {"#ff0000", "#ffffff", 3.998},  // L 0.2126: 1.05 / 0.2626
        {"#808080", "#ffffff", 3.949},  // 128: linear 0.21586
        {"#0000ff", "#353535", 1.428},  // 53: linear 0.035601
        {"#ff0000", "#efefef", 3.477},  // 239: linear 0.86315
        {"#008000", "#efefef", 4.468},  // 0.7152 x 0.21586
        {"#ffffff", "#ffffff", 1.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.a) + " on " + k.b);
        EXPECT_NEAR(colours::contrast(c(k.a), c(k.b)), k.contrast, 0.001);
        EXPECT_NEAR(colours::contrast(c(k.b), c(k.a)), k.contrast, 0.001);
    }
}

TEST(Colours, ReadableVariantKeepsTheHueAndMovesNoFurtherThanNeeded)
{
    struct Case {
        const char *wanted, *background, *readable;
    } cases[] = {
        {"#0000ff", "#ffffff", "#0000ff"},  // 8.59 reads
        // The light look stays on light grey: red 3.48, green 4.47.
        {"#ff0000", "#efefef", "#ff0000"},
        {"#008000", "#efefef", "#008000"},
        // Blue on dark grey (1.43): L must reach 4.5 x 0.085601 - 0.05 = 0.3352,
        // red and green linear 0.28346, 145.07 of 255; HSL lightness 201
        // gives 147 (lightness 200 gives 145, short of it).
        {"#0000ff", "#353535", "#9393ff"},
        // Dark red on gtk's dark grey #323232 (linear 0.031894): L must reach
        // 0.31852, green and blue linear 0.13452, 102.6; lightness 179 gives 103.
        {"#800000", "#323232", "#ff6767"},
        // Red on a mid grey on which black reads better (1.12, below the
        // light look's 3): L at most 0.23447 / 4.5 - 0.05 = 0.0021044, red
        // 25.3; lightness 12 gives 24 (13 gives 26).
        {"#ff0000", "#777777", "#180000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.wanted) + " on " + k.background);
        EXPECT_EQ(colours::readable_on(c(k.wanted), c(k.background)).name().toStdString(), k.readable);
    }
}

TEST(Colours, TextOnABackgroundIsThePreferredOneWhereItReads)
{
    struct Case {
        const char *background, *preferred, *text;
    } cases[] = {
        {"#ffffff", "#eeeeee", "#000000"},  // a dark theme's text on a white box
        {"#ffffc0", "#ffffff", "#000000"},  // ... on the yellow of an edited box
        {"#2d2d2d", "#ffffff", "#ffffff"},  // the theme's own pair
        {"#ffffff", "#2e3436", "#2e3436"},  // a light theme's dark grey stays
        {"#101010", "#202020", "#ffffff"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.preferred) + " on " + k.background);
        EXPECT_EQ(colours::text_on(c(k.background), c(k.preferred)).name().toStdString(), k.text);
    }
}
