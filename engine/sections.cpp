#include "engine/sections.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "engine/tables.h"

namespace sections {

namespace {

using namespace profile_kinds;

// The constants of the formulas keep their kinds: whole numbers are 16-bit
// integers, 0.45 and 1000000 are doubles.
Variant i16(int v) { return Variant(static_cast<int16_t>(v)); }
// x^n is always a double, as the platform's power operator gives.
Variant pw(const Variant& x, int n) { return Variant(num::pow(x.dbl(), n)); }
Variant single(const Variant& x) { return Variant(num::to_single(x.dbl())); }

// The thicker of web and flange: tw when tf < tw, else tf.
float thicker(const Variant& tw, const Variant& tf) { return num::to_single((tf < tw ? tw : tf).dbl()); }

// The bulb flat as an equivalent angle: its flange carries the bulb's area
// beyond the web.
void equivalent_angle(const Variant& h, const Variant& tw, const Variant& c, const Variant& r, const Variant& area,
                      Variant& b, Variant& tf)
{
    b = tw + c - Variant(0.45) * r;
    tf = (area - h * tw) / (b - tw);
}

}  // namespace

void calc_girder_profile(int16_t type)
{
    GirderProfile& g = girder_profile;
    GirderSection& gs = girder_section;

    // 1. Working dimensions, caption and picture.
    const GirderKind* kind = girder_kind(type);
    if (!kind) {
        // Nothing would be computed, and the last girder's numbers would pass for this one's.
        num::raise(num::err_invalid_call, "girder type " + std::to_string(type));
    }
    // Every type: the bracket window must never show an earlier girder's name.
    auto show_caption = [](const std::string& caption) {
        controls::set_text("girderprof", caption);
        bracket_guideline.girder_label = caption;
        controls::set_text("Bracket.girder", caption);
    };
    controls::set_picture("cmdpic_gird", kind->button_picture);
    Variant bulb_area;
    try {
        bulb_area = copy_working_dimensions(*kind, g);
    } catch (...) {
        show_caption(kind->caption_prefix);  // a row beyond its table: the kind without dimensions
        throw;
    }
    if (kind->shape == Shape::bulb_flat) {
        gs.girder_area = bulb_area;
        equivalent_angle(g.girder_h, g.girder_tw, g.girder_c, g.girder_r, gs.girder_area, g.girder_b, g.girder_tf);
    }
    if (kind->closed())
        g.girder_tf = g.girder_tw;  // the wall thickness
    show_caption(dimension_text(kind->caption_prefix, kind->caption_dims, g));

    const Variant H = g.girder_h, B = g.girder_b, tw = g.girder_tw, tf = g.girder_tf;
    const Variant a = g.girder_a;
    const Variant t = tw;  // wall thickness of RHS and trapezoid

    // 2. Web height, flange outstand c, flange eccentricity ef, governing thickness.
    Variant hw, c;
    float ef = 0;
    switch (kind->shape) {
    case Shape::l:
    case Shape::bulb_flat:
        hw = H - tf;
        if (kind->has_input(Dim::a)) {  // the built-up L's flange overhangs its web by a
            c = B - tw - a;
            ef = num::to_single(((B - tw) / i16(2) - a).dbl());
        } else {
            c = B - tw;
            ef = num::to_single(((B - tw) / i16(2)).dbl());
        }
        // The bulb's equivalent flange is no plate of its own: the web governs.
        gs.girder_t_max = kind->shape == Shape::l ? thicker(tw, tf) : num::to_single(tw.dbl());
        break;
    case Shape::t:
        hw = H - tf;
        c = (B - tw) / Variant(2.0);
        gs.girder_t_max = thicker(tw, tf);
        break;
    case Shape::flat_bar:
        hw = H;
        c = i16(0);
        gs.girder_t_max = num::to_single(tw.dbl());
        break;
    case Shape::rhs:
        hw = H - i16(2) * t;
        c = B - i16(2) * t;
        gs.girder_t_max = num::to_single(t.dbl());
        break;
    case Shape::trapezoid:
        hw = H - t;
        c = B - i16(2) * t;
        gs.girder_t_max = num::to_single(t.dbl());
        break;
    case Shape::i:  // no girder kind
        break;
    }
    gs.girder_hw = hw;

    // 3. Slenderness of web and flange; flat bars have no flange ratio.
    gs.girder_hw_tw = hw / tw;
    if (kind->has_flange())
        gs.girder_bf_tf = num::to_single((c / tf).dbl());

    // 4. Properties of the girder alone.
    const Variant steel = i16(7850);  // kg/m3
    const Variant mm2_per_m2 = Variant(1000000.0);
    if (kind->open()) {
        gs.girder_aw = hw * tw;
        gs.girder_af = B * tf;
        if (kind->shape != Shape::bulb_flat)  // the bulb flat keeps its table area, which equals Af + Aw
            gs.girder_area = gs.girder_af + gs.girder_aw;
        const Variant& A = gs.girder_area;
        gs.girder_weight = steel * A / mm2_per_m2;
        gs.girder_zna = (tw * pw(hw, 2) / i16(2) + B * tf * (H - tf / i16(2))) / A;
        const Variant& zna = gs.girder_zna;
        gs.girder_iy = (B * pw(tf, 3) + tw * pw(hw, 3)) / i16(12) + B * tf * pw(H - tf / i16(2) - zna, 2) +
                       tw * hw * pw(hw / i16(2) - zna, 2);
        const Variant ef2 = Variant(num::to_single(double(ef) * ef));
        const Variant& Af = gs.girder_af;
        const Variant& Aw = gs.girder_aw;
        gs.girder_iz = num::to_single(
            (Af * pw(B, 2) * Variant(1.0 / 12.0) + ef2 * Af / (i16(1) + Af / Aw)).dbl());
    } else if (kind->flat_bar()) {
        gs.girder_aw = hw * tw;
        gs.girder_af = i16(0);
        gs.girder_area = gs.girder_aw;
        gs.girder_weight = steel * gs.girder_area / mm2_per_m2;
        gs.girder_zna = hw / i16(2);
        gs.girder_iy = tw * pw(hw, 3) / i16(12);
        gs.girder_iz = num::to_single((hw * pw(tw, 3) / i16(12)).dbl());
    } else if (kind->shape == Shape::rhs) {
        gs.girder_aw = i16(2) * t * (H - i16(2) * t);
        gs.girder_area = B * H - (B - i16(2) * t) * (H - i16(2) * t);
        gs.girder_weight = steel * gs.girder_area / mm2_per_m2;
        gs.girder_zna = H / i16(2);
        gs.girder_iy = (B * pw(H, 3) - (B - i16(2) * t) * pw(H - i16(2) * t, 3)) / i16(12);
    } else {  // the trapezoid
        const float theta = num::to_single(std::atan((g.girder_c / H).dbl()));
        const Variant cos_theta = Variant(std::cos(double(theta)));
        gs.girder_area = i16(2) * t * (H - t) / cos_theta + t * B;
        gs.girder_weight = steel * gs.girder_area / mm2_per_m2;
        gs.girder_aw = i16(2) * t * hw * cos_theta;
        gs.girder_zna = (B * t * (H - t / i16(2)) + t * pw(hw, 2) / cos_theta) / gs.girder_area;
        const Variant& zna = gs.girder_zna;
        gs.girder_iy = (B * pw(t, 3) + i16(2) * t * pw(hw, 3) / cos_theta) / i16(12) +
                       B * t * pw(H - t / i16(2) - zna, 2) +
                       (i16(2) * t * hw / cos_theta) * pw(hw / i16(2) - zna, 2);
    }

    // 5. NSd works on this copy; then fys follows the new governing thickness.
    gs.girder_area_nsd = gs.girder_area;
    tables::set_girder_yield(case_input.girder_material);
}

void calc_stiffener_section(int16_t type)
{
    StiffenerProfile& s = stiffener_profile;

    // 1. Working dimensions, caption and picture. An unknown code writes
    // nothing here; the section below still follows from the working
    // dimensions as they stand.
    if (const StiffenerKind* kind = stiffener_kind(type)) {
        controls::set_picture("cmdpic_stiff", kind->button_picture);
        Variant bulb_area;
        try {
            bulb_area = copy_working_dimensions(*kind, s);
        } catch (...) {
            controls::set_text("stiffenerprof", kind->caption_prefix);
            throw;
        }
        if (kind->shape == Shape::bulb_flat)
            equivalent_angle(s.stiff_h, s.stiff_tw, s.stiff_c, Variant(s.stiff_r), bulb_area, s.stiff_b,
                             s.stiff_tf);
        controls::set_text("stiffenerprof", dimension_text(kind->caption_prefix, kind->caption_dims, s));
    }

    // 2. The stiffener alone: area As, centroid e above its foot, own inertia I0.
    const Variant H = s.stiff_h, B = s.stiff_b, tw = s.stiff_tw, tf = s.stiff_tf;
    Variant as, e, i0;
    switch (stiffener_shape(type)) {
    case Shape::l:
    case Shape::t:
    case Shape::bulb_flat: {
        const Variant hw = H - tf;
        as = B * tf + hw * tw;
        e = (tw * pw(hw, 2) / i16(2) + B * tf * (H - tf / i16(2))) / as;
        i0 = tw * hw * pw(hw / i16(2) - e, 2) + B * tf * pw(H - tf / i16(2) - e, 2) +
             (tw * pw(hw, 3) + B * pw(tf, 3)) / i16(12);
        break;
    }
    case Shape::flat_bar:
        as = H * tw;
        e = H / i16(2);
        i0 = tw * pw(H, 3) / i16(12);
        break;
    case Shape::rhs:
        as = B * H - (B - i16(2) * tw) * (H - i16(2) * tw);
        e = H / i16(2);
        i0 = (B * pw(H, 3) - (B - i16(2) * tw) * pw(H - i16(2) * tw, 3)) / i16(12);
        break;
    case Shape::trapezoid: {
        // The top flange has the wall thickness; the webs lean by a over H.
        // Unlike the girder's, this angle is not rounded to single precision.
        const double theta = std::atan((s.stiff_c / H).dbl());
        const Variant cos_theta = Variant(std::cos(theta));
        const Variant hw = H - tw;
        as = tw * B + i16(2) * tw * hw / cos_theta;
        e = (tw * pw(hw, 2) / cos_theta + B * tw * (H - tw / i16(2))) / as;
        i0 = (i16(2) * tw * hw / cos_theta) * pw(hw / i16(2) - e, 2) + B * tw * pw(H - tw / i16(2) - e, 2) +
             (i16(2) * tw * pw(hw, 3) / cos_theta + B * pw(tw, 3)) / i16(12);
        break;
    }
    case Shape::i:
        as = B * H - (B - tw) * (H - i16(2) * tf);
        e = H / i16(2);
        i0 = (B * pw(H, 3) - (B - tw) * pw(H - i16(2) * tf, 3)) / i16(12);
        break;
    }
    stiffener_section.stiff_as = num::to_single(as.dbl());

    // 3. With the plate strip s x t, about their common axis; zna from the plate's mid-plane.
    const Variant sp = case_input.s1, t = case_input.t;
    const Variant as_s = Variant(stiffener_section.stiff_as);
    const Variant half_t = t / i16(2);
    const Variant zna = as_s * (half_t + e) / single(sp * t + as_s);
    stiffener_section.stiff_is =
        sp * pw(t, 3) / i16(12) + sp * t * pw(zna, 2) + i0 + as_s * pw(half_t + e - zna, 2);
}

void require_valid_sections()
{
    const GirderSection& gs = girder_section;
    const StiffenerSection& ss = stiffener_section;
    num::require_all({
        num::positive(gs.girder_hw.dbl(), "Girder section: web height <= 0"),
        num::positive(gs.girder_area.dbl(), "Girder section: area <= 0"),
        num::positive(gs.girder_iy.dbl(), "Girder section: Iy <= 0"),
        num::positive(gs.girder_aw.dbl(), "Girder section: web area <= 0"),
        num::positive(ss.stiff_as, "Stiffener section: area <= 0"),
        num::positive(ss.stiff_is.dbl(), "Stiffener section: Is <= 0"),
    });
}

}  // namespace sections
