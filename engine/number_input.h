// Between the user's typing and the calculation: the locale's decimal sign,
// reading a number from a box, and the two geometric rules.
#pragma once

#include <string>

namespace input {

// Writes decimal_comma_flag (0 when the locale writes ".") and the decimal
// sign of every formatter. The first form asks the C locale.
void probe_decimal_separator();
void probe_decimal_separator(char locale_decimal_sign);

// The number a text holds, as a single. The text receives its cleaned form.
// With "." in the locale, reading never fails; otherwise a text that is no
// number raises the type mismatch (13). Out of single range: overflow (6).
float parse_number(std::string& text);

// Lp >= L1 + L2, else Lg >= 2 s: corrects one value per call, says so in a
// message box and gives the corrected box the focus.
void correct_geometry();

}  // namespace input
