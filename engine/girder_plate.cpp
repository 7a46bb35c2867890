#include "engine/girder_plate.h"

#include <cmath>

#include "engine/profile_kinds.h"
#include "engine/state.h"

namespace girder_plate {

using num::Variant;
using profile_kinds::Shape;

namespace {

// The kind of the current girder; null for a code that is none.
const profile_kinds::GirderKind* girder_kind() { return profile_kinds::girder_kind(girder_profile.girder_type); }

Variant square(const Variant& x) { return Variant(num::pow(x.dbl(), 2)); }
Variant cube(const Variant& x) { return Variant(num::pow(x.dbl(), 3)); }
double sq(double x) { return num::finite(x * x); }
double cb(double x) { return num::finite(x * x * x); }

// Int: the whole part towards minus infinity, in the kind of its argument.
Variant int_part(const Variant& x)
{
    double f = std::floor(x.dbl());
    return x.kind() == Variant::Kind::single ? Variant(static_cast<float>(f)) : Variant(f);
}

// The elastic section with plate width w: a_tot, zp and zt of the girder
// section, and the moment of inertia about zp as the result.
Variant elastic_section(const Variant& w)
{
    GirderSection& gs = girder_section;
    const Variant& t = case_input.t;
    gs.a_tot = gs.girder_area + t * w;
    // The plate's own first moment about its mid-plane is zero.
    gs.zp = gs.girder_area * (t / Variant(2) + gs.girder_zna) / gs.a_tot;
    gs.zt = girder_profile.girder_h + t / Variant(2) - gs.zp;
    return w * cube(t) / Variant(12) + gs.girder_iy +
           gs.girder_area * square(t / Variant(2) + gs.girder_zna - gs.zp) + t * w * square(gs.zp);
}

int16_t class_by_limits(double ratio, double l1, double l2, double l3)
{
    if (ratio <= l1)
        return 1;
    if (ratio <= l2)
        return 2;
    if (ratio <= l3)
        return 3;
    return 4;
}

void classify_sections(double eps)
{
    GirderSection& gs = girder_section;
    const GirderProfile& gp = girder_profile;
    const Variant& t = case_input.t;
    const profile_kinds::GirderKind* kind = girder_kind();
    if (!kind)
        return;
    const bool flat_bar = kind->flat_bar();
    const Variant& hw = gs.girder_hw;
    const double hw_tw = gs.girder_hw_tw.dbl();
    const Variant e_el = gs.zp - t / Variant(2);  // axes measured from the web toe
    const Variant e_pl = gs.z_pl - t;
    const Variant veps(eps);

    // Plate in compression: the compressed part of the web is next to the plate.
    if (!flat_bar) {
        gs.webclass2 = classify_web_part(hw - e_el, hw - e_pl, hw, gp.girder_tw, veps);
    } else {
        // An outstand whose free tip is in tension.
        double alpha = num::dbl(e_pl / hw);
        if (alpha <= 0)
            alpha = 0.001;
        double a32 = alpha * num::sqrt(alpha);
        gs.webclass2 = Variant(class_by_limits(hw_tw, num::div(10 * eps, a32), num::div(11 * eps, a32),
                                               23 * eps * num::sqrt(23.8)));
    }

    // Plate in tension: the compressed part of the web is next to the flange.
    if (!flat_bar) {
        gs.webclass1 = classify_web_part(e_el, e_pl, hw, gp.girder_tw, veps);
    } else {
        // An outstand whose free tip is in compression.
        double alpha = num::dbl((hw - e_pl) / hw);
        if (alpha > 1)
            alpha = 1;
        double psi = num::dbl(-e_el / (hw - e_el));
        double k = 0.57 - 0.21 * psi + 0.07 * sq(psi);
        gs.webclass1 = Variant(class_by_limits(hw_tw, num::div(10 * eps, alpha), num::div(11 * eps, alpha),
                                               23 * eps * num::sqrt(k)));
    }

    // Axial compression.
    if (!flat_bar)
        gs.webclassn = Variant(class_by_limits(hw_tw, 33 * eps, 38 * eps, 42 * eps));
    else
        gs.webclassn = Variant(class_by_limits(hw_tw, 10 * eps, 11 * eps, 15 * eps));

    const double bf_tf = gs.girder_bf_tf;
    if (kind->closed())  // the top wall is an internal part
        gs.flangeclass = class_by_limits(bf_tf, 33 * eps, 38 * eps, 42 * eps);
    else if (flat_bar)  // no flange
        gs.flangeclass = 1;
    else  // an outstand flange (bulb flat: the equivalent one)
        gs.flangeclass = class_by_limits(bf_tf, 9 * eps, 10 * eps, 14 * eps);
}

// The parts of a class-4 web in bending: from the compressed edge, b_e1, the
// ineffective hole, b_e2, and the part in tension, rest.
struct WebParts {
    double b_e1, b_e2, hole, rest;
};

WebParts effective_web_parts(double bc, double psi, double eps)
{
    const double hw = girder_section.girder_hw.dbl();
    const double hw_tw = num::div(hw, girder_profile.girder_tw.dbl());
    double rho = web_reduction_factor(hw_tw, psi, eps);
    double b_eff = rho * bc;
    return {0.4 * b_eff, 0.6 * b_eff, (1 - rho) * bc, hw - bc};
}

void effective_class4_web(double eps)
{
    GirderSection& gs = girder_section;
    const GirderProfile& gp = girder_profile;
    if (case_options.class4_web_ignored != 0)
        return;

    const double t = case_input.t.dbl();
    const double hw = gs.girder_hw.dbl();
    const double tw = gp.girder_tw.dbl();
    const double h = gp.girder_h.dbl();
    const double tf = gp.girder_tf.dbl();
    const double le_b = check_results.le_bending.dbl();
    // Every type is modelled as one web under one flange; a flat bar has none.
    const bool flat_bar = girder_kind() && girder_kind()->flat_bar();
    const double af = flat_bar ? 0 : gp.girder_b.dbl() * tf;
    const double af_own = flat_bar ? 0 : gp.girder_b.dbl() * cb(tf);
    const double e_el = num::dbl(gs.zp - case_input.t / Variant(2));

    if (gs.webclassn == Variant(4)) {
        // psi = 1, k = 4
        double rho = web_reduction_factor(num::div(hw, tw), 1, eps);
        gs.ae = gs.a_tot - gs.girder_hw * gp.girder_tw * (Variant(1) - Variant(rho));
        gs.ae1 = gs.ae.sgl();
    }

    // The bending section takes the plate width of bending in its area as in
    // its inertia: with the wider buckling width in the area alone, the axis
    // would sit too near the plate and overstate the modulus at the plate.
    const double a_bending = gs.girder_area.dbl() + t * le_b;
    const double s_gross = af * (h + t / 2 - tf / 2) + hw * tw * (hw / 2 + t / 2);

    if (gs.webclass1 == Variant(4)) {  // plate in tension: compression at the flange end
        double bc = hw - e_el;
        double psi = num::div(-e_el, bc);
        WebParts w = effective_web_parts(bc, psi, eps);
        double a_eff = a_bending - tw * w.hole;
        double s = s_gross - tw * w.hole * (hw - w.b_e1 - w.hole / 2 + t / 2);
        double z = num::div(s, a_eff);
        double lower = w.rest + w.b_e2;
        double i = (af_own + tw * cb(w.b_e1) + tw * cb(lower) + le_b * cb(t)) / 12 + le_b * t * sq(z) +
                   af * sq(hw + t / 2 + tf / 2 - z) + tw * w.b_e1 * sq(hw + t / 2 - w.b_e1 / 2 - z) +
                   tw * lower * sq(lower / 2 + t / 2 - z);
        float d = num::to_single(h + t / 2 - z);
        gs.wep1 = Variant(num::div(i, z));
        gs.weg1 = Variant(num::div(i, d));
    }

    if (gs.webclass2 == Variant(4)) {  // plate in compression: compression at the plate end
        double bc = e_el;
        double psi = num::div(-(hw - bc), bc);
        WebParts w = effective_web_parts(bc, psi, eps);
        double a_eff = a_bending - tw * w.hole;
        double s = s_gross - tw * w.hole * (t / 2 + w.b_e1 + w.hole / 2);
        double z = num::div(s, a_eff);
        double upper = w.rest + w.b_e2;
        double i = (af_own + tw * cb(w.b_e1) + tw * cb(upper) + le_b * cb(t)) / 12 + le_b * t * sq(z) +
                   af * sq(hw + t / 2 + tf / 2 - z) + tw * w.b_e1 * sq(t / 2 + w.b_e1 / 2 - z) +
                   tw * upper * sq(t / 2 + w.b_e1 + w.hole + upper / 2 - z);
        float d = num::to_single(h + t / 2 - z);
        gs.wep2 = Variant(num::div(i, z));
        gs.weg2 = Variant(num::div(i, d));
    }
}

void shear_and_web_reduction()
{
    GirderSection& gs = girder_section;
    CheckResults& cr = check_results;
    const CaseInput& in = case_input;

    cr.vrd = num::to_single(
        num::dbl(gs.girder_aw * Variant(in.fys) / Variant(num::sqrt(3)) / Variant(in.gm) / Variant(1000)));
    cr.vsd = Variant(std::fabs(num::dbl(in.p1 * cr.l_mean * in.lg / Variant(2)))) / Variant(1000);
    cr.uflv = num::to_single(num::dbl(cr.vsd / Variant(cr.vrd)));

    if (cr.uflv > 0.5f && case_options.web_reduction == 1 && case_options.girder_sniped == 0) {
        Variant rho_v = cr.uflv > 1 ? Variant(1) : square(Variant(2) * cr.vsd / Variant(cr.vrd) - Variant(1));
        const Variant& tw = girder_profile.girder_tw;
        // The section modulus of a web strip rho_v tw thick and hw high.
        Variant strip = rho_v * tw * square(gs.girder_hw) / Variant(6);
        gs.wep1 -= strip;
        gs.weg1 -= strip;
        gs.wyp_yield -= strip;
        gs.wyg_yield -= strip;
        gs.ae1 = num::sgl(gs.ae - rho_v * tw * gs.girder_hw);
        cr.web_reduction_pct = num::sgl(Variant(100) * rho_v);
    }
}

void section_outline()
{
    const GirderSection& gs = girder_section;
    GirderProfile& gp = girder_profile;
    FigureData& fd = figure_data;
    const profile_kinds::GirderKind* kind = girder_kind();
    if (!kind)
        return;

    const double le = check_results.le.dbl();
    const double t = case_input.t.dbl();
    const bool l_outline = kind->shape == Shape::l && kind->outline;
    if (l_outline)  // the L table has no radius: the drawn fillet
        gp.girder_r = Variant(2) * gp.girder_tw;
    const double h = gp.girder_h.dbl(), b = gp.girder_b.dbl(), tw = gp.girder_tw.dbl();
    const double tf = gp.girder_tf.dbl(), a = gp.girder_a.dbl(), c = gp.girder_c.dbl();
    const double r = gp.girder_r.dbl();
    const double x0 = le / 2 - tw / 2, x1 = le / 2 + tw / 2;
    const double xl = le / 2 - b / 2, xr = le / 2 + b / 2;

    // The plate, the web and the flange from xf_left to xf_right.
    auto plate_web_flange = [&](double xf_left, double xf_right) {
        set_fig_point(1, 0, 0);
        set_fig_point(2, le, t);
        set_fig_point(3, x0, t);
        set_fig_point(4, x1, t + h - tf);
        set_fig_point(5, xf_left, t + h - tf);
        set_fig_point(6, xf_right, t + h);
        fd.fig_rect_count = Variant(3);
    };

    switch (kind->shape) {
    case Shape::l:
        if (!l_outline) {  // the built-up L, its flange overhanging the web by a
            plate_web_flange(x0 - a, x0 - a + b);
            break;
        }
        set_fig_point(1, x0, t);
        set_fig_point(2, x1, t);
        set_fig_point(3, x1, t + h - tf - r);
        set_fig_point(4, x1 + 0.3 * r, t + h - tf - 0.3 * r);
        set_fig_point(5, x1 + r, t + h - tf);
        set_fig_point(6, x0 + b, t + h - tf);
        set_fig_point(7, x0 + b, t + h);
        set_fig_point(8, x0, t + h);
        set_fig_point(9, x0, t);
        set_fig_point(10, 0, 0);
        set_fig_point(11, le, t);
        fd.fig_point_count = Variant(9);
        fd.fig_rect_count = Variant(1);
        break;
    case Shape::t: plate_web_flange(xl, xr); break;
    case Shape::flat_bar:
        set_fig_point(1, 0, 0);
        set_fig_point(2, le, t);
        set_fig_point(3, x0, t);
        set_fig_point(4, x1, t + h);
        fd.fig_rect_count = Variant(2);
        break;
    case Shape::bulb_flat:
        set_fig_point(1, x0, t);
        set_fig_point(2, x0, t + h);
        set_fig_point(3, x1 + c - r, t + h);
        set_fig_point(4, x1 + c - 0.3 * r, t + h - 0.3 * r);
        set_fig_point(5, x1 + c, t + h - r);
        set_fig_point(6, x1 + c - 0.3 * r, t + h - 1.7 * r);
        set_fig_point(7, x1, t + h - 1.7 * r - 0.58 * (c - 0.3 * r));
        set_fig_point(8, x1, t);
        set_fig_point(9, x0, t);
        set_fig_point(10, 0, 0);
        set_fig_point(11, le, t);
        fd.fig_point_count = Variant(9);
        fd.fig_rect_count = Variant(1);
        break;
    case Shape::rhs:
        set_fig_point(1, 0, 0);
        set_fig_point(2, le, t);
        set_fig_point(3, xl, t);
        set_fig_point(4, xr, t + h);
        set_fig_point(5, xl + tw, t + tw);
        set_fig_point(6, xr - tw, t + h - tw);
        fd.fig_rect_count = Variant(3);
        break;
    case Shape::trapezoid:
        set_fig_point(1, xl - c, t);
        set_fig_point(2, xl, t + h);
        set_fig_point(3, xr, t + h);
        set_fig_point(4, xr + c, t);
        set_fig_point(5, xl - c + tw, t);
        set_fig_point(6, xl + tw, t + h - tw);
        set_fig_point(7, xr - tw, t + h - tw);
        set_fig_point(8, xr + c - tw, t);
        set_fig_point(9, 0, 0);
        set_fig_point(10, le, t);
        fd.fig_point_count = Variant(8);
        fd.fig_rect_count = Variant(1);
        break;
    case Shape::i:  // no girder kind
        break;
    }

    const Variant& vt = case_input.t;
    const Variant& vle = check_results.le;
    fd.fig_height = gp.girder_h + vt;
    fd.fig_width = vle.sgl();
    fd.fig_axis_y = vt / Variant(2) + gs.zp;
    if (kind->shape == Shape::l || kind->shape == Shape::bulb_flat)
        fd.fig_axis_x = vle / Variant(2) + Variant(0.3) * gp.girder_b;
    else
        fd.fig_axis_x = vle / Variant(2);
}

}  // namespace

void set_fig_point(int i, double x, double y)
{
    num::check_index(i, 1, 80);
    figure_data.fig_points[i][0] = num::to_single(x);
    figure_data.fig_points[i][1] = num::to_single(y);
}

double buckling_factor(double psi)
{
    if (psi > 0)
        return 8.2 / (1.05 + psi);
    if (psi < -1)
        return 5.98 * sq(1 - psi);
    return 7.81 - 6.29 * psi + 9.78 * sq(psi);
}

double web_reduction_factor(double hw_tw, double psi, double eps)
{
    double lamda_p = num::div(hw_tw, 28.4 * eps * num::sqrt(buckling_factor(psi)));
    if (lamda_p <= 0.673)
        return 1;
    double rho = num::div(lamda_p - 0.055 * (3 + psi), sq(lamda_p));
    return rho > 1 ? 1 : rho;
}

Variant classify_web_part(const Variant& el, const Variant& pl, const Variant& c, const Variant& tp,
                          const Variant& eps_v)
{
    const float r = num::sgl(c / tp);
    float alpha = num::sgl((c - pl) / c);  // compressed share, plastic state
    const float psi = num::sgl(-el / (c - el));  // tension end over compression end, elastic state
    const double eps = eps_v.dbl();
    if (alpha > 1)
        alpha = 1;
    if (alpha < 0)
        return Variant(int16_t(1));

    if (alpha <= 0.5f) {
        if (r <= num::div(36 * eps, alpha))
            return Variant(int16_t(1));
        if (r <= num::div(41.5 * eps, alpha))
            return Variant(int16_t(2));
    } else {
        const float f = num::sgl(Variant(13) * Variant(alpha) - Variant(1));
        if (r <= num::div(396 * eps, f))
            return Variant(int16_t(1));
        if (r <= num::div(456 * eps, f))
            return Variant(int16_t(2));
    }
    if (psi > -1)
        return Variant(int16_t(r <= num::div(42 * eps, 0.67 + 0.33 * psi) ? 3 : 4));
    return Variant(int16_t(r <= 62 * eps * (1 - psi) * num::sqrt(-psi) ? 3 : 4));
}

void analyse_girder_with_plate()
{
    GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    const CaseInput& in = case_input;
    const Variant& t = in.t;

    // 1. eps
    const double eps = num::sqrt(num::dbl(Variant(235) / Variant(in.fys)));

    // 2. Plate width le_yield: the yield and section-modulus checks.
    {
        Variant i = elastic_section(cr.le_yield);
        gs.ae_yield = gs.a_tot;
        gs.iy_yield = i;
        gs.wyp_field = gs.iy_yield / gs.zp;
        gs.wyg_field = num::sgl(gs.iy_yield / gs.zt);
        gs.wyp_yield = gs.wyp_field;
        gs.wyg_yield = Variant(gs.wyg_field);
    }

    // 3. Plate width le_bending: the moment resistances.
    {
        Variant i = elastic_section(cr.le_bending);
        gs.ae = gs.a_tot;
        gs.wep2 = i / gs.zp;
        gs.weg2 = i / gs.zt;
        gs.wep1 = gs.wep2;
        gs.weg1 = gs.weg2;
    }

    // 4. Plate width le: areas, neutral axis, z*.
    gs.a_tot = gs.girder_area + t * cr.le;
    gs.ae = gs.a_tot;
    gs.ae1 = gs.ae.sgl();
    gs.zp = gs.girder_area * (t / Variant(2) + gs.girder_zna) / gs.ae;
    if (case_options.girder_sniped != 0) {
        gs.zstar = gs.zp / Variant(1000);  // m
    } else {
        gs.zstar = Variant(0);
        // The bounds of the z* scan.
        zstar_scan.zp_int = int_part(gs.zp);
        zstar_scan.zt_int = num::to_int16(std::floor(num::dbl(girder_profile.girder_h + t / Variant(2) - gs.zp)));
    }
    gs.zt = girder_profile.girder_h + t / Variant(2) - gs.zp;
    gs.ie = elastic_section(cr.le);

    // 5. Plastic neutral axis, from the plate's outer face; the plate strip is
    // converted to the girder's yield stress.
    {
        const GirderProfile& gp = girder_profile;
        const Variant beq = cr.le * Variant(num::sgl(Variant(in.fyp) / Variant(in.fys)));
        const Variant a_pl = gs.girder_area + t * beq;
        const Variant half = a_pl / Variant(2);
        const profile_kinds::GirderKind* kind = girder_kind();
        if (t * beq > half) {
            gs.z_pl = half / beq;  // inside the plate, whatever the type
        } else if (kind && kind->shape == Shape::rhs) {
            // The bottom wall lies on the plate.
            if (t * beq + gp.girder_b * gp.girder_tw > half)
                gs.z_pl = t + (half - t * beq) / gp.girder_b;
            else
                gs.z_pl = t + gp.girder_tw + (half - t * beq - gp.girder_b * gp.girder_tw) / (Variant(2) * gp.girder_tw);
        } else if (kind && kind->shape == Shape::trapezoid) {  // two webs
            gs.z_pl = t + (half - t * beq) / (Variant(2) * gp.girder_tw);
        } else if (kind) {  // one web
            gs.z_pl = t + (half - t * beq) / gp.girder_tw;
        }
    }

    // 6. to 9.
    classify_sections(eps);
    effective_class4_web(eps);
    shear_and_web_reduction();
    section_outline();
}

void require_valid_yield_section()
{
    const GirderSection& gs = girder_section;
    num::require_all({
        num::positive(check_results.le_yield.dbl(), "Girder with plate: Le <= 0"),
        num::positive(gs.ae_yield.dbl(), "Girder with plate: Ae <= 0"),
        num::positive(gs.iy_yield.dbl(), "Girder with plate: Iy <= 0"),
        num::positive(gs.wyp_yield.dbl(), "Girder with plate: Wyp <= 0"),
        num::positive(gs.wyg_yield.dbl(), "Girder with plate: Wyg <= 0"),
    });
}

}  // namespace girder_plate
