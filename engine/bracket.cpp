/*
 * Builds what the bracket window shows: the recommended thickness and length texts, the limit on d
 * for bracket types 1 to 3, and two OK/NOK verdicts with their colours. The limit comes from k =
 * sqrt(E / fyp) and is written back into the record's d fields, so the record changes as well as
 * the returned view. When no k can be formed, the d fields keep their earlier values.
 */
#include "engine/bracket.h"

#include <cmath>
#include <optional>

#include "engine/number_format.h"
#include "engine/numeric.h"

namespace bracket {

namespace {

// Shows a value in whole millimetres, followed by the unit.
std::string mm(const Variant& v) { return num::format(v, "0") + " mm"; }

}  // namespace

GuidelineView update_bracket_guideline(BracketGuideline& b, const Variant& girder_tw, const Variant& girder_h,
                                       float e, float fyp)
{
    GuidelineView v;
    v.txt_rec1 = "Recommended bracket thickness tb = " + num::format(girder_tw, "0.0") +
                 " mm (= girder web thickness)";
    // The upper bound is 1.5 girder heights; for example, a 400 mm girder gives 400 mm <= a <= 600
    // mm.
    v.txt_rec3 = "Recommende bracket length: " + num::format(girder_h, "0") + " mm <= a <= " +
                 num::format(Variant(1.5) * girder_h, "0") + " mm";

    // Division by zero and the root of a negative number would raise and
    // leave the verdicts of the last update standing.
    std::optional<double> k;
    if (fyp != 0 && double(e) / fyp >= 0)
        k = std::sqrt(double(e) / fyp);

    const Variant& tb = b.bracket_tb;
    const Variant twenty_five = int16_t(25);  // mm
    std::optional<float> d_limit;  // mm
    if (b.bracket_type >= 1 && b.bracket_type <= 3)
        v.shown_type = b.bracket_type;
    v.osa_visible = b.bracket_type == 2 || b.bracket_type == 3;
    // For type 1, d = 0.7 tb k; for example, tb = 10 and k = 2 give d = 14 mm.
    if (k && b.bracket_type == 1) {
        b.bracket_d = Variant(0.7) * tb * Variant(*k);
        d_limit = num::to_single(b.bracket_d.dbl());
        v.od01 = "d <= " + mm(b.bracket_d);
    } else if (k && b.bracket_type == 2) {
        b.bracket_d1_type2 = Variant(1.65) * tb * Variant(*k);
        // For type 2, d may reach d1 plus 25 mm.
        d_limit = num::to_single((b.bracket_d1_type2 + twenty_five).dbl());
        v.od01 = "d1 <= " + mm(b.bracket_d1_type2);
        v.od03 = "==> d <= " + mm(Variant(*d_limit));
    } else if (k && b.bracket_type == 3) {
        b.bracket_d1_type3 = Variant(1.65) * tb * Variant(*k);
        // For type 3, d2 is held as a single, and the limit on d is d1 + d2 + 25 mm.
        b.bracket_d2 = num::to_single((Variant(1.35) * tb * Variant(*k)).dbl());
        d_limit = num::to_single((Variant(b.bracket_d2) + b.bracket_d1_type3 + twenty_five).dbl());
        v.od01 = "d1 <= " + mm(b.bracket_d1_type3);
        v.od02 = "d2 <= " + mm(Variant(b.bracket_d2));
        v.od03 = "==> d <= " + mm(Variant(*d_limit));
    } else {
        v.od01 = no_limit_text;
    }
    if (v.osa_visible) {
        // The stiffener area is tb a sqrt(2) / 10; for example, tb = 10 and a = 500 give 707.1
        // mm2.
        Variant area = tb * Variant(b.bracket_a) * Variant(std::sqrt(2.0)) / Variant(int16_t(10));
        v.osa = "Recommended stiffener Area A(s1) = " + num::format(area, "0.0") + " mm2 ";
    }

    // The thickness check passes when the bracket is at least as thick as the girder web.
    bool thick_enough = tb >= girder_tw;
    v.c1 = thick_enough ? " OK" : " NOK";
    v.c1_colour = thick_enough ? colour_green : colour_red;

    // The distance from the corner to the free edge of a bracket with legs a.
    float x = num::to_single(double(b.bracket_a) / std::sqrt(2.0));  // mm
    // Without a limit (no k, or a type outside 1 to 3) the check is NOK. For example, a = 500
    // gives x of about 353.6 mm, which must stay below the limit.
    bool within = d_limit && x < *d_limit;
    v.c2 = within ? " OK" : " NOK";
    v.c2_colour = within ? colour_green : colour_red;
    return v;
}

}  // namespace bracket
