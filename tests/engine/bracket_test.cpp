// The bracket guideline against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/bracket.h"
#include "engine/number_input.h"
#include "engine/state.h"

namespace {

struct DecimalSign {
    explicit DecimalSign(char sign) { input::probe_decimal_separator(sign); }
    ~DecimalSign() { input::probe_decimal_separator('.'); }
};

// The girder of the hand-worked case: H = 600, tw = 12, E = 210000, fyp = 355.
//
//   k = sqrt(210000 / 355) = sqrt(591.5493) = 24.32179
//   type 1: d  = 0.7  x 12 x k =  8.4 x 24.32179 = 204.303            -> "204"
//   type 2: d1 = 1.65 x 12 x k = 19.8 x 24.32179 = 481.571            -> "482"
//           d <= d1 + 25 = 506.571                                    -> "507"
//   type 3: d2 = 1.35 x 12 x k = 16.2 x 24.32179 = 394.013            -> "394"
//           d <= d2 + d1 + 25 = 394.013 + 481.571 + 25 = 900.584      -> "901"
//   A(s1) = tb x a x sqrt 2 / 10 = 12 x 600 x 1.414214 / 10 = 1018.23 -> "1018.2"
//   x = a / sqrt 2 = 600 / 1.414214 = 424.26: NOK against 204.3, OK against 506.6 and 900.6
//   recommended length: 600 <= a <= 1.5 x 600 = 900
struct Case {
    const char* name;
    int16_t type;
    float tb;
    float a;
    float e;
    float fyp;
    char sign;
    const char* od01;
    const char* od02;
    const char* od03;
    const char* osa;  // nullptr: hidden
    const char* c1;
    const char* c2;
};

const char* const area = "Recommended stiffener Area A(s1) = 1018.2 mm2 ";

const Case cases[] = {
    {"type 1", 1, 12, 600, 210000, 355, '.', "d <= 204 mm", "", "", nullptr, " OK", " NOK"},
    {"type 2", 2, 12, 600, 210000, 355, '.', "d1 <= 482 mm", "", "==> d <= 507 mm", area, " OK", " OK"},
    {"type 3", 3, 12, 600, 210000, 355, '.', "d1 <= 482 mm", "d2 <= 394 mm", "==> d <= 901 mm", area, " OK", " OK"},
    // 11.9 < tw = 12: d1 = 1.65 x 11.9 x k = 19.635 x 24.32179 = 477.56 -> "478", d <= 502.56 -> "503",
    // A(s1) = 11.9 x 600 x 1.414214 / 10 = 1009.75 -> "1009.7".
    {"thinner than the web", 2, 11.9f, 600, 210000, 355, '.', "d1 <= 478 mm", "", "==> d <= 503 mm",
     "Recommended stiffener Area A(s1) = 1009.7 mm2 ", " NOK", " OK"},
    // No k: fyp = 0 divides by zero, E / fyp < 0 has no root. What needs no k
    // still shows; the dimension check has no limit and is never green.
    {"fyp 0", 2, 12, 600, 210000, 0, '.', bracket::no_limit_text, "", "", area, " OK", " NOK"},
    {"E negative", 1, 12, 600, -210000, 355, '.', bracket::no_limit_text, "", "", nullptr, " OK", " NOK"},
    // A type the buttons never set shows no sketch and no limit.
    {"type 0", 0, 12, 600, 210000, 355, '.', bracket::no_limit_text, "", "", nullptr, " OK", " NOK"},
    {"decimal comma", 3, 12, 600, 210000, 355, ',', "d1 <= 482 mm", "d2 <= 394 mm", "==> d <= 901 mm",
     "Recommended stiffener Area A(s1) = 1018,2 mm2 ", " OK", " OK"},
};

}  // namespace

TEST(BracketGuideline, HandWorkedTable)
{
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        DecimalSign sign(tc.sign);
        BracketGuideline b;
        b.bracket_type = tc.type;
        b.bracket_tb = tc.tb;
        b.bracket_a = tc.a;
        bracket::GuidelineView v = bracket::update_bracket_guideline(b, int16_t(12), int16_t(600), tc.e, tc.fyp);
        EXPECT_EQ(v.od01, tc.od01);
        EXPECT_EQ(v.od02, tc.od02);
        EXPECT_EQ(v.od03, tc.od03);
        EXPECT_EQ(v.osa_visible, tc.osa != nullptr);
        if (tc.osa) {
            EXPECT_EQ(v.osa, tc.osa);
        }
        EXPECT_EQ(v.c1, tc.c1);
        EXPECT_EQ(v.c1_colour, std::string(tc.c1) == " OK" ? colour_green : colour_red);
        EXPECT_EQ(v.c2, tc.c2);
        EXPECT_EQ(v.c2_colour, std::string(tc.c2) == " OK" ? colour_green : colour_red);
        EXPECT_EQ(v.shown_type, tc.type);
        const char* tw = tc.sign == ',' ? "12,0" : "12.0";
        EXPECT_EQ(v.txt_rec1, std::string("Recommended bracket thickness tb = ") + tw + " mm (= girder web thickness)");
        EXPECT_EQ(v.txt_rec3, "Recommende bracket length: 600 mm <= a <= 900 mm");
    }
}

TEST(BracketGuideline, WritesTheLimitsOfTheTypeWithTheirKinds)
{
    BracketGuideline b;
    b.bracket_tb = int16_t(12);
    b.bracket_a = 600;
    for (int16_t type : {1, 2, 3}) {
        b.bracket_type = type;
        bracket::update_bracket_guideline(b, int16_t(12), int16_t(600), 210000, 355);
    }
    // By hand as in the table: 204.303, 481.571, 481.571 and 394.013.
    EXPECT_EQ(b.bracket_d.kind(), Variant::Kind::dbl);
    EXPECT_NEAR(b.bracket_d.dbl(), 204.303, 0.001);
    EXPECT_NEAR(b.bracket_d1_type2.dbl(), 481.571, 0.001);
    EXPECT_NEAR(b.bracket_d1_type3.dbl(), 481.571, 0.001);
    EXPECT_NEAR(b.bracket_d2, 394.013f, 0.001f);

    // Without a k nothing of them changes.
    b.bracket_type = 1;
    b.bracket_tb = int16_t(30);
    bracket::update_bracket_guideline(b, int16_t(12), int16_t(600), 210000, 0);
    EXPECT_NEAR(b.bracket_d.dbl(), 204.303, 0.001);
}

TEST(BracketGuideline, DistanceEqualToTheLimitInSinglePrecisionIsNotOk)
{
    // Type 1 with tb = 16: the limit is 0.7 x 16 x 24.32179 = 272.404 as a
    // single. Near 272 every single is some a / sqrt 2 (a has the same
    // spacing, divided by sqrt 2), so there is a leg a whose distance, as a
    // single, is exactly the limit.
    const float limit = static_cast<float>(0.7 * 16 * std::sqrt(210000.0 / 355));
    float a = static_cast<float>(double(limit) * std::sqrt(2.0));
    auto x_of = [](float leg) { return static_cast<float>(double(leg) / std::sqrt(2.0)); };
    while (x_of(a) < limit)
        a = std::nextafter(a, 1e9f);
    while (x_of(std::nextafter(a, 0.0f)) >= limit)
        a = std::nextafter(a, 0.0f);
    ASSERT_EQ(x_of(a), limit);

    BracketGuideline b;
    b.bracket_type = 1;
    b.bracket_tb = int16_t(16);
    b.bracket_a = a;
    EXPECT_EQ(bracket::update_bracket_guideline(b, int16_t(12), int16_t(600), 210000, 355).c2, " NOK");
    b.bracket_a = std::nextafter(a, 0.0f);
    EXPECT_EQ(bracket::update_bracket_guideline(b, int16_t(12), int16_t(600), 210000, 355).c2, " OK");
}
