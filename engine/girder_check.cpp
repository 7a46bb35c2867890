/*
 * Runs the girder buckling check on the shared case state. It clears the buckling rows, settles
 * the recommended buckling lengths and moment factors, and then computes the torsional,
 * girder-side and plate-side buckling strengths. Next come the lateral load p0 from both spacings,
 * the design moments, the axial force and the resistances, after which the interaction checks take
 * over. It reads the effective width results (le, s_net, l1_net, l2_net, l_mean, sigxs) and the
 * girder and stiffener sections, so these must be computed first. It writes to check_results and
 * lgt0_line, and it rewrites input boxes when recommended values apply.
 */
#include "engine/girder_check.h"

#include <string>

#include "engine/controls.h"
#include "engine/interaction.h"
#include "engine/number_format.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"

namespace girder_check {

using num::Variant;

namespace {

// The check takes pi to seven figures; its square is formed in double.
constexpr double pi = 3.141593;
// Pi squared comes to about 9.8696.
double pi_squared() { return num::pow(pi, 2); }

Variant vsqrt(const Variant& x) { return Variant(num::sqrt(x.dbl())); }
Variant vpow(const Variant& x, double exponent) { return Variant(num::pow(x.dbl(), exponent)); }
// The absolute value, kept as a Variant.
Variant vabs(const Variant& x) { return x < Variant(0) ? -x : x; }

// The buckling strength curve shared by the girder and plate sides:
// f (1 + mu + lambda^2 - sqrt((1 + mu + lambda^2)^2 - 4 lambda^2)) / (2 lambda^2).
Variant reduced_strength(const Variant& f, const Variant& mu, const Variant& lambda)
{
    // For example, lambda = 1 and mu = 0.28 give a = 2.28 and a root of 1.0947, so the factor is
    // about 0.593. Callers reach this only for lambda above 0.2 or 0.6, which keeps the divisor
    // away from zero.
    Variant l2 = vpow(lambda, 2);
    Variant a = Variant(1) + mu + l2;
    return f * (a - vsqrt(vpow(a, 2) - Variant(4) * l2)) / (Variant(2) * l2);
}

void clear_texts(ResultRow& row)
{
    // Only the texts are emptied; the caller clears row_uflv's note itself.
    row.text1.clear();
    row.text2.clear();
    row.ratio.clear();
    row.reference.clear();
}

// The kind of the current girder; null for a code that is none.
const profile_kinds::GirderKind* girder_kind() { return profile_kinds::girder_kind(girder_profile.girder_type); }

// An open girder with a flange: L, T and bulb flat.
bool open_girder() { return girder_kind() && girder_kind()->open(); }

// One girder spacing li (gross) with its net spacing li_net: the critical
// shear stresses, Q, C and p0 of that side.
Variant lateral_load_pass(const Variant& li, const Variant& li_net)
{
    const CaseInput& in = case_input;
    CheckResults& cr = check_results;
    const Variant e = in.e, fyp = in.fyp, t = in.t, s1 = in.s1, lg = in.lg;
    const Variant is = stiffener_section.stiff_is;

    // The elastic shear stress of the plate field comes from the net spacing, Is and s_net.
    const Variant e18 = Variant(18) * e;  // single
    const Variant tau_el_l =
        e18 / t / vpow(li_net, 2) * vpow(t * is / cr.s_net, 0.75);  // MPa, plate field
    // Scaling by (li_net / lpp)^2 turns the plate-field value into the girder-field value.
    const Variant tau_el_g = tau_el_l * vpow(li_net, 2) / vpow(in.lpp, 2);  // MPa, girder field

    const Variant f06 = Variant(0.6) * fyp;
    Variant lambda = vsqrt(f06 / tau_el_g);
    // Tau_cr is 0.6 fyp below lambda 1, else 0.6 fyp / lambda^2. For example, fyp = 355 gives 213
    // MPa, and lambda = 2 gives 53.25 MPa.
    cr.taucrg = (lambda < Variant(1) ? f06 : f06 / vpow(lambda, 2)).sgl();
    // Without continuous stiffeners the girder field gets no critical shear, so all of tau counts
    // toward C below.
    if (case_options.stiffener_continuous == 0)
        cr.taucrg = 0;

    lambda = vsqrt(f06 / tau_el_l);
    cr.taucrl = lambda < Variant(1) ? f06 : f06 / vpow(lambda, 2);

    // Q is sqrt(fyp / fe) - 0.2, clipped to 0 to 1; for example, fyp = fe gives 0.8. It reads
    // cr.fe, which check_girder_buckling sets before calling this pass.
    cr.q_factor = Variant(num::to_single(num::sqrt(num::div(fyp.dbl(), cr.fe.dbl())))) - Variant(0.2);
    if (cr.q_factor > Variant(1))
        cr.q_factor = 1;
    if (cr.q_factor < Variant(0))
        cr.q_factor = 0;

    const float tau = in.tau1 < 0 ? -in.tau1 : in.tau1;  // MPa
    // Only shear above the girder field's critical value raises C.
    if (tau > cr.taucrg) {
        cr.c_factor = cr.q_factor * (Variant(7) - Variant(5) * vpow(s1 / li, 2)) *
                      vpow((Variant(tau) - Variant(cr.taucrg)) / cr.taucrl, 2);
    } else {
        cr.c_factor = 0;
    }

    const Variant hw = girder_section.girder_hw;
    const Variant as = stiffener_section.stiff_as;
    // S adds the shear weighted by C to the magnitude of the quarter-point compressive stress.
    const Variant s = cr.c_factor * Variant(tau) + vabs(cr.sigxs);
    const Variant term1 = s * vpow(lg / li, 2) * Variant(0.4) * (t + as / s1) * fyp /
                          (hw * (Variant(1) - s1 / lg) * e);
    const Variant term2 = s * Variant(0.02) * (t + as / s1) / li;
    // The side's p0 is the larger of the two terms.
    return term1 < term2 ? term2 : term1;
}

}  // namespace

float elastic_torsional_strength(const Variant& l)
{
    const GirderProfile& gp = girder_profile;
    const GirderSection& gs = girder_section;
    const Variant e = case_input.e;
    // Open girders take pi^2 E Iz / ((Af + Aw / 3) l^2). A type code of no kind falls through to
    // the closed formula.
    if (open_girder()) {
        return (Variant(pi_squared()) * e * Variant(gs.girder_iz) /
                ((gs.girder_af + gs.girder_aw / Variant(3)) * vpow(l, 2)))
            .sgl();
    }
    // The shear-modulus form; for example, E = 206000 gives G of about 79231.
    const Variant g = e / Variant(2.6);  // shear modulus
    return (g * vpow(gp.girder_tw / gp.girder_h, 2) *
            (Variant(1) + Variant(2) * vpow(gp.girder_h / l, 2)))
        .sgl();
}

Variant torsional_strength(float fetg)
{
    const Variant fys = case_input.fys;
    if (girder_kind() && girder_kind()->closed())
        return fys;  // a closed girder does not twist off
    // Up to lambda 0.6 the strength is the full fys. Above that, the strength curve applies with
    // mu = 0.35 (lambda - 0.6).
    const Variant lambda = vsqrt(fys / Variant(fetg));
    const Variant mu = Variant(0.35) * (lambda - Variant(0.6));
    if (lambda > Variant(0.6))
        return reduced_strength(fys, mu, lambda);
    return fys;
}

void settle_recommended_values()
{
    CaseInput& in = case_input;
    // Without user values for a continuous girder, Lkc becomes Lg and the factors 24 and 12 are
    // written back into their boxes.
    if (case_options.cont_user_values == 0) {
        in.lkc = in.lg;
        in.mcf = 24;
        in.mcs = 12;
        controls::set_text("ilkc", num::format(in.lkc, "#00"));
        controls::set_text("imcf", num::format(in.mcf, "#0.0"));
        controls::set_text("imcs", num::format(in.mcs, "#0.0"));
    }
    if (case_options.sniped_user_values == 0) {
        in.lks = in.lg;
        in.msf = 8;
        controls::set_text("ilks", num::format(in.lks, "#0"));
        controls::set_text("imsf", num::format(in.msf, "#0.0"));
    }
    // The length in use is picked again, because the defaults above may have replaced it.
    check_results.lk = case_options.girder_sniped != 0 ? in.lks : in.lkc;
    // Marks that recommended values were applied; lk_and_km_current reads this flag.
    recommended_settled = true;
}

bool lk_and_km_current(bool sniped)
{
    const int16_t own = sniped ? case_options.sniped_user_values : case_options.cont_user_values;
    // Values count as current unless the last calculation failed. Even after a failure they count
    // when the user's own values are in use or the recommended values were settled.
    return !calc_failed || own != 0 || recommended_settled;
}

void check_girder_buckling()
{
    CaseInput& in = case_input;
    const CaseOptions& op = case_options;
    const GirderProfile& gp = girder_profile;
    const GirderSection& gs = girder_section;
    CheckResults& cr = check_results;

    // Clear the buckling rows and usage factors.
    for (ResultRow* row : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p, &row_uflv})
        clear_texts(*row);
    row_uflv.note.clear();
    // The usage factors are reset to -2 before any step can fail.
    cr.uf1g = -2;
    cr.uf1p = -2;
    cr.uf2p = -2;
    cr.uf2g = -2;

    // Buckling length in use and radius of gyration.
    cr.lk = op.girder_sniped != 0 ? in.lks : in.lkc;
    cr.ige = vsqrt(gs.ie / gs.a_tot);

    settle_recommended_values();

    const Variant e = in.e, fyp = in.fyp, fys = in.fys, gm = in.gm;
    const Variant t = in.t, lg = in.lg, lt = in.lt;

    // Torsional buckling over Lt, and the tripping-bracket distance.
    const float fetg = elastic_torsional_strength(lt);
    cr.fetg = fetg;
    const bool has_lgt0 = open_girder();
    if (has_lgt0) {
        // Lgt0 applies only to open girders, with beta 0.55 for a T and 1.1 for an L or a bulb
        // flat.
        const Variant beta = girder_kind()->shape == profile_kinds::Shape::t ? Variant(0.55) : Variant(1.1);
        cr.lgt0 = beta * gp.girder_b *
                  vsqrt(gs.girder_af * e / ((gs.girder_af + gs.girder_aw / Variant(3)) * fys));
    } else {
        cr.lgt0 = Variant();  // no value, not the last girder's
    }
    lgt0_line.lgt0_title =
        "Recommended maximum distance between tripping brackets to avoid lateral torsional "
        "buckling";
    lgt0_line.lgt0_reference = "  (Eq 8.31)";
    // The text stays empty when no Lgt0 applies.
    lgt0_line.lgt0_text = has_lgt0 ? num::format(cr.lgt0, "#0") + " mm" : std::string();
    cr.ftg = torsional_strength(fetg);

    // Girder-side buckling strength.
    cr.fe = Variant(pi_squared()) * e * vpow(cr.ige, 2) / vpow(cr.lk, 2);
    cr.lamdast = vsqrt(cr.ftg / cr.fe);
    {
        const Variant mu =
            (Variant(0.34) + Variant(0.08) * gs.zt / cr.ige) * (cr.lamdast - Variant(0.2));
        cr.fks = cr.lamdast > Variant(0.2) ? reduced_strength(cr.ftg, mu, cr.lamdast) : cr.ftg;
    }

    // Torsional buckling over min(0.4 Lg, Lt) and min(0.8 Lg, Lt).
    const Variant lt1 = (lt < Variant(0.4) * lg ? lt : Variant(0.4) * lg).sgl();
    const Variant ft1 = torsional_strength(elastic_torsional_strength(lt1));
    const Variant lt2 = (lt < Variant(0.8) * lg ? lt : Variant(0.8) * lg).sgl();
    const Variant ft2 = torsional_strength(elastic_torsional_strength(lt2));

    // Plate-side buckling strength, with the equivalent yield stress.
    {
        // The equivalent yield stress is the area-weighted mean of fys over the girder and fyp
        // over the plate strip le t.
        const Variant fy_eq =
            (gs.girder_area * fys + cr.le * t * fyp) / (cr.le * t + gs.girder_area);
        cr.lamdapl = vsqrt(fy_eq / cr.fe).sgl();
        const Variant lambda = cr.lamdapl;
        const Variant mu =
            (Variant(0.34) + Variant(0.08) * gs.zp / cr.ige) * (lambda - Variant(0.2));
        // The comparison is made with singles, against 0.2f.
        if (cr.lamdapl > 0.2f)
            cr.fkp = reduced_strength(fy_eq, mu, lambda).sgl();
        else
            cr.fkp = in.fyp;  // the plate's own yield stress
    }

    // Lateral load p0, side 1 then side 2; the shear fields keep side 2.
    cr.p01 = lateral_load_pass(in.l1, cr.l1_net);
    cr.p02 = lateral_load_pass(in.l2, cr.l2_net);
    // P0 is the spacing-weighted mean of the two sides.
    cr.p0 = (in.l1 * cr.p01 / Variant(2) + in.l2 * cr.p02 / Variant(2)) / cr.l_mean;
    cr.p_plus = in.p1 + cr.p0;
    cr.p_minus = (in.p1 - cr.p0).sgl();

    // Design moments and axial force.
    const Variant l = cr.l_mean;
    const Variant lg2 = vpow(lg, 2);
    const Variant mega = Variant::int32(1000000);
    const Variant kilo = Variant(1000);
    // Point-1 moments always use mcs. Point-2 moments use msf for a sniped girder and mcf
    // otherwise.
    cr.m1sdmax = vabs(cr.p_plus * l * lg2 / in.mcs) / mega;
    cr.m1sdmin = vabs(Variant(cr.p_minus) * l * lg2 / in.mcs) / mega;
    const Variant km2 = op.girder_sniped != 0 ? in.msf : in.mcf;
    cr.m2sdmax = vabs(cr.p_plus * l * lg2 / km2) / mega;
    cr.m2sdmin = (vabs(Variant(cr.p_minus) * l * lg2 / km2) / mega).sgl();
    // A negative sigy1 gives a positive nsd over the girder area plus the plate strip t l.
    cr.nsd = -in.sigy1 * (gs.girder_area_nsd + t * l) / kilo;

    // Resistances.
    const Variant ae1 = gs.ae1;
    // Point-2 resistances use ae, and point-1 resistances use ae1.
    cr.nksrd2 = cr.fks * gs.ae / gm / kilo;
    cr.nkprd2 = Variant(cr.fkp) * gs.ae / gm / kilo;
    cr.nksrd1 = cr.fks * ae1 / gm / kilo;
    cr.nkprd1 = ae1 * Variant(cr.fkp) / gm / kilo;
    cr.nrd2 = (fyp * t * cr.le + fys * (gs.girder_area - gs.a_tot + gs.ae)) / gm / kilo;
    cr.nrd1 = ((fyp * t * cr.le + fys * (gs.girder_area - gs.a_tot + ae1)) / gm / kilo).sgl();
    // The Euler force over the slenderness lk / ige.
    cr.ne = Variant(pi_squared()) * e * gs.a_tot / vpow(cr.lk / cr.ige, 2) / kilo;
    cr.ms1rd = gs.weg1 * ft1 / gm / mega;
    cr.ms2rd = gs.weg1 * ft2 / gm / mega;
    cr.mst1rd = gs.weg1 * fys / gm / mega;
    cr.mst2rd = (gs.weg2 * fys / gm / mega).sgl();
    cr.mp1rd = gs.wep1 * fyp / gm / mega;
    cr.mp2rd = (gs.wep2 * fyp / gm / mega).sgl();
    // This runs after every resistance is stored and before the shear term and the interaction
    // checks.
    require_positive_resistances();

    // Shear term u: it is reported, not used by the interaction equations.
    {
        const Variant s1 = in.s1;
        const Variant is = stiffener_section.stiff_is;
        // The plate inertia is t^3 s1 / 10.9, held as a single.
        const Variant ip = (vpow(t, 3) * s1 / Variant(10.9)).sgl();
        const Variant e36 = Variant(36) * e;  // single
        const Variant tau_el = e36 / (s1 * t * vpow(l, 2)) * vpow(ip * vpow(is, 3), 0.25);
        // Tau_rd becomes the smallest of fyp / (sqrt(3) gm), taucrl / gm and tau_el / gm, kept as
        // a single.
        float tau_rd = (fyp / (Variant(num::sqrt(3)) * gm)).sgl();
        if (cr.taucrl / gm < Variant(tau_rd))
            tau_rd = (cr.taucrl / gm).sgl();
        if (tau_el / gm < Variant(tau_rd))
            tau_rd = (tau_el / gm).sgl();
        const Variant tau = in.tau1 < 0 ? -in.tau1 : in.tau1;
        if (tau > cr.taucrl / gm)
            cr.u = 0;
        else
            cr.u = vpow(tau / Variant(tau_rd), 2).sgl();
    }

    // The interaction checks read the moments, forces and resistances just stored.
    interaction::dispatch_interaction_checks();
}

void require_positive_resistances()
{
    const CheckResults& cr = check_results;
    // A sniped girder is checked at point 2 only: its point-1 moments are not used.
    const bool point1 = case_options.girder_sniped == 0;
    // The third argument tells whether a check applies; the point-1 moment checks are off for a
    // sniped girder.
    num::require_all({
        num::positive(cr.nrd1, "Girder check: NRd1 <= 0"),
        num::positive(cr.nrd2.dbl(), "Girder check: NRd2 <= 0"),
        num::positive(cr.nksrd1.dbl(), "Girder check: NksRd1 <= 0"),
        num::positive(cr.nksrd2.dbl(), "Girder check: NksRd2 <= 0"),
        num::positive(cr.nkprd1.dbl(), "Girder check: NkpRd1 <= 0"),
        num::positive(cr.nkprd2.dbl(), "Girder check: NkpRd2 <= 0"),
        num::positive(cr.ne.dbl(), "Girder check: Ne <= 0"),
        num::positive(cr.ms1rd.dbl(), "Girder check: Ms1Rd <= 0", point1),
        num::positive(cr.ms2rd.dbl(), "Girder check: Ms2Rd <= 0"),
        num::positive(cr.mst1rd.dbl(), "Girder check: Mst1Rd <= 0", point1),
        num::positive(cr.mst2rd, "Girder check: Mst2Rd <= 0"),
        num::positive(cr.mp1rd.dbl(), "Girder check: Mp1Rd <= 0", point1),
        num::positive(cr.mp2rd, "Girder check: Mp2Rd <= 0"),
    });
}

}  // namespace girder_check
