/*
 * Tests the number-text routines: formatting by pattern under both decimal signs, the general form
 * of variants, whole-text conversion that raises errors, and leading-number reading that never
 * fails. The decimal sign is process-wide state, so every change goes through SignScope, which
 * sets it back to '.' on scope exit so later tests start from '.'. Errors are compared by their
 * number through error_of.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/number_format.h"
#include "engine/numeric.h"

namespace {

// Sets the sign for one scope and sets '.' again in the destructor, not the sign in force before,
// so nested scopes end on '.'.
struct SignScope {
    explicit SignScope(char c) { num::set_decimal_sign(c); }
    ~SignScope() { num::set_decimal_sign('.'); }
};

// Returns the number carried by a num::RuntimeError that f throws, or 0 when f returns normally;
// other exception types pass through.
int error_of(auto&& f)
{
    try {
        f();
    } catch (const num::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

// Each pattern runs under both signs, and the two expected texts differ only in the decimal
// character, so the pattern's '.' stands for the current sign while "E+" and trailing literal text
// are copied as they are.
TEST(Format, Patterns)
{
    struct Case {
        double value;
        const char* pattern;
        const char* point;  // with "." as decimal sign
        const char* comma;  // with ","
    } const cases[] = {
        {8, "#00", "08", "08"},
        {89.6, "#0", "90", "90"},
        {12, "#0.0", "12.0", "12,0"},
        {0.9, "#.00", ".90", ",90"},
        {0, "###", "", ""},
        {1, "0.##", "1.", "1,"},
        {1.256, "0.##", "1.26", "1,26"},
        {1.2, "0.##", "1.2", "1,2"},
        {210000, "0.00E+0", "2.10E+5", "2,10E+5"},
        {423860000, "0.000E+0", "4.239E+8", "4,239E+8"},
        {0.00123, "0.000E+0", "1.230E-3", "1,230E-3"},
        {0, "0.000E+0", "0.000E+0", "0,000E+0"},
        {12346, "0.00#E+0", "1.235E+4", "1,235E+4"},
        {12345, "0.00#E+0", "1.234E+4", "1,234E+4"},  // an exact half, to even
        {12000, "0.00#E+0", "1.20E+4", "1,20E+4"},
        {95, "#000", "095", "095"},
        {1234.6, "#000", "1235", "1235"},
        {123456.7, "##0", "123457", "123457"},  // digits before the sign are never cut
        {-12.34, "##0.0", "-12.3", "-12,3"},
        {-0.004, "0.00", "0.00", "0,00"},       // no sign on a value shown as zero
        {0.125, "0.00", "0.12", "0,12"},        // an exact half rounds to even
        {0.375, "0.00", "0.38", "0,38"},
        {2.5, "#0", "2", "2"},
        {3.5, "#0", "4", "4"},
        {5, "00", "05", "05"},
        {12, "###.0", "12.0", "12,0"},
        {1.15f, "#.00", "1.15", "1,15"},
        {0.5, "#0.0000", "0.5000", "0,5000"},
        {1269, "0.0 ", "1269.0 ", "1269,0 "},  // literal text after the pattern stays
    };
    // The inner braces end each SignScope before the next one begins, so the ',' run starts clean
    // and '.' is in force after the loop.
    for (const Case& c : cases) {
        {
            SignScope s('.');
            EXPECT_EQ(num::format(c.value, c.pattern), c.point) << c.value << " " << c.pattern;
        }
        {
            SignScope s(',');
            EXPECT_EQ(num::format(c.value, c.pattern), c.comma) << c.value << " " << c.pattern;
        }
    }
}

TEST(Format, InfiniteUsageFactorShowsAsInfinity)
{
    // HUGE_VAL is positive infinity; the result holds no digits from the pattern, only the
    // infinity sign.
    EXPECT_EQ(num::format(HUGE_VAL, "0.00"), "\u221e");
}

// A variant keeps the precision of its kind: a single shows 7 significant digits (1/3 gives
// 0.3333333), a double 15, and 1.15f shows as 1.15, not as its widened double. The calls with
// false give exponent form here, with the exponent padded to two digits.
TEST(Format, GeneralNumberForm)
{
    using num::Variant;
    EXPECT_EQ(num::general(Variant(1.15f)), "1.15");
    EXPECT_EQ(num::general(Variant(int16_t(600))), "600");
    EXPECT_EQ(num::general(Variant(0.05)), "0.05");
    EXPECT_EQ(num::general(Variant(1.0 / 3.0)), "0.333333333333333");
    EXPECT_EQ(num::general(Variant(1.0f / 3.0f)), "0.3333333");
    EXPECT_EQ(num::general(1e20, false), "1E+20");
    EXPECT_EQ(num::general(1.5e-7, false), "1.5E-07");
    EXPECT_EQ(num::general(Variant()), "");
    SignScope s(',');
    EXPECT_EQ(num::general(Variant(1.5f)), "1,5");
}

// The whole text must be one number under the current sign; surrounding spaces are allowed, and a
// value past double range raises overflow instead of giving infinity.
TEST(Convert, WholeTextUnderTheLocale)
{
    SignScope s(',');
    EXPECT_EQ(num::convert_number("1,5"), 1.5);
    EXPECT_EQ(num::convert_number(" -2,5E+2 "), -250);
    EXPECT_EQ(error_of([] { num::convert_number(""); }), num::err_type_mismatch);
    EXPECT_EQ(error_of([] { num::convert_number("1,5 mm"); }), num::err_type_mismatch);
    // Under ',' the point is no decimal sign, so this text is not a number.
    EXPECT_EQ(error_of([] { num::convert_number("1.5"); }), num::err_type_mismatch);
    EXPECT_EQ(error_of([] { num::convert_number("1e999"); }), num::err_overflow);
}

// Reads as much number as the text starts with, or 0 if none: inner spaces are skipped ("1 2 3"
// gives 123), reading stops at a second point or a letter, "2E" without exponent digits gives 2,
// and &H and &O read hex and octal.
TEST(Convert, LeadingNumberNeverFails)
{
    struct Case {
        const char* text;
        double value;
    } const cases[] = {
        {"12 mm", 12}, {"", 0}, {"abc", 0}, {"1.000.5", 1}, {"  7", 7}, {"1 2 3", 123},
        {"-4.5e2x", -450}, {"&H1F", 31}, {"&O17", 15}, {".5", 0.5}, {"+3", 3}, {"2E", 2},
    };
    for (auto c : cases)
        EXPECT_EQ(num::leading_number(c.text), c.value) << c.text;
}
