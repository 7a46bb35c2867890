#include "engine/number_input.h"

#include <algorithm>
#include <clocale>

#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/state.h"

namespace input {

void probe_decimal_separator(char locale_decimal_sign)
{
    // The C library's own conversions stay in the C locale, whatever the
    // windowing library set; ours place the sign.
    std::setlocale(LC_NUMERIC, "C");
    num::set_decimal_sign(locale_decimal_sign);
    std::string shown = num::format(1.1, "0.0");
    int cmp = std::string("1.1").compare(shown);
    app_settings.decimal_comma_flag = int16_t(cmp == 0 ? 0 : (cmp < 0 ? -1 : 1));
}

float parse_number(std::string& text)
{
    text.erase(0, text.find_first_not_of(' '));
    double value;
    if (app_settings.decimal_comma_flag.dbl() == 0) {
        std::replace(text.begin(), text.end(), ',', '.');
        value = num::leading_number(text);
    } else {
        std::replace(text.begin(), text.end(), '.', ',');
        value = num::convert_number(text);
    }
    return num::to_single(value);
}

BoxCommit commit_box(const BoxRule& box, const std::string& typed, bool changed)
{
    BoxCommit c;
    c.shown = typed;
    if (!changed)
        return c;
    c.read = true;
    c.still_changed = true;
    std::string text = typed;
    try {
        c.value = parse_number(text);
    } catch (const num::RuntimeError& e) {
        // The field keeps its value and the box its text and highlight. A
        // number beyond a single is refused with "Overflow" rather than its
        // box's range message: the field could not hold it, and a range such
        // as " 1000 <= E-modulus " would mislead. Any other reading error ends
        // the commit silently.
        if (e.number() == num::err_type_mismatch) {
            c.message = "Input string mismatch ";
            c.focus_back = true;
        } else if (e.number() == num::err_overflow) {
            c.message = num::error_description(num::err_overflow);
            c.focus_back = true;
        }
        return c;
    }
    c.converted = true;
    c.shown = num::format(double(c.value), box.pattern);
    c.still_changed = false;
    float tested = box.test_shown ? num::to_single(num::convert_number(c.shown)) : c.value;
    c.accepted = !box.rejected || !box.rejected(tested);
    if (c.accepted || box.below == Below::warn) {
        box.store(c.value);
        c.stored = true;
    } else if (box.below == Below::reset) {
        box.store(box.reset_value);
        c.stored = true;
        c.shown = num::format(double(box.reset_value), box.pattern);
    } else {
        c.still_changed = true;
    }
    if (!c.accepted) {
        c.message = box.message;
        c.focus_back = true;
    }
    c.recompute = c.stored || box.rule == Recalc::always;
    return c;
}

void correct_geometry()
{
    CaseInput& in = case_input;
    if (in.lpp < in.l1 + in.l2) {
        controls::message(" Lp >= (L1+L2),Program corrects the value  ");
        in.lpp = in.l1 + in.l2;
        controls::set_text("ilpp", num::format(in.lpp, "#00"));
        controls::set_focus("ilpp");
    }
    // Both rules in one call, so one recalculation of a case read from a file
    // is calculated with a valid geometry.
    if (in.lg < Variant(2) * in.s1) {
        controls::message(" Lg >= 2*s, Program corrects the value  ");
        in.lg = Variant(2) * in.s1;
        controls::set_text("ilg", num::format(in.lg, "#00"));
        controls::set_focus("ilg");
    }
}

}  // namespace input
