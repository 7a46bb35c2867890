#include "engine/effective_width.h"

#include <cmath>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"

namespace effective_width {

namespace {

using num::Variant;

Variant square(const Variant& x) { return Variant(num::pow(x.dbl(), 2)); }
Variant root(const Variant& x) { return Variant(num::sqrt(x.dbl())); }

// A spacing less what the profile's foot covers of the plate: nothing under
// a single web, B under the bottom wall of an RHS or the lower flange of an
// I, B + 2a between the feet of a trapezoid's webs. A code that is none of
// the kinds takes B off.
template <class Profile>
Variant net_of(const Variant& spacing, const profile_kinds::Kind<Profile>* kind, const Variant& b,
               const Variant& c)
{
    using profile_kinds::Shape;
    const Shape shape = kind ? kind->shape : Shape::rhs;
    switch (shape) {
    case Shape::l:
    case Shape::t:
    case Shape::flat_bar:
    case Shape::bulb_flat: return spacing;
    case Shape::trapezoid: return spacing - b - Variant(2) * c;
    case Shape::rhs:
    case Shape::i: break;
    }
    return spacing - b;
}

// Net spacings, the same first steps of both methods.
void calc_net_spacings()
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;
    const StiffenerProfile& sp = stiffener_profile;
    const GirderProfile& gp = girder_profile;

    cr.s_net = net_of(in.s1, profile_kinds::stiffener_kind(sp.stiff_type), sp.stiff_b, sp.stiff_c);
    cr.l_mean = (in.l1 + in.l2) / Variant(2);
    const profile_kinds::GirderKind* girder = profile_kinds::girder_kind(gp.girder_type);
    cr.l1_net = net_of(in.l1, girder, gp.girder_b, gp.girder_c);
    cr.l2_net = net_of(in.l2, girder, gp.girder_b, gp.girder_c);
}

// CtG and Le with the gross spacings, common to both methods.
void calc_ctg_and_le()
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;
    cr.ctg = root(Variant(1) - Variant(3) * square(Variant(in.tau1) / Variant(in.fyp)));
    cr.le = (cr.cxg * cr.cyg1 * cr.ctg * in.l1 + cr.cxg * cr.cyg2 * cr.ctg * in.l2) / Variant(2);
}

void method1_steps()
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;
    const Variant fyp(in.fyp);
    const Variant e(in.e);

    calc_net_spacings();

    Variant lamda_p = Variant(0.525) * (cr.s_net / in.t) * root(fyp / e);
    Variant cx = lamda_p > Variant(0.673) ? (lamda_p - Variant(0.22)) / square(lamda_p) : Variant(1.0);
    cr.cxg = root(Variant(1) - square(cr.sigxs / (fyp * cx)));

    if (cr.sigy_single >= 0) {  // no transverse compression
        cr.cyg1 = Variant(1);
        cr.cyg2 = Variant(1);
    } else {
        Variant eta = Variant(0.05) * in.s1 / in.t - Variant(0.75);
        if (eta < Variant(0))
            eta = Variant(0);
        // Pressure on the girder side (p1 < 0) never lowers kp.
        Variant t_s2 = square(in.t / in.s1);
        Variant kp(1);
        if (!(in.p1 == Variant(0) || in.p1 <= Variant(2) * fyp * t_s2)) {
            kp = Variant(1) - eta * (in.p1 / fyp - Variant(2) * t_s2);
            if (kp < Variant(0))
                kp = Variant(0);
        }

        Variant lamda_c = Variant(1.1) * (in.s1 / in.t) * root(fyp / e);
        Variant mu(num::to_single(num::dbl(Variant(0.21) * (lamda_c - Variant(0.2)))));
        Variant kappa;
        if (lamda_c <= Variant(0.2)) {
            kappa = Variant(1);
        } else if (lamda_c < Variant(2)) {
            Variant b = Variant(1) + mu + square(lamda_c);
            kappa = (b - root(square(b) - Variant(4) * square(lamda_c))) / (Variant(2) * square(lamda_c));
        } else {
            kappa = Variant(0.5) / square(lamda_c) + Variant(0.07);
        }

        Variant c = in.s1 / in.t > Variant(120) ? Variant(0) : Variant(1) - in.s1 / (Variant(120) * in.t);

        const Variant sy = -Variant(cr.sigy_single);  // transverse compression, positive
        const Variant sx = -cr.sigxs;
        for (int side = 1; side <= 2; ++side) {
            const Variant& li = side == 1 ? in.l1 : in.l2;  // the gross spacing
            Variant& cyg = side == 1 ? cr.cyg1 : cr.cyg2;
            Variant a = Variant(1.3) * (in.t / li) * root(e / fyp);
            Variant sigma_yr = kp * fyp * (a + kappa * (Variant(1) - a));
            Variant x = square(sy / sigma_yr) - c * sy * sx / (cx * fyp * sigma_yr);
            cyg = x;
            if (x >= Variant(1)) {
                // Not an error: the factor keeps X and the calculation goes on.
                calc_error_message = side == 1
                    ? "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress "
                    : "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ";
            } else {
                cyg = root(Variant(1) - x);
            }
        }
    }

    calc_ctg_and_le();

    cr.le_bending = cr.le;
    const Variant& lg = in.lg;
    if (case_options.girder_sniped != 0) {
        if (cr.le > Variant(0.4) * lg)
            cr.le_bending = Variant(0.4) * lg;
    } else {
        if (cr.le > Variant(0.3) * lg)
            cr.le_bending = Variant(0.3) * lg;
    }
}

}  // namespace

void calc_quarter_point_stress()
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;
    const Variant& lg = in.lg;
    const Variant sigx3(in.sigx3);

    double sa = num::dbl(in.sigx1 + (sigx3 - in.sigx1) * (Variant(0.25) * lg) / lg);
    float sb = num::to_single(num::dbl(in.sigx1 + (sigx3 - in.sigx1) * (Variant(0.75) * lg) / lg));
    Variant sigxs = sa < sb ? Variant(sa) : Variant(sb);  // a tie takes sB
    if (sigxs >= Variant(0))
        sigxs = Variant(0);
    cr.sigxs = sigxs;
    cr.sigy_single = in.sigy1.sgl();
}

void calc_effective_width_method1()
{
    CheckResults& cr = check_results;
    // Emptied first, so that a failing step leaves no width of an earlier case
    // behind: what the steps before the failure wrote is of this case.
    for (Variant* f : {&cr.s_net, &cr.l_mean, &cr.l1_net, &cr.l2_net, &cr.cxg, &cr.cyg1, &cr.cyg2,
                       &cr.ctg, &cr.le, &cr.le_bending})
        *f = Variant();
    try {
        method1_steps();
    } catch (const num::RuntimeError& e) {
        controls::message("Error in calculation", controls::Icon::none);
        throw Method1Error(e.number(), e.what());
    }
}

void calc_effective_width_method2()
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;
    const Variant fyp(in.fyp);
    const Variant e(in.e);

    calc_net_spacings();
    cr.cxg = root(Variant(1) - square(cr.sigxs / fyp));

    Variant lamda_1 = Variant(0.525) * (cr.l1_net / in.t) * root(fyp / e);
    cr.cyg1 = lamda_1 > Variant(0.673) ? (lamda_1 - Variant(0.22)) / square(lamda_1) : Variant(1.0);
    // The side-2 slenderness is a single, compared as a single.
    float lamda_2 = num::to_single(num::dbl(Variant(0.525) * (cr.l2_net / in.t) * root(fyp / e)));
    cr.cyg2 = lamda_2 > 0.673f ? (Variant(lamda_2) - Variant(0.22)) / square(Variant(lamda_2)) : Variant(1.0);

    calc_ctg_and_le();
    cr.le_bending = cr.le;
}

double flange_width_factor(double r)
{
    static constexpr double ce[8] = {0, 0.38, 0.67, 0.84, 0.93, 0.97, 0.99, 1.0};
    // From the lowest interval upward: a node value belongs to the interval
    // that starts there.
    if (r < 1)
        return 0.38 * r;
    for (int k = 1; k <= 6; ++k)
        if (r < k + 1)
            return ce[k] + (ce[k + 1] - ce[k]) * (r - k);
    return 1;
}

void calc_le_yield()
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;

    float lg0 = case_options.girder_sniped != 0 ? in.lg.sgl() : num::to_single(num::dbl(Variant(0.6) * in.lg));
    Variant ce1(flange_width_factor(num::dbl(Variant(lg0) / in.l1)));
    Variant ce2(flange_width_factor(num::dbl(Variant(lg0) / in.l2)));
    if (in.p1 == Variant(0)) {
        ce1 = Variant(1);
        ce2 = Variant(1);
    }
    cr.le_yield = (in.l1 * ce1 + in.l2 * ce2) / Variant(2);
}

}  // namespace effective_width
