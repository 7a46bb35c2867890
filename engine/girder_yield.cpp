#include "engine/girder_yield.h"

#include <cmath>
#include <string>

#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/state.h"

namespace girder_yield {

namespace {

// Von Mises stress of a plate stress s across the girder with the axial
// stress sx along it and the shear stress tau.
double sigj(double s, double sx, double tau)
{
    return num::sqrt(s * s + sx * sx - s * sx + 3 * tau * tau);
}

void clear_texts(ResultRow& row)
{
    row.text1.clear();
    row.text2.clear();
    row.ratio.clear();
    row.reference.clear();
}

int16_t colour_for(double uf, double limit) { return uf > limit ? colour_red : colour_green; }

// Required section modulus of a moment over an allowable bending stress.
// An allowable stress at or below 0 means the membrane stress alone reaches
// the design stress: no section suffices, so the requirement has no bound.
double required_modulus(double moment, double fa)
{
    if (fa <= 0)
        return HUGE_VAL;
    return num::div(moment, fa);
}

// Zs / W, infinite when Zs is; otherwise in the kinds of its operands.
Variant modulus_ratio(const Variant& zs, const Variant& w)
{
    if (std::isinf(zs.dbl()))
        return Variant(HUGE_VAL);
    return zs / w;
}

}  // namespace

void check_girder_yield()
{
    const CaseInput& in = case_input;
    const CaseOptions& op = case_options;
    const GirderSection& gs = girder_section;
    CheckResults& cr = check_results;

    const bool lrfd = op.wsd == 0;
    const bool sniped = op.girder_sniped != 0;
    const bool point2_only = op.only_point2 != 0;

    for (ResultRow* row : {&row_ufyp, &row_ufyg, &row_ufzp, &row_ufzg, &row_ufaw})
        clear_texts(*row);

    const double sigx1 = in.sigx1.dbl();           // MPa
    const double sigx2 = (sigx1 + in.sigx3) / 2;   // MPa, the field
    const double sigy1 = in.sigy1.dbl();           // MPa
    const double tau1 = in.tau1;                   // MPa
    const double p1 = in.p1.dbl();                 // MPa
    const double lg = in.lg.dbl();                 // mm
    const double l_mean = cr.l_mean.dbl();         // mm
    const double fyp = in.fyp, fys = in.fys, gm = in.gm;
    const double ufa = in.ufa.dbl();

    // Moments from the lateral pressure alone, N mm.
    const double pl2 = p1 * l_mean * lg * lg;
    const double ms = num::div(pl2, in.mcs.dbl());
    const double mf = num::div(pl2, sniped ? in.msf : in.mcf);

    // Plate side: the plate is in tension at the support and in compression
    // in the field for psd > 0. The field replaces the support only when
    // strictly greater.
    char pt_p = '2';
    double sigj_p;
    if (!sniped) {
        double sigj1 = sigj(sigy1 + num::div(ms, gs.wyp_yield.dbl()), sigx1, tau1);
        if (point2_only)
            sigj1 = 0;
        const double sigj2 = sigj(sigy1 - num::div(mf, gs.wyp_field.dbl()), sigx2, tau1);
        pt_p = '1';
        sigj_p = sigj1;
        if (sigj2 > sigj1) {
            pt_p = '2';
            sigj_p = sigj2;
        }
    } else {
        sigj_p = sigj(sigy1 - num::div(mf, gs.wyp_field.dbl()), sigx2, tau1);
    }
    cr.ufyp = num::div(sigj_p, fyp) * gm;

    // Girder flange.
    char pt_g = '2';
    double sg;
    if (!sniped) {
        double sg1 = std::fabs(sigy1 - num::div(ms, gs.wyg_yield.dbl()));
        if (point2_only)
            sg1 = 0;
        const double sg2 = num::to_single(std::fabs(sigy1 + num::div(mf, gs.wyg_field)));
        pt_g = '1';
        sg = sg1;
        if (sg2 > sg1) {
            pt_g = '2';
            sg = sg2;
        }
    } else {
        sg = std::fabs(sigy1 + num::div(mf, gs.wyg_field));
    }
    cr.ufyg = num::div(sg, fys) * gm;

    const std::string ufa_text = num::format(in.ufa, "0.00");
    row_ufyp.text1 = std::string("Point ") + pt_p +
                     (lrfd ? "p: UF = Sigjd/fyd  = " : "p: UF = Sigj/fy  = ");
    row_ufyp.text2 = num::format(sigj_p, "0.0") + "/" + num::format(fyp / gm, "0.0") + " = ";
    row_ufyp.ratio = num::format(cr.ufyp, "0.00");
    row_ufyp.reference = " < " + ufa_text;
    row_ufyp.colour = colour_for(cr.ufyp.dbl(), ufa);

    row_ufyg.text1 = std::string("Point ") + pt_g +
                     (lrfd ? "g: UF = Sigy/fyd  = " : "g: UF = Sigy/fy  = ");
    row_ufyg.text2 = num::format(sg, "0.0") + "/" + num::format(fys / gm, "0.0") + " = ";
    row_ufyg.ratio = num::format(cr.ufyg, "0.00");
    row_ufyg.reference = " < " + ufa_text;
    row_ufyg.colour = colour_for(cr.ufyg.dbl(), ufa);

    // Allowable bending stresses: the design stress less the membrane stress.
    const double fd_p = lrfd ? num::div(fyp, gm) : ufa * fyp;  // MPa
    const double fd_g = lrfd ? num::div(fys, gm) : ufa * fys;  // MPa
    const double fa_g = fd_g - std::fabs(sigy1);
    auto fa_p = [&](double sigj0) { return static_cast<double>(num::to_single(fd_p - sigj0)); };

    const double pabs = std::fabs(p1);
    const double plg = lg * lg * l_mean * pabs;  // N mm times the moment factor

    // Section modulus, plate side.
    char zpt_p;
    double sigj0_p;  // MPa, membrane stress of the governing point
    Variant zs_p;    // mm3
    Variant w_p;     // mm3, the available modulus that divides zs_p
    // Section modulus, girder side.
    char zpt_g;
    Variant zs_g;
    Variant w_g;
    if (!sniped) {
        const double sigj0_1 = sigj(sigy1, sigx1, tau1);
        const double sigj0_3 = sigj(sigy1, in.sigx3, tau1);
        char sup = '1';
        double sigj0_s = sigj0_1;
        if (sigj0_3 > sigj0_1) {
            sup = '3';
            sigj0_s = sigj0_3;
        }
        double zs_s = required_modulus(num::div(plg, in.mcs.dbl()), fa_p(sigj0_s));
        if (point2_only)
            zs_s = 0;
        const double sigj0_2 = sigj(sigy1, sigx2, tau1);
        double zs_f = required_modulus(num::div(plg, in.mcf), fa_p(sigj0_2));
        Variant zs_f_kept = std::isinf(zs_f) ? Variant(zs_f) : Variant(num::to_single(zs_f));
        if (zs_f_kept.dbl() > zs_s) {
            zpt_p = '2';
            sigj0_p = sigj0_2;
            zs_p = zs_f_kept;
            w_p = gs.wyp_field;
        } else {
            zpt_p = sup;
            sigj0_p = sigj0_s;
            zs_p = zs_s;
            w_p = gs.wyp_yield;
        }

        double zsg_s = required_modulus(num::div(plg, in.mcs.dbl()), fa_g);
        if (point2_only)
            zsg_s = 0;
        const double zsg_f = required_modulus(num::div(plg, in.mcf), fa_g);
        if (zsg_f > zsg_s) {
            zpt_g = '2';
            zs_g = zsg_f;
            w_g = gs.wyg_field;
        } else {
            zpt_g = '1';
            zs_g = zsg_s;
            w_g = gs.wyg_yield;
        }
    } else {
        zpt_p = zpt_g = '2';
        sigj0_p = sigj(sigy1, sigx2, tau1);
        const double m = num::div(plg, in.msf);
        zs_p = required_modulus(m, fa_p(sigj0_p));
        zs_g = required_modulus(m, fa_g);
        w_p = gs.wyp_field;
        w_g = gs.wyg_field;
    }
    cr.ufzp = modulus_ratio(zs_p, w_p);
    cr.ufzg = modulus_ratio(zs_g, w_g);

    const double zlimit = lrfd ? ufa : 1.0;
    const std::string zref = lrfd ? " < " + ufa_text : std::string(" < 1.00");
    row_ufzp.text1 = std::string("Point ") + zpt_p + "p: Sigjd = " + num::format(sigj0_p, "0.0") +
                     " MPa" + "  UF = Zs/Wp  = ";
    row_ufzp.text2 = num::format(zs_p, "0.000E+0") + "/" + num::format(w_p, "0.000E+0") + " = ";
    row_ufzp.ratio = num::format(cr.ufzp, "0.00");
    row_ufzp.reference = zref;
    row_ufzp.colour = colour_for(cr.ufzp.dbl(), zlimit);

    row_ufzg.text1 = std::string("Point ") + zpt_g + "g: Sigyd = " +
                     num::format(std::fabs(sigy1), "0.0") + " MPa" + "  UF = Zs/Ws  = ";
    row_ufzg.text2 = num::format(zs_g, "0.000E+0") + "/" + num::format(w_g, "0.000E+0") + " = ";
    row_ufzg.ratio = num::format(cr.ufzg, "0.00");
    row_ufzg.reference = zref;
    row_ufzg.colour = colour_for(cr.ufzg.dbl(), zlimit);

    // Web area at the support. The WSD bands compare ufa as a single, so a
    // typed 0.7 or 0.9 falls in the band that begins there.
    float tau_a;  // MPa
    if (lrfd) {
        tau_a = num::to_single(num::div(0.5 * fys, gm));
    } else {
        const float n0 = num::to_single(ufa);
        const double k = n0 < 0.7f ? 0.39 : (n0 < 0.9f ? 0.46 : 0.5);
        tau_a = num::to_single(k * fys);
    }
    const double treq =
        num::div(num::div(0.5 * lg * l_mean * pabs, tau_a), gs.girder_hw.dbl());  // mm
    const double tw = girder_profile.girder_tw.dbl();
    cr.ufaw = num::to_single(num::div(treq, tw));

    row_ufaw.text1 = "Web area at support: tw/t = ";
    row_ufaw.text2 = num::format(treq, "0.00") + "/" + num::format(girder_profile.girder_tw, "0.0") +
                     " = ";
    row_ufaw.ratio = num::format(cr.ufaw, "0.00");
    row_ufaw.reference = " < 1.00";
    row_ufaw.colour = colour_for(cr.ufaw, 1.0);
    if (point2_only)
        row_ufaw.text1.clear();
}

}  // namespace girder_yield
