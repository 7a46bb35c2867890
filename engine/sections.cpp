#include "engine/sections.h"

#include <cmath>
#include <string>

#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "platform/controls.h"

namespace sections {

namespace {

// The constants of the formulas keep their kinds: whole numbers are 16-bit
// integers, 0.45 and 1000000 are doubles.
Variant i16(int v) { return Variant(static_cast<int16_t>(v)); }
// x^n is always a double, as the platform's power operator gives.
Variant pw(const Variant& x, int n) { return Variant(num::pow(x.dbl(), n)); }
Variant single(const Variant& x) { return Variant(num::to_single(x.dbl())); }

// A stored row must lie within the rows actually read.
void check_row(int16_t row, int16_t last) { num::check_index(row, 0, last); }

std::string caption4(const char* prefix, const Variant& h, const Variant& b, const Variant& tw,
                     const Variant& tf)
{
    return std::string(prefix) + num::format(h, "00") + "x" + num::format(b, "00") + "x" +
           num::format(tw, "0.0") + "x" + num::format(tf, "#0.0");
}
std::string caption3(const char* prefix, const Variant& h, const Variant& b, const Variant& tw)
{
    return std::string(prefix) + num::format(h, "00") + "x" + num::format(b, "00") + "x" +
           num::format(tw, "0.0");
}
std::string caption2(const char* prefix, const Variant& h, const Variant& tw)
{
    return std::string(prefix) + num::format(h, "00") + "x" + num::format(tw, "0.0");
}

// The thicker of web and flange: tw when tf < tw, else tf.
float thicker(const Variant& tw, const Variant& tf) { return num::to_single((tf < tw ? tw : tf).dbl()); }

}  // namespace

void calc_girder_profile(int16_t type)
{
    GirderProfile& g = girder_profile;
    GirderSection& gs = girder_section;
    const ProfileTables& pt = profile_tables;

    // 1. Working dimensions, caption and picture.
    std::string caption;
    const char* picture = nullptr;
    switch (type) {
    case 0: {
        check_row(g.girder_l_row, pt.l_table_last);
        const auto& r = pt.l_table[g.girder_l_row];
        g.girder_h = r[1], g.girder_b = r[2], g.girder_tw = r[3], g.girder_tf = r[4];
        caption = caption4("L ", g.girder_h, g.girder_b, g.girder_tw, g.girder_tf);
        picture = "pic_gird_small_l";
        break;
    }
    case 1:
        g.girder_h = g.girder_lb_h, g.girder_b = g.girder_lb_b;
        g.girder_tw = g.girder_lb_tw, g.girder_tf = g.girder_lb_tf;
        g.girder_a = g.girder_lb_a;
        caption = caption4("Built-up: L ", g.girder_h, g.girder_b, g.girder_tw, g.girder_tf);
        picture = "pic_gird_small_l";
        break;
    case 2: {
        check_row(g.girder_t_row, pt.t_table_last);
        const auto& r = pt.t_table[g.girder_t_row];
        g.girder_h = r[1], g.girder_b = r[2], g.girder_tw = r[3], g.girder_tf = r[4];
        caption = caption4("T ", g.girder_h, g.girder_b, g.girder_tw, g.girder_tf);
        picture = "pic_gird_small_t";
        break;
    }
    case 3:
        g.girder_h = g.girder_tb_h, g.girder_b = g.girder_tb_b;
        g.girder_tw = g.girder_tb_tw, g.girder_tf = g.girder_tb_tf;
        caption = caption4("Built-up: T ", g.girder_h, g.girder_b, g.girder_tw, g.girder_tf);
        picture = "pic_gird_small_t";
        break;
    case 4: {
        check_row(g.girder_flat_row, pt.flat_table_last);
        const auto& r = pt.flat_table[g.girder_flat_row];
        g.girder_h = r[1], g.girder_tw = r[2];
        caption = caption2("Fb ", g.girder_h, g.girder_tw);
        picture = "pic_gird_small_fb";
        break;
    }
    case 5:
        g.girder_h = g.girder_fb_h, g.girder_tw = g.girder_fb_tw;
        caption = caption2("Fb ", g.girder_h, g.girder_tw);
        picture = "pic_gird_small_fb";
        break;
    case 6: {
        check_row(g.girder_bulb_row, pt.bulb_table_last);
        const auto& r = pt.bulb_table[g.girder_bulb_row];
        g.girder_h = r[1], g.girder_tw = r[2], g.girder_c = r[3], g.girder_r = r[4];
        gs.girder_area = r[5];
        // The equivalent angle: its flange carries the bulb's area beyond the web.
        g.girder_b = g.girder_tw + g.girder_c - Variant(0.45) * g.girder_r;
        g.girder_tf = (gs.girder_area - g.girder_h * g.girder_tw) / (g.girder_b - g.girder_tw);
        caption = caption2("BF ", g.girder_h, g.girder_tw);
        picture = "pic_gird_small_hp";
        break;
    }
    case 7:
        g.girder_h = g.girder_rhs_h, g.girder_b = g.girder_rhs_b, g.girder_tw = g.girder_rhs_tw;
        g.girder_tf = g.girder_tw;
        caption = caption3("RHS ", g.girder_h, g.girder_b, g.girder_tw);
        picture = "pic_gird_small_rhs";
        break;
    case 8:
        g.girder_h = g.girder_usp_h, g.girder_b = g.girder_usp_b, g.girder_tw = g.girder_usp_tw;
        g.girder_c = g.girder_usp_a;
        g.girder_tf = g.girder_tw;
        caption = caption3("Trapez ", g.girder_h, g.girder_b, g.girder_tw);
        picture = "pic_gird_small_u";
        break;
    default:
        // Nothing would be computed, and the last girder's numbers would pass for this one's.
        num::raise(num::err_invalid_call, "girder type " + std::to_string(type));
    }
    controls::set_text("girderprof", caption);
    controls::set_picture("cmdpic_gird", picture);
    // Every type: the bracket window must never show an earlier girder's name.
    bracket_guideline.girder_label = caption;
    controls::set_text("Bracket.girder", caption);

    const Variant H = g.girder_h, B = g.girder_b, tw = g.girder_tw, tf = g.girder_tf;
    const Variant a = g.girder_a;
    const Variant t = tw;  // wall thickness of RHS and trapezoid

    // 2. Web height, flange outstand c, flange eccentricity ef, governing thickness.
    Variant hw, c;
    float ef = 0;
    switch (type) {
    case 0:
    case 6:
        hw = H - tf;
        c = B - tw;
        ef = num::to_single(((B - tw) / i16(2)).dbl());
        gs.girder_t_max = type == 0 ? thicker(tw, tf) : num::to_single(tw.dbl());
        break;
    case 1:
        hw = H - tf;
        c = B - tw - a;
        ef = num::to_single(((B - tw) / i16(2) - a).dbl());
        gs.girder_t_max = thicker(tw, tf);
        break;
    case 2:
    case 3:
        hw = H - tf;
        c = (B - tw) / Variant(2.0);
        gs.girder_t_max = thicker(tw, tf);
        break;
    case 4:
    case 5:
        hw = H;
        c = i16(0);
        gs.girder_t_max = num::to_single(tw.dbl());
        break;
    case 7:
        hw = H - i16(2) * t;
        c = B - i16(2) * t;
        gs.girder_t_max = num::to_single(t.dbl());
        break;
    case 8:
        hw = H - t;
        c = B - i16(2) * t;
        gs.girder_t_max = num::to_single(t.dbl());
        break;
    }
    gs.girder_hw = hw;

    // 3. Slenderness of web and flange; flat bars have no flange ratio.
    gs.girder_hw_tw = hw / tw;
    if (type != 4 && type != 5)
        gs.girder_bf_tf = num::to_single((c / tf).dbl());

    // 4. Properties of the girder alone.
    const Variant steel = i16(7850);  // kg/m3
    const Variant mm2_per_m2 = Variant(1000000.0);
    if (type <= 3 || type == 6) {
        gs.girder_aw = hw * tw;
        gs.girder_af = B * tf;
        if (type != 6)  // the bulb flat keeps its table area, which equals Af + Aw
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
    } else if (type == 4 || type == 5) {
        gs.girder_aw = hw * tw;
        gs.girder_af = i16(0);
        gs.girder_area = gs.girder_aw;
        gs.girder_weight = steel * gs.girder_area / mm2_per_m2;
        gs.girder_zna = hw / i16(2);
        gs.girder_iy = tw * pw(hw, 3) / i16(12);
        gs.girder_iz = num::to_single((hw * pw(tw, 3) / i16(12)).dbl());
    } else if (type == 7) {
        gs.girder_aw = i16(2) * t * (H - i16(2) * t);
        gs.girder_area = B * H - (B - i16(2) * t) * (H - i16(2) * t);
        gs.girder_weight = steel * gs.girder_area / mm2_per_m2;
        gs.girder_zna = H / i16(2);
        gs.girder_iy = (B * pw(H, 3) - (B - i16(2) * t) * pw(H - i16(2) * t, 3)) / i16(12);
    } else {  // 8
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
    const ProfileTables& pt = profile_tables;

    // 1. Working dimensions, caption and picture.
    std::string caption;
    const char* picture = nullptr;
    switch (type) {
    case 0: {
        check_row(s.stiff_l_row, pt.l_table_last);
        const auto& r = pt.l_table[s.stiff_l_row];
        s.stiff_h = r[1], s.stiff_b = r[2], s.stiff_tw = r[3], s.stiff_tf = r[4];
        caption = caption4("L ", s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf);
        picture = "pic_small_l";
        break;
    }
    case 1:
        s.stiff_h = s.stiff_lb_h, s.stiff_b = s.stiff_lb_b, s.stiff_tw = s.stiff_lb_tw, s.stiff_tf = s.stiff_lb_tf;
        caption = caption4("Built-up: L ", s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf);
        picture = "pic_small_l";
        break;
    case 2: {
        check_row(s.stiff_t_row, pt.t_table_last);
        const auto& r = pt.t_table[s.stiff_t_row];
        s.stiff_h = r[1], s.stiff_b = r[2], s.stiff_tw = r[3], s.stiff_tf = r[4];
        caption = caption4("T ", s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf);
        picture = "pic_small_t";
        break;
    }
    case 3:
        s.stiff_h = s.stiff_tb_h, s.stiff_b = s.stiff_tb_b, s.stiff_tw = s.stiff_tb_tw, s.stiff_tf = s.stiff_tb_tf;
        caption = caption4("Built-up: T ", s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf);
        picture = "pic_small_t";
        break;
    case 4: {
        check_row(s.stiff_flat_row, pt.flat_table_last);
        const auto& r = pt.flat_table[s.stiff_flat_row];
        s.stiff_h = r[1], s.stiff_tw = r[2];
        caption = caption2("Fb ", s.stiff_h, s.stiff_tw);
        picture = "pic_small_fb";
        break;
    }
    case 5:
        s.stiff_h = s.stiff_fb_h, s.stiff_tw = s.stiff_fb_tw;
        caption = caption2("Fb ", s.stiff_h, s.stiff_tw);
        picture = "pic_small_fb";
        break;
    case 6: {
        check_row(s.stiff_bulb_row, pt.bulb_table_last);
        const auto& r = pt.bulb_table[s.stiff_bulb_row];
        s.stiff_h = r[1], s.stiff_tw = r[2], s.stiff_c = r[3], s.stiff_r = r[4];
        const Variant area = r[5];
        s.stiff_b = s.stiff_tw + s.stiff_c - Variant(0.45) * Variant(s.stiff_r);
        s.stiff_tf = (area - s.stiff_h * s.stiff_tw) / (s.stiff_b - s.stiff_tw);
        caption = caption2("BF ", s.stiff_h, s.stiff_tw);
        picture = "pic_small_hp";
        break;
    }
    case 7:
        s.stiff_h = s.stiff_rhs_h, s.stiff_b = s.stiff_rhs_b, s.stiff_tw = s.stiff_rhs_tw;
        caption = caption3("RHS ", s.stiff_h, s.stiff_b, s.stiff_tw);
        picture = "pic_small_rhs";
        break;
    case 8:
        s.stiff_h = s.stiff_usp_h, s.stiff_b = s.stiff_usp_b, s.stiff_tw = s.stiff_usp_tw;
        s.stiff_c = s.stiff_usp_a;
        caption = caption3("Trapez ", s.stiff_h, s.stiff_b, s.stiff_tw);
        picture = "pic_small_u";
        break;
    case 9:
        s.stiff_h = s.stiff_ib_h, s.stiff_b = s.stiff_ib_b, s.stiff_tw = s.stiff_ib_tw, s.stiff_tf = s.stiff_ib_tf;
        caption = caption4("Built-up: I ", s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf);
        picture = "pic_small_i";
        break;
    default:
        // An unknown code writes nothing here; the section below still follows
        // from the working dimensions as they stand.
        break;
    }
    if (picture) {
        controls::set_text("stiffenerprof", caption);
        controls::set_picture("cmdpic_stiff", picture);
    }

    // 2. The stiffener alone: area As, centroid e above its foot, own inertia I0.
    const Variant H = s.stiff_h, B = s.stiff_b, tw = s.stiff_tw, tf = s.stiff_tf;
    Variant as, e, i0;
    if (type <= 3 || type == 6) {  // L, T, bulb flat; also negative codes
        const Variant hw = H - tf;
        as = B * tf + hw * tw;
        e = (tw * pw(hw, 2) / i16(2) + B * tf * (H - tf / i16(2))) / as;
        i0 = tw * hw * pw(hw / i16(2) - e, 2) + B * tf * pw(H - tf / i16(2) - e, 2) +
             (tw * pw(hw, 3) + B * pw(tf, 3)) / i16(12);
    } else if (type == 4 || type == 5) {
        as = H * tw;
        e = H / i16(2);
        i0 = tw * pw(H, 3) / i16(12);
    } else if (type == 7) {
        as = B * H - (B - i16(2) * tw) * (H - i16(2) * tw);
        e = H / i16(2);
        i0 = (B * pw(H, 3) - (B - i16(2) * tw) * pw(H - i16(2) * tw, 3)) / i16(12);
    } else if (type == 8) {
        // The top flange has the wall thickness; the webs lean by a over H.
        const float theta = num::to_single(std::atan((s.stiff_c / H).dbl()));
        const Variant cos_theta = Variant(std::cos(double(theta)));
        const Variant hw = H - tw;
        as = tw * B + i16(2) * tw * hw / cos_theta;
        e = (tw * pw(hw, 2) / cos_theta + B * tw * (H - tw / i16(2))) / as;
        i0 = (i16(2) * tw * hw / cos_theta) * pw(hw / i16(2) - e, 2) + B * tw * pw(H - tw / i16(2) - e, 2) +
             (i16(2) * tw * pw(hw, 3) / cos_theta + B * pw(tw, 3)) / i16(12);
    } else {  // 9 and codes above
        as = B * H - (B - tw) * (H - i16(2) * tf);
        e = H / i16(2);
        i0 = (B * pw(H, 3) - (B - tw) * pw(H - i16(2) * tf, 3)) / i16(12);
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

}  // namespace sections
