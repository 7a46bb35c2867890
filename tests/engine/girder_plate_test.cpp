#include <gtest/gtest.h>

#include <cmath>

#include "engine/effective_width.h"
#include "engine/girder_plate.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"

using K = num::Variant::Kind;
using num::Variant;
namespace gpl = girder_plate;

namespace {

// The girder's own section, set by hand from the formulas of the girder alone
// (the sections module computes them in the program).
void set_t_girder(double h, double b, double tw, double tf)
{
    GirderProfile& gp = girder_profile;
    GirderSection& gs = girder_section;
    gp.girder_type = 3;
    gp.girder_h = Variant(h);
    gp.girder_b = Variant(b);
    gp.girder_tw = Variant(tw);
    gp.girder_tf = Variant(tf);
    double hw = h - tf, aw = hw * tw, af = b * tf, a = af + aw;
    double zna = (tw * hw * hw / 2 + b * tf * (h - tf / 2)) / a;
    gs.girder_hw = Variant(hw);
    gs.girder_aw = Variant(aw);
    gs.girder_area = Variant(a);
    gs.girder_zna = Variant(zna);
    gs.girder_iy = Variant((b * tf * tf * tf + tw * hw * hw * hw) / 12 + af * std::pow(h - tf / 2 - zna, 2) +
                           aw * std::pow(hw / 2 - zna, 2));
    gs.girder_hw_tw = Variant(hw / tw);
    gs.girder_bf_tf = static_cast<float>((b - tw) / 2 / tf);
}

void set_widths(double le_yield, double le_bending, double le)
{
    check_results.le_yield = Variant(le_yield);
    check_results.le_bending = Variant(le_bending);
    check_results.le = Variant(le);
}

// The default case: T 600 x 200 x 12 x 20 (A = 10960, zna = 399.489, Iy = 4.23858E+8),
// t = 20, S355 at 20 mm (band 16 < t <= 40): fy = 345 for plate and girder.
// Widths of the default case: le_yield = 1269.0, le_bending = 0.3 Lg = 1800,
// le = 2355.928 (worked in the effective-width tests).
class GirderPlate : public CaseTest {
protected:
    void SetUp() override { fresh_default_girder(); }
    static void fresh_default_girder()
    {
        fresh_case();
        case_input.fyp = 345;
        case_input.fys = 345;
        set_t_girder(600, 200, 12, 20);
        check_results.l_mean = Variant(2500.0);
        set_widths(1269.0, 1800.0, 2355.928349732186);
    }
};

// le = 1000: a_tot = 10960 + 20 * 1000 = 30960; zp = 10960 (10 + 399.489)/30960
// = 4488000/30960 = 144.961; zt = 610 - zp = 465.039.
TEST_F(GirderPlate, SectionWithPlateOf1000)
{
    case_options.class4_web_ignored = 1;  // the gross section moduli
    set_widths(1000, 1000, 1000);
    zstar_scan.zp_int = Variant(7);
    zstar_scan.zt_int = 8;
    gpl::analyse_girder_with_plate();
    const GirderSection& gs = girder_section;
    EXPECT_DOUBLE_EQ(gs.a_tot.dbl(), 30960);
    EXPECT_NEAR(gs.zp.dbl(), 144.96124, 1e-5);
    EXPECT_NEAR(gs.zt.dbl(), 465.03876, 1e-5);
    EXPECT_DOUBLE_EQ(gs.zp.dbl() + gs.zt.dbl(), 610);
    EXPECT_EQ(gs.zstar.kind(), K::int16);
    EXPECT_EQ(gs.zstar.dbl(), 0);
    EXPECT_EQ(zstar_scan.zp_int.dbl(), 144);
    EXPECT_EQ(zstar_scan.zt_int, 465);
    // Equal widths: one section.
    EXPECT_DOUBLE_EQ(gs.iy_yield.dbl(), gs.ie.dbl());
    EXPECT_DOUBLE_EQ(gs.wyp_field.dbl(), gs.wep2.dbl());
    EXPECT_DOUBLE_EQ(gs.wep1.dbl(), gs.wep2.dbl());
    // I = 1000 * 20^3/12 + 4.23858E+8 + 10960 (409.489 - 144.961)^2 + 20000 * 144.961^2 = 1.611726E+9
    EXPECT_NEAR(gs.ie.dbl(), 1.6117259535e9, 1e2);
    // fyp = fys: beq = 1000, t beq = 20000 > A_pl/2 = 15480, so z_pl = 15.48 in the plate.
    EXPECT_NEAR(gs.z_pl.dbl(), 15.48, 1e-9);

    case_options.girder_sniped = 1;
    gpl::analyse_girder_with_plate();
    EXPECT_NEAR(gs.zstar.dbl(), 0.14496124, 1e-8);
    EXPECT_EQ(zstar_scan.zp_int.dbl(), 144);  // kept from the continuous run
    EXPECT_EQ(zstar_scan.zt_int, 465);
}

// Worked by hand with the default widths:
//   le_yield 1269: A = 36340, zp = 4488000/36340 = 123.500, I = 1.708222E+9,
//     Wp = I/zp = 1.383173E+7, Wg = I/(610 - zp) = 3.51125E+6;
//   le_bending 1800: A = 46960, zp = 95.571, I/zp = 1.918919E+7, I/zt = 3.564968E+6;
//   le 2355.928: A = 58078.567, zp = 77.2746, zt = 532.7254, Ie = 1.916407E+9;
//   beq = le, t beq = 47118.6 > A_pl/2 = 29039.3: z_pl = 29039.28/2355.928 = 12.3260.
TEST_F(GirderPlate, DefaultCase)
{
    gpl::analyse_girder_with_plate();
    const GirderSection& gs = girder_section;
    EXPECT_DOUBLE_EQ(gs.ae_yield.dbl(), 36340);
    EXPECT_NEAR(gs.iy_yield.dbl(), 1.7082220983e9, 1e2);
    EXPECT_NEAR(gs.wyp_field.dbl(), 13831727.06, 0.05);
    EXPECT_NEAR(gs.wyg_field, 3511250.0f, 0.5f);
    EXPECT_EQ(gs.wyg_yield.kind(), K::single);
    EXPECT_DOUBLE_EQ(gs.wyp_yield.dbl(), gs.wyp_field.dbl());
    EXPECT_NEAR(gs.wep2.dbl(), 19189187.356, 0.05);
    EXPECT_NEAR(gs.weg2.dbl(), 3564968.0785, 0.05);
    EXPECT_NEAR(gs.a_tot.dbl(), 58078.566995, 1e-5);
    EXPECT_NEAR(gs.zp.dbl(), 77.274634, 1e-6);
    EXPECT_NEAR(gs.zt.dbl(), 532.725366, 1e-6);
    EXPECT_NEAR(gs.ie.dbl(), 1.9164073954e9, 1e2);
    EXPECT_NEAR(gs.z_pl.dbl(), 12.326047, 1e-6);

    // Classes, eps = sqrt(235/345) = 0.825324. Web from the toe: e_el = 67.27,
    // e_pl = -7.67 (plastic axis in the plate).
    //   plate in compression: alpha = (580 - 587.67)/580 < 0: class 1;
    //   plate in tension: alpha = 1, 48.33 > 38 eps = 31.36; psi = -0.1312,
    //     42 eps/(0.67 + 0.33 psi) = 55.31 >= 48.33: class 3;
    //   axial: 48.33 > 42 eps = 34.66: class 4; flange: 4.7 <= 9 eps: class 1.
    EXPECT_EQ(gs.webclass2.dbl(), 1);
    EXPECT_EQ(gs.webclass1.dbl(), 3);
    EXPECT_EQ(gs.webclassn.dbl(), 4);
    EXPECT_EQ(gs.webclassn.kind(), K::int16);
    EXPECT_EQ(gs.flangeclass, 1);

    // The class-4 web in axial compression: lambda_p = 48.333/(56.8 eps) = 1.031036,
    // rho = (1.031036 - 0.22)/1.031036^2 = 0.762943; ae = 58078.567 - 6960 (1 - rho)
    // = 56428.653.
    EXPECT_NEAR(gs.ae.dbl(), 56428.65320, 1e-4);
    EXPECT_EQ(gs.ae1, static_cast<float>(gs.ae.dbl()));
    // No class 4 in bending, no shear reduction: point 1 as point 2.
    EXPECT_DOUBLE_EQ(gs.wep1.dbl(), gs.wep2.dbl());

    // Shear: Vrd = 6960 * 345 / sqrt(3) / 1.15 / 1000 = 1205.507; Vsd = 0.05 * 2500 * 6000/2/1000
    // = 375; Vsd/Vrd = 0.31107.
    EXPECT_NEAR(check_results.vrd, 1205.5074f, 1e-3f);
    EXPECT_DOUBLE_EQ(check_results.vsd.dbl(), 375);
    EXPECT_NEAR(check_results.uflv, 0.311072f, 1e-6f);
}

TEST_F(GirderPlate, ClassFourWebIgnored)
{
    case_options.class4_web_ignored = 1;
    gpl::analyse_girder_with_plate();
    const GirderSection& gs = girder_section;
    EXPECT_EQ(gs.webclassn.dbl(), 4);
    EXPECT_DOUBLE_EQ(gs.ae.dbl(), gs.a_tot.dbl());
    EXPECT_EQ(gs.ae1, static_cast<float>(gs.a_tot.dbl()));
}

TEST(ClassifyWebPart, LimitsAndBranches)
{
    struct Case {
        const char* what;
        double el, pl, c, tp;
        int cls;
    } cases[] = {
        // alpha = 0.5 exactly (pl = c/2): limits 36/alpha = 72, 41.5/alpha = 83
        {"on 72", 360, 360, 720, 10, 1},
        {"above 72", 360, 360, 720, 9.99, 2},
        {"on 83", 415, 415, 830, 10, 2},
        // above 83: psi = -1 (el = c/2), limit 62 (1 - psi) sqrt(-psi) = 124
        {"above 83, psi -1", 415, 415, 830, 9.99, 3},
        {"on 124", 620, 620, 1240, 10, 3},
        {"above 124", 620, 620, 1240, 9.99, 4},
        // psi = 0 (el = 0): limit 42/0.67 = 62.687; alpha = 0.5 makes classes 1 and 2 fail first
        // only above 83, so take alpha = 1: 396/12 = 33 and 456/12 = 38
        {"alpha capped, on 33", 0, -5, 330, 10, 1},
        {"alpha capped, on 38", 0, -5, 380, 10, 2},
        {"psi 0, 62", 0, -5, 620, 10, 3},
        {"psi 0, 63", 0, -5, 630, 10, 4},
        // plastic axis beyond the compressed end: class 1 whatever the slenderness
        {"alpha below 0", 100, 1100, 1000, 1, 1},
    };
    for (const Case& c : cases) {
        Variant cls = gpl::classify_web_part(Variant(c.el), Variant(c.pl), Variant(c.c), Variant(c.tp), Variant(1.0));
        EXPECT_EQ(cls.dbl(), c.cls) << c.what;
        EXPECT_EQ(cls.kind(), K::int16);
    }
    // The elastic axis at the compression end divides by zero; no class from NaN.
    EXPECT_THROW(gpl::classify_web_part(Variant(500.0), Variant(100.0), Variant(500.0), Variant(10.0), Variant(1.0)),
                 num::RuntimeError);
}

// Axial and flange classes, exactly on a limit and just above; fys = 235 gives eps = 1.
TEST_F(GirderPlate, ClassLimitsOfAxialWebAndFlange)
{
    case_input.fys = 235;
    case_input.fyp = 235;
    case_options.class4_web_ignored = 1;
    struct Case {
        int16_t type;
        double hw_tw;
        float bf_tf;
        int webclassn, flangeclass;
    } cases[] = {
        {3, 33, 9, 1, 1},        {3, 33.001, 9.001f, 2, 2}, {3, 38, 10, 2, 2},
        {3, 42, 14, 3, 3},       {3, 42.001, 14.001f, 4, 4},
        {7, 33, 33, 1, 1},       {7, 38.001, 38.001f, 3, 3}, {8, 42.001, 42.001f, 4, 4},
        {5, 10, 99, 1, 1},       {5, 10.001, 99, 2, 1},      {5, 11.001, 99, 3, 1},
        {5, 15, 99, 3, 1},       {5, 15.001, 99, 4, 1},
        {6, 12, 9, 1, 1},        {0, 12, 9.001f, 1, 2},
    };
    for (const Case& c : cases) {
        girder_profile.girder_type = c.type;
        girder_section.girder_hw_tw = Variant(c.hw_tw);
        girder_section.girder_bf_tf = c.bf_tf;
        gpl::analyse_girder_with_plate();
        EXPECT_EQ(girder_section.webclassn.dbl(), c.webclassn) << c.type << " " << c.hw_tw;
        EXPECT_EQ(girder_section.flangeclass, c.flangeclass) << c.type << " " << c.bf_tf;
    }
    // A code outside 0 to 8 leaves the classes as they were.
    girder_profile.girder_type = 9;
    girder_section.girder_hw_tw = Variant(100.0);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(girder_section.webclassn.dbl(), 1);
    EXPECT_EQ(girder_section.flangeclass, 2);
}

TEST(WebReduction, BucklingFactorAndRho)
{
    EXPECT_DOUBLE_EQ(gpl::buckling_factor(1), 4.0);
    EXPECT_DOUBLE_EQ(gpl::buckling_factor(0), 7.81);
    EXPECT_NEAR(gpl::buckling_factor(-1), 23.88, 1e-12);      // 7.81 + 6.29 + 9.78
    EXPECT_NEAR(gpl::buckling_factor(-1.0001), 23.9224, 1e-4);  // 5.98 * 2.0001^2

    // hw/tw = 60, fys = 355 (eps = 0.813616): lambda_p = 60/(56.8 eps) = 1.298324,
    // rho = (1.298324 - 0.22)/1.298324^2 = 0.63971.
    const double eps355 = std::sqrt(static_cast<double>(235.0f / 355.0f));
    EXPECT_NEAR(gpl::web_reduction_factor(60, 1, eps355), 0.6397098, 1e-6);
    // Slender enough only for lambda_p <= 0.673: no reduction.
    EXPECT_EQ(gpl::web_reduction_factor(30, 1, 1), 1.0);

    // lambda_p a little above 0.673 with psi = -0.5: k = 7.81 + 3.145 + 2.445 = 13.4,
    // lambda_p = 84.2857/(28.4 sqrt(13.4)) = 0.81074, and (lambda_p - 0.055 * 2.5)/lambda_p^2
    // = 1.0243 would make the web wider than it is: limited to 1.
    EXPECT_EQ(gpl::web_reduction_factor(84.2857, -0.5, 1), 1.0);
}

// The example of a class-4 web in axial compression: T 620 x 200 x 10 x 20, hw/tw = 60,
// fys = 355: ae loses (1 - 0.63971) of the web area 6000: 30000 - 2161.74 = 27838.26.
TEST_F(GirderPlate, AxialClassFourExample)
{
    case_input.fys = 355;
    case_input.fyp = 355;
    set_t_girder(620, 200, 10, 20);
    set_widths(1000, 1000, 1000);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(girder_section.webclassn.dbl(), 4);
    EXPECT_DOUBLE_EQ(girder_section.a_tot.dbl(), 30000);
    EXPECT_NEAR(girder_section.ae.dbl(), 27838.259, 1e-3);
}

// Plate in tension, class-4 web: T 600 x 100 x 6 x 10, t = 10, le = 300, le_bending = 250,
// fy = 235. A = 4540, zna = 361.079; zp = 220.424, e_el = 215.424; bc = 374.576,
// psi = -0.575116, k = 14.6623, lambda_p = 98.333/(28.4 * 3.82914) = 0.904235,
// rho = 0.942793; hole = 21.428, b_e1 = 141.258; the area takes the bending width:
// A_eff = 4540 + 10*250 - 6*hole = 6911.430; S = 1605040.1; z_eff = 232.2298;
// I = 3.833408E+8: Wep1 = I/z_eff = 1650696.04, Weg1 = I/(605 - z_eff) = 1028356.93.
TEST_F(GirderPlate, ClassFourWebPlateInTension)
{
    case_input.fys = 235;
    case_input.fyp = 235;
    case_input.t = Variant(10);
    set_t_girder(600, 100, 6, 10);
    set_widths(300, 250, 300);
    gpl::analyse_girder_with_plate();
    ASSERT_EQ(girder_section.webclass1.dbl(), 4);
    EXPECT_NEAR(girder_section.wep1.dbl(), 1650696.036, 1e-2);
    EXPECT_NEAR(girder_section.weg1.dbl(), 1028356.926, 1e-2);
}

// Plate in compression, class-4 web: T 600 x 200 x 4 x 20, t = 10, le = 100, le_bending = 80,
// fy = 235. A = 6320, zna = 479.873; zp = 418.634, bc = e_el = 413.634, psi = -0.402206,
// k = 11.9220, lambda_p = 1.478684, rho = 0.610931, hole = 160.932;
// A_eff = 6320 + 10*80 - 4*hole = 6476.272; S = 2944314.7; z_eff = 454.6311;
// I = 3.208075E+8: Wep2 = 705643.55, Weg2 = 2133469.54.
TEST_F(GirderPlate, ClassFourWebPlateInCompression)
{
    case_input.fys = 235;
    case_input.fyp = 235;
    case_input.t = Variant(10);
    set_t_girder(600, 200, 4, 20);
    set_widths(100, 80, 100);
    gpl::analyse_girder_with_plate();
    ASSERT_EQ(girder_section.webclass2.dbl(), 4);
    EXPECT_NEAR(girder_section.wep2.dbl(), 705643.545, 1e-2);
    EXPECT_NEAR(girder_section.weg2.dbl(), 2133469.538, 1e-2);
}

// rho limited to 1: T 600 x 100 x 7 x 10, t = 10, le = le_bending = 400, fy = 235.
// Plate in tension: psi = -0.49907, lambda_p = 0.81119, unlimited rho = 1.02372 (a negative
// hole, web added). Limited, nothing is removed and the effective moduli are the gross ones:
// I(400)/zp = 2388632.27 (unlimited: 2386775.67), I(400)/(605 - zp) = 1192160.65.
TEST_F(GirderPlate, ClassFourRhoLimitedToOne)
{
    case_input.fys = 235;
    case_input.fyp = 235;
    case_input.t = Variant(10);
    set_t_girder(600, 100, 7, 10);
    set_widths(400, 400, 400);
    gpl::analyse_girder_with_plate();
    ASSERT_EQ(girder_section.webclass1.dbl(), 4);
    EXPECT_NEAR(girder_section.wep1.dbl(), 2388632.268, 1e-2);
    EXPECT_NEAR(girder_section.wep1.dbl(), girder_section.wep2.dbl(), 1e-2);
    EXPECT_NEAR(girder_section.weg1.dbl(), 1192160.65, 0.1);  // d taken as a single
}

// A flat bar has no flange: whatever flange the girder before it left in the working
// dimensions, its effective class-4 moduli are the same.
TEST_F(GirderPlate, FlatBarClassFourIgnoresStaleFlange)
{
    case_input.fys = 235;
    case_input.fyp = 235;
    GirderSection& gs = girder_section;
    girder_profile.girder_type = 5;
    girder_profile.girder_h = Variant(600);
    girder_profile.girder_tw = Variant(6);
    gs.girder_hw = Variant(600);
    gs.girder_aw = Variant(3600);
    gs.girder_area = Variant(3600);
    gs.girder_zna = Variant(300);
    gs.girder_iy = Variant(6 * 600.0 * 600 * 600 / 12);
    gs.girder_hw_tw = Variant(100);
    set_widths(1000, 1000, 1000);

    girder_profile.girder_b = Variant(200);
    girder_profile.girder_tf = Variant(20);
    gpl::analyse_girder_with_plate();
    ASSERT_EQ(gs.webclass1.dbl(), 4);
    double wep1 = gs.wep1.dbl(), weg1 = gs.weg1.dbl();
    EXPECT_NE(wep1, gs.wep2.dbl());  // replaced by the effective value

    girder_profile.girder_b = Variant(90);
    girder_profile.girder_tf = Variant(12);
    gpl::analyse_girder_with_plate();
    EXPECT_DOUBLE_EQ(gs.wep1.dbl(), wep1);
    EXPECT_DOUBLE_EQ(gs.weg1.dbl(), weg1);
}

// Shear reduction at the support, by Vsd/Vrd; psd is chosen for the ratio wanted.
// The strip of web taken out is rho_v * 12 * 580^2/6 = rho_v * 672800 mm3.
TEST_F(GirderPlate, WebReductionForShear)
{
    case_options.class4_web_ignored = 1;
    const float vrd = static_cast<float>(6960 * 345.0 / std::sqrt(3.0) / double(1.15f) / 1000);
    struct Case {
        const char* what;
        double ratio;
        int16_t reduction, sniped;
        double rho_v;  // 0: not reduced
    } cases[] = {
        {"exactly 0.5", 0.5, 1, 0, 0},
        {"0.75", 0.75, 1, 0, 0.25},
        {"1.0", 1.0, 1, 0, 1},
        {"1.2", 1.2, 1, 0, 1},
        {"option off", 0.75, 0, 0, 0},
        {"option 2", 0.75, 2, 0, 0},
        {"sniped", 1.2, 1, 1, 0},
    };
    for (const Case& c : cases) {
        case_options.web_reduction = c.reduction;
        case_options.girder_sniped = c.sniped;
        // Vsd = p1 * 2500 * 6000/2/1000 = 7500 p1 kN
        case_input.p1 = Variant(c.ratio * vrd / 7500);
        check_results.web_reduction_pct = -1;
        gpl::analyse_girder_with_plate();
        const GirderSection& gs = girder_section;
        EXPECT_EQ(check_results.vrd, vrd) << c.what;
        EXPECT_NEAR(check_results.uflv, c.ratio, 1e-6) << c.what;
        if (c.ratio == 0.5) {
            EXPECT_EQ(check_results.uflv, 0.5f);
        }
        double strip = c.rho_v * 672800;
        EXPECT_NEAR(gs.wep1.dbl(), gs.wep2.dbl() - strip, 1e-3) << c.what;
        EXPECT_NEAR(gs.weg1.dbl(), gs.weg2.dbl() - strip, 1e-3) << c.what;
        EXPECT_NEAR(gs.wyp_yield.dbl(), gs.wyp_field.dbl() - strip, 1e-3) << c.what;
        EXPECT_NEAR(gs.wyg_yield.dbl(), gs.wyg_field - strip, 1e-2) << c.what;
        EXPECT_NEAR(gs.ae1, gs.ae.dbl() - c.rho_v * 6960, 0.01) << c.what;
        if (c.rho_v > 0) {
            EXPECT_NEAR(check_results.web_reduction_pct, 100 * c.rho_v, 1e-4) << c.what;
        } else {
            EXPECT_EQ(check_results.web_reduction_pct, -1) << c.what;
        }
    }
}

// The plastic neutral axis by type, fyp = fys unless said.
TEST_F(GirderPlate, PlasticNeutralAxis)
{
    GirderSection& gs = girder_section;
    // In the web: le = 100, t beq = 2000 < A_pl/2 = 6480: z_pl = 20 + 4480/12 = 393.333.
    set_widths(100, 100, 100);
    gpl::analyse_girder_with_plate();
    EXPECT_NEAR(gs.z_pl.dbl(), 20 + 4480 / 12.0, 1e-9);
    // A tie, t beq = A_pl/2 = 10960 (le = 548): the web formula, z_pl = t. The plastic
    // axis then lies exactly at the web toe, which the class of the web cannot take
    // (alpha = 0 divides): the error goes up, z_pl already written.
    set_widths(548, 548, 548);
    EXPECT_THROW(gpl::analyse_girder_with_plate(), num::RuntimeError);
    EXPECT_DOUBLE_EQ(gs.z_pl.dbl(), 20);
    // fyp below fys: beq = 1000 * 0.6811594 (single) = 681.159; A_pl/2 = 12291.59 < t beq:
    // z_pl = 12291.59/681.159 = 18.0451.
    case_input.fyp = 235;
    set_widths(1000, 1000, 1000);
    gpl::analyse_girder_with_plate();
    EXPECT_NEAR(gs.z_pl.dbl(), 18.045106, 1e-6);
    case_input.fyp = 345;

    // RHS 600 x 200 x 12: A = 18624, hw = 576.
    girder_profile.girder_type = 7;
    girder_profile.girder_tf = Variant(12);
    gs.girder_area = Variant(18624);
    gs.girder_zna = Variant(300);
    gs.girder_iy = Variant(797156352.0);
    gs.girder_hw = Variant(576);
    gs.girder_aw = Variant(13824);
    gs.girder_hw_tw = Variant(48);
    gs.girder_bf_tf = 176 / 12.0f;
    // le = 400: t beq + B tw = 8000 + 2400 < A_pl/2 = 13312: in the webs,
    // z_pl = 20 + 12 + (13312 - 10400)/24 = 153.333.
    set_widths(400, 400, 400);
    gpl::analyse_girder_with_plate();
    EXPECT_NEAR(gs.z_pl.dbl(), 32 + 2912 / 24.0, 1e-9);
    // le = 700: 14000 + 2400 > A_pl/2 = 16312: in the bottom wall, z_pl = 20 + 2312/200 = 31.56.
    set_widths(700, 700, 700);
    gpl::analyse_girder_with_plate();
    EXPECT_NEAR(gs.z_pl.dbl(), 31.56, 1e-9);

    // Trapezoid: two webs, z_pl = t + (A_pl/2 - t beq)/(2 tw); A = 16560.9, le = 100:
    // 20 + (9280.46 - 2000)/24 = 323.352.
    girder_profile.girder_type = 8;
    gs.girder_area = Variant(16560.9152);
    set_widths(100, 100, 100);
    gpl::analyse_girder_with_plate();
    EXPECT_NEAR(gs.z_pl.dbl(), 20 + (16560.9152 / 2 + 1000 - 2000) / 24, 1e-9);
}

TEST_F(GirderPlate, ErrorsGoUp)
{
    case_input.fys = 0;
    EXPECT_THROW(gpl::analyse_girder_with_plate(), num::RuntimeError);
    case_input.fys = 345;
    girder_section.girder_aw = Variant(0);  // Vrd = 0
    EXPECT_THROW(gpl::analyse_girder_with_plate(), num::RuntimeError);
}

// ---- The outline of the section figure ----

class SectionOutline : public GirderPlate {
protected:
    void SetUp() override
    {
        GirderPlate::SetUp();
        set_widths(1000, 1000, 1000);  // x0 = 494, x1 = 506 for tw = 12; zp = 144.961
    }
    static std::pair<float, float> pt(int i) { return {figure_data.fig_points[i][0], figure_data.fig_points[i][1]}; }
    static std::pair<float, float> xy(double x, double y) { return {float(x), float(y)}; }
};

TEST_F(SectionOutline, TRectangles)
{
    gpl::analyse_girder_with_plate();
    const FigureData& fd = figure_data;
    EXPECT_EQ(fd.fig_rect_count.dbl(), 3);
    EXPECT_EQ(pt(1), xy(0, 0));
    EXPECT_EQ(pt(2), xy(1000, 20));
    EXPECT_EQ(pt(3), xy(494, 20));
    EXPECT_EQ(pt(4), xy(506, 600));  // t + h - tf
    EXPECT_EQ(pt(5), xy(400, 600));  // le/2 - b/2
    EXPECT_EQ(pt(6), xy(600, 620));
    EXPECT_EQ(fd.fig_width, 1000.0f);
    EXPECT_EQ(fd.fig_height.dbl(), 620);
    EXPECT_EQ(fd.fig_axis_x.dbl(), 500);
    EXPECT_NEAR(fd.fig_axis_y.dbl(), 10 + 144.96124, 1e-5);
    EXPECT_NEAR(fd.fig_axis_y.dbl(), fd.fig_height.dbl() - girder_section.zt.dbl(), 1e-9);
}

TEST_F(SectionOutline, LTableOutline)
{
    girder_profile.girder_type = 0;
    girder_profile.girder_tw = Variant(9);  // x0 = 495.5, x1 = 504.5; r := 2 tw = 18
    gpl::analyse_girder_with_plate();
    const FigureData& fd = figure_data;
    EXPECT_EQ(girder_profile.girder_r.dbl(), 18);
    EXPECT_EQ(fd.fig_point_count.dbl(), 9);
    EXPECT_EQ(fd.fig_rect_count.dbl(), 1);
    EXPECT_EQ(pt(1), xy(495.5, 20));
    EXPECT_EQ(pt(3), xy(504.5, 20 + 600 - 20 - 18));
    EXPECT_EQ(pt(4), xy(504.5 + 5.4, 600 - 5.4));
    EXPECT_EQ(pt(5), xy(504.5 + 18, 600));
    EXPECT_EQ(pt(6), xy(495.5 + 200, 600));
    EXPECT_EQ(pt(7), xy(695.5, 620));
    EXPECT_EQ(pt(9), pt(1));
    EXPECT_EQ(pt(10), xy(0, 0));
    EXPECT_EQ(pt(11), xy(1000, 20));
    EXPECT_EQ(fd.fig_axis_x.dbl(), 500 + 0.3 * 200);
}

TEST_F(SectionOutline, BuiltUpLFlangeInLineWithWeb)
{
    girder_profile.girder_type = 1;
    girder_profile.girder_a = Variant(0);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), 3);
    EXPECT_EQ(pt(5), xy(494, 600));
    EXPECT_EQ(pt(6), xy(694, 620));
    girder_profile.girder_a = Variant(30);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(pt(5), xy(464, 600));
}

TEST_F(SectionOutline, FlatBarAndRhsRectangles)
{
    girder_profile.girder_type = 5;
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), 2);
    EXPECT_EQ(pt(3), xy(494, 20));
    EXPECT_EQ(pt(4), xy(506, 620));

    girder_profile.girder_type = 7;
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), 3);
    EXPECT_EQ(pt(3), xy(400, 20));
    EXPECT_EQ(pt(4), xy(600, 620));
    EXPECT_EQ(pt(5), xy(412, 32));
    EXPECT_EQ(pt(6), xy(588, 608));
    EXPECT_EQ(figure_data.fig_axis_x.dbl(), 500);
}

TEST_F(SectionOutline, BulbFlatThenT)
{
    girder_profile.girder_type = 6;
    girder_profile.girder_c = Variant(30);
    girder_profile.girder_r = Variant(10);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_point_count.dbl(), 9);
    EXPECT_EQ(pt(2), xy(494, 620));
    EXPECT_EQ(pt(3), xy(506 + 30 - 10, 620));
    EXPECT_EQ(pt(5), xy(536, 610));
    EXPECT_EQ(pt(6), xy(533, 620 - 17));
    EXPECT_EQ(pt(7), xy(506, 620 - 17 - 0.58 * 27));
    EXPECT_EQ(pt(8), xy(506, 20));
    EXPECT_EQ(girder_profile.girder_r.dbl(), 10);  // only the L table's r is replaced
    auto p7 = pt(7), p11 = pt(11);

    // A T after it: points 7 to 11 and the point count stay; the rectangles use 1 to 6.
    girder_profile.girder_type = 3;
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), 3);
    EXPECT_EQ(figure_data.fig_point_count.dbl(), 9);
    EXPECT_EQ(pt(7), p7);
    EXPECT_EQ(pt(11), p11);
}

TEST_F(SectionOutline, TrapezoidOutline)
{
    girder_profile.girder_type = 8;
    girder_profile.girder_c = Variant(50);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_point_count.dbl(), 8);
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), 1);
    EXPECT_EQ(pt(1), xy(350, 20));   // left foot
    EXPECT_EQ(pt(2), xy(400, 620));  // over the top
    EXPECT_EQ(pt(3), xy(600, 620));
    EXPECT_EQ(pt(4), xy(650, 20));   // right foot
    EXPECT_EQ(pt(5), xy(362, 20));   // the inside, the same way
    EXPECT_EQ(pt(6), xy(412, 608));
    EXPECT_EQ(pt(7), xy(588, 608));
    EXPECT_EQ(pt(8), xy(638, 20));
    EXPECT_EQ(pt(9), xy(0, 0));
    EXPECT_EQ(pt(10), xy(1000, 20));
}

TEST_F(SectionOutline, UnknownTypeAndBounds)
{
    gpl::analyse_girder_with_plate();
    FigureData before = figure_data;
    girder_profile.girder_type = 9;
    girder_profile.girder_r = Variant(10);
    set_widths(2000, 2000, 2000);
    gpl::analyse_girder_with_plate();
    EXPECT_EQ(figure_data.fig_width, before.fig_width);
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), before.fig_rect_count.dbl());
    EXPECT_EQ(girder_profile.girder_r.dbl(), 10);

    // More than 80 outline points is a subscript error, not a write past the array.
    gpl::set_fig_point(80, 1, 2);
    EXPECT_EQ(pt(80), xy(1, 2));
    for (int i : {0, 81, -1}) {
        try {
            gpl::set_fig_point(i, 3, 4);
            FAIL() << i;
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), num::err_subscript);
        }
    }
    EXPECT_EQ(pt(80), xy(1, 2));
}

}  // namespace

namespace {

// Every field of the section with its plate is written for every girder type, from
// a record that held none of them.
TEST_F(GirderPlate, EveryFieldForEveryType)
{
    for (int16_t type = 0; type <= 8; ++type) {
        fresh_default_girder();  // the girder alone, nothing of it with its plate
        girder_profile.girder_type = type;
        girder_profile.girder_c = Variant(30);
        for (int16_t sniped : {0, 1}) {
            case_options.girder_sniped = sniped;
            gpl::analyse_girder_with_plate();
            const GirderSection& gs = girder_section;
            for (const Variant* v : std::initializer_list<const Variant*>{&gs.a_tot, &gs.ae_yield, &gs.iy_yield, &gs.wyp_field, &gs.wyp_yield,
                                     &gs.wyg_yield, &gs.wep1, &gs.wep2, &gs.weg1, &gs.weg2, &gs.ae, &gs.zp,
                                     &gs.zt, &gs.ie, &gs.zstar, &gs.z_pl, &gs.webclass1, &gs.webclass2,
                                     &gs.webclassn, &figure_data.fig_rect_count, &figure_data.fig_height,
                                     &figure_data.fig_axis_x, &figure_data.fig_axis_y, &check_results.vsd}) {
                EXPECT_TRUE(v->is_number()) << "type " << type;
                EXPECT_TRUE(std::isfinite(v->dbl())) << "type " << type;
            }
            EXPECT_GT(gs.wyg_field, 0) << type;
            EXPECT_GT(gs.ae1, 0) << type;
            EXPECT_GE(gs.flangeclass, 1) << type;
            EXPECT_GT(check_results.vrd, 0) << type;
            EXPECT_EQ(figure_data.fig_width, static_cast<float>(2355.928349732186));
        }
    }
}

}  // namespace

// ---- The real chain for the default case ----

namespace {

// From the delivered tables: the yield lookups, the girder and stiffener sections,
// the effective widths by Method 1 and the section with its plate, in the order of
// the recalculation. Expected values as worked by hand above (T 600 x 200 x 12 x 20,
// S355 at 20 mm: 345 MPa; le_yield 1269.0, le 2355.928, le_bending 1800).
using DefaultCaseChain = CaseTest;

TEST_F(DefaultCaseChain, FromTheTablesToTheFigure)
{
    read_delivered_tables();
    tables::set_plate_yield(case_input.plate_material);
    tables::set_girder_yield(case_input.girder_material);
    sections::calc_girder_profile(girder_profile.girder_type);
    sections::calc_stiffener_section(stiffener_profile.stiff_type);
    effective_width::calc_quarter_point_stress();
    effective_width::calc_effective_width_method1();
    effective_width::calc_le_yield();
    gpl::analyse_girder_with_plate();

    EXPECT_EQ(case_input.fyp, 345);
    EXPECT_EQ(case_input.fys, 345);
    const CheckResults& cr = check_results;
    EXPECT_EQ(cr.sigxs.dbl(), -100);
    EXPECT_NEAR(cr.le.dbl(), 2355.9283, 1e-3);
    EXPECT_EQ(cr.le_bending.dbl(), 1800);
    EXPECT_NEAR(cr.le_yield.dbl(), 1269.0, 1e-3);
    EXPECT_EQ(calc_error_message, "");

    const GirderSection& gs = girder_section;
    EXPECT_NEAR(gs.ae_yield.dbl(), 36340, 1e-3);  // le_yield is 1269.0 to single precision
    EXPECT_NEAR(gs.wyp_field.dbl(), 13831727.06, 0.5);
    EXPECT_NEAR(gs.wep2.dbl(), 19189187.36, 0.5);
    EXPECT_NEAR(gs.a_tot.dbl(), 58078.567, 1e-3);
    EXPECT_NEAR(gs.zp.dbl(), 77.27463, 1e-5);
    EXPECT_NEAR(gs.zt.dbl(), 532.72537, 1e-5);
    EXPECT_NEAR(gs.z_pl.dbl(), 12.32605, 1e-5);
    EXPECT_EQ(gs.zstar.dbl(), 0);
    EXPECT_EQ(zstar_scan.zp_int.dbl(), 77);
    EXPECT_EQ(zstar_scan.zt_int, 532);
    EXPECT_EQ(gs.webclass2.dbl(), 1);
    EXPECT_EQ(gs.webclass1.dbl(), 3);
    EXPECT_EQ(gs.webclassn.dbl(), 4);
    EXPECT_EQ(gs.flangeclass, 1);
    EXPECT_NEAR(gs.ae.dbl(), 56428.653, 1e-3);
    EXPECT_NEAR(cr.vrd, 1205.5074f, 1e-3f);
    EXPECT_DOUBLE_EQ(cr.vsd.dbl(), 375);
    EXPECT_NEAR(cr.uflv, 0.311072f, 1e-6f);
    EXPECT_EQ(figure_data.fig_rect_count.dbl(), 3);
    EXPECT_NEAR(figure_data.fig_axis_y.dbl(), 87.27463, 1e-5);
}

}  // namespace

// The yield section every yield and section-modulus factor divides by: the
// first of its values that is not greater than 0 fails by its name.
TEST_F(GirderPlate, YieldSectionValuesNotGreaterThanZeroFailByName)
{
    struct Case {
        const char* name;
        void (*spoil)();
        const char* reason;  // null: passes
    };
    const Case cases[] = {
        {"all positive", [] {}, nullptr},
        {"Le zero", [] { check_results.le_yield = Variant(0.0); }, "Girder with plate: Le <= 0"},
        {"Ae negative", [] { girder_section.ae_yield = Variant(-1.0); }, "Girder with plate: Ae <= 0"},
        {"Iy NaN", [] { girder_section.iy_yield = Variant(std::nan("")); }, "Girder with plate: Iy <= 0"},
        {"Wyp and Wyg", [] {
             girder_section.wyp_yield = Variant(-2.0);
             girder_section.wyg_yield = Variant(-3.0);
         }, "Girder with plate: Wyp <= 0"},
        // A bulb whose equivalent flange is negative: Wyg = -4.578E+7 mm3.
        {"Wyg negative", [] { girder_section.wyg_yield = Variant(-4.578e7); }, "Girder with plate: Wyg <= 0"},
    };
    for (const Case& c : cases) {
        check_results.le_yield = Variant(1269.0);
        for (Variant* v : {&girder_section.ae_yield, &girder_section.iy_yield, &girder_section.wyp_yield,
                           &girder_section.wyg_yield})
            *v = Variant(1.0);
        c.spoil();
        std::string what;
        try {
            girder_plate::require_valid_yield_section();
        } catch (const num::RuntimeError& e) {
            what = e.what();
        }
        EXPECT_EQ(what, c.reason ? c.reason : "") << c.name;
    }
}
