/*
 * Keeps a table of the 22 numeric boxes, plus the order that Enter and the arrow keys move the
 * focus in. Each table row gives a box name, a display format, a range test with its message, a
 * recalc mode, and a setter and getter that write and read the shared case_input. find_box scans
 * this table. enter_target uses the case options for "ie" only, then a fixed ring of steps, then
 * the next box in the 12-box cycle. arrow_target moves around the same cycle in both directions
 * and wraps at each end.
 */
#include "mainwin/input_boxes.h"

#include <array>

#include "engine/number_input.h"
#include "engine/state.h"

namespace boxes {

namespace {

using R = Recalc;
// Gives the setter and getter lambdas below one short way to reach the shared case_input, so the
// macros can expand to captureless lambdas.
CaseInput& in() { return case_input; }

// Field access: variant fields take the committed value as a single.
#define SINGLE(field) [](float v) { in().field = v; }, [] { return in().field; }
// A variant field stores the typed value wrapped as Variant(v), and the getter reads it back
// through sgl().
#define VARIANT(field) [](float v) { in().field = Variant(v); }, [] { return in().field.sgl(); }

// Each test is true for a value outside the range its message states, for example 2.6 in igm.
// Boxes with a null test and an empty message carry no range.
const std::vector<NumericBox> all_boxes = {
    {"igm", "#0.00", [](float v) { return v < 0.5f || v > 2.5f; }, " 0.5 < gm < 2.5 ", R::valid_only, SINGLE(gm)},
    {"iufa", "#0.00", [](float v) { return v < 0.5f || v > 1.5f; }, " 0.5 < UF < 1.5 ", R::valid_only, VARIANT(ufa)},
    {"ifyp", "#00", [](float v) { return v < 50 || v > 2000; }, " 50 <= fyp <= 2000 ", R::always, SINGLE(fyp)},
    {"ifys", "#00", [](float v) { return v < 50 || v > 2000; }, " 50 <= fys <= 2000 ", R::always, SINGLE(fys)},
    // E is tested as shown, with three significant digits.
    {"ie", "0.00E+0", [](float v) { return v < 1000; }, " 1000 <= E-modulus ", R::always, SINGLE(e),
     input::Below::keep, 0, true},
    {"ilkc", "#0", [](float v) { return v < 50; }, " 50 <= lkc ", R::valid_only, VARIANT(lkc)},
    {"imcs", "#0.0", [](float v) { return v < 3 || v > 40; }, " 3 <= moment factor <= 40 ", R::valid_only, VARIANT(mcs)},
    {"imcf", "#0.0", [](float v) { return v < 3 || v > 40; }, " 3 < moment factor < 40 ", R::valid_only, SINGLE(mcf)},
    {"ilks", "#0", [](float v) { return v < 50; }, " 50 <= lks ", R::valid_only, VARIANT(lks)},
    {"imsf", "#0.0", [](float v) { return v < 3 || v > 40; }, " 3 < moment factor < 40 ", R::valid_only, SINGLE(msf)},
    {"il1", "#00", [](float v) { return v < 50; }, " l1 >= 50 ", R::always, VARIANT(l1)},
    {"il2", "#00", [](float v) { return v < 50; }, " l2 >= 50 ", R::always, VARIANT(l2)},
    {"ilg", "#00", [](float v) { return v < 50; }, " Lg >= 50 ", R::always, VARIANT(lg)},
    {"ilpp", "#00", nullptr, "", R::always, VARIANT(lpp)},
    {"ilt", "#00", [](float v) { return v < 50; }, " 50 <= lt ", R::always, VARIANT(lt)},
    {"is1", "#00", [](float v) { return v < 10; }, " 10 <= s1  ", R::always, VARIANT(s1)},
    {"it", "#0.0", [](float v) { return v < 0.1f; }, " 0.1 <= t ", R::always, VARIANT(t)},
    {"isigx1", "##0.0", nullptr, "", R::always, VARIANT(sigx1)},
    {"isigx3", "##0.0", nullptr, "", R::always, SINGLE(sigx3)},
    {"isigy1", "##0.0", nullptr, "", R::always, VARIANT(sigy1)},
    {"itau1", "##0.0", nullptr, "", R::always, SINGLE(tau1)},
    {"ip1", "##0.000", nullptr, "", R::always, VARIANT(p1)},
};

#undef SINGLE
#undef VARIANT

// The geometry and stress boxes, the cycle of the arrow keys.
constexpr std::array<std::string_view, 12> cycle = {"il1", "il2", "ilg", "ilpp", "ilt", "is1",
                                                    "it", "isigx1", "isigx3", "isigy1", "itau1", "ip1"};

}  // namespace

const std::vector<NumericBox>& numeric_boxes() { return all_boxes; }

// Linear scan that returns the first match. The pointer refers into the static table, which is
// never changed, so it stays valid for the rest of the run.
const NumericBox* find_box(std::string_view name)
{
    for (const NumericBox& b : all_boxes)
        if (name == b.name)
            return &b;
    return nullptr;
}

// Example: Enter in "ie" goes to "ilkc" for a continuous girder with user values. Enter in "imcf"
// goes to "il1" through the ring, and Enter in "il2" goes to "ilg" through the cycle. An unknown
// name gives an empty string.
std::string enter_target(std::string_view control, const CaseOptions& o)
{
    struct Step {
        std::string_view from, to;
    };
    static constexpr Step ring[] = {
        {"iproj", "iident"}, {"iident", "igm"}, {"igm", "iufa"},     {"iufa", "cbofyp"},
        {"cbofyp", "cbofys"}, {"cbofys", "ie"}, {"ifyp", "ifys"},    {"ifys", "ie"},
        {"ilkc", "imcs"},    {"imcs", "imcf"}, {"imcf", "il1"},      {"ilks", "imsf"},
        {"imsf", "il1"},     {"ip1", "iproj"},
    };
    // "ie" has no ring entry, because its next control depends on the girder type and the
    // user-values choice.
    if (control == "ie") {
        if (o.girder_sniped == 0 && o.cont_user_values == 1)
            return "ilkc";
        if (o.girder_sniped == 1 && o.sniped_user_values == 1)
            return "ilks";
        // This covers every other combination, for example a continuous girder with recommended
        // values.
        return "il1";
    }
    for (const Step& s : ring)
        if (s.from == control)
            return std::string(s.to);
    // The bound i + 1 < size leaves out "ip1", the cycle's last box, so it never wraps here. The
    // ring checked above already sends "ip1" to "iproj".
    for (size_t i = 0; i + 1 < cycle.size(); ++i)
        if (cycle[i] == control)
            return std::string(cycle[i + 1]);
    return {};
}

std::string arrow_target(std::string_view control, bool down)
{
    for (size_t i = 0; i < cycle.size(); ++i) {
        if (cycle[i] != control)
            continue;
        size_t n = cycle.size();
        // Adding n before subtracting keeps the unsigned index from going below zero. Up from
        // "il1" (i = 0) gives (0 + 12 - 1) % 12 = 11, which is "ip1". Down from "ip1" gives 12 %
        // 12 = 0, which is "il1".
        return std::string(cycle[down ? (i + 1) % n : (i + n - 1) % n]);
    }
    return {};
}

}  // namespace boxes
