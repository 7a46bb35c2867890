/*
 * Tests Variant arithmetic and the checked math routines: which kind a result takes, how literals
 * and text become variants, and which error number each invalid operation raises instead of giving
 * NaN or infinity. Kind and value are compared separately, so a right value in the wrong kind
 * still fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"

using num::Variant;
using K = Variant::Kind;

namespace {

// Returns the error number that f throws, or 0 when f finishes.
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

// A result keeps the narrowest kind that holds it: int16 overflow widens to int32 (30000+30000
// gives int32 60000), int32 overflow and single overflow widen to double. Dividing int16 values
// gives a single, and dividing with an int32 gives a double; a single mixed with an int32 or a
// double gives a double.
TEST(Variant, WideningRule)
{
    struct Case {
        const char* name;
        Variant result;
        K kind;
        double value;
    };
    const Case cases[] = {
        {"i16+i16 stays i16", Variant(int16_t(3000)) + Variant(int16_t(2000)), K::int16, 5000},
        {"i16+i16 overflow widens to i32", Variant(int16_t(30000)) + Variant(int16_t(30000)), K::int32, 60000},
        {"i16*i16 overflow widens to i32", Variant(int16_t(600)) * Variant(int16_t(600)), K::int32, 360000},
        {"i32*i32 overflow widens to double", Variant::int32(100000) * Variant::int32(100000), K::dbl, 1e10},
        {"i16/i16 is a single", Variant(int16_t(1)) / Variant(int16_t(3)), K::single, double(1.0f / 3.0f)},
        {"single/i16 is a single", Variant(1.5f) / Variant(int16_t(2)), K::single, 0.75},
        {"i32/i16 is a double", Variant::int32(1) / Variant(int16_t(3)), K::dbl, 1.0 / 3.0},
        {"single with i32 gives a double", Variant(0.1f) + Variant::int32(40000), K::dbl, double(0.1f) + 40000},
        {"single with i16 stays single", Variant(0.1f) + Variant(int16_t(2)), K::single, double(0.1f + 2.0f)},
        {"single with double gives a double", Variant(0.1f) * Variant(3.0), K::dbl, double(0.1f) * 3.0},
        {"single overflow widens to double", Variant(3e38f) * Variant(int16_t(10)), K::dbl, double(3e38f) * 10},
        {"empty counts as i16 zero", Variant() + Variant(int16_t(7)), K::int16, 7},
        {"negation keeps the kind", -Variant(int16_t(100)), K::int16, -100},
        {"double constant keeps double", Variant(int16_t(2)) * Variant(3.141593), K::dbl, 2 * 3.141593},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.kind(), c.kind) << c.name;
        EXPECT_EQ(c.result.dbl(), c.value) << c.name;
    }
}

// A whole literal takes int16 when it fits (2) and int32 otherwise (40000).
TEST(Variant, LiteralsTakeTheSmallestWholeKind)
{
    EXPECT_EQ(Variant(2).kind(), K::int16);
    EXPECT_EQ(Variant(40000).kind(), K::int32);
    EXPECT_EQ(Variant(1.15f).dbl(), double(1.15f));
}

// A text reads as a number when asked for dbl and raises a type mismatch when it is none; + on two
// texts joins them.
TEST(Variant, TextReadsAsANumberOrMismatches)
{
    EXPECT_EQ(Variant("12").dbl(), 12);
    EXPECT_EQ(error_of([] { (void)Variant("abc").dbl(); }), num::err_type_mismatch);
    EXPECT_EQ((Variant("ab") + Variant("cd")).text(), "abcd");
}

// 1/0 is division by zero but 0/0 is overflow. The square root of any negative, even -1e-9, is an
// invalid call, and so is a negative base with a non-whole exponent; a whole exponent works (-2
// cubed is -8).
TEST(Checked, ErrorsInsteadOfNanOrInfinity)
{
    EXPECT_EQ(error_of([] { num::div(1, 0); }), num::err_division_by_zero);
    EXPECT_EQ(error_of([] { num::div(0, 0); }), num::err_overflow);
    EXPECT_EQ(error_of([] { num::sqrt(-1e-9); }), num::err_invalid_call);
    EXPECT_EQ(error_of([] { num::pow(-8, 1.0 / 3); }), num::err_invalid_call);
    EXPECT_EQ(num::pow(-2, 3), -8);
    EXPECT_EQ(error_of([] { num::to_single(1e39); }), num::err_overflow);
    EXPECT_EQ(error_of([] { num::check_index(61, 0, 60); }), num::err_subscript);
    EXPECT_EQ(error_of([] { (void)(Variant(int16_t(1)) / Variant()); }), num::err_division_by_zero);
    EXPECT_EQ(num::sqrt(0), 0);
}

// Halves round to even (2.5 gives 2, -1.5 gives -2), and the range is checked after rounding:
// 32767.5 rounds to 32768 and overflows, while -32768.4 rounds into range.
TEST(Checked, IntegerConversionRoundsHalvesToEven)
{
    struct Case {
        double in;
        int out;
    } const cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {32767.4, 32767}};
    for (auto c : cases)
        EXPECT_EQ(num::to_int16(c.in), c.out) << c.in;
    EXPECT_EQ(error_of([] { num::to_int16(32767.5); }), num::err_overflow);  // rounds to 32768
    EXPECT_EQ(error_of([] { num::to_int16(-32769); }), num::err_overflow);
    EXPECT_EQ(num::to_int16(-32768.4), -32768);
    EXPECT_EQ(num::to_int32(2147483647.4), 2147483647);
    EXPECT_EQ(error_of([] { num::to_int32(2147483647.5); }), num::err_overflow);
}
