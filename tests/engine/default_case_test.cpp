// The whole calculation of the default case, and three variants of it, against
// values worked out by hand from the formulas, step by step in the order the
// recalculation runs them. Each expected number carries the line it comes from.
//
// The default case: continuous T girder 600 x 200 x 12 x 20 (built up), L 200 x 90
// x 9 x 14 stiffener (row 0 of lprof.dat), S355 for plate and girder (row 2 of
// ZeltorMat.csv: 355 up to 16 mm, 345 up to 40 mm), L1 = 3000, L2 = 2000,
// Lg = 6000, Lp = 12000, Lt = 3000, s = 600, t = 20, Sigx1 = Sigx3 = -100,
// Sigy = -30, Tau = 40, psd = 0.05, E = 210000, gm = 1.15 (single), LRFD,
// ufa = 1.0, Method 1, stiffener not continuous. pi = 3.141593, G = E / 2.6.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/common/controls_recording.h"
#include "engine/effective_width.h"
#include "engine/girder_check.h"
#include "engine/girder_plate.h"
#include "engine/girder_yield.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"

using num::Variant;

namespace {

// Relative 1e-5: the engine keeps some intermediates in single precision.
void expect_rel(double actual, double expected, const char* what, double rel = 1e-5)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << what;
}

#define EXPECT_REL(actual, expected) expect_rel(num::dbl(Variant(actual)), (expected), #actual)

class DefaultCase : public CaseTest {
protected:
    controls::ScopedRecorder recorder;

    void SetUp() override { fresh_default_case(); }

    // Nothing of an earlier case may stand in for a result of this one.
    static void fresh_default_case()
    {
        fresh_case();
        read_delivered_tables();
    }

    // The stages up to the girder with its plate, in the recalculation's order.
    void run_section_stages()
    {
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        effective_width::calc_quarter_point_stress();
        if (case_options.effwidth_method == 0)
            effective_width::calc_effective_width_method1();
        else
            effective_width::calc_effective_width_method2();
        effective_width::calc_le_yield();
        girder_plate::analyse_girder_with_plate();
    }

    // The checks after it: the recommended values first, then the yield and
    // the buckling check.
    void run_check_stages()
    {
        girder_check::settle_recommended_values();
        girder_yield::check_girder_yield();
        girder_check::check_girder_buckling();
    }
};

// ---------------------------------------------------------------------------
// Sections, effective widths and the girder with its plate: the stages that run
// before the checks. Checked by calling them one by one, and once more through
// the whole recalculation.

// Values of the continuous default case up to the girder with its plate.
void expect_default_sections()
{
    const GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    // t = 20 in (16, 40] -> fy2 = 345; girder_t_max = max(tw 12, tf 20) = 20 -> 345
    EXPECT_EQ(case_input.fyp, 345.0f);
    EXPECT_EQ(case_input.fys, 345.0f);

    // Girder alone: hw = 600 - 20 = 580, Aw = 580*12 = 6960, Af = 200*20 = 4000
    EXPECT_REL(gs.girder_area, 10960.0);
    // zna = (12*580^2/2 + 4000*(600 - 10)) / 10960 = (2018400 + 2360000)/10960
    EXPECT_REL(gs.girder_zna, 399.4890510948905);
    // Iy = (200*20^3 + 12*580^3)/12 + 4000*(590 - zna)^2 + 6960*(290 - zna)^2
    EXPECT_REL(gs.girder_iy, 423858472.0194647);
    // Iz = 4000*200^2/12 (ef = 0 for a T), single
    EXPECT_REL(gs.girder_iz, 13333333.0);

    // Stiffener L 200x90x9x14: hw = 186, As = 90*14 + 186*9 = 2934
    EXPECT_REL(stiffener_section.stiff_as, 2934.0);
    // e = (9*186^2/2 + 1260*193)/2934 = 135.9448
    // I0 = 9*186*(93 - e)^2 + 1260*(193 - e)^2 + (9*186^3 + 90*14^3)/12
    // zNA = 2934*(10 + e)/(12000 + 2934) = 28.655
    // Is = 600*20^3/12 + 12000*zNA^2 + I0 + 2934*(10 + e - zNA)^2
    EXPECT_REL(stiffener_section.stiff_is, 62651708.74166331);

    // Stresses at 0.25 Lg and 0.75 Lg both -100; on the tie the 0.75 Lg value.
    EXPECT_REL(cr.sigxs, -100.0);
    // (3000 + 2000)/2
    EXPECT_REL(cr.l_mean, 2500.0);
}

void expect_default_method1()
{
    const CheckResults& cr = check_results;
    // lambda_p = 0.525*(600/20)*sqrt(345/210000) = 0.63838 <= 0.673 -> Cx = 1
    // cxg = sqrt(1 - (100/345)^2)
    EXPECT_REL(cr.cxg, 0.9570705496289308);
    // eta = 0.05*30 - 0.75 = 0.75; 0.05 <= 2*345*(20/600)^2 = 0.7667 -> kp = 1
    // lambda_c = 1.1*30*sqrt(345/210000) = 1.33756; mu = 0.21*(lc - 0.2) = 0.238888
    // kappa = (1 + mu + lc^2 - sqrt((1 + mu + lc^2)^2 - 4 lc^2))/(2 lc^2) = 0.449792
    // c = 1 - 600/(120*20) = 0.75
    // side 1: a = 1.3*(20/3000)*sqrt(210000/345) = 0.213822,
    //   sigma_yR = 345*(a + kappa*(1 - a)) = 195.7663,
    //   X = (30/sigma_yR)^2 - 0.75*30*100/(1*345*sigma_yR) = -0.0098302
    //   cyg1 = sqrt(1 - X)
    EXPECT_REL(cr.cyg1, 1.0049030782371358);
    // side 2: a = 0.320733, sigma_yR = 216.0604, X = -0.0109055
    EXPECT_REL(cr.cyg2, 1.0054379416204016);
    // ctg = sqrt(1 - 3*(40/345)^2)
    EXPECT_REL(cr.ctg, 0.9796286726315482);
    // le = cxg*ctg*(cyg1*3000 + cyg2*2000)/2
    EXPECT_REL(cr.le, 2355.9283478881375);
    // continuous: le > 0.3*6000 -> 1800
    EXPECT_REL(cr.le_bending, 1800.0);
    // lG0 = 0.6*6000 = 3600; r1 = 1.2 -> Ce1 = 0.38 + 0.29*0.2 = 0.438;
    // r2 = 1.8 -> Ce2 = 0.38 + 0.29*0.8 = 0.612; (3000*0.438 + 2000*0.612)/2
    EXPECT_REL(cr.le_yield, 1269.0);
    EXPECT_EQ(calc_error_message, "");
}

// The girder with its plate for the Method 1 widths (le 2355.93, le_bending
// 1800, le_yield 1269). zp(w) = 10960*(10 + zna)/(10960 + 20 w).
void expect_default_girder_plate()
{
    const GirderSection& gs = girder_section;
    // le_yield: a_tot = 36340, zp = 123.5003, zt = 486.4997,
    // I = 1269*20^3/12 + Iy + 10960*(10 + zna - zp)^2 + 20*1269*zp^2 = 1.708222e9
    EXPECT_REL(gs.ae_yield, 36340.0);
    EXPECT_REL(gs.iy_yield, 1708222098.3305817);
    EXPECT_REL(gs.wyp_field, 13831727.061794415);  // I/zp
    EXPECT_REL(gs.wyg_field, 3511250.0);           // I/zt, single
    EXPECT_REL(gs.wyp_yield, 13831727.061794415);  // no shear reduction (uflv 0.31)
    EXPECT_REL(gs.wyg_yield, 3511250.0);
    // le_bending 1800: a = 46960, zp = 95.5747, zt = 514.4253, I = 1.833994e9
    EXPECT_REL(gs.wep2, 19189187.35591206);  // I/zp
    EXPECT_REL(gs.weg2, 3564968.078506694);  // I/zt
    EXPECT_REL(gs.wep1, 19189187.35591206);
    EXPECT_REL(gs.weg1, 3564968.078506694);
    // le: a_tot = 10960 + 20*2355.9283 = 58078.567
    EXPECT_REL(gs.a_tot, 58078.56695776275);
    // zp = 4487000/58078.567, zt = 610 - zp
    EXPECT_REL(gs.zp, 77.27463391553493);
    EXPECT_REL(gs.zt, 532.7253660844651);
    // ie = le*8000/12 + Iy + 10960*(409.489 - zp)^2 + 20*le*zp^2
    EXPECT_REL(gs.ie, 1916407395.2190049);
    EXPECT_EQ(num::dbl(gs.zstar), 0.0);  // continuous
    EXPECT_EQ(num::dbl(zstar_scan.zp_int), 77.0);
    EXPECT_EQ(zstar_scan.zt_int, 532);
    // beq = le*(345/345); t beq = 47118.6 > A_pl/2 = 29039.3 -> in the plate:
    // z_pl = (A_pl/2)/beq = 29039.28/2355.93
    EXPECT_REL(gs.z_pl, 12.326046972061901);

    // Classes, eps = sqrt(235/345) = 0.825318; hw/tw = 48.3333
    // webclass2: alpha = e_pl/hw = (12.326 - 20)/580 < 0 -> 1
    EXPECT_EQ(num::dbl(gs.webclass2), 1.0);
    // webclass1: alpha = (580 + 7.674)/580 > 1 -> 1; 48.33 > 33 eps = 27.24 and 38 eps = 31.36;
    // psi = -67.2746/(580 - 67.2746) = -0.13121; 42 eps/(0.67 + 0.33 psi) = 55.31 -> 3
    EXPECT_EQ(num::dbl(gs.webclass1), 3.0);
    // webclassn: 48.33 > 42 eps = 34.66 -> 4
    EXPECT_EQ(num::dbl(gs.webclassn), 4.0);
    // flange: c/tf = 94/20 = 4.7 <= 9 eps = 7.43 -> 1
    EXPECT_EQ(gs.flangeclass, 1);

    // Class-4 web in compression: lambda_p = 48.3333/(56.8 eps) = 1.031036,
    // rho = (1.031036 - 0.22)/1.031036^2 = 0.762943; ae = a_tot - 6960*(1 - rho)
    EXPECT_REL(gs.ae, 56428.65321783208);
    EXPECT_REL(gs.ae1, 56428.65234375);  // single

    // Shear: vrd = 6960*345/sqrt(3)/1.15/1000 = 1205.507 (single);
    // vsd = 0.05*2500*6000/2/1000 = 375; uflv = 375/1205.507
    EXPECT_REL(check_results.vrd, 1205.5074462890625);
    EXPECT_REL(check_results.vsd, 375.0);
    EXPECT_REL(check_results.uflv, 0.31107231974601746);
}

TEST_F(DefaultCase, StagesUpToTheGirderWithItsPlate)
{
    run_section_stages();
    expect_default_sections();
    expect_default_method1();
    expect_default_girder_plate();
}

// The same stages for the sniped girder and for Method 2 (values as in the
// variant tests below, where the working is shown).
TEST_F(DefaultCase, StagesOfTheSnipedGirderAndOfMethod2)
{
    case_options.girder_sniped = 1;
    run_section_stages();
    const GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.le, 2355.9283478881375);
    EXPECT_REL(cr.le_bending, 2355.9283478881375);  // below 0.4 Lg = 2400
    EXPECT_REL(cr.le_yield, 1845.0);
    EXPECT_REL(gs.zstar, 0.07727463391553493);
    EXPECT_REL(gs.wep2, 24799954.37200951);
    EXPECT_REL(gs.weg1, 3597364.64081786);
    EXPECT_REL(gs.wyp_field, 19643286.420083184);
    EXPECT_REL(gs.wyg_field, 3568239.75);

    fresh_default_case();
    case_options.effwidth_method = 1;
    run_section_stages();
    EXPECT_REL(cr.cyg1, 0.29169873140280644);
    EXPECT_REL(cr.cyg2, 0.42135300595938635);
    EXPECT_REL(cr.le, 805.2831299231648);
    EXPECT_REL(cr.le_bending, 805.2831299231648);
    EXPECT_REL(gs.zp, 165.8189591210974);
    EXPECT_REL(gs.ie, 1517986700.2177968);
    EXPECT_REL(gs.ae, 25415.748858532625);
    EXPECT_REL(gs.z_pl, 16.80505997998849);
    EXPECT_EQ(num::dbl(gs.webclass1), 3.0);
    EXPECT_EQ(num::dbl(zstar_scan.zp_int), 165.0);
    EXPECT_EQ(zstar_scan.zt_int, 444);
}

TEST_F(DefaultCase, RecalculationGivesTheSameSectionsAndWidths)
{
    recalc::recalculate_all();
    expect_default_sections();
    expect_default_method1();
    expect_default_girder_plate();
    // recommended values written back
    EXPECT_EQ(num::dbl(case_input.lkc), 6000.0);
    EXPECT_EQ(num::dbl(case_input.mcs), 12.0);
    EXPECT_EQ(case_input.mcf, 24.0f);
}

// ---------------------------------------------------------------------------
// Yield, section-modulus and web-area checks. Ms = 0.05*2500*6000^2/12 = 3.75e8,
// Mf = 1.875e8 N mm.

void expect_default_yield()
{
    const CheckResults& cr = check_results;
    // point 1: s = -30 + 3.75e8/13831727 = -2.8886, sx = -100:
    //   sigj1 = sqrt(s^2 + 100^2 - 100 s... ) = sqrt(s^2 + sx^2 - s sx + 3*40^2) = 120.4969
    // point 2: s = -30 - 1.875e8/13831727 = -43.556, sx = -100: sigj2 = 111.0924
    // point 1 governs; ufyp = 120.4969/345*1.15
    EXPECT_REL(cr.ufyp, 0.40165630055642304);
    EXPECT_EQ(row_ufyp.text1, "Point 1p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(row_ufyp.text2, "120.5/300.0 = ");
    EXPECT_EQ(row_ufyp.ratio, "0.40");
    EXPECT_EQ(row_ufyp.reference, " < 1.00");
    EXPECT_EQ(row_ufyp.colour, colour_green);
    // sg1 = |-30 - 3.75e8/3511250| = 136.7996; sg2 = |-30 + 1.875e8/3511250| = 23.40
    // ufyg = 136.7996/345*1.15
    EXPECT_REL(cr.ufyg, 0.4559985665519105);
    EXPECT_EQ(row_ufyg.text1, "Point 1g: UF = Sigy/fyd  = ");
    EXPECT_EQ(row_ufyg.text2, "136.8/300.0 = ");
    // sigj0 = sqrt(30^2 + 100^2 - 3000 + 3*1600) = sqrt(12700) = 112.6943 at points
    // 1, 3 and 2 alike; fa_p = 300 - 112.6943 = 187.3057
    // Zs_s = 3.75e8/187.3057 = 2.002074e6 > Zs_f = 1.875e8/187.3057 -> point 1;
    // ufzp = 2.002074e6/13831727
    EXPECT_REL(cr.ufzp, 0.14474507818510335);
    EXPECT_EQ(row_ufzp.text1, "Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ");
    EXPECT_EQ(row_ufzp.text2, "2.002E+6/1.383E+7 = ");
    EXPECT_EQ(row_ufzp.ratio, "0.14");
    // fa_g = 300 - 30 = 270; Zs_s = 3.75e8/270 = 1.388889e6; ufzg = Zs_s/3511250
    EXPECT_REL(cr.ufzg, 0.39555396422783456);
    EXPECT_EQ(row_ufzg.text1, "Point 1g: Sigyd = 30.0 MPa  UF = Zs/Ws  = ");
    EXPECT_EQ(row_ufzg.text2, "1.389E+6/3.511E+6 = ");
    // tau_a = 0.5*345/1.15 = 150; treq = 0.5*6000*2500*0.05/150/580 = 4.3103;
    // ufaw = 4.3103/12
    EXPECT_REL(cr.ufaw, 0.35919541120529175);
    EXPECT_EQ(row_ufaw.text2, "4.31/12.0 = ");
    EXPECT_EQ(row_ufaw.ratio, "0.36");
    EXPECT_EQ(row_ufaw.reference, " < 1.00");
}

// ---------------------------------------------------------------------------
// Buckling check: forces and resistances.

void expect_default_buckling()
{
    const CheckResults& cr = check_results;
    // ige = sqrt(ie/a_tot) = sqrt(1.916407e9/58078.567)
    EXPECT_REL(cr.ige, 181.6502387737558);
    // fETG(3000) = pi^2*210000*13333333/((4000 + 6960/3)*3000^2), single
    EXPECT_REL(cr.fetg, 485.8456115722656);
    // lgt0 = 0.55*200*sqrt(4000*210000/(6320*345))
    EXPECT_REL(cr.lgt0, 2159.0576635413017);
    EXPECT_EQ(lgt0_line.lgt0_text, "2159 mm");
    // lambda_T = sqrt(345/485.8456) = 0.84268; mu = 0.35*(lT - 0.6);
    // ftg = 345*(1 + mu + lT^2 - sqrt((1 + mu + lT^2)^2 - 4 lT^2))/(2 lT^2)
    EXPECT_REL(cr.ftg, 285.9627336411006);
    // fe = pi^2*210000*ige^2/6000^2
    EXPECT_REL(cr.fe, 1899.7155658909314);
    // lamdast = sqrt(285.9627/1899.7156)
    EXPECT_REL(cr.lamdast, 0.3879809743642242);
    // mu = (0.34 + 0.08*532.7254/181.6502)*(0.38798 - 0.2); fks by the curve
    EXPECT_REL(cr.fks, 254.25519668272);
    // fy_eq = 345 (fyp = fys); lamdapl = sqrt(345/1899.7156) = 0.426153 (single)
    EXPECT_REL(cr.lamdapl, 0.42615270614624023);
    // mu = (0.34 + 0.08*77.2746/181.6502)*(lamdapl - 0.2); fkp by the curve
    EXPECT_REL(cr.fkp, 313.26849365234375);
    // tau_el,l = 3780000/20/l_net^2*(20*Is/600)^0.75: 1153.66 (L1), 2595.74 (L2);
    // lambda = sqrt(207/tau) < 1 -> taucrl = 0.6*345 = 207; taucrg = 0 (not continuous)
    EXPECT_REL(cr.taucrl, 207.0);
    EXPECT_EQ(cr.taucrg, 0.0f);
    // Q = sqrt(345/1899.7156) - 0.2 (root single)
    EXPECT_REL(cr.q_factor, 0.22615270614624022);
    // side 2: C = Q*(7 - 5*(600/2000)^2)*(40/207)^2
    EXPECT_REL(cr.c_factor, 0.05531238442933552);
    // side 1: C1 = Q*6.8*(40/207)^2 = 0.057424; S = C1*40 + 100 = 102.297;
    //   term1 = S*(6000/3000)^2*0.4*(20 + 2934/600)*345/(580*(1 - 0.1)*210000) = 0.012821
    //   term2 = S*0.02*(20 + 4.89)/3000 = 0.016974 -> p01 = term2
    EXPECT_REL(cr.p01, 0.01697447253697441);
    // side 2: S = 102.2125; term1 = 0.028824 > term2 = 0.025441 -> p02 = term1
    EXPECT_REL(cr.p02, 0.028824427206192355);
    // p0 = (3000*p01/2 + 2000*p02/2)/2500
    EXPECT_REL(cr.p0, 0.021714454404661587);
    EXPECT_REL(cr.p_plus, 0.07171445440466159);   // 0.05 + p0
    EXPECT_REL(cr.p_minus, 0.028285546228289604); // 0.05 - p0, single

    // Moments: p*2500*6000^2/km/1e6
    EXPECT_REL(cr.m1sdmax, 537.8584080349619);  // p_plus, /12
    EXPECT_REL(cr.m1sdmin, 212.14159671217203); // p_minus, /12
    EXPECT_REL(cr.m2sdmax, 268.92920401748097); // p_plus, /24
    EXPECT_REL(cr.m2sdmin, 106.07080078125);    // p_minus, /24, single
    // nsd = 30*(10960 + 20*2500)/1000
    EXPECT_REL(cr.nsd, 1828.8);

    // Resistances, gm = 1.15 (single)
    EXPECT_REL(cr.nksrd2, 12475.894452077739);  // fks*ae/gm/1000
    EXPECT_REL(cr.nksrd1, 12475.894258825638);  // fks*ae1/gm/1000
    EXPECT_REL(cr.nkprd2, 15371.582225102447);  // fkp*ae/gm/1000
    EXPECT_REL(cr.nkprd1, 15371.581986996029);
    // (345*20*le + 345*(10960 - a_tot + ae))/gm/1000
    EXPECT_REL(cr.nrd2, 16928.596316314135);
    EXPECT_REL(cr.nrd1, 16928.595703125);
    // pi^2*210000*a_tot/(6000/ige)^2/1000
    EXPECT_REL(cr.ne, 110332.75769430061);
    // lT1 = 0.4*6000 = 2400: fETG = 759.13, fT1 = 329.8629; fT2 = fT(3000) = ftg
    EXPECT_REL(cr.ms1rd, 1022.5657427155145);  // weg1*fT1/gm/1e6
    EXPECT_REL(cr.ms2rd, 886.4765549637253);   // weg1*fT2/gm/1e6
    EXPECT_REL(cr.mst1rd, 1069.490445724738);  // weg1*345/gm/1e6
    EXPECT_REL(cr.mst2rd, 1069.490478515625);  // weg2*345/gm/1e6
    EXPECT_REL(cr.mp1rd, 5756.75632612298);    // wep1*345/gm/1e6
    EXPECT_REL(cr.mp2rd, 5756.75634765625);
    // tauRd = 345/(sqrt(3)*1.15) = 173.205 (taucrl/gm = 180, tau_el/gm larger);
    // u = (40/173.205)^2
    EXPECT_REL(cr.u, 0.0533333346247673);
}

TEST_F(DefaultCase, YieldAndBucklingChecksByStages)
{
    run_section_stages();
    run_check_stages();
    expect_default_yield();
    expect_default_buckling();
}

TEST_F(DefaultCase, YieldAndBucklingChecks)
{
    recalc::recalculate_all();
    expect_default_yield();
    expect_default_buckling();
}

// Stale moment factors and buckling length with the recommended values chosen
// (as a file may bring them): one recalculation settles them before the yield
// check, so it gives the default case's numbers at once.
TEST_F(DefaultCase, RecommendedValuesSettledBeforeTheYieldCheck)
{
    case_input.mcs = Variant(10);
    case_input.mcf = 20;
    case_input.lkc = Variant(5000);
    case_input.msf = 6;
    case_input.lks = Variant(4000);
    recalc::recalculate_all();
    EXPECT_EQ(num::dbl(case_input.mcs), 12.0);
    EXPECT_EQ(case_input.mcf, 24.0f);
    EXPECT_EQ(num::dbl(case_input.lkc), 6000.0);
    EXPECT_EQ(case_input.msf, 8.0f);
    EXPECT_EQ(num::dbl(case_input.lks), 6000.0);
    EXPECT_EQ(recorder.rec.texts["imcs"], "12.0");
    EXPECT_EQ(recorder.rec.texts["imcf"], "24.0");
    EXPECT_EQ(recorder.rec.texts["ilkc"], "6000");
    expect_default_yield();
    expect_default_buckling();
}

// ---------------------------------------------------------------------------
// Interaction: p_plus = 0.0717 > 0 runs the plate side (Eq 7.50 to 7.53);
// p_minus = 0.0283 >= 0 leaves the girder side out; rP > rG = 0 runs it last.

TEST_F(DefaultCase, InteractionOfTheContinuousGirder)
{
    recalc::recalculate_all();
    const CheckResults& cr = check_results;
    // 1828.8/12475.894 + (537.858 - 0)/(1022.566*(1 - 1828.8/110332.758))
    //   = 0.146587 + 0.534854
    EXPECT_REL(cr.uf1g, 0.6814411403972752);
    // 1828.8/15371.582 - 2*1828.8/16928.596 + 537.858/(5756.756*0.983425)
    //   = 0.118973 - 0.216062 + 0.095007: a difference, so an absolute tolerance
    EXPECT_NEAR(num::dbl(cr.uf1p), -0.0020821022819103724, 1e-6);
    // 1828.8/12475.894 - 2*1828.8/16928.596 + 268.929/(1069.490*0.983425)
    EXPECT_REL(cr.uf2g, 0.18621988594532013);
    // 1828.8/15371.582 + 268.929/(5756.756*0.983425)
    EXPECT_REL(cr.uf2p, 0.16647556681610673);

    EXPECT_EQ(row_uf1g.text1, "UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(row_uf1g.text2, "1828.8/12475.9+(537.9-1828.8*0.000)/(1022.6*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf1g.ratio, "0.68");
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");
    EXPECT_EQ(row_uf1g.colour, colour_green);
    EXPECT_EQ(row_uf2g.text1, "UF2g=Nsd/NksRd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(row_uf2g.text2,
              "1828.8/12475.9-2*1828.8/16928.6+(268.9+1828.8*0.000)/(1069.5*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf2g.ratio, "0.19");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.53)");

    // Shear row: 375/1205.507 = 0.311 against 0.5*ufa (web reduction off)
    EXPECT_EQ(row_uflv.text1, "Shear control  Vsd/Vrd = ");
    EXPECT_EQ(row_uflv.text2, "375.0/1205.5 = ");
    EXPECT_EQ(row_uflv.ratio, "0.31");
    EXPECT_EQ(row_uflv.reference, "  < 0.50  (Ch 7.8)");
    EXPECT_EQ(row_uflv.colour, colour_green);
    EXPECT_EQ(row_uflv.note, "");
}

// ---------------------------------------------------------------------------
// Sniped: le_bending capped at 0.4 Lg = 2400 (le 2355.9 stays), lG0 = Lg,
// km2 = msf = 8, z* = zp/1000, only the field point in the yield check.

TEST_F(DefaultCase, SnipedGirder)
{
    case_options.girder_sniped = 1;
    recalc::recalculate_all();
    const GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.le, 2355.9283478881375);
    EXPECT_REL(cr.le_bending, 2355.9283478881375);
    // lG0 = 6000: r1 = 2 -> 0.67, r2 = 3 -> 0.84; (3000*0.67 + 2000*0.84)/2
    EXPECT_REL(cr.le_yield, 1845.0);
    EXPECT_REL(gs.zp, 77.27463391553493);
    EXPECT_REL(gs.zstar, 0.07727463391553493);
    EXPECT_REL(gs.ie, 1916407395.2190049);
    // le_bending = le: wep = ie/zp, weg = ie/zt
    EXPECT_REL(gs.wep2, 24799954.37200951);
    EXPECT_REL(gs.weg2, 3597364.64081786);
    // le_yield 1845: a = 47860, zp = 93.7735, I = 1.842020e9
    EXPECT_REL(gs.wyp_field, 19643286.420083184);
    EXPECT_REL(gs.wyg_field, 3568239.75);
    EXPECT_EQ(num::dbl(cr.lk), 6000.0);  // lks = Lg

    // Yield, point 2 only, Mf = 0.05*2500*6000^2/8 = 5.625e8:
    // s = -30 - 5.625e8/19643286 = -58.636, sx = -100: sigj = 111.2424
    EXPECT_REL(cr.ufyp, 0.3708035636699209);
    EXPECT_EQ(row_ufyp.text1, "Point 2p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(row_ufyp.text2, "111.2/300.0 = ");
    // sg = |-30 + 5.625e8/3568239.75| = 127.642
    EXPECT_REL(cr.ufyg, 0.4254691668420257);
    // Zs = 5.625e8/187.3057 = 3.003112e6; /19643286
    EXPECT_REL(cr.ufzp, 0.15288234149155916);
    // Zs = 5.625e8/270 = 2.083333e6; /3568239.75
    EXPECT_REL(cr.ufzg, 0.5838546261759671);
    EXPECT_EQ(row_ufzg.text1, "Point 2g: Sigyd = 30.0 MPa  UF = Zs/Ws  = ");
    EXPECT_REL(cr.ufaw, 0.35919541120529175);  // the same web-area check

    // Moments: m1 still with mcs = 12, m2 with msf = 8
    EXPECT_REL(cr.m1sdmax, 537.8584080349619);
    EXPECT_REL(cr.m2sdmax, 806.7876120524429);  // p_plus*2500*36e6/8/1e6
    EXPECT_REL(cr.m2sdmin, 318.21240234375);    // p_minus*2500*36e6/8/1e6
    EXPECT_REL(cr.mst2rd, 1079.20947265625);    // weg2*345/gm/1e6
    EXPECT_REL(cr.mp2rd, 7439.986328125);       // wep2*345/gm/1e6
    EXPECT_REL(cr.ms1rd, 1031.85828449194);     // weg1*fT1/gm/1e6
    EXPECT_REL(cr.ne, 110332.75769430061);

    // Plate side only (p_minus > 0): Eq 7.59 and 7.60
    // 1828.8/12475.894 - 2*1828.8/16928.596 + (806.788 + 1828.8*0.0772746)/(1079.209*0.983425)
    EXPECT_REL(cr.uf2g, 0.8238537311553955);
    // 1828.8/15371.582 + (806.788 + 141.32)/(7439.986*0.983425)
    EXPECT_REL(cr.uf2p, 0.24855468179203422);
    EXPECT_EQ(num::dbl(cr.uf1g), -2.0);
    EXPECT_EQ(num::dbl(cr.uf1p), -2.0);
    EXPECT_EQ(row_uf2g.text1, "UF2g=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(row_uf2g.text2,
              "1828.8/12475.9-2*1828.8/16928.6+(806.8+1828.8*0.077)/(1079.2*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf2g.ratio, "0.82");
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.59)");
    EXPECT_EQ(row_uf2p.text1, "UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ");
    EXPECT_EQ(row_uf2p.text2, "1828.8/15371.6+(806.8+1828.8*0.077)/(7440.0*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.60)");
    EXPECT_EQ(row_uf1g.text1, "");
    EXPECT_EQ(row_uf1p.text1, "");
}

// ---------------------------------------------------------------------------
// WSD: the allowable bending stresses become ufa*fy and the shear stress
// 0.5 fys (ufa >= 0.9); the buckling check is the same as in LRFD.

TEST_F(DefaultCase, WorkingStressDesign)
{
    case_options.wsd = 1;
    recalc::recalculate_all();
    const CheckResults& cr = check_results;
    // ufyp and ufyg keep the form (sigj/fy)*gm
    EXPECT_REL(cr.ufyp, 0.40165630055642304);
    EXPECT_EQ(row_ufyp.text1, "Point 1p: UF = Sigj/fy  = ");
    EXPECT_EQ(row_ufyp.text2, "120.5/300.0 = ");
    EXPECT_EQ(row_ufyg.text1, "Point 1g: UF = Sigy/fy  = ");
    // fa_p = 345 - 112.6943 = 232.3057; Zs = 3.75e8/232.3057 = 1.614252e6; /13831727
    EXPECT_REL(cr.ufzp, 0.11670647295662048);
    EXPECT_EQ(row_ufzp.text2, "1.614E+6/1.383E+7 = ");
    EXPECT_EQ(row_ufzp.reference, " < 1.00");
    // fa_g = 345 - 30 = 315; Zs = 3.75e8/315 = 1.190476e6; /3511250
    EXPECT_REL(cr.ufzg, 0.3390462628625676);
    EXPECT_EQ(row_ufzg.text2, "1.190E+6/3.511E+6 = ");
    // tau_a = 0.5*345 = 172.5; treq = 375000/172.5/580 = 3.7481; /12
    EXPECT_REL(cr.ufaw, 0.3123438358306885);
    EXPECT_EQ(row_ufaw.text2, "3.75/12.0 = ");
    EXPECT_EQ(row_ufaw.ratio, "0.31");
    // buckling unchanged
    EXPECT_REL(cr.uf1g, 0.6814411403972752);
    EXPECT_REL(cr.uf2g, 0.18621988594532013);
    EXPECT_REL(cr.uf2p, 0.16647556681610673);
}

// ---------------------------------------------------------------------------
// Method 2: the plate not effective against Sigy; no cap on le_bending.

TEST_F(DefaultCase, EffectiveWidthMethod2)
{
    case_options.effwidth_method = 1;
    recalc::recalculate_all();
    const GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    // cxg = sqrt(1 - (100/345)^2), the same as Method 1 with Cx = 1
    EXPECT_REL(cr.cxg, 0.9570705496289308);
    // lambda_1 = 0.525*(3000/20)*sqrt(345/210000) = 3.191909; (l1 - 0.22)/l1^2
    EXPECT_REL(cr.cyg1, 0.29169873140280644);
    // lambda_2 = 2.127939 (single); (l2 - 0.22)/l2^2
    EXPECT_REL(cr.cyg2, 0.42135300595938635);
    EXPECT_REL(cr.ctg, 0.9796286726315482);
    // le = cxg*ctg*(cyg1*3000 + cyg2*2000)/2
    EXPECT_REL(cr.le, 805.2831299231648);
    EXPECT_REL(cr.le_bending, 805.2831299231648);
    EXPECT_REL(cr.le_yield, 1269.0);
    // a_tot = 10960 + 20*805.283 = 27065.66; zp = 4487000/a_tot
    EXPECT_REL(gs.a_tot, 27065.662598463296);
    EXPECT_REL(gs.zp, 165.8189591210974);
    EXPECT_REL(gs.ie, 1517986700.2177968);
    // psi = -155.819/424.181 = -0.36734: limit 42 eps/(0.67 + 0.33 psi) = 63.17 -> 3
    EXPECT_EQ(num::dbl(gs.webclass1), 3.0);
    EXPECT_EQ(num::dbl(gs.webclass2), 1.0);
    EXPECT_EQ(num::dbl(gs.webclassn), 4.0);
    // ae = a_tot - 6960*(1 - 0.762943)
    EXPECT_REL(gs.ae, 25415.748858532625);
    // t beq = 16105.7 > A_pl/2 = 13532.8 -> z_pl = 13532.83/805.283
    EXPECT_REL(gs.z_pl, 16.80505997998849);
    EXPECT_REL(gs.wep1, 9154482.14283635);  // ie/zp (le_bending = le)
    EXPECT_REL(gs.weg1, 3417495.4816039675);

    // ige = sqrt(ie/a_tot) = 236.823; fe = pi^2*210000*ige^2/6000^2 = 3228.98
    EXPECT_REL(cr.fe, 3228.984334771322);
    EXPECT_REL(cr.fks, 271.7708820228764);
    EXPECT_REL(cr.fkp, 326.7357482910156);
    EXPECT_REL(cr.p0, 0.021504498278850936);
    EXPECT_REL(cr.nksrd2, 6006.313589353913);
    EXPECT_REL(cr.nrd2, 7624.724815635966);
    EXPECT_REL(cr.ne, 87394.60054064405);
    EXPECT_REL(cr.ms1rd, 980.2651043195627);
    EXPECT_REL(cr.mp2rd, 2746.3447265625);
    // 1828.8/6006.313 + 536.284/(980.265*(1 - 1828.8/87394.6))
    EXPECT_REL(cr.uf1g, 0.8632526876387774);
    EXPECT_NEAR(num::dbl(cr.uf1p), -0.026998427640744505, 1e-6);
    EXPECT_REL(cr.uf2g, 0.09190528839826584);
    EXPECT_REL(cr.uf2p, 0.3529814480583585);
    EXPECT_EQ(row_uf1g.text2, "1828.8/6006.3+(536.3-1828.8*0.000)/(980.3*(1-1828.8/87394.6)) = ");
    EXPECT_EQ(row_uf1g.ratio, "0.86");
}

// ---------------------------------------------------------------------------
// psd = -0.05 (pressure on the girder side): p_plus = -0.05 + 0.021714 < 0, so
// only the girder side runs (Eq 7.54 to 7.57, sniped 7.61/7.62). The widths,
// sections and resistances are those of the default case (kp = 1 for a
// negative psd, le_yield the same for any psd <> 0); m1sdmin and m2sdmin now
// come from |p_minus| = 0.071714.

TEST_F(DefaultCase, PressureOnTheGirderSide)
{
    case_input.p1 = Variant(-0.05);
    recalc::recalculate_all();
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.p_plus, -0.028285545595338416);
    EXPECT_REL(cr.p_minus, -0.07171445339918137);
    EXPECT_REL(cr.m1sdmin, 537.8584004938602);  // 0.071714*2500*36e6/12/1e6
    EXPECT_REL(cr.m2sdmin, 268.92919921875);    // /24, single
    // 1828.8/12475.894 - 2*1828.8/16928.596 + 537.858/(1069.490*0.983425)
    EXPECT_REL(cr.uf1g, 0.4419135394505225);
    // 1828.8/15371.582 + 537.858/(5756.756*0.983425)
    EXPECT_REL(cr.uf1p, 0.21397834606203098);
    // 1828.8/12475.894 + 268.929/(886.477*0.983425)   (Ms2Rd: weg1*fT2)
    EXPECT_REL(cr.uf2g, 0.45506852865219116);
    // 1828.8/15371.582 - 2*1828.8/16928.596 + 268.929/(5756.756*0.983425)
    EXPECT_NEAR(num::dbl(cr.uf2p), -0.049584875881341486, 1e-6);
    EXPECT_EQ(row_uf1g.text1, "UF1g=Nsd/NksRd-2*NSd/NRd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(row_uf1g.text2,
              "1828.8/12475.9-2*1828.8/16928.6+(537.9+1828.8*0.000)/(1069.5*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.54)");
    EXPECT_EQ(row_uf1p.text1, "UF1p=Nsd/NkpRd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))= ");
    EXPECT_EQ(row_uf2g.text2, "1828.8/12475.9+(268.9-1828.8*0.000)/(886.5*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf2g.ratio, "0.46");
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.56)");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.57)");

    // Sniped: m2sdmin = 0.071714*2500*36e6/8/1e6 = 806.788 >= z nsd = 141.32 -> Eq 7.61, 7.62
    fresh_default_case();
    case_input.p1 = Variant(-0.05);
    case_options.girder_sniped = 1;
    recalc::recalculate_all();
    EXPECT_REL(cr.m2sdmin, 806.78759765625);
    // 1828.8/12475.894 + (806.788 - 1828.8*0.0772746)/(894.532*0.983425)
    EXPECT_REL(cr.uf2g, 0.9030534029006958);
    // 1828.8/15371.582 - 2*1828.8/16928.596 + 665.467/(7439.986*0.983425)
    EXPECT_NEAR(num::dbl(cr.uf2p), -0.006135336246304524, 1e-6);
    EXPECT_EQ(row_uf2g.text1, "UF2g=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))  = ");
    EXPECT_EQ(row_uf2g.text2, "1828.8/12475.9+(806.8-1828.8*0.077)/(894.5*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf2g.ratio, "0.90");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.62)");
}

// ---------------------------------------------------------------------------
// psd = 0.1 with "Consider Vsd/Vrd > 0.5": vsd = 0.1*2500*6000/2/1000 = 750,
// uflv = 750/1205.507 = 0.62214 > 0.5, so the web is reduced at point 1.
// The widths are those of the default case (0.1 <= 0.7667 keeps kp = 1).

TEST_F(DefaultCase, HighShearWithWebReduction)
{
    case_input.p1 = Variant(0.1);
    case_options.web_reduction = 1;
    recalc::recalculate_all();
    const GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.vsd, 750.0);
    EXPECT_REL(cr.uflv, 0.6221446394920349);
    // rho_v = (2*750/1205.507 - 1)^2 = 0.0596773; strip modulus rho_v*12*580^2/6 = 40150.9
    EXPECT_REL(cr.web_reduction_pct, 5.96772575378418);
    EXPECT_REL(gs.wep1, 19149036.498470753);     // 19189187.356 - 40150.9
    EXPECT_REL(gs.weg1, 3524817.221065387);      // 3564968.079 - 40150.9
    EXPECT_REL(gs.wyp_yield, 13791576.204353109);
    EXPECT_REL(gs.wyg_yield, 3471099.142558693);
    EXPECT_REL(gs.wep2, 19189187.35591206);      // point 2 not reduced
    EXPECT_REL(gs.ae1, 56013.30078125);          // ae - rho_v*12*580, single
    EXPECT_REL(gs.ae, 56428.65321783208);
    // yield at point 1 with the reduced moduli: Ms = 7.5e8
    // s = -30 + 7.5e8/13791576 = 24.381, sx = -100: sigj = 133.49
    EXPECT_REL(cr.ufyp, 0.4451283909347366);
    // |-30 - 7.5e8/3471099| = 246.07
    EXPECT_REL(cr.ufyg, 0.8202329401431959);
    EXPECT_REL(cr.ufzp, 0.29033293734221866);    // (7.5e8/187.3057)/13791576
    EXPECT_REL(cr.ufzg, 0.8002588228414449);     // (7.5e8/270)/3471099
    EXPECT_REL(cr.ufaw, 0.7183908224105835);     // 0.5*6000*2500*0.1/150/580/12
    // point 1 resistances from the reduced section
    EXPECT_REL(cr.nksrd1, 12384.063567168832);   // fks*ae1/gm/1000
    EXPECT_REL(cr.nrd1, 16803.990234375);
    EXPECT_REL(cr.ms1rd, 1011.0489800247997);    // weg1*fT1/gm/1e6
    EXPECT_REL(cr.mp1rd, 5744.711068640865);
    // p_plus = 0.1 + 0.021714; m1sdmax = 0.121714*2500*36e6/12/1e6 = 912.858
    // uf1g = 1828.8/12384.064 + 912.858/(1011.049*0.983425) = 1.06577: red
    EXPECT_REL(cr.uf1g, 1.0657739376870592);
    EXPECT_EQ(row_uf1g.text2, "1828.8/12384.1+(912.9-1828.8*0.000)/(1011.0*(1-1828.8/110332.8)) = ");
    EXPECT_EQ(row_uf1g.ratio, "1.07");
    EXPECT_EQ(row_uf1g.colour, colour_red);
    EXPECT_REL(cr.uf1p, 0.06377483876271806);
    EXPECT_REL(cr.uf2g, 0.36449193954467773);
    EXPECT_REL(cr.uf2p, 0.19959495590861343);
    // shear row against ufa*1.0, with the note; the check box enabled
    EXPECT_EQ(row_uflv.text2, "750.0/1205.5 = ");
    EXPECT_EQ(row_uflv.ratio, "0.62");
    EXPECT_EQ(row_uflv.reference, "  < 1.00  (Ch 7.8)");
    EXPECT_EQ(row_uflv.colour, colour_green);
    EXPECT_EQ(row_uflv.note, " (Webarea reduced by 6.0 %)");
    EXPECT_TRUE(recorder.rec.enabled["shear_chbox"]);
}

// Stiffener continuous through the girder: tau_el,g = 72.104 (either side),
// lambda = sqrt(207/72.104) = 1.694 -> taucrg = 207/lambda^2 = 72.104 (single);
// |tau1| = 40 is below it, so C = 0 and S = |sigxs| = 100 on both sides.

TEST_F(DefaultCase, ContinuousStiffener)
{
    case_options.stiffener_continuous = 1;
    recalc::recalculate_all();
    const CheckResults& cr = check_results;
    EXPECT_REL(cr.taucrg, 72.1037826538086);
    EXPECT_EQ(num::dbl(cr.c_factor), 0.0);
    // side 1: term1 = 0.012534 < term2 = 100*0.02*24.89/3000 = 0.016593
    EXPECT_REL(cr.p01, 0.016593333333333335);
    // side 2: term1 = 0.028200 > term2 = 0.02489
    EXPECT_REL(cr.p02, 0.028200492610837437);
    EXPECT_REL(cr.p0, 0.02123619704433498);      // (3000 p01/2 + 2000 p02/2)/2500
    EXPECT_REL(cr.m1sdmax, 534.2714778325123);
    EXPECT_REL(cr.uf1g, 0.6778742432992843);
    EXPECT_REL(cr.uf2g, 0.18451468646526337);
    EXPECT_REL(cr.uf2p, 0.1661587749840465);
}

// "Only point 2": the support values count as 0 in the yield checks, the
// point-1 interaction rows and the web-area and shear rows are hidden.

TEST_F(DefaultCase, OnlyPointTwo)
{
    case_options.only_point2 = 1;
    recalc::recalculate_all();
    const CheckResults& cr = check_results;
    // sigj2 = 111.0924 (see YieldChecks)
    EXPECT_REL(cr.ufyp, 0.3703080897343146);
    EXPECT_EQ(row_ufyp.text1, "Point 2p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(row_ufyp.text2, "111.1/300.0 = ");
    EXPECT_REL(cr.ufyg, 0.07799928503452619);    // 23.39979/345*1.15
    // Zs_f = 1.875e8/187.3057 = 1.001037e6 > 0 -> point 2, / wyp_field
    EXPECT_REL(cr.ufzp, 0.07237253764680154);
    EXPECT_EQ(row_ufzp.text2, "1.001E+6/1.383E+7 = ");
    EXPECT_REL(cr.ufzg, 0.19777698211391728);    // (1.875e8/270)/3511250
    EXPECT_EQ(row_ufzg.text2, "6.944E+5/3.511E+6 = ");
    EXPECT_REL(cr.ufaw, 0.35919541120529175);
    EXPECT_EQ(row_ufaw.text1, "");
    // the point-1 factors are still computed, their rows hidden
    EXPECT_REL(cr.uf1g, 0.6814411403972752);
    EXPECT_EQ(row_uf1g.text1, "");
    EXPECT_EQ(row_uf1p.text1, "");
    EXPECT_EQ(row_uf2g.text1, "UF2g=Nsd/NksRd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne)) = ");
    EXPECT_REL(cr.uf2g, 0.18621988594532013);
    EXPECT_EQ(row_uflv.text1, "");
    EXPECT_EQ(row_uflv.text2, "375.0/1205.5 = ");
    EXPECT_EQ(cr.uflv, 0.0f);
    EXPECT_FALSE(recorder.rec.enabled["shear_chbox"]);
}

// ---------------------------------------------------------------------------
// A slender web, T 1000 x 200 x 10 x 20 (hw = 980, hw/tw = 98): class 4 in
// compression and with the plate in tension, so the effective web replaces
// the section at point 1. Widths as in the default case (le 2355.93,
// le_bending 1800, le_yield 1269).

TEST_F(DefaultCase, SlenderWebOfClassFour)
{
    girder_profile.girder_tb_h = Variant(1000);
    girder_profile.girder_tb_tw = Variant(10);
    recalc::recalculate_all();
    const GirderSection& gs = girder_section;
    const CheckResults& cr = check_results;
    // A = 980*10 + 4000 = 13800; zna = (10*980^2/2 + 4000*990)/13800 = 634.9275
    EXPECT_REL(gs.girder_area, 13800.0);
    EXPECT_REL(gs.girder_zna, 634.927536231884);
    // a_tot = 13800 + 20*2355.928 = 60918.567; zp = 13800*644.9275/a_tot
    EXPECT_REL(gs.a_tot, 60918.56695776275);
    EXPECT_REL(gs.zp, 146.09667371477602);
    EXPECT_REL(gs.ie, 5935770222.837085);
    // e_el = 136.0967; psi = -136.0967/843.9033 = -0.16127;
    // 98 > 42 eps/(0.67 + 0.33 psi) = 56.20 -> 4
    EXPECT_EQ(num::dbl(gs.webclass1), 4.0);
    EXPECT_EQ(num::dbl(gs.webclass2), 1.0);   // plastic axis in the plate
    EXPECT_EQ(num::dbl(gs.webclassn), 4.0);
    // axial: lambda_p = 98/(56.8 eps) = 2.090515; rho = (lp - 0.22)/lp^2 = 0.428011;
    // ae = a_tot - 9800*(1 - rho)
    EXPECT_REL(gs.ae, 55313.07116651902);
    // plate in tension: bc = 980 - 136.0967 = 843.9033; k = 7.81 - 6.29 psi +
    // 9.78 psi^2 = 9.07875; lambda_p = 98/(28.4 eps sqrt(k)) = 1.387619;
    // rho = (lp - 0.055*(3 + psi))/lp^2 = 0.639573; hole = 0.360427*bc = 304.1657;
    // The bending section takes the plate width 1800 in its area as in its
    // inertia: A_eff = 13800 + 20*1800 - 10*hole = 46758.34; S = 4000*1000 +
    // 9800*500 - 10*hole*(980 - 0.4*rho*bc - hole/2 + 10) = 7008021.9;
    // z_eff = S/A_eff = 149.8775; I (plate 1800 wide) = 4.985013e9
    EXPECT_REL(gs.wep1, 33260589.652567722);  // I/z_eff
    EXPECT_REL(gs.weg1, 5795700.660507053);   // I/(1010 - z_eff)
    // point 2 keeps the gross moduli with le_bending (webclass2 = 1)
    EXPECT_REL(gs.wep2, 31587176.17977527);
    EXPECT_REL(gs.weg2, 6790807.961737281);
    EXPECT_REL(cr.ms1rd, 1605.3210867121913);   // weg1*fT1/gm/1e6
    EXPECT_REL(cr.mp1rd, 9978.177102638389);   // wep1*345/gm/1e6
    EXPECT_REL(cr.mst2rd, 2037.242431640625);
    EXPECT_REL(cr.uf1g, 0.4792724155148438);
    EXPECT_REL(cr.uf2p, 0.14542698487347128);
    EXPECT_EQ(row_uf1g.text2, "1914.0/12729.5+(525.1-1914.0*0.000)/(1605.3*(1-1914.0/341738.3)) = ");
}

}  // namespace
