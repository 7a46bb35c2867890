// Numbers as the calculation holds them: checked arithmetic that raises the
// program's run-time errors, single-precision rounding, integer conversion
// and the variant value with its widening rule.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <initializer_list>
#include <string>
#include <string_view>

namespace num {

// The run-time error numbers the program reports and traps.
enum ErrorNumber : int {
    err_invalid_call = 5,     // square root of a negative number, bad power
    err_overflow = 6,         // a value beyond its kind; also 0 / 0
    err_subscript = 9,        // a subscript out of range
    err_division_by_zero = 11,
    err_type_mismatch = 13,   // a text that is no number
    err_file_not_found = 53,
    err_input_past_end = 62,  // reading past the end of a file
    err_path_access = 75,     // a file that cannot be read, created or replaced
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// The platform's own description of an error number.
std::string error_description(int number);
[[noreturn]] void raise(int number, const std::string& detail = {});

// Checked arithmetic: every result is finite or an error is raised.
double finite(double x);  // overflow (6) unless x is finite
double div(double a, double b);
double sqrt(double x);
double pow(double base, double exponent);
double log(double x);

// Rounding to single precision; a value beyond its range is an overflow.
float to_single(double x);
// Whole numbers: halves round to the even neighbour; out of range is an overflow.
int16_t to_int16(double x);
int32_t to_int32(double x);
// A subscript check: index within [lo, hi] or error 9.
void check_index(long index, long lo, long hi);

// Values a calculation cannot go on with: the reason of the first rule that
// does not hold is raised as an invalid call (5), its text alone.
struct Rule {
    bool holds;
    const char* reason;
};
void require_all(std::initializer_list<Rule> rules);
// The rule that value is greater than 0: not "at most 0" turned round, so
// that NaN fails too. A rule that does not apply holds whatever the value.
inline Rule positive(double value, const char* reason, bool applies = true)
{
    return {!applies || value > 0, reason};
}

class Variant {
public:
    enum class Kind { empty, text, int16, int32, single, dbl };

    Variant() = default;
    Variant(int16_t v) : kind_(Kind::int16), i_(v) {}
    // A plain int takes the smallest whole kind that holds it, as a literal does.
    Variant(int v) : kind_(v >= -32768 && v <= 32767 ? Kind::int16 : Kind::int32), i_(v) {}
    // A 32-bit integer whatever its value.
    static Variant int32(int32_t v)
    {
        Variant r;
        r.kind_ = Kind::int32;
        r.i_ = v;
        return r;
    }
    Variant(float v) : kind_(Kind::single), d_(v) {}
    Variant(double v) : kind_(Kind::dbl), d_(v) {}
    Variant(const char* s) : kind_(Kind::text), s_(s) {}
    Variant(std::string s) : kind_(Kind::text), s_(std::move(s)) {}

    Kind kind() const { return kind_; }
    bool is_empty() const { return kind_ == Kind::empty; }
    bool is_text() const { return kind_ == Kind::text; }
    bool is_number() const { return kind_ != Kind::empty && kind_ != Kind::text; }

    // The value as a number; empty counts as 0, a text must read as a number (13).
    double dbl() const;
    float sgl() const { return to_single(dbl()); }
    int16_t int16() const { return to_int16(dbl()); }
    const std::string& text() const { return s_; }

    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a);

    friend bool operator==(const Variant& a, const Variant& b) { return a.dbl() == b.dbl(); }
    friend bool operator!=(const Variant& a, const Variant& b) { return a.dbl() != b.dbl(); }
    friend bool operator<(const Variant& a, const Variant& b) { return a.dbl() < b.dbl(); }
    friend bool operator>(const Variant& a, const Variant& b) { return a.dbl() > b.dbl(); }
    friend bool operator<=(const Variant& a, const Variant& b) { return a.dbl() <= b.dbl(); }
    friend bool operator>=(const Variant& a, const Variant& b) { return a.dbl() >= b.dbl(); }

    Variant& operator+=(const Variant& b) { return *this = *this + b; }
    Variant& operator-=(const Variant& b) { return *this = *this - b; }
    Variant& operator*=(const Variant& b) { return *this = *this * b; }
    Variant& operator/=(const Variant& b) { return *this = *this / b; }

private:
    Kind kind_ = Kind::empty;
    int64_t i_ = 0;
    double d_ = 0;
    std::string s_;

    Kind numeric_kind() const;  // empty as int16, text as double
};

// The value of an expression mixing variants and plain numbers, as a plain number.
inline double dbl(const Variant& v) { return v.dbl(); }
inline float sgl(const Variant& v) { return v.sgl(); }

}  // namespace num
