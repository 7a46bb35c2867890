/*
 * Evaluates the girder interaction equations of each lateral-load case from tables. Each Equation
 * row names the check_results fields for the axial resistance, the optional NRd term, the design
 * moment and the moment resistance, and says how the moment combines with NSd·z*. usage_factor
 * turns a row into a factor. check_uf1g to check_uf2p store that factor in check_results and fill
 * the matching result row, whose second text repeats the formula with values put in.
 * dispatch_interaction_checks runs whichever load cases are present and then reruns the governing
 * one, because both cases write the same fields and rows. prepare_scan and scan_factors recompute
 * the four continuous-girder factors for trial z values without writing anything.
 */
#include "engine/interaction.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/state.h"

using num::Variant;

namespace interaction {

namespace {

// The operands an equation names.
enum class Field {
    // none marks an equation without the subtracted NRd term; value() throws for it, so the tables
    // use it only in the nrd slot.
    none,
    nksrd1, nksrd2, nkprd1, nkprd2, nrd1, nrd2,
    m1sdmax, m1sdmin, m2sdmax, m2sdmin,
    ms1rd, ms2rd, mst1rd, mst2rd, mp1rd, mp2rd,
};

// How the design moment meets the moment of NSd about z*.
enum Form { m_minus_nz, m_plus_nz, nz_minus_m };

// UF = nsd/nr [- 2 nsd/nrd] + M' / (mr (1 - nsd/ne)), M' by form.
struct Equation {
    // The part between the first "=" and the last "))" is what formula_text rewrites, so every
    // alphabetic run there must be a symbol that symbol_text knows.
    const char* label;  // text1, as it stands
    const char* eq;     // the equation number of the reference
    // nr feeds the nsd/NR term, nrd the subtracted 2 nsd/NRd term, and m the design moment taken
    // by moment_term.
    Field nr, nrd, m;
    Form form;
    Field mr;
};

using F = Field;

// Lateral pressure on the plate side of a continuous girder. The order UF1g, UF1p, UF2g, UF2p is
// the order that check_continuous and scan_factors index by.
const Equation cont_plate[4] = {
    {"UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ", "7.50", F::nksrd1, F::none, F::m1sdmax, m_minus_nz, F::ms1rd},
    {"UF1p=Nsd/NkpRd-2*NSd/NRd+(M1Sd-NSd*z)/(Mp1Rd*(1-Nsd/Ne)) = ", "7.51", F::nkprd1, F::nrd1, F::m1sdmax, m_minus_nz, F::mp1rd},
    {"UF2g=Nsd/NksRd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne)) = ", "7.52", F::nksrd2, F::nrd2, F::m2sdmax, m_plus_nz, F::mst2rd},
    {"UF2p=Nsd/NkpRd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", "7.53", F::nkprd2, F::none, F::m2sdmax, m_plus_nz, F::mp2rd},
};

// The same order for pressure from the girder side, where both points take the minimum design
// moments m1sdmin and m2sdmin.
const Equation cont_girder[4] = {
    {"UF1g=Nsd/NksRd-2*NSd/NRd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne)) = ", "7.54", F::nksrd1, F::nrd1, F::m1sdmin, m_plus_nz, F::mst1rd},
    {"UF1p=Nsd/NkpRd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))= ", "7.55", F::nkprd1, F::none, F::m1sdmin, m_plus_nz, F::mp1rd},
    {"UF2g=Nsd/NksRd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne)) = ", "7.56", F::nksrd2, F::none, F::m2sdmin, m_minus_nz, F::ms2rd},
    {"UF2p=Nsd/NkpRd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", "7.57", F::nkprd2, F::nrd2, F::m2sdmin, m_minus_nz, F::mp2rd},
};

// Sniped girders have only point 2, so these pairs fill UF2g and UF2p; check_sniped never writes
// UF1g or UF1p.
const Equation sniped_plate[2] = {
    {"UF2g=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne)) = ", "7.59", F::nksrd2, F::nrd2, F::m2sdmax, m_plus_nz, F::mst2rd},
    {"UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ", "7.60", F::nkprd2, F::none, F::m2sdmax, m_plus_nz, F::mp2rd},
};

// The girder side of a sniped girder: the moment exceeds nsd z ...
const Equation sniped_girder_moment[2] = {
    {"UF2g=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))  = ", "7.61", F::nksrd2, F::none, F::m2sdmin, m_minus_nz, F::ms2rd},
    {"UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))  = ", "7.62", F::nkprd2, F::nrd2, F::m2sdmin, m_minus_nz, F::mp2rd},
};

// ... or nsd z exceeds the moment, which turns the curvature round.
const Equation sniped_girder_axial[2] = {
    {"UF2g=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne)) = ", "7.63", F::nksrd2, F::nrd2, F::m2sdmin, nz_minus_m, F::mst2rd},
    {"UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne)) = ", "7.64", F::nkprd2, F::none, F::m2sdmin, nz_minus_m, F::mp2rd},
};

// Reads the field fresh on each call, so the resistances and moments must already be in
// check_results before any check runs.
Variant value(Field f)
{
    const CheckResults& r = check_results;
    switch (f) {
    case F::nksrd1: return r.nksrd1;
    case F::nksrd2: return r.nksrd2;
    case F::nkprd1: return r.nkprd1;
    case F::nkprd2: return r.nkprd2;
    case F::nrd1: return r.nrd1;
    case F::nrd2: return r.nrd2;
    case F::m1sdmax: return r.m1sdmax;
    case F::m1sdmin: return r.m1sdmin;
    case F::m2sdmax: return r.m2sdmax;
    case F::m2sdmin: return r.m2sdmin;
    case F::ms1rd: return r.ms1rd;
    case F::ms2rd: return r.ms2rd;
    case F::mst1rd: return r.mst1rd;
    case F::mst2rd: return r.mst2rd;
    case F::mp1rd: return r.mp1rd;
    case F::mp2rd: return r.mp2rd;
    case F::none: break;
    }
    throw std::logic_error("interaction: no operand");
}

// An unbounded factor stays infinite as a single; anything else is rounded.
float single_of(double x)
{
    return std::isinf(x) ? static_cast<float>(x) : num::to_single(x);
}

Variant axial_term(const Variant& nsd, const Variant& nr, Field nrd)
{
    // With nsd 100, nr 400 and nrd 1000 this gives 0.25 - 0.2 = 0.05; with nrd none it stays 0.25.
    Variant a = nsd / nr;
    if (nrd != F::none)
        a = a - (Variant(2) * nsd) / value(nrd);
    return a;
}

// M' from the design moment m and the moment nz = nsd z of the axial force.
Variant moment_term(int form, const Variant& m, const Variant& nz)
{
    switch (form) {
    case m_minus_nz: return m - nz;
    case m_plus_nz: return m + nz;
    default: return nz - m;
    }
}

// The amplification 1/(1 - nsd/ne) has no bound once NSd reaches Ne; the
// check then fails without bound instead of giving a negative or small factor.
Variant combine(const Variant& axial, const Variant& moment_over_mr, const Variant& factor)
{
    // factor is 1 - nsd/ne. With nsd 500 and ne 400 it is -0.25, and dividing by it would flip the
    // sign of the moment term instead of signalling failure.
    if (factor <= Variant(0))
        return Variant(HUGE_VAL);
    return axial + moment_over_mr / factor;
}

// In the order the rule writes it: nsd/NR, less (2 nsd)/NRd, plus (M'/MR)/(1 - nsd/ne).
Variant usage_factor(const Equation& q)
{
    const Variant& nsd = check_results.nsd;
    Variant a = axial_term(nsd, value(q.nr), q.nrd);
    // With zstar 0.05 m and nsd 200 kN, nz is 10 kNm. For m_minus_nz and m 30, the term is 20
    // divided by the row's moment resistance.
    Variant mm = moment_term(q.form, value(q.m), nsd * girder_section.zstar) / value(q.mr);
    Variant factor = Variant(1) - nsd / check_results.ne;
    return combine(a, mm, factor);
}

std::string symbol_text(std::string_view symbol, const Equation& q)
{
    const CheckResults& r = check_results;
    // Both spellings occur in the labels and both stand for the same axial force.
    if (symbol == "Nsd" || symbol == "NSd")
        return num::format(r.nsd, "0.0");
    if (symbol == "Ne")
        return num::format(r.ne, "0.0");
    if (symbol == "z")
        return num::format(girder_section.zstar, "0.000");
    // Each row has one axial resistance, one NRd and one moment resistance, so the symbol's family
    // selects the field through q whatever index the label writes.
    if (symbol == "NksRd" || symbol == "NkpRd")
        return num::format(value(q.nr), "0.0");
    if (symbol == "NRd")
        return num::format(value(q.nrd), "0.0");
    if (symbol == "M1Sd" || symbol == "M2Sd" || symbol == "MSd")
        return num::format(value(q.m), "0.0");
    if (symbol == "Ms1Rd" || symbol == "Ms2Rd" || symbol == "Mst1Rd" || symbol == "Mst2Rd" ||
        symbol == "MstRd" || symbol == "Mp1Rd" || symbol == "Mp2Rd" || symbol == "MpRd")
        return num::format(value(q.mr), "0.0");
    // A new symbol in a label needs a branch here, or formula_text throws while building the row.
    throw std::logic_error("interaction: unknown symbol " + std::string(symbol));
}

// The label's formula with every symbol replaced by its value: from after the
// first "=" up to the closing "))", then ")) = ".
std::string formula_text(const Equation& q)
{
    std::string_view label = q.label;
    // The first "=" follows the row name, and the last "))" closes the amplification bracket. What
    // follows it, including the irregular spacing of some labels, is dropped and replaced by the
    // fixed ")) = ". For nsd 100 and nksrd1 400, "Nsd/NksRd+" becomes "100.0/400.0+".
    size_t from = label.find('=') + 1;
    size_t to = label.rfind("))");
    std::string out;
    for (size_t i = from; i < to;) {
        unsigned char c = static_cast<unsigned char>(label[i]);
        // A symbol starts with a letter and runs through letters and digits, so "M2Sd" is one
        // symbol, while the "1" in "(1-" is copied as a literal.
        if (std::isalpha(c)) {
            size_t j = i;
            while (j < to && std::isalnum(static_cast<unsigned char>(label[j])))
                ++j;
            out += symbol_text(label.substr(i, j - i), q);
            i = j;
        } else {
            out += label[i++];
        }
    }
    out += ")) = ";
    return out;
}

void write_row(ResultRow& row, const Equation& q, const Variant& uf)
{
    row.text1 = q.label;
    row.text2 = formula_text(q);
    row.ratio = num::format(uf, "0.00");
    // The limit shown is case_input.ufa. The colour test is strict, so a factor exactly equal to
    // ufa shows green.
    row.reference = "  < " + num::format(case_input.ufa, "0.00") + " (Eq " + q.eq + ")";
    row.colour = uf > case_input.ufa ? colour_red : colour_green;
}

// Each row in turn: the factor into its field, then the row from the field.
Variant check_uf1g(const Equation& q)
{
    check_results.uf1g = usage_factor(q);
    write_row(row_uf1g, q, check_results.uf1g);
    return check_results.uf1g;
}

Variant check_uf1p(const Equation& q)
{
    check_results.uf1p = usage_factor(q);
    write_row(row_uf1p, q, check_results.uf1p);
    return check_results.uf1p;
}

Variant check_uf2g(const Equation& q)
{
    // Only UF2g is stored through single_of. Its row is written from the stored single, so the
    // row's text and colour match the rounded field rather than the double.
    check_results.uf2g = single_of(usage_factor(q).dbl());
    write_row(row_uf2g, q, Variant(check_results.uf2g));
    return Variant(check_results.uf2g);
}

Variant check_uf2p(const Equation& q)
{
    check_results.uf2p = usage_factor(q);
    write_row(row_uf2p, q, check_results.uf2p);
    return check_results.uf2p;
}

// The first stays; a later one replaces it only when strictly greater.
void take_greater(float& largest, const Variant& uf)
{
    // The factor is compared as a double against the single already held, and kept as a single;
    // infinity stays infinity.
    if (uf.dbl() > largest)
        largest = single_of(uf.dbl());
}

float check_continuous(const Equation (&eqs)[4])
{
    // The first equation seeds largest even when its factor is negative or infinite. All four rows
    // are written in table order.
    float largest = single_of(check_uf1g(eqs[0]).dbl());
    take_greater(largest, check_uf1p(eqs[1]));
    take_greater(largest, check_uf2g(eqs[2]));
    take_greater(largest, check_uf2p(eqs[3]));
    // Point 1 is left out of the list only; its factors still count above.
    if (case_options.only_point2 != 0) {
        row_uf1p.text1.clear();
        row_uf1g.text1.clear();
    }
    return largest;
}

float check_sniped(const Equation (&eqs)[2])
{
    float largest = single_of(check_uf2g(eqs[0]).dbl());
    take_greater(largest, check_uf2p(eqs[1]));
    return largest;
}

void shear_control()
{
    CheckResults& r = check_results;
    const CaseOptions& o = case_options;
    // Only a nonzero uflv rewrites the row; with uflv zero, row_uflv keeps what it held before.
    if (r.uflv != 0) {
        // The allowed Vsd/Vrd is the full ufa with web reduction on and half of it otherwise: ufa
        // 1.0 gives 1.0 or 0.5.
        Variant limit = case_input.ufa * Variant(o.web_reduction != 0 ? 1.0 : 0.5);
        row_uflv.text1 = "Shear control  Vsd/Vrd = ";
        row_uflv.text2 = num::format(r.vsd, "0.0") + "/" + num::format(r.vrd, "0.0") + " = ";
        row_uflv.ratio = num::format(r.uflv, "0.00");
        row_uflv.reference = "  < " + num::format(limit, "0.00") + "  (Ch 7.8)";
        row_uflv.colour = r.uflv > limit.dbl() ? colour_red : colour_green;
    }
    if (r.uflv > 0.5f && o.web_reduction == 1 && o.girder_sniped == 0)
        row_uflv.note = " (Webarea reduced by " + num::format(r.web_reduction_pct, "0.0") + " %)";
    if (o.only_point2 != 0) {
        row_uflv.text1.clear();
        // Zeroing uflv before the checkbox step also disables shear_chbox.
        r.uflv = 0;
    }
    // The checkbox is enabled only while the shear ratio exceeds 0.5.
    controls::set_enabled("shear_chbox", r.uflv > 0.5f);
}

}  // namespace

// Each public check passes its table to the shared routine, which returns the largest factor as a
// single.
float check_interaction_cont_plate_side() { return check_continuous(cont_plate); }
float check_interaction_cont_girder_side() { return check_continuous(cont_girder); }
float check_interaction_sniped_plate_side() { return check_sniped(sniped_plate); }

float check_interaction_sniped_girder_side()
{
    // Equality keeps the moment's own sign: Eq 7.61 and 7.62.
    Variant nz = girder_section.zstar * check_results.nsd;
    // With m2sdmin 12, nsd 200 and zstar 0.05, nz is 10, so the moment tables apply; with m2sdmin
    // 8 the axial tables apply.
    if (Variant(check_results.m2sdmin) >= nz)
        return check_sniped(sniped_girder_moment);
    return check_sniped(sniped_girder_axial);
}

void dispatch_interaction_checks()
{
    const int16_t sniped = case_options.girder_sniped;
    // Any other girder_sniped value skips the interaction rows and writes only the shear row.
    if (sniped == 0 || sniped == 1) {
        auto plate = sniped ? check_interaction_sniped_plate_side : check_interaction_cont_plate_side;
        auto girder = sniped ? check_interaction_sniped_girder_side : check_interaction_cont_girder_side;
        float rp = 0;
        float rg = 0;
        // A case runs only when its pressure acts: a positive p_plus for the plate side, a
        // negative p_minus for the girder side. An absent case leaves its result at 0.
        if (check_results.p_plus > Variant(0))
            rp = plate();
        if (check_results.p_minus < 0)
            rg = girder();
        // The governing case runs last, so its factors and rows stay; psd - p0
        // wins a tie, and runs also when neither case was present.
        if (rp > rg)
            plate();
        else
            girder();
    }
    shear_control();
}

ScanTerms prepare_scan(bool plate_side)
{
    // Only the continuous tables can be scanned; the sniped forms are never prepared here.
    const Equation (&eqs)[4] = plate_side ? cont_plate : cont_girder;
    ScanTerms t;
    t.nsd = check_results.nsd;
    for (int k = 0; k < 4; ++k) {
        t.axial[k] = axial_term(t.nsd, value(eqs[k].nr), eqs[k].nrd);
        t.m[k] = value(eqs[k].m);
        t.mr[k] = value(eqs[k].mr);
        t.form[k] = eqs[k].form;
    }
    // factor and unbounded depend only on nsd and ne, so they are fixed for the whole scan.
    t.factor = Variant(1) - t.nsd / check_results.ne;
    t.unbounded = t.factor <= Variant(0);
    t.all_double = t.nsd.kind() == Variant::Kind::dbl;
    t.nsd_d = t.nsd.dbl();
    t.factor_d = t.factor.dbl();
    for (int k = 0; k < 4; ++k) {
        t.axial_d[k] = t.axial[k].dbl();
        t.m_d[k] = t.m[k].dbl();
        t.mr_d[k] = t.mr[k].dbl();
    }
    return t;
}

std::array<double, 4> scan_factors(const ScanTerms& t, float z)
{
    std::array<double, 4> uf;
    if (t.all_double) {
        // The double path follows the same order as usage_factor: M' from nz, divided by MR, then
        // by the factor, then added to the axial term.
        const double nz = num::finite(t.nsd_d * z);
        for (int k = 0; k < 4; ++k) {
            const double m = t.m_d[k];
            const double mp = num::finite(t.form[k] == m_minus_nz ? m - nz
                                          : t.form[k] == m_plus_nz ? m + nz
                                                                   : nz - m);
            const double q = num::div(mp, t.mr_d[k]);
            // An unbounded case gives +infinity whatever q is, matching combine.
            uf[k] = t.unbounded ? HUGE_VAL : num::finite(t.axial_d[k] + num::div(q, t.factor_d));
        }
        return uf;
    }
    // Other kinds go through the same Variant arithmetic as usage_factor, with z the only value
    // replaced.
    const Variant nz = t.nsd * Variant(z);
    for (int k = 0; k < 4; ++k)
        uf[k] = combine(t.axial[k], moment_term(t.form[k], t.m[k], nz) / t.mr[k], t.factor).dbl();
    return uf;
}

}  // namespace interaction
