/*
 * Tests the input layer: probing the decimal separator, parsing typed numbers into singles,
 * correcting the span geometry, and committing one edit box through a BoxRule. The sign is set by
 * input::probe_decimal_separator, so LocaleScope sets it for a scope and probes '.' again
 * afterwards. The geometry tests record what correct_geometry sends to the controls: messages, box
 * texts and focus. Box commits store through one file-level float that each table row resets to
 * 777.
 */
#include <gtest/gtest.h>

#include "tests/common/controls_recording.h"
#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "tests/common/case_fixture.h"

namespace {

// Returns the error number thrown by f, or 0 if f finishes.
int error_of(auto&& f)
{
    try {
        f();
    } catch (const num::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Probing ',' makes num::decimal_sign return ',' and the comma flag non-zero; the destructor
// probes '.' so later tests start from the point locale.
struct LocaleScope {
    explicit LocaleScope(char c) { input::probe_decimal_separator(c); }
    ~LocaleScope() { input::probe_decimal_separator('.'); }
};

using ProbeDecimalSeparator = CaseTest;

}  // namespace

// Under '.' the flag must be an int16 zero; under ',' only its being non-zero is checked.
TEST_F(ProbeDecimalSeparator, FlagFollowsTheLocale)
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

// In the point locale either sign is taken as decimal: the string is rewritten in place with ','
// turned to '.', and the value is the leading number of the rewritten text. "1,000.5" becomes
// "1.000.5" and reads as 1, because reading stops at the second point; text with no number gives
// 0.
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
    // 1e39 lies beyond the single range, so parsing raises overflow rather than returning
    // infinity.
    std::string big = "1e39";
    EXPECT_EQ(error_of([&] { input::parse_number(big); }), num::err_overflow);
}

// In the comma locale '.' is rewritten to ',' and the whole text must be a number, so trailing
// text, empty text or letters raise a type mismatch. The rewrite stays in the string even when
// parsing fails: "1.5 mm" becomes "1,5 mm".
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
        // v stays 0 when parse_number throws, so the value is compared only for rows without an
        // error.
        int err = error_of([&] { v = input::parse_number(text); });
        EXPECT_EQ(err, c.error) << c.text;
        if (!c.error) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(text, c.cleaned) << c.text;
    }
}

// The recorder member catches the messages, box texts, calls and focus sent to the controls while
// the test runs.
class CorrectGeometry : public CaseTest {
protected:
    controls::ScopedRecorder bridge;
};

// Both corrections run in one call, Lp first: Lp becomes L1+L2 = 5000, then Lg becomes 2 x s1 =
// 8000. Each one shows its message and writes its box, and focus ends on the box corrected last.
TEST_F(CorrectGeometry, BothRulesInOneCallLpFirstFocusInTheLast)
{
    // Defaults L1 3000, L2 2000; Lp 4000 < 5000 and Lg 6000 < 2 x 4000.
    case_input.lpp = int16_t(4000);
    case_input.s1 = int16_t(4000);
    input::correct_geometry();
    EXPECT_EQ(case_input.lpp.dbl(), 5000);
    EXPECT_EQ(case_input.lg.dbl(), 8000);
    ASSERT_EQ(bridge.rec.messages.size(), 2u);
    EXPECT_EQ(bridge.rec.messages[0], " Lp >= (L1+L2),Program corrects the value  ");
    EXPECT_EQ(bridge.rec.messages[1], " Lg >= 2*s, Program corrects the value  ");
    EXPECT_EQ(bridge.rec.texts["ilpp"], "5000");
    EXPECT_EQ(bridge.rec.texts["ilg"], "8000");
    EXPECT_EQ(bridge.rec.focus, "ilg");
}

// The recorder keeps what earlier calls sent, so the second correction adds message 1 and moves
// focus from ilpp to ilg.
TEST_F(CorrectGeometry, EachRuleAlone)
{
    case_input.lpp = int16_t(4000);
    input::correct_geometry();
    EXPECT_EQ(case_input.lpp.dbl(), 5000);
    ASSERT_EQ(bridge.rec.messages.size(), 1u);
    EXPECT_EQ(bridge.rec.focus, "ilpp");

    case_input.s1 = int16_t(4000);
    input::correct_geometry();
    EXPECT_EQ(case_input.lg.dbl(), 8000);
    ASSERT_EQ(bridge.rec.messages.size(), 2u);
    EXPECT_EQ(bridge.rec.messages[1], " Lg >= 2*s, Program corrects the value  ");
    EXPECT_EQ(bridge.rec.focus, "ilg");
}

// The limits are not strict: values equal to them stand, and nothing at all reaches the controls.
TEST_F(CorrectGeometry, ValuesExactlyAtTheirLimitsStand)
{
    case_input.lpp = int16_t(5000);
    case_input.lg = int16_t(1200);
    input::correct_geometry();
    EXPECT_TRUE(bridge.rec.calls.empty());
    EXPECT_EQ(case_input.lpp.dbl(), 5000);
    EXPECT_EQ(case_input.lg.dbl(), 1200);
}

// Lp is set to L1+L2 computed by Variant arithmetic: single 3000.5 plus int16 2000 gives a single,
// so lpp becomes the single 5000.5.
TEST_F(CorrectGeometry, CorrectedValueKeepsTheKindOfItsSum)
{
    case_input.l1 = 3000.5f;
    case_input.lpp = int16_t(100);
    input::correct_geometry();
    EXPECT_EQ(case_input.lpp.kind(), num::Variant::Kind::single);
    EXPECT_EQ(case_input.lpp.dbl(), 5000.5);
}

// ---- Committing a box ----

namespace {

// Both box rules read and write this one float, so a row can see whether its commit stored
// anything.
float field = 0;
void store_field(float v) { field = v; }
float stored_field() { return field; }

// The three things a failed limit test can do, on boxes of the profile
// dialogs and of the bracket guideline.
const input::BoxRule h_box = {"isth", "##0", [](float v) { return v < 5; }, " H >= 5 ", input::Recalc::always,
                              store_field, stored_field};
// Below::reset puts a value under the limit to the floor 0.1 and stores it.
const input::BoxRule tw_box = {"isttw", "##0.0", [](float v) { return v < 0.1f; }, " tw >= 0.1 ",
                               input::Recalc::always, store_field, stored_field, input::Below::reset, 0.1f};
// Below::warn shows the message but stores the typed value; h_box, which gives no Below, stores
// nothing on a failed limit.
const input::BoxRule tb_box = {"itb", "#00", [](float v) { return v < 1; }, " tb >= 1 ", input::Recalc::always,
                               store_field, stored_field, input::Below::warn};

// One commit: the rule, the typed text, the sign to run under, whether the box counts as edited,
// and the BoxCommit outcome it must produce.
struct BoxCase {
    const input::BoxRule* box;
    const char* typed;
    char sign;
    bool changed;
    float field;  // afterwards; the field held 777 before
    const char* shown;
    const char* message;
    bool focus_back;
    bool recompute;
    bool still_changed;
};

// "abc" reads as 0 under '.' and fails the H limit, while under ',' it is refused as no number
// before any limit test, so the box keeps the typed text and nothing is recomputed.
const BoxCase box_cases[] = {
    // Kept out: the field keeps its value, the box shows the rounded text and
    // stays changed, so leaving it again reads "5" and stores 5.
    {&h_box, "4.6", '.', true, 777, "5", " H >= 5 ", true, true, true},
    {&h_box, "5", '.', true, 5, "5", "", false, true, false},
    {&h_box, "abc", '.', true, 777, "0", " H >= 5 ", true, true, true},
    {&h_box, "abc", ',', true, 777, "abc", "Input string mismatch ", true, false, true},
    {&h_box, "12,5", '.', true, 12.5f, "12", "", false, true, false},  // half to even
    {&h_box, "12.5", ',', true, 12.5f, "12", "", false, true, false},
    // Written by the program and not touched: nothing is read or recomputed.
    {&h_box, "600", '.', false, 777, "600", "", false, false, false},
    // Reset to the floor: the box shows the value in use.
    {&tw_box, "0.04", '.', true, 0.1f, "0.1", " tw >= 0.1 ", true, true, false},
    {&tw_box, "0.1", '.', true, 0.1f, "0.1", "", false, true, false},
    // A warning only: the value is used, the box shows it by its pattern.
    {&tb_box, "0.4", '.', true, 0.4f, "00", " tb >= 1 ", true, true, false},
    // Beyond a single: refused as a text that is no number.
    {&tb_box, "1e39", '.', true, 777, "1e39", "Overflow", true, false, true},
};

}  // namespace

// field is reset to 777 before each row, so stored must be true exactly when the field changed;
// the trace names the box, the text, the sign and the unchanged flag.
TEST(CommitBox, Table)
{
    for (const BoxCase& tc : box_cases) {
        SCOPED_TRACE(std::string(tc.box->name) + " \"" + tc.typed + "\" " + tc.sign + (tc.changed ? "" : " unchanged"));
        LocaleScope sign(tc.sign);
        field = 777;
        input::BoxCommit c = input::commit_box(*tc.box, tc.typed, tc.changed);
        EXPECT_FLOAT_EQ(field, tc.field);
        EXPECT_EQ(c.stored, tc.field != 777);
        EXPECT_EQ(c.shown, tc.shown);
        EXPECT_EQ(c.message, tc.message);
        EXPECT_EQ(c.focus_back, tc.focus_back);
        EXPECT_EQ(c.recompute, tc.recompute);
        EXPECT_EQ(c.still_changed, tc.still_changed);
    }
}
