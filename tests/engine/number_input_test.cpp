#include <gtest/gtest.h>

#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "platform/controls_recording.h"

namespace {

int error_of(auto&& f)
{
    try {
        f();
    } catch (const num::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

struct LocaleScope {
    explicit LocaleScope(char c) { input::probe_decimal_separator(c); }
    ~LocaleScope() { input::probe_decimal_separator('.'); }
};

}  // namespace

TEST(ProbeDecimalSeparator, FlagFollowsTheLocale)
{
    {
        LocaleScope l('.');
        EXPECT_EQ(app_settings.decimal_comma_flag.dbl(), 0);
        EXPECT_EQ(app_settings.decimal_comma_flag.kind(), num::Variant::Kind::int16);
    }
    {
        LocaleScope l(',');
        EXPECT_NE(app_settings.decimal_comma_flag.dbl(), 0);
        EXPECT_EQ(num::decimal_sign(), ',');
    }
}

TEST(ParseNumber, PointLocale)
{
    LocaleScope l('.');
    struct Case {
        const char* text;
        float value;
        const char* cleaned;
    } const cases[] = {
        {"1,5", 1.5f, "1.5"},
        {"1.5", 1.5f, "1.5"},
        {"  7", 7, "7"},
        {"12 mm", 12, "12 mm"},
        {"", 0, ""},
        {"abc", 0, "abc"},
        {"1,000.5", 1, "1.000.5"},
        {"0.1", 0.1f, "0.1"},
    };
    for (auto c : cases) {
        std::string text = c.text;
        EXPECT_EQ(input::parse_number(text), c.value) << c.text;
        EXPECT_EQ(text, c.cleaned) << c.text;
    }
    std::string big = "1e39";
    EXPECT_EQ(error_of([&] { input::parse_number(big); }), num::err_overflow);
}

TEST(ParseNumber, CommaLocale)
{
    LocaleScope l(',');
    struct Case {
        const char* text;
        float value;
        const char* cleaned;
        int error;
    } const cases[] = {
        {"1.5", 1.5f, "1,5", 0},
        {"1,5", 1.5f, "1,5", 0},
        {" 2,25", 2.25f, "2,25", 0},
        {"1.5 mm", 0, "1,5 mm", num::err_type_mismatch},
        {"", 0, "", num::err_type_mismatch},
        {"abc", 0, "abc", num::err_type_mismatch},
        {"1e39", 0, "1e39", num::err_overflow},
    };
    for (auto c : cases) {
        std::string text = c.text;
        float v = 0;
        int err = error_of([&] { v = input::parse_number(text); });
        EXPECT_EQ(err, c.error) << c.text;
        if (!c.error) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(text, c.cleaned) << c.text;
    }
}

class CorrectGeometry : public ::testing::Test {
protected:
    controls::ScopedRecorder bridge;
    void SetUp() override { reset_project_defaults(); }
};

TEST_F(CorrectGeometry, LpBelowL1PlusL2IsRaisedAndLgIsNotLookedAt)
{
    case_input.lpp = int16_t(4000);
    case_input.s1 = int16_t(4000);  // Lg < 2 s too, but only one correction per call
    input::correct_geometry();
    EXPECT_EQ(case_input.lpp.dbl(), 5000);
    EXPECT_EQ(case_input.lg.dbl(), 6000);
    ASSERT_EQ(bridge.rec.messages.size(), 1u);
    EXPECT_EQ(bridge.rec.messages[0], " Lp >= (L1+L2),Program corrects the value  ");
    EXPECT_EQ(bridge.rec.texts["ilpp"], "5000");
    EXPECT_EQ(bridge.rec.focus, "ilpp");

    // The next call corrects Lg.
    input::correct_geometry();
    EXPECT_EQ(case_input.lg.dbl(), 8000);
    EXPECT_EQ(bridge.rec.messages.back(), " Lg >= 2*s, Program corrects the value  ");
    EXPECT_EQ(bridge.rec.texts["ilg"], "8000");
    EXPECT_EQ(bridge.rec.focus, "ilg");
}

TEST_F(CorrectGeometry, ValuesExactlyAtTheirLimitsStand)
{
    case_input.lpp = int16_t(5000);
    case_input.lg = int16_t(1200);
    input::correct_geometry();
    EXPECT_TRUE(bridge.rec.calls.empty());
    EXPECT_EQ(case_input.lpp.dbl(), 5000);
    EXPECT_EQ(case_input.lg.dbl(), 1200);
}

TEST_F(CorrectGeometry, CorrectedValueKeepsTheKindOfItsSum)
{
    case_input.l1 = 3000.5f;
    case_input.lpp = int16_t(100);
    input::correct_geometry();
    EXPECT_EQ(case_input.lpp.kind(), num::Variant::Kind::single);
    EXPECT_EQ(case_input.lpp.dbl(), 5000.5);
}
