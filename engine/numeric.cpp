/*
 * Checks the numbers a calculation produces and turns each failure into a RuntimeError that
 * carries one of the program's error numbers. error_description gives the number's text, and raise
 * throws it. div, pow and the integer and single conversions test their results with finite or
 * with range checks. Variant arithmetic first works each result out in double through dbl. in_kind
 * then stores it in the kind that wider picked, moving up to a wider kind when the value does not
 * fit.
 */
#include "engine/numeric.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/number_format.h"

namespace num {

std::string error_description(int number)
{
    switch (number) {
    case err_invalid_call: return "Invalid procedure call or argument";
    case err_overflow: return "Overflow";
    case err_subscript: return "Subscript out of range";
    case err_division_by_zero: return "Division by zero";
    case err_type_mismatch: return "Type mismatch";
    case err_file_not_found: return "File not found";
    case err_input_past_end: return "Input past end of file";
    case err_path_access: return "Path/File access error";
    default: return "Application-defined or object-defined error";
    }
}

// The thrown text is the description alone or "description: detail". For example,
// raise(err_invalid_call, "square root of a negative number") gives "Invalid procedure call or
// argument: square root of a negative number".
void raise(int number, const std::string& detail)
{
    std::string what = error_description(number);
    if (!detail.empty())
        what += ": " + detail;
    throw RuntimeError(number, what);
}

double finite(double x)
{
    if (!std::isfinite(x))
        raise(err_overflow);
    return x;
}

double div(double a, double b)
{
    // Zero over zero is reported as an overflow (6); any other number over zero is a division by
    // zero (11).
    if (b == 0)
        raise(a == 0 ? err_overflow : err_division_by_zero);
    return finite(a / b);
}

double sqrt(double x)
{
    if (x < 0)
        raise(err_invalid_call, "square root of a negative number");
    return std::sqrt(x);
}

double pow(double base, double exponent)
{
    // A negative base is allowed only with a whole exponent, so -2 to the 3 gives -8, while -2 to
    // the 0.5 raises 5.
    if (base < 0 && exponent != std::floor(exponent))
        raise(err_invalid_call, "negative number to a fractional power");
    if (base == 0 && exponent < 0)
        raise(err_division_by_zero);
    return finite(std::pow(base, exponent));
}

double log(double x)
{
    if (x <= 0)
        raise(err_invalid_call, "logarithm of a number not above 0");
    return std::log(x);
}

float to_single(double x)
{
    if (!std::isfinite(x))
        raise(err_overflow);
    // A finite double can still lie beyond single range: 1e39 casts to infinity, and this second
    // test catches it.
    float f = static_cast<float>(x);
    if (!std::isfinite(f))
        raise(err_overflow);
    return f;
}

static double round_half_even(double x)
{
    return std::nearbyint(x);  // the default rounding mode is to nearest, ties to even
}

int16_t to_int16(double x)
{
    if (!std::isfinite(x))
        raise(err_overflow);
    // Rounding comes before the range test, so 32767.4 becomes 32767 and passes, while 32767.5
    // rounds to the even 32768 and overflows.
    double r = round_half_even(x);
    if (r < -32768.0 || r > 32767.0)
        raise(err_overflow);
    return static_cast<int16_t>(r);
}

int32_t to_int32(double x)
{
    if (!std::isfinite(x))
        raise(err_overflow);
    double r = round_half_even(x);
    if (r < -2147483648.0 || r > 2147483647.0)
        raise(err_overflow);
    return static_cast<int32_t>(r);
}

void check_index(long index, long lo, long hi)
{
    if (index < lo || index > hi)
        raise(err_subscript, std::to_string(index) + " outside " + std::to_string(lo) + " to " +
                                 std::to_string(hi));
}

void require_all(std::initializer_list<Rule> rules)
{
    // Only the first failing rule is reported; its reason is the whole message, without the error
    // description that raise would add.
    for (const Rule& r : rules)
        if (!r.holds)
            throw RuntimeError(err_invalid_call, r.reason);
}

// ---- Variant ----

double Variant::dbl() const
{
    switch (kind_) {
    case Kind::empty: return 0;
    // A text that does not read as a number raises from convert_number, so any arithmetic or
    // comparison on such a text raises too.
    case Kind::text: return convert_number(s_);
    case Kind::int16:
    case Kind::int32: return static_cast<double>(i_);
    case Kind::single:
    case Kind::dbl: return d_;
    }
    return 0;
}

Variant::Kind Variant::numeric_kind() const
{
    // An empty operand counts as int16 and a text as double when the result's kind is chosen.
    if (kind_ == Kind::empty)
        return Kind::int16;
    if (kind_ == Kind::text)
        return Kind::dbl;
    return kind_;
}

namespace {

int rank(Variant::Kind k)
{
    switch (k) {
    case Variant::Kind::int16: return 0;
    case Variant::Kind::int32: return 1;
    case Variant::Kind::single: return 2;
    default: return 3;
    }
}

// The kind of a sum, difference or product before any overflow widening.
Variant::Kind wider(Variant::Kind a, Variant::Kind b)
{
    using K = Variant::Kind;
    // A single mixed with an int32 gives double. Otherwise the higher rank wins, so int16 plus
    // single gives single.
    if ((a == K::single && b == K::int32) || (a == K::int32 && b == K::single))
        return K::dbl;
    return rank(a) >= rank(b) ? a : b;
}

// Stores an exact result in the kind, widening on overflow.
Variant in_kind(Variant::Kind kind, double exact)
{
    using K = Variant::Kind;
    // Called for its check only: an infinite or NaN result raises 6 before any kind is chosen.
    finite(exact);
    if (kind == K::int16) {
        // An int16 result that does not fit falls through to int32, and then to double. For
        // example, 30000 + 30000 as int16 becomes the int32 60000.
        if (exact >= -32768.0 && exact <= 32767.0)
            return Variant(static_cast<int16_t>(exact));
        kind = K::int32;
    }
    if (kind == K::int32) {
        if (exact >= -2147483648.0 && exact <= 2147483647.0)
            return Variant::int32(static_cast<int32_t>(exact));
        return Variant(exact);
    }
    if (kind == K::single) {
        // A result beyond single range is held as a double instead of raising.
        float f = static_cast<float>(exact);
        if (std::isfinite(f))
            return Variant(f);
        return Variant(exact);
    }
    return Variant(exact);
}

}  // namespace

// Whole-number operands are exact in double, so the double result is the
// exact one; single operands give the correctly rounded single result.
Variant operator+(const Variant& a, const Variant& b)
{
    // Two texts are joined. A text with a number is read as a number, which raises 13 if it does
    // not read as one.
    if (a.kind_ == Variant::Kind::text && b.kind_ == Variant::Kind::text)
        return Variant(a.s_ + b.s_);
    return in_kind(wider(a.numeric_kind(), b.numeric_kind()), a.dbl() + b.dbl());
}

Variant operator-(const Variant& a, const Variant& b)
{
    return in_kind(wider(a.numeric_kind(), b.numeric_kind()), a.dbl() - b.dbl());
}

Variant operator*(const Variant& a, const Variant& b)
{
    return in_kind(wider(a.numeric_kind(), b.numeric_kind()), a.dbl() * b.dbl());
}

Variant operator/(const Variant& a, const Variant& b)
{
    using K = Variant::Kind;
    auto ka = a.numeric_kind();
    auto kb = b.numeric_kind();
    // Only int16 or single operands, counting empty as int16, give a single quotient. For example,
    // 7 / 2 gives the single 3.5. Any int32, double or text operand gives a double.
    bool small = (ka == K::int16 || ka == K::single) && (kb == K::int16 || kb == K::single);
    return in_kind(small ? K::single : K::dbl, div(a.dbl(), b.dbl()));
}

Variant operator-(const Variant& a)
{
    // Negating the int16 -32768 gives 32768, which in_kind widens to int32.
    return in_kind(a.numeric_kind(), -a.dbl());
}

}  // namespace num
