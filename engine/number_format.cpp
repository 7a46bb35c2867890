/*
 * Converts numbers to and from text without the C locale, placing a decimal sign kept in one
 * shared variable. format parses a display pattern into digit counts and renders the magnitude
 * with std::to_chars at the pattern's maximum places. It then trims optional trailing zeros, and
 * join refills the leading "0" places and puts a minus back only on a nonzero result. general
 * writes up to 7 or 15 significant digits, switching to E notation for large or small exponents.
 * convert_number accepts only a whole text using the shared decimal sign, while leading_number
 * reads what it can from the start of a text with "." and never raises.
 */
#include "engine/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/numeric.h"

namespace num {

namespace {
// Every formatter and convert_number read this, so set_decimal_sign changes all later conversions;
// leading_number ignores it.
char g_decimal_sign = '.';

// Locale-free conversions: the decimal sign is ours to place.
std::string fixed(double a, int places)
{
    // Fixed notation writes every integer digit, up to 309 for the largest double, so the buffer
    // leaves room for those digits plus the places.
    char buf[400];
    // std::to_chars always writes ".", which the callers later split on or replace with the shared
    // sign.
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, places);
    return std::string(buf, r.ptr);
}

std::string scientific(double a, int places)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, places);
    return std::string(buf, r.ptr);
}

double to_double(const std::string& s)
{
    double v = 0;
    // std::from_chars rejects a leading "+", which is why both readers strip it first. On any
    // failure it leaves v unchanged, so unreadable text gives 0.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range with a negative exponent is underflow: "1e-400" gives 0, "1e400" gives
        // HUGE_VAL and "-1e400" gives -HUGE_VAL.
        if (s.find("e-") != std::string::npos)
            return 0;  // too small: it reads as 0
        return s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

struct Pattern {
    int int_min = 0;       // "0" places before the decimal sign
    bool has_point = false;
    int frac_min = 0;      // "0" places after it
    int frac_max = 0;      // all places after it
    bool exponent = false;
    bool exp_plus = false;  // "E+": the sign is always written
    int exp_min = 1;       // digits of the exponent
    std::string tail;      // literal text after the number, written as it stands
};

// "0.0#" gives int_min 1, frac_max 2 and frac_min 1; "0.00E+00" gives frac_max 2, frac_min 2,
// exp_plus and exp_min 2.
Pattern parse_pattern(std::string_view p)
{
    Pattern pat;
    size_t i = 0;
    for (; i < p.size() && (p[i] == '#' || p[i] == '0'); ++i)
        if (p[i] == '0')
            ++pat.int_min;
    if (i < p.size() && p[i] == '.') {
        pat.has_point = true;
        for (++i; i < p.size() && (p[i] == '#' || p[i] == '0'); ++i) {
            ++pat.frac_max;
            // frac_min becomes the position of the last "0", so a "#" before a "0" still counts as
            // required: "0.#0" needs two places.
            if (p[i] == '0')
                pat.frac_min = pat.frac_max;
        }
    }
    if (i < p.size() && (p[i] == 'E' || p[i] == 'e')) {
        pat.exponent = true;
        ++i;
        if (i < p.size() && (p[i] == '+' || p[i] == '-'))
            pat.exp_plus = p[i++] == '+';
        // The default 1 is reset so that only the "0"s after the E count toward exp_min.
        pat.exp_min = 0;
        for (; i < p.size() && (p[i] == '0' || p[i] == '#'); ++i)
            if (p[i] == '0')
                ++pat.exp_min;
    }
    // Whatever follows the recognised parts, such as " %" in "0.0 %", is appended unchanged after
    // the number.
    pat.tail = std::string(p.substr(i));
    return pat;
}

// Digits after the decimal sign, trailing zeros dropped down to frac_min.
std::string trim_fraction(std::string frac, int frac_min)
{
    // "500" with frac_min 1 becomes "5"; with frac_min 3 it stays "500".
    while (static_cast<int>(frac.size()) > frac_min && frac.back() == '0')
        frac.pop_back();
    return frac;
}

std::string join(bool negative, std::string int_part, int int_min, const Pattern& pat,
                 const std::string& frac)
{
    // Leading zeros go, then the "0" places are filled again.
    size_t nz = int_part.find_first_not_of('0');
    // An all-zero integer part becomes empty, so "#.##" writes 0.5 as ".5" while "0.00" pads it
    // back to "0.50".
    int_part = nz == std::string::npos ? std::string() : int_part.substr(nz);
    while (static_cast<int>(int_part.size()) < int_min)
        int_part.insert(int_part.begin(), '0');
    std::string out = int_part;
    if (pat.has_point) {
        out += g_decimal_sign;
        out += frac;
    }
    // A negative value that rounds to zero, such as -0.001 with "0.00", is written without a minus
    // sign.
    bool all_zero = out.find_first_of("123456789") == std::string::npos;
    if (negative && !all_zero)
        out.insert(out.begin(), '-');
    return out;
}

}  // namespace

char decimal_sign() { return g_decimal_sign; }
void set_decimal_sign(char sign) { g_decimal_sign = sign; }

std::string format(double value, std::string_view pattern)
{
    // Infinities are written as the infinity sign whatever the pattern says.
    if (std::isinf(value))
        return value > 0 ? "\u221e" : "-\u221e";
    if (std::isnan(value))
        return "NaN";
    Pattern pat = parse_pattern(pattern);
    // signbit is used rather than a comparison with zero so that -0.0 counts as negative; join
    // then drops the sign because every digit is zero.
    bool negative = std::signbit(value);
    double a = std::fabs(value);
    if (!pat.exponent) {
        // Rounding happens here at frac_max places and trimming only removes zeros: 2.0 with
        // "0.0#" gives "2.00", then "2.0".
        std::string s = fixed(a, pat.frac_max);
        size_t dot = s.find('.');
        std::string int_part = dot == std::string::npos ? s : s.substr(0, dot);
        std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
        return join(negative, int_part, pat.int_min, pat, trim_fraction(frac, pat.frac_min)) + pat.tail;
    }
    // Scientific: one digit before the decimal sign, as the patterns in use have.
    std::string s = scientific(a, pat.frac_max);
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    // atoi reads the signed exponent after the "e", so "+03" gives 3.
    int exp = std::atoi(s.c_str() + e + 1);
    size_t dot = mant.find('.');
    std::string int_part = dot == std::string::npos ? mant : mant.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : mant.substr(dot + 1);
    // Scientific output always keeps at least one digit before the decimal sign, even for a "#"
    // pattern.
    std::string out = join(negative, int_part, std::max(pat.int_min, 1), pat,
                           trim_fraction(frac, pat.frac_min));
    std::string digits = std::to_string(std::abs(exp));
    while (static_cast<int>(digits.size()) < pat.exp_min)
        digits.insert(digits.begin(), '0');
    out += 'E';
    // The minus of the exponent is always written; the plus only for an "E+" pattern.
    if (exp < 0)
        out += '-';
    else if (pat.exp_plus)
        out += '+';
    out += digits;
    return out + pat.tail;
}

std::string format(const Variant& value, std::string_view pattern)
{
    // When the text does not read as a number, dbl() raises a RuntimeError and the text is
    // returned as it stands.
    if (value.is_text()) {
        // A text that reads as a number is formatted as that number.
        try {
            return format(value.dbl(), pattern);
        } catch (const RuntimeError&) {
            return value.text();
        }
    }
    return format(value.dbl(), pattern);
}

std::string general(double value, bool single)
{
    if (std::isinf(value))
        return value > 0 ? "\u221e" : "-\u221e";
    if (value == 0)
        return "0";
    int digits = single ? 7 : 15;
    // With digits-1 places the value is first rounded to its significant digits, so the choice
    // below uses the exponent of the rounded value. As a single, 9999999.6 becomes 1.000000e+07,
    // exponent 7, and is written "1E+07".
    std::string sci = scientific(value, digits - 1);
    int exp = std::atoi(sci.c_str() + sci.find('e') + 1);
    std::string out;
    // E notation is used for exponents below -5 or at or beyond the digit count; 0.00001234, with
    // exponent -5, still goes fixed.
    if (exp < -5 || exp >= digits) {
        std::string s = sci;
        size_t e = s.find('e');
        std::string mant = s.substr(0, e);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0')
                mant.pop_back();
            if (mant.back() == '.')
                mant.pop_back();
        }
        std::string ed = std::to_string(std::abs(exp));
        // The exponent always has at least two digits and an explicit sign, as in "1.5E+20".
        if (ed.size() < 2)
            ed.insert(ed.begin(), '0');
        out = mant + "E" + (exp < 0 ? "-" : "+") + ed;
    } else {
        // digits-1-exp places keep exactly the significant digits: 123.456 as a single gets 4
        // places, "123.4560", which is trimmed to "123.456".
        out = fixed(value, std::max(0, digits - 1 - exp));
        if (out.find('.') != std::string::npos) {
            while (out.back() == '0')
                out.pop_back();
            if (out.back() == '.')
                out.pop_back();
        }
    }
    for (char& c : out)
        if (c == '.')
            c = g_decimal_sign;
    return out;
}

std::string general(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::empty: return "";
    case Variant::Kind::text: return value.text();
    case Variant::Kind::int16:
    // Whole-number kinds go through long long, so no decimal part or exponent is ever written for
    // them.
    case Variant::Kind::int32: return std::to_string(static_cast<long long>(value.dbl()));
    case Variant::Kind::single: return general(value.dbl(), true);
    case Variant::Kind::dbl: return general(value.dbl(), false);
    }
    return "";
}

double convert_number(std::string_view text)
{
    size_t i = 0, n = text.size();
    auto blank = [&](size_t k) { return k < n && (text[k] == ' ' || text[k] == '\t'); };
    while (blank(i))
        ++i;
    std::string norm;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        norm += text[i++];
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        norm += text[i++];
        ++digits;
    }
    // With "," as the shared sign, "1,5" reads 1.5, while "1.5" stops at the "." and then fails
    // the trailing check.
    if (i < n && text[i] == g_decimal_sign) {
        norm += '.';
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            norm += text[i++];
            ++digits;
        }
    }
    // digits counts integer and fraction digits together, so ".5" and "5." pass but a lone sign
    // does not. It also ensures norm is not empty when norm[0] is read below.
    if (digits == 0)
        raise(err_type_mismatch, "'" + std::string(text) + "' is no number");
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ex += text[j++];
        size_t ed = 0;
        while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
            ex += text[j++];
            ++ed;
        }
        // An "E" without exponent digits makes the whole text invalid: "2E" raises.
        if (ed == 0)
            raise(err_type_mismatch, "'" + std::string(text) + "' is no number");
        norm += ex;
        i = j;
    }
    while (blank(i))
        ++i;
    // Any other trailing character, such as a thousands separator or a unit, raises.
    if (i != n)
        raise(err_type_mismatch, "'" + std::string(text) + "' is no number");
    if (norm[0] == '+')
        norm.erase(0, 1);
    double v = to_double(norm);
    // Infinity here means overflow; an underflow has already become 0 and is returned.
    if (!std::isfinite(v))
        raise(err_overflow);
    return v;
}

double leading_number(std::string_view text)
{
    // Blanks, tabs and line feeds are skipped anywhere in the number.
    std::string s;
    // Blanks inside a number vanish too, so "1 234" reads 1234.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            s += c;
    size_t i = 0, n = s.size();
    // "&H1F" gives 31 and "&O17" gives 15. Reading stops at the first character outside the base,
    // so "&O18" gives 1, and "&H" alone gives 0.
    if (n >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        double v = 0;
        for (i = 2; i < n; ++i) {
            int d;
            char c = s[i];
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            if (d >= base)
                break;
            v = v * base + d;
        }
        return v;
    }
    std::string norm;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        norm += s[i++];
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
        norm += s[i++];
        ++digits;
    }
    // The decimal sign here is always ".", whatever the shared sign is.
    if (i < n && s[i] == '.') {
        norm += '.';
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) {
            norm += s[i++];
            ++digits;
        }
    }
    // A text with no digits at all, such as "abc" or "-", gives 0.
    if (digits == 0)
        return 0;
    // "D" works like "E", so "2D3" is 2000. A marker without digits is dropped, so "1.5e" gives
    // 1.5; any text after the number is ignored.
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string ex = "e";
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ex += s[j++];
        size_t ed = 0;
        while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
            ex += s[j++];
            ++ed;
        }
        if (ed > 0)
            norm += ex;
    }
    if (norm[0] == '+')
        norm.erase(0, 1);
    return to_double(norm);  // may be infinite: the caller checks the range
}

}  // namespace num
