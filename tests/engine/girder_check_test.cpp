#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/controls_recording.h"
#include "engine/effective_width.h"
#include "engine/girder_check.h"
#include "engine/girder_plate.h"
#include "engine/girder_yield.h"
#include "engine/number_format.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/engine/girder_default_case.h"

namespace {

// Relative closeness: the hand working is in double, the check rounds some
// steps to single precision as the rules say.
#define EXPECT_REL(actual, expected, tol)                                   \
    EXPECT_NEAR(num::dbl(actual), (expected), std::fabs(expected) * (tol)) \
        << #actual

// A fresh case with the numbers of the default case set by hand.
class GirderCheck : public CaseTest {
protected:
    void SetUp() override { set_default_case_by_hand(); }
    void TearDown() override { num::set_decimal_sign('.'); }
};

TEST_F(GirderCheck, RecommendedValuesWrittenToStateAndBoxes)
{
    controls::ScopedRecorder r;
    case_input.lkc = int16_t(1234);
    case_input.mcs = int16_t(10);
    case_input.mcf = 20;
    case_input.lks = int16_t(4321);
    case_input.msf = 5;
    girder_check::settle_recommended_values();

    EXPECT_EQ(case_input.lkc.dbl(), 6000);
    EXPECT_EQ(case_input.mcs.dbl(), 12);
    EXPECT_EQ(case_input.mcs.kind(), Variant::Kind::int16);
    EXPECT_EQ(case_input.mcf, 24);
    EXPECT_EQ(case_input.lks.dbl(), 6000);  // set although the girder is continuous
    EXPECT_EQ(case_input.msf, 8);
    EXPECT_EQ(check_results.lk.dbl(), 6000);
    EXPECT_EQ(r.rec.texts["ilkc"], "6000");
    EXPECT_EQ(r.rec.texts["imcs"], "12.0");
    EXPECT_EQ(r.rec.texts["imcf"], "24.0");
    EXPECT_EQ(r.rec.texts["ilks"], "6000");
    EXPECT_EQ(r.rec.texts["imsf"], "8.0");

    num::set_decimal_sign(',');
    girder_check::settle_recommended_values();
    EXPECT_EQ(r.rec.texts["imcs"], "12,0");
    EXPECT_EQ(r.rec.texts["imcf"], "24,0");

    // Settled, they are this case's also when a later step fails.
    calc_failed = true;
    recommended_settled = false;
    EXPECT_FALSE(girder_check::lk_and_km_current(false));
    girder_check::settle_recommended_values();
    EXPECT_TRUE(girder_check::lk_and_km_current(false));
    EXPECT_TRUE(girder_check::lk_and_km_current(true));
}

// Own values stay; a sniped girder takes the sniped length, whatever the
// continuous flag says.
TEST_F(GirderCheck, OwnValuesAndSnipedLength)
{
    controls::ScopedRecorder r;
    case_options.cont_user_values = 1;
    case_options.girder_sniped = 1;
    case_input.lkc = int16_t(4000);
    case_input.mcs = int16_t(10);
    case_input.mcf = 20;
    girder_check::settle_recommended_values();
    EXPECT_EQ(case_input.lkc.dbl(), 4000);
    EXPECT_EQ(case_input.mcs.dbl(), 10);
    EXPECT_EQ(case_input.mcf, 20);
    EXPECT_EQ(r.rec.texts.count("ilkc"), 0u);
    EXPECT_EQ(r.rec.texts.count("imcs"), 0u);
    EXPECT_EQ(check_results.lk.dbl(), 6000);  // lks = Lg

    case_options.sniped_user_values = 1;
    case_input.lks = int16_t(3000);
    case_options.girder_sniped = 0;
    girder_check::settle_recommended_values();
    EXPECT_EQ(check_results.lk.dbl(), 4000);  // the user's lkc
}

// The default case, worked by hand from the formulas (pi = 3.141593, G = E/2.6):
//   ige = sqrt(1.91734896e9/58235.79308) = 181.449420
//   fETG(3000) = pi^2*210000*13333333/((4000 + 6960/3)*3000^2) = 485.84561 (single)
//   lambda_T = sqrt(355/485.84561) = 0.85480, mu = 0.35*(0.25480) = 0.089180,
//     ftg = 355 (1.81986 - sqrt(1.81986^2 - 4*0.73068))/(2*0.73068) = 290.54302
//   Lgt0 = 0.55*200*sqrt(4000*210000/(6320*355)) = 2128.431
//   fe = pi^2*210000*181.44942^2/6000^2 = 1895.51752
//   lamdast = sqrt(290.54302/1895.51752) = 0.391509,
//     mu = (0.34 + 0.08*532.934/181.449)(0.191509) = 0.110110, fks = 257.70229
//   fT1 over 0.4 Lg = 2400: 337.19756; fT2 over Lt = 3000 (< 4800): 290.54302
//   fy_eq = 355 (fyp = fys); lamdapl = sqrt(355/1895.51752) = 0.432763,
//     fkp = 321.32037 (single)
//   p0, side 1 (li = 3000): tau_el,l = (18*210000/20)/3000^2 (20*5.80112e7/600)^0.75 = 1088.961
//     tau_el,g = 68.06006; taucrg = 0 (stiffener not continuous); tau_el,l > 0.6*355, so
//     taucrl = 213; Q = sqrt(355/1895.51752) - 0.2 = 0.232763;
//     C = Q (7 - 5*0.04)((40 - 0)/213)^2 = 0.0558192; S = C*40 + 100 = 102.23277
//     term1 = S (2)^2 0.4 (20 + 4.62) 355/(580*0.9*210000) = 0.0130418
//     term2 = S 0.02 (24.62)/3000 = 0.0167798 -> p01 = term2
//   side 2 (li = 2000): tau_el,l = 2450.162, C = Q (7 - 5*0.09)(40/213)^2 = 0.0537671
//     term1 = 0.0293204, term2 = 0.0251495 -> p02 = term1
//   p0 = (3000*p01/2 + 2000*p02/2)/2500 = 0.0217961; p_plus = 0.0717961; p_minus = 0.0282039
//   M1sd,max = 0.0717961*2500*6000^2/12/1e6 = 538.4704; M1sd,min = 211.5296
//   M2sd,max = 269.2352; M2sd,min = 105.7648; NSd = 30 (10960 + 20*2500)/1000 = 1828.8
//   NksRd = 257.70229*58235.79/1.15f/1000 = 13049.998; NkpRd = 321.32037*58235.79/1.15f/1000
//     = 16271.606; NRd = (355*20*2363.79 + 355*10960)/1.15f/1000 = 17977.136
//   Ne = pi^2*210000*58235.79/(6000/181.44942)^2/1000 = 110386.97
//   Ms1Rd = 3564968.08*337.19756/1.15f/1e6 = 1045.3031; Ms2Rd = ... 290.54302 ... = 900.6753
//   Mst1Rd = Mst2Rd = 3564968.08*355/1.15f/1e6 = 1100.4902
//   Mp1Rd = Mp2Rd = 19189187.36*355/1.15f/1e6 = 5923.6188
//   u: Ip = 20^3*600/10.9 = 440366.97; tau_el = 36*210000/(600*20*2500^2) (Ip Is^3)^0.25
//     = 1726.029; tauRd = 355/(sqrt(3)*1.15f) = 178.22552 (smaller than 213/1.15f = 185.217
//     and 1726.029/1.15f); u = (40/178.22552)^2 = 0.0503710
TEST_F(GirderCheck, DefaultCase)
{
    girder_check::check_girder_buckling();
    const CheckResults& cr = check_results;
    const double tol = 2e-6;

    EXPECT_EQ(cr.lk.dbl(), 6000);
    EXPECT_REL(cr.ige, 181.44941969970867, tol);
    EXPECT_EQ(cr.fetg.kind(), Variant::Kind::single);
    EXPECT_REL(cr.fetg, 485.8456115722656, tol);
    EXPECT_REL(cr.ftg, 290.5430213089472, tol);
    EXPECT_REL(cr.lgt0, 2128.4311805708217, tol);
    EXPECT_EQ(lgt0_line.lgt0_text, "2128 mm");
    EXPECT_EQ(lgt0_line.lgt0_title,
              "Recommended maximum distance between tripping brackets to avoid lateral "
              "torsional buckling");
    EXPECT_EQ(lgt0_line.lgt0_reference, "  (Eq 8.31)");

    EXPECT_REL(cr.fe, 1895.5175175441998, tol);
    EXPECT_REL(cr.lamdast, 0.3915086150277171, tol);
    EXPECT_REL(cr.fks, 257.70229127114607, tol);
    EXPECT_REL(cr.lamdapl, 0.43276315927505493, tol);
    EXPECT_REL(cr.fkp, 321.32037353515625, tol);

    EXPECT_REL(cr.p01, 0.016779805260961497, tol);
    EXPECT_REL(cr.p02, 0.029320432857421082, tol);
    EXPECT_REL(cr.p0, 0.02179605629954533, tol);
    EXPECT_REL(cr.p_plus, 0.07179605629954533, tol);
    EXPECT_REL(cr.p_minus, 0.028203943744301796, tol);
    EXPECT_EQ(cr.taucrg, 0);
    EXPECT_REL(cr.taucrl, 213.0, tol);
    EXPECT_REL(cr.q_factor, 0.23276315927505492, tol);
    EXPECT_REL(cr.c_factor, 0.05376706361618231, tol);  // the L2 side

    EXPECT_REL(cr.m1sdmax, 538.47042224659, tol);
    EXPECT_REL(cr.m1sdmin, 211.52957808226347, tol);
    EXPECT_REL(cr.m2sdmax, 269.235211123295, tol);
    EXPECT_REL(cr.m2sdmin, 105.76478576660156, tol);
    EXPECT_REL(cr.nsd, 1828.8, tol);

    EXPECT_REL(cr.nksrd2, 13049.997931441161, tol);
    EXPECT_REL(cr.nksrd1, 13049.997907108842, tol);
    EXPECT_REL(cr.nkprd2, 16271.60623710446, tol);
    EXPECT_REL(cr.nkprd1, 16271.606206765304, tol);
    EXPECT_REL(cr.nrd2, 17977.136496575356, tol);
    EXPECT_REL(cr.nrd1, 17977.13671875, tol);
    EXPECT_REL(cr.ne, 110386.96592616454, tol);
    EXPECT_REL(cr.ms1rd, 1045.3030883187048, tol);
    EXPECT_REL(cr.ms2rd, 900.6753198896173, tol);
    EXPECT_REL(cr.mst1rd, 1100.4901687892232, tol);
    EXPECT_REL(cr.mst2rd, 1100.4901687892232, tol);
    EXPECT_REL(cr.mp1rd, 5923.618828329444, tol);
    EXPECT_REL(cr.mp2rd, 5923.618828329444, tol);
    EXPECT_REL(cr.u, 0.050370953977108, tol);
}

// fETG and fTG by profile class over Lt = 3000, fT1 and fT2 through Ms1Rd and Ms2Rd.
//   open T: 485.84561 / 290.54302 (above)
//   flat bar 600 x 12: G (12/600)^2 (1 + 2 (600/3000)^2) = 80769.23*0.0004*1.08 = 34.89231,
//     lambda_T = 3.18970, ftg = 31.78246; fT1 over 2400: fETG = 36.34615, fT1 = 33.04859
//   RHS 600 x 200 x 12: fETG by the flat-bar formula, 34.89231; ftg = fT1 = fT2 = fys
TEST_F(GirderCheck, TorsionalBucklingByProfileClass)
{
    struct Case {
        int16_t type;
        double fetg, ftg, ft1, ft2;
    };
    const Case cases[] = {
        {3, 485.8456115722656, 290.5430213089472, 337.1975569408414, 290.5430213089472},
        {5, 34.89230728149414, 31.78245940135432, 33.04858606042036, 31.78245940135432},
        {7, 34.89230728149414, 355, 355, 355},
    };
    for (const Case& c : cases) {
        set_default_case_by_hand();
        girder_profile.girder_type = c.type;  // 600 high, tw 12: the same figures for H and tw
        girder_check::check_girder_buckling();
        const CheckResults& cr = check_results;
        const double weg = 3564968.078506694;
        EXPECT_REL(cr.fetg, c.fetg, 2e-6);
        EXPECT_REL(cr.ftg, c.ftg, 2e-6);
        EXPECT_REL(cr.ms1rd, weg * c.ft1 / 1.15f / 1e6, 2e-6);
        EXPECT_REL(cr.ms2rd, weg * c.ft2 / 1.15f / 1e6, 2e-6);
    }
}

// Lgt0 only for open profiles with a flange: beta 0.55 for T, 1.1 for L and bulb flat
// (twice the distance); none for flat bars and closed girders, and no value left from the
// last girder; continuous and sniped alike.
TEST_F(GirderCheck, Lgt0ByGirderType)
{
    struct Case {
        int16_t type;
        double lgt0;  // 0: none
        const char* text;
    };
    // The flange and web are those of the default girder set by hand for every type.
    const Case cases[] = {
        {3, 2128.4311805708217, "2128 mm"}, {0, 4256.862361141643, "4257 mm"},
        {1, 4256.862361141643, "4257 mm"},  {2, 2128.4311805708217, "2128 mm"},
        {6, 4256.862361141643, "4257 mm"},  {4, 0, ""},
        {5, 0, ""},                         {7, 0, ""},
        {8, 0, ""},                         {3, 2128.4311805708217, "2128 mm"},
    };
    for (int16_t sniped : {0, 1}) {
        for (const Case& c : cases) {
            case_options.girder_sniped = sniped;
            girder_profile.girder_type = c.type;
            girder_check::check_girder_buckling();
            if (c.lgt0 > 0)
                EXPECT_REL(check_results.lgt0, c.lgt0, 2e-6);
            else
                EXPECT_TRUE(check_results.lgt0.is_empty()) << c.type;  // not the last girder's
            EXPECT_EQ(lgt0_line.lgt0_text, c.text) << c.type;
            EXPECT_EQ(lgt0_line.lgt0_reference, "  (Eq 8.31)");
            EXPECT_GT(check_results.ne.dbl(), 0);
            EXPECT_GT(check_results.ms1rd.dbl(), 0);
        }
    }
}

// Lt = 2400 = 0.4 Lg exactly: lT1 = 2400 either way; Lt = 6000 > 0.8 Lg: lT2 = 4800.
TEST_F(GirderCheck, TorsionalLengths)
{
    case_input.lt = int16_t(2400);
    girder_check::check_girder_buckling();
    const double ms1 = check_results.ms1rd.dbl();
    EXPECT_DOUBLE_EQ(ms1, check_results.ms2rd.dbl());  // lT1 = lT2 = 2400
    EXPECT_REL(check_results.ms1rd, 3564968.078506694 * 337.1975569408414 / 1.15f / 1e6, 2e-6);

    case_input.lt = int16_t(6000);
    girder_check::check_girder_buckling();
    EXPECT_REL(check_results.ms1rd, ms1, 1e-12);  // lT1 = 2400 again
    // lT2 = 4800: fETG = 485.84561*(3000/4800)^2 = 189.78344, lambda_T = 1.36767,
    // mu = 0.26868, fT2 = 355 (3.13924 - sqrt(3.13924^2 - 4*1.87052))/(2*1.87052) = 174.24
    const double fe48 = 485.8456115722656 * 9.0 / 23.04;
    const double lam = std::sqrt(355 / fe48), mu = 0.35 * (lam - 0.6), a = 1 + mu + lam * lam;
    const double ft2 = 355 * (a - std::sqrt(a * a - 4 * lam * lam)) / (2 * lam * lam);
    EXPECT_REL(check_results.ms2rd, 3564968.078506694 * ft2 / 1.15f / 1e6, 1e-5);
}

// Stiffener continuous: tau_el,g = 68.06006, lambda = sqrt(213/68.06) > 1, so
// taucrg = 213/lambda^2 = 68.06006; |tau1| = 40 is below it, so C = 0 and
// S = |sigxs| = 100: p01 = 100*0.02*24.62/3000 = 0.0164133 (term2), p02 = 0.0287031 (term1).
TEST_F(GirderCheck, ContinuousStiffenerGivesNoShearTerm)
{
    case_options.stiffener_continuous = 1;
    girder_check::check_girder_buckling();
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.taucrg, 68.06005859375, 1e-6);
    EXPECT_EQ(cr.c_factor.dbl(), 0);
    EXPECT_REL(cr.p01, 0.016413333333333335, 2e-6);
    EXPECT_REL(cr.p02, 0.028703119868637113, 2e-6);
}

// No shear and no axial stress: p0 = 0 and both load cases are psd.
TEST_F(GirderCheck, NoShearNoAxialStress)
{
    case_input.tau1 = 0;
    check_results.sigxs = int16_t(0);
    girder_check::check_girder_buckling();
    const CheckResults& cr = check_results;
    EXPECT_EQ(cr.c_factor.dbl(), 0);
    EXPECT_EQ(cr.p0.dbl(), 0);
    EXPECT_DOUBLE_EQ(cr.p_plus.dbl(), 0.05);
    EXPECT_EQ(cr.p_minus, 0.05f);
    EXPECT_EQ(cr.u, 0);
}

// Sniped girder: M1 still with mcs = 12, M2 with msf = 8:
//   M2sd,max = 0.0717961*2500*6000^2/8/1e6 = 807.7056, M2sd,min = 317.2944
TEST_F(GirderCheck, SnipedGirderMoments)
{
    case_options.girder_sniped = 1;
    case_options.cont_user_values = 1;
    case_input.lkc = int16_t(3000);  // not used by a sniped girder
    girder_check::check_girder_buckling();
    const CheckResults& cr = check_results;
    EXPECT_EQ(cr.lk.dbl(), 6000);
    EXPECT_REL(cr.m1sdmax, 538.47042224659, 2e-6);
    EXPECT_REL(cr.m2sdmax, 807.7056333698849, 2e-6);
    EXPECT_REL(cr.m2sdmin, 317.29437255859375, 2e-6);
}

// Own buckling lengths move fe, and with it the slenderness branches and Q.
//   lk = 1000: fe = 1895.51752*36 = 68238.63; lamdast = 0.06525 and lamdapl = 0.07213 are
//     below 0.2, so fks = ftg and fkp = fyp; sqrt(355/68238.63) = 0.07213 < 0.2 gives Q = 0, C = 0.
//   lk = 60000: fe = 18.955175; sqrt(355/18.955) - 0.2 = 4.128 is capped: Q = 1;
//     C (side 2) = 1 (7 - 5 (600/2000)^2)(40/213)^2 = 6.55*0.0352663 = 0.230994
TEST_F(GirderCheck, SlendernessBranchesAndQLimits)
{
    case_options.cont_user_values = 1;
    case_input.lkc = int16_t(1000);
    girder_check::check_girder_buckling();
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.fe, 1895.5175175441998 * 36, 2e-6);
    EXPECT_EQ(cr.fks.dbl(), cr.ftg.dbl());
    EXPECT_EQ(cr.fkp, 355);
    EXPECT_EQ(cr.q_factor.dbl(), 0);
    EXPECT_EQ(cr.c_factor.dbl(), 0);

    case_input.lkc = Variant::int32(60000);
    girder_check::check_girder_buckling();
    EXPECT_EQ(cr.q_factor.dbl(), 1);
    EXPECT_REL(cr.c_factor, 6.55 * (40.0 / 213) * (40.0 / 213), 2e-6);
}

// Tension across the girder gives a negative NSd; |tau1| above taucrl/gm gives u = 0.
TEST_F(GirderCheck, TensionAndHighShear)
{
    case_input.sigy1 = 30.0;
    case_input.tau1 = 190;  // above 213/1.15f = 185.217
    girder_check::check_girder_buckling();
    EXPECT_REL(check_results.nsd, -1828.8, 1e-9);
    EXPECT_EQ(check_results.u, 0);
}

// A closed stiffener wider than its spacing: a fractional power of a negative number.
TEST_F(GirderCheck, NegativeNetSpacingRaises)
{
    check_results.s_net = int16_t(-10);
    try {
        girder_check::check_girder_buckling();
        FAIL() << "no error";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_invalid_call);
    }
}

}  // namespace

// ---- The chain for the default case, from the delivered tables ----

namespace {

// The steps of the recalculation up to the girder check. Worked by hand with the
// delivered tables: S355 at 20 mm gives fyp = fys = 345; the L stiffener of row 0 is
// 200 x 90 x 9 x 14 (As = 2934, Is = 6.2651709e7); le = 2355.92835, le_bending = 1800,
// le_yield = 1269; a_tot = 58078.567, zp = 77.274634, zt = 532.725366, ie = 1.9164074e9;
// the web is class 4 in axial compression: lambda_p = 48.333/(56.8 sqrt(235/345)) = 1.031036,
// rho = 0.762943, ae = 58078.567 - 6960 (1 - rho) = 56428.653.
//   yield: sigj1 = 120.4969 -> ufyp = 120.4969/345*1.15f = 0.401656; ufyg = 136.7996/345*1.15f
//     = 0.455999; fa_p = 300 - 112.69428 = 187.30572 -> ufzp = 3.75e8/187.30572/13831727
//     = 0.144745; ufzg = 3.75e8/270/3511250 = 0.395554; tau_a = 150 -> ufaw = 0.359195
//   buckling: ige = sqrt(ie/a_tot) = 181.65024; fETG = 485.84561, fTG = 285.96273;
//     Lgt0 = 0.55*200*sqrt(4000*210000/(6320*345)) = 2159.058; fe = 1899.71556;
//     fks = 254.25520; fkp = 313.26849; p01 = 0.0169745, p02 = 0.0288244, p0 = 0.0217145;
//     M1sd,max = 537.8584; NSd = 1828.8; NksRd = 254.2552*56428.653/1.15f/1000 = 12475.894;
//     NRd = (345*20*2355.928 + 345*(10960 - 58078.567 + 56428.653))/1.15f/1000 = 16928.596;
//     Ne = 110332.758; Ms1Rd = 1022.5657 (fT1 over 2400); Ms2Rd = 886.4766;
//     u = (40/173.20508)^2 = 0.0533333
using GirderChain = CaseTest;

TEST_F(GirderChain, DefaultCaseFromTheTables)
{
    controls::ScopedRecorder r;
    read_delivered_tables();
    tables::set_plate_yield(case_input.plate_material);
    tables::set_girder_yield(case_input.girder_material);
    sections::calc_girder_profile(girder_profile.girder_type);
    sections::calc_stiffener_section(stiffener_profile.stiff_type);
    effective_width::calc_quarter_point_stress();
    effective_width::calc_effective_width_method1();
    effective_width::calc_le_yield();
    girder_plate::analyse_girder_with_plate();
    girder_check::settle_recommended_values();
    girder_yield::check_girder_yield();
    girder_check::check_girder_buckling();

    ASSERT_EQ(case_input.fyp, 345);
    ASSERT_EQ(case_input.fys, 345);
    ASSERT_EQ(stiffener_section.stiff_as, 2934);
    const CheckResults& cr = check_results;
    const double tol = 2e-6;
    EXPECT_REL(cr.ufyp, 0.40165630055642304, tol);
    EXPECT_REL(cr.ufyg, 0.4559985665519105, tol);
    EXPECT_REL(cr.ufzp, 0.14474507818510335, tol);
    EXPECT_REL(cr.ufzg, 0.39555396422783456, tol);
    EXPECT_REL(cr.ufaw, 0.35919541120529175, tol);
    EXPECT_EQ(row_ufyp.text2, "120.5/300.0 = ");

    EXPECT_REL(cr.ige, 181.65023872657588, tol);
    EXPECT_REL(cr.fetg, 485.8456115722656, tol);
    EXPECT_REL(cr.ftg, 285.9627336411006, tol);
    EXPECT_REL(cr.lgt0, 2159.0576635413017, tol);
    EXPECT_EQ(lgt0_line.lgt0_text, "2159 mm");
    EXPECT_REL(cr.fe, 1899.715564904107, tol);
    EXPECT_REL(cr.fks, 254.2551966616553, tol);
    EXPECT_REL(cr.fkp, 313.26849365234375, tol);
    EXPECT_REL(cr.p01, 0.016974472536640323, tol);
    EXPECT_REL(cr.p02, 0.028824427250509845, tol);
    EXPECT_REL(cr.p0, 0.021714454422188133, tol);
    EXPECT_REL(cr.p_minus, 0.028285546228289604, tol);
    EXPECT_REL(cr.m1sdmax, 537.8584081664109, tol);
    EXPECT_REL(cr.nsd, 1828.8, tol);
    EXPECT_REL(cr.nksrd2, 12475.894436690054, tol);
    EXPECT_REL(cr.nkprd1, 15371.581986996029, tol);
    EXPECT_REL(cr.nrd2, 16928.596296837033, tol);
    EXPECT_REL(cr.ne, 110332.75770705064, tol);
    EXPECT_REL(cr.ms1rd, 1022.5657427155145, tol);
    EXPECT_REL(cr.ms2rd, 886.4765549637253, tol);
    EXPECT_REL(cr.mp2rd, 5756.75634765625, tol);
    EXPECT_REL(cr.u, 0.0533333346247673, tol);
    EXPECT_EQ(r.rec.texts["imcs"], "12.0");
}

// Eq 7.51 takes 2 NSd/NRd off NSd/NkpRd: with a compressive NSd the axial part is
// negative, and where the support moment is small the whole factor is negative.
// That is the equation's value, and below ufa it is green. Worked by hand from the
// delivered tables as above, with z* = 0:
//   Lg = 5000 (lk = 5000, le_bending = 0.3 Lg = 1500):
//     fe = 1899.71556 (6000/5000)^2 = 2735.59042; lamdapl = sqrt(345/fe) = 0.355127,
//     mu = (0.34 + 0.08*77.274634/181.65024)*0.155127 = 0.058023 -> fkp = 323.69754;
//     p01 = term2 = 0.0168548, p02 = term2 = 0.0252677 (Q = 0.155127, taucrl = 207),
//     p0 = 0.0202200, p_plus = 0.0702200; M1sd,max = 0.07022*2500*5000^2/12/1e6 = 365.72896,
//     M2sd,max = 182.86448; NSd = 1828.8; Ne = 110332.758*1.44 = 158879.171, 1 - NSd/Ne = 0.9884894;
//     NkpRd = 56428.653*323.69754/1.15f/1000 = 15883.3186 (point 2 alike), NRd = 16928.596;
//     width 1500: zp = 10960*409.48905/40960 = 109.570313, I = 1.77089377e9,
//     wep = 16162167.75, weg = I/(610 - zp) = 3538746.43 -> Mp1Rd = Mp2Rd = 4848.65042;
//     fks = 265.15699 (lamdast = sqrt(285.96273/fe) = 0.323317) -> NksRd = 13010.8277;
//     fT1 over 0.4 Lg = 2000: fETG = 1093.1526, lambda 0.562 < 0.6 -> fT1 = 345,
//     Ms1Rd = 3538746.43*345/1.15f/1e6 = 1061.62395 = Mst2Rd
//     7.50 UF1g = 0.1405599 + 365.72896/(1061.62395*0.9884894)          =  0.4890710
//     7.51 UF1p = 0.1151397 - 0.2160604 + 365.72896/(4848.65042*0.9884894) = -0.0246134
//     7.52 UF2g = 0.1405599 - 0.2160604 + 182.86448/(1061.62395*0.9884894) =  0.0987550
//     7.53 UF2p = 0.1151397 + 182.86448/(4848.65042*0.9884894)          =  0.1532933
//   Class-4 web, T 900 x 200 x 8 x 20, psd = 0 (Lg = 6000): hw = 880, A = 11040,
//     zna = 603.04348, a_tot = 58158.567, zp = 116.371506, ige = 272.98477;
//     axial: lambda_p = 110/(56.8*0.825324) = 2.346497, rho = 0.386211, ae = 53837.4935;
//     point 1: e_el = 106.371506, bc = 773.628494, psi = -0.137497, k = 8.859750,
//     lambda_p = 1.576664, rho = 0.570917, hole = 331.950514, A_eff = 44384.3959,
//     z_eff = 119.736803, I = 3.66491980e9, wep1 = 30608131.45 -> Mp1Rd = 9182.43962;
//     fe = 4290.35743, fkp = 333.68762 -> NkpRd = 15621.6566; NRd = 16151.2480;
//     p0 = 0.0200779 = p_plus -> M1sd,max = 150.584302; NSd = 1831.2; Ne = 249521.040
//     7.51 UF1p = 0.1172219 - 0.2267565 + 150.584302/(9182.43962*0.9926611) = -0.0930142
//   No lateral pressure needs no web: treq = 0, shown against tw = 8.0.
TEST_F(GirderChain, NegativePlateSideFactorAtTheSupportIsTheEquationsValue)
{
    controls::ScopedRecorder r;
    // The case recalculated as the window does, from the delivered tables.
    auto calculate = [](double lg, double p1, int16_t girder_h, int16_t girder_tw) {
        fresh_case();
        read_delivered_tables();
        case_input.lg = lg;
        case_input.p1 = p1;
        girder_profile.girder_tb_h = girder_h;
        girder_profile.girder_tb_tw = girder_tw;
        recalc::recalculate_all();
        EXPECT_EQ(girder_section.zstar, Variant(0));
    };
    const double tol = 2e-6;

    calculate(6000, 0, 900, 8);
    ASSERT_EQ(girder_section.webclass1, Variant(4));
    EXPECT_REL(check_results.uf1p, -0.09301418626811447, tol);
    EXPECT_EQ(row_uf1p.ratio, "-0.09");
    EXPECT_EQ(row_uf1p.colour, colour_green);
    EXPECT_EQ(check_results.ufaw, 0);
    EXPECT_EQ(row_ufaw.text1 + row_ufaw.text2, "Web area at support: tw/t = 0.00/8.0 = ");

    calculate(5000, 0.05, 600, 12);
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.uf1p, -0.024613412186944822, tol);
    EXPECT_EQ(row_uf1p.ratio, "-0.02");
    EXPECT_EQ(row_uf1p.reference, "  < 1.00 (Eq 7.51)");
    EXPECT_EQ(row_uf1p.colour, colour_green);
    EXPECT_REL(cr.uf1g, 0.4890709672722158, tol);
    EXPECT_REL(cr.uf2g, 0.09875496955164165, tol);
    EXPECT_REL(cr.uf2p, 0.1532933489712818, tol);
}

}  // namespace

// The first resistance that is not greater than 0 fails the check by its name;
// a sniped girder's point-1 moments are not looked at.
TEST_F(GirderCheck, ResistancesNotGreaterThanZeroFailByName)
{
    struct Case {
        const char* name;
        bool sniped;
        void (*spoil)(CheckResults&);
        const char* reason;  // null: passes
    };
    const Case cases[] = {
        {"all positive", false, [](CheckResults&) {}, nullptr},
        {"NRd1 negative", false, [](CheckResults& r) { r.nrd1 = -3357.7f; }, "Girder check: NRd1 <= 0"},
        {"Ne zero", false, [](CheckResults& r) { r.ne = 0.0; }, "Girder check: Ne <= 0"},
        {"Ms1Rd and Mp2Rd", false,
         [](CheckResults& r) {
             r.ms1rd = -5.0;
             r.mp2rd = -1.0f;
         },
         "Girder check: Ms1Rd <= 0"},
        {"NaN", false, [](CheckResults& r) { r.mst2rd = std::nanf(""); }, "Girder check: Mst2Rd <= 0"},
        {"sniped Ms1Rd", true, [](CheckResults& r) { r.ms1rd = -5.0; }, nullptr},
        {"sniped Mst1Rd Mp1Rd, then Ms2Rd", true,
         [](CheckResults& r) {
             r.mst1rd = -1.0;
             r.mp1rd = 0.0;
             r.ms2rd = -2.0;
         },
         "Girder check: Ms2Rd <= 0"},
    };
    for (const Case& c : cases) {
        check_results = CheckResults{};
        CheckResults& r = check_results;
        r.nrd1 = 1;
        r.mst2rd = 1;
        r.mp2rd = 1;
        for (Variant* v : {&r.nrd2, &r.nksrd1, &r.nksrd2, &r.nkprd1, &r.nkprd2, &r.ne, &r.ms1rd, &r.ms2rd,
                           &r.mst1rd, &r.mp1rd})
            *v = 1.0;
        c.spoil(r);
        case_options.girder_sniped = c.sniped ? 1 : 0;
        std::string what;
        try {
            girder_check::require_positive_resistances();
        } catch (const num::RuntimeError& e) {
            what = e.what();
        }
        EXPECT_EQ(what, c.reason ? c.reason : "") << c.name;
    }
}
