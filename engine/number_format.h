// Numbers as text: the display patterns, the general number form, and the two
// ways of reading a number (the locale's whole-text conversion and the
// lenient reading of a number at the start of a text with ".").
#pragma once

#include <string>
#include <string_view>

namespace num {

class Variant;

// The locale's decimal sign, used by every formatter and by convert_number.
char decimal_sign();
void set_decimal_sign(char sign);

// A display pattern: "0" a digit always shown, "#" a digit shown only where
// it is significant, "." the decimal sign, "E+0" / "E-0" an exponent.
// Halves round to the even neighbour; digits before the decimal sign are
// never cut. A pattern holding ";" or other text is not one of ours.
std::string format(double value, std::string_view pattern);
std::string format(const Variant& value, std::string_view pattern);

// The general number form of a value, as the platform writes a number
// without a pattern: up to 7 significant digits for a single, 15 for a double.
std::string general(double value, bool single);
std::string general(const Variant& value);

// The locale's conversion of a whole text (surrounding blanks allowed);
// a text that is no number raises the type mismatch (13).
double convert_number(std::string_view text);

// The number at the start of a text with "." as decimal sign; never fails,
// gives 0 where there is none. Blanks, tabs and line feeds are skipped;
// "&H" and "&O" read hexadecimal and octal whole numbers.
double leading_number(std::string_view text);

}  // namespace num
