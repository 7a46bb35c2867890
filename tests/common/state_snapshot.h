// The whole case state as one text, kinds of the variants included, so a
// test can see that something left every field exactly as it was.
#pragma once

#include <cstdio>
#include <string>

#include "engine/state.h"

namespace snapshot {

// Writes the kind number, a colon, then the text or the value at %.17g, which is enough digits
// that a change of kind or of a double's last bit changes the text.
inline std::string of(const Variant& v)
{
    char buf[40];
    // dbl() is called only for variants that are not text; for text, buf is filled but not used.
    std::snprintf(buf, sizeof buf, "%.17g", v.is_text() ? 0.0 : v.dbl());
    return std::to_string(static_cast<int>(v.kind())) + ":" + (v.is_text() ? v.text() : std::string(buf));
}
// A float goes through Variant, so it is written with a kind prefix just like a variant field.
inline std::string of(float f) { return of(Variant(f)); }
inline std::string of(int16_t i) { return std::to_string(i); }
// Quoted, so an empty string shows as '' rather than as nothing between two commas.
inline std::string of(const std::string& s) { return "'" + s + "'"; }

// Each field is followed by a comma, the last one too: join(int16_t(1), std::string("a")) gives
// "1,'a',". The overload of of is chosen by each field's type.
template <class... T>
std::string join(const T&... fields)
{
    std::string s;
    ((s += of(fields) + ","), ...);
    return s;
}

// Writes one line per record in a fixed order, then one line per result row, so comparing the text
// taken before and after a call shows any field it changed.
inline std::string case_state()
{
    const CaseInput& i = case_input;
    const CaseOptions& o = case_options;
    const GirderProfile& g = girder_profile;
    const StiffenerProfile& s = stiffener_profile;
    std::string out = join(i.proj, i.ident, i.plate_material, i.girder_material, i.fyp, i.fys, i.e, i.gm, i.ufa, i.l1,
                           i.l2, i.lg, i.lpp, i.lt, i.s1, i.t, i.lkc, i.lks, i.mcs, i.mcf, i.msf, i.sigx1, i.sigx3,
                           i.sigy1, i.tau1, i.p1, i.m_support_add, i.m_field_add, i.v_add);
    out += "\n" + join(o.wsd, o.check_mode, o.print_mode, o.girder_sniped, o.cont_user_values, o.sniped_user_values,
                       o.effwidth_method, o.stiffener_continuous, o.optimize_zstar, o.web_reduction, o.only_point2,
                       o.class4_web_ignored, o.reserved_option, o.figure_not_to_scale);
    out += "\n" + join(g.girder_type, g.girder_l_row, g.girder_t_row, g.girder_flat_row, g.girder_bulb_row,
                       g.girder_lb_h, g.girder_lb_b, g.girder_lb_tw, g.girder_lb_tf, g.girder_lb_a, g.girder_tb_h,
                       g.girder_tb_b, g.girder_tb_tw, g.girder_tb_tf, g.girder_fb_h, g.girder_fb_tw, g.girder_rhs_h,
                       g.girder_rhs_b, g.girder_rhs_tw, g.girder_usp_h, g.girder_usp_b, g.girder_usp_a,
                       g.girder_usp_tw, g.girder_h, g.girder_b, g.girder_tw, g.girder_tf, g.girder_a);
    out += "\n" + join(s.stiff_type, s.stiff_l_row, s.stiff_t_row, s.stiff_flat_row, s.stiff_bulb_row, s.stiff_lb_h,
                       s.stiff_lb_b, s.stiff_lb_tw, s.stiff_lb_tf, s.stiff_tb_h, s.stiff_tb_b, s.stiff_tb_tw,
                       s.stiff_tb_tf, s.stiff_fb_h, s.stiff_fb_tw, s.stiff_rhs_h, s.stiff_rhs_b, s.stiff_rhs_tw,
                       s.stiff_usp_h, s.stiff_usp_b, s.stiff_usp_a, s.stiff_usp_tw, s.stiff_ib_h, s.stiff_ib_b,
                       s.stiff_ib_tw, s.stiff_ib_tf, s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf);
    const CheckResults& r = check_results;
    // calc_failed is cast to int16_t so that it is written by the integer overload of of.
    out += "\n" + join(r.le, r.le_yield, r.sigxs, r.p0, r.lk, r.nsd, r.uf1g, r.uf1p, r.uf2g, r.uf2p, r.uflv, r.ufyp,
                       r.ufyg, r.ufzp, r.ufzg, r.ufaw, girder_section.zstar, calc_error_message,
                       int16_t(calc_failed));
    // The rows are part of the text, so a row added or dropped changes the number of lines.
    for (const ResultRow* row : result_rows())
        out += "\n" + join(row->text1, row->text2, row->ratio, row->reference, row->note, row->colour);
    return out;
}

}  // namespace snapshot
