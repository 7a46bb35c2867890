#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/common/controls_recording.h"
#include "engine/effective_width.h"
#include "engine/state.h"
#include "tests/common/case_fixture.h"

using K = num::Variant::Kind;
using num::Variant;
namespace ew = effective_width;

namespace {

// The default case with the yield stress the material lookup gives it: S355,
// t = 20 lies in the band 16 < t <= 40, so fy = 345 MPa.
class EffectiveWidth : public CaseTest {
protected:
    controls::ScopedRecorder recorder;
    void SetUp() override { fresh_default_case(); }
    static void fresh_default_case()
    {
        fresh_case();
        case_input.fyp = 345;
        case_input.fys = 345;
    }
    // The factors all 1 (no axial, transverse or shear stress): Le = (l1 + l2)/2.
    void no_stresses()
    {
        case_input.sigx1 = Variant(0);
        case_input.sigx3 = 0;
        case_input.sigy1 = Variant(0);
        case_input.tau1 = 0;
    }
    void run_method1()
    {
        ew::calc_quarter_point_stress();
        ew::calc_effective_width_method1();
    }
    void run_method2()
    {
        ew::calc_quarter_point_stress();
        ew::calc_effective_width_method2();
    }
};

TEST_F(EffectiveWidth, QuarterPointStress)
{
    struct Case {
        double sigx1;
        float sigx3;
        double sigxs;
    } cases[] = {
        {-100, -100, -100},  // uniform
        {50, -150, -100},    // 0 at 0.25 Lg, -100 at 0.75 Lg
        {-150, 50, -100},    // the other way round
        {50, 100, 0},        // no compression
    };
    for (const Case& c : cases) {
        case_input.sigx1 = Variant(c.sigx1);
        case_input.sigx3 = c.sigx3;
        ew::calc_quarter_point_stress();
        EXPECT_DOUBLE_EQ(check_results.sigxs.dbl(), c.sigxs) << c.sigx1 << " " << c.sigx3;
    }
    // No compression is stored as the integer 0.
    EXPECT_EQ(check_results.sigxs.kind(), K::int16);
    // -150 + 200 * 0.25 = -100 at 0.25 Lg is the smaller: kept at double precision.
    case_input.sigx1 = Variant(-150.0);
    case_input.sigx3 = 50;
    ew::calc_quarter_point_stress();
    EXPECT_EQ(check_results.sigxs.kind(), K::dbl);
    // 0.75 Lg the smaller: a single.
    case_input.sigx1 = Variant(50.0);
    case_input.sigx3 = -150;
    ew::calc_quarter_point_stress();
    EXPECT_EQ(check_results.sigxs.kind(), K::single);
    EXPECT_EQ(check_results.sigy_single, -30.0f);

    case_input.lg = Variant(0);
    EXPECT_THROW(ew::calc_quarter_point_stress(), num::RuntimeError);
}

TEST_F(EffectiveWidth, NetSpacings)
{
    struct Case {
        int16_t girder_type, stiff_type;
        double girder_b, girder_c, stiff_b, stiff_c;
        double l1_net, l2_net, s_net;
    } cases[] = {
        {3, 0, 200, 50, 90, 50, 3000, 2000, 600},  // open profiles: the gross spacings
        {7, 7, 200, 50, 90, 50, 2800, 1800, 510},  // RHS: less B
        {8, 8, 200, 50, 90, 50, 2700, 1700, 410},  // trapezoid: less B + 2a
        {6, 9, 200, 50, 90, 50, 3000, 2000, 510},  // I stiffener: less B
    };
    for (const Case& c : cases) {
        for (int method = 1; method <= 2; ++method) {
            fresh_default_case();
            no_stresses();
            girder_profile.girder_type = c.girder_type;
            girder_profile.girder_b = Variant(c.girder_b);
            girder_profile.girder_c = Variant(c.girder_c);
            stiffener_profile.stiff_type = c.stiff_type;
            stiffener_profile.stiff_b = Variant(c.stiff_b);
            stiffener_profile.stiff_c = Variant(c.stiff_c);
            method == 1 ? run_method1() : run_method2();
            EXPECT_EQ(check_results.l1_net.dbl(), c.l1_net) << c.girder_type << " method " << method;
            EXPECT_EQ(check_results.l2_net.dbl(), c.l2_net) << c.girder_type << " method " << method;
            EXPECT_EQ(check_results.s_net.dbl(), c.s_net) << c.stiff_type << " method " << method;
            EXPECT_EQ(check_results.l_mean.dbl(), 2500);
        }
    }
}

// Worked by hand for the default case, s = 600, t = 20, fy = 345, E = 210000:
//   lambda_p = 0.525 * 30 * sqrt(345/210000) = 0.63838 <= 0.673, so Cx = 1;
//   CxG = sqrt(1 - (100/345)^2) = 0.957071;
//   eta = 0.75, kp = 1 (0.05 <= 2 * 345 * (20/600)^2 = 0.767);
//   lambda_c = 1.1 * 30 * 0.040532 = 1.337562, mu = 0.238888 (single),
//   kappa = 0.449792; c = 1 - 600/2400 = 0.75;
//   side 1: a = 1.3 (20/3000) sqrt(608.70) = 0.213829, sigma_yR = 345 (a + kappa (1 - a)) = 195.77,
//   X = (30/195.77)^2 - 0.75 * 30 * 100 / (345 * 195.77) = -0.009779, CyG1 = 1.004903;
//   side 2: CyG2 = 1.005438; CtG = sqrt(1 - 3 (40/345)^2) = 0.979629;
//   Le = (0.957071 * 0.979629 * (1.004903 * 3000 + 1.005438 * 2000)) / 2 = 2355.928.
//   0.3 Lg = 1800 caps the width in bending.
TEST_F(EffectiveWidth, Method1DefaultCase)
{
    run_method1();
    const CheckResults& cr = check_results;
    EXPECT_NEAR(cr.cxg.dbl(), 0.9570705, 1e-6);
    EXPECT_NEAR(cr.cyg1.dbl(), 1.0049031, 1e-6);
    EXPECT_NEAR(cr.cyg2.dbl(), 1.0054379, 1e-6);
    EXPECT_NEAR(cr.ctg.dbl(), 0.9796287, 1e-6);
    EXPECT_NEAR(cr.le.dbl(), 2355.9283, 1e-3);
    EXPECT_EQ(cr.le_bending.dbl(), 1800);
    EXPECT_EQ(calc_error_message, "");
    EXPECT_TRUE(recorder.rec.messages.empty());
}

// A slender plate under high pressure: s = 1000, t = 10, psd = 0.2.
//   lambda_p = 0.525 * 100 * 0.040532 = 2.127939 > 0.673: Cx = 1.907939/4.528125 = 0.421353,
//   CxG = sqrt(1 - (100/(345 * 0.421353))^2) = 0.725791;
//   eta = 5 - 0.75 = 4.25; 0.2 > 2 * 345 * 0.01^2 = 0.069: kp = 1 - 4.25 (0.2/345 - 0.0002) = 0.998386;
//   lambda_c = 4.458539 >= 2: kappa = 0.5/19.87857 + 0.07 = 0.095153; c = 1 - 100/120 = 0.166667;
//   side 1: a = 0.106911, sigma_yR = 66.0955, X = 0.153976, CyG1 = 0.919796;
//   side 2: a = 0.160366, sigma_yR = 82.7559, X = 0.089852, CyG2 = 0.954017;
//   Le = 0.725791 * 0.979629 * (0.919796 * 3000 + 0.954017 * 2000)/2 = 1659.282.
TEST_F(EffectiveWidth, Method1SlenderPlateUnderPressure)
{
    case_input.s1 = Variant(1000);
    case_input.t = Variant(10);
    case_input.p1 = Variant(0.2);
    run_method1();
    EXPECT_NEAR(check_results.cxg.dbl(), 0.7257912, 1e-6);
    EXPECT_NEAR(check_results.cyg1.dbl(), 0.9197959, 1e-6);
    EXPECT_NEAR(check_results.cyg2.dbl(), 0.9540167, 1e-6);
    EXPECT_NEAR(check_results.le.dbl(), 1659.2820, 1e-3);
}

TEST_F(EffectiveWidth, Method1NoTransverseCompression)
{
    case_input.sigy1 = Variant(10.0);
    run_method1();
    EXPECT_EQ(check_results.cyg1.dbl(), 1);
    EXPECT_EQ(check_results.cyg1.kind(), K::int16);
    EXPECT_EQ(check_results.cyg2.dbl(), 1);
    EXPECT_EQ(calc_error_message, "");
}

// The cap of the bending width: with no stresses all factors are 1 and
// Le = l1 = l2; Lg = 6000 gives 0.3 Lg = 1800 and 0.4 Lg = 2400. A width on
// the limit stays; Method 2 never caps.
TEST_F(EffectiveWidth, BendingWidthCap)
{
    no_stresses();
    struct Case {
        int16_t sniped;
        double width;
        double le_bending;
    } cases[] = {
        {0, 1799.5, 1799.5}, {0, 1800, 1800}, {0, 1800.5, 1800}, {0, 2500, 1800},
        {1, 2399.5, 2399.5}, {1, 2400, 2400}, {1, 2400.5, 2400}, {1, 1800.5, 1800.5},
    };
    for (const Case& c : cases) {
        case_options.girder_sniped = c.sniped;
        case_input.l1 = Variant(c.width);
        case_input.l2 = Variant(c.width);
        run_method1();
        EXPECT_EQ(check_results.le.dbl(), c.width);
        EXPECT_EQ(check_results.le_bending.dbl(), c.le_bending) << c.sniped << " " << c.width;
        run_method2();
        EXPECT_EQ(check_results.le_bending.dbl(), check_results.le.dbl());
    }
}

// sigy = -220: side 1 (3000) gives X = 1.0186, side 2 (2000) X = 0.8154
// (working as in the default case with sy = 220).
TEST_F(EffectiveWidth, CyNegativeRootOnOneSide)
{
    case_input.sigy1 = Variant(-220.0);
    run_method1();
    EXPECT_EQ(calc_error_message, "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ");
    EXPECT_NEAR(check_results.cyg1.dbl(), 1.0185992, 1e-6);  // keeps X
    EXPECT_NEAR(check_results.cyg2.dbl(), std::sqrt(1 - 0.8154453), 1e-6);
    // The calculation goes on with X.
    EXPECT_NEAR(check_results.le.dbl(),
                0.9570705 * 0.9796287 * (1.0185992 * 3000 + std::sqrt(1 - 0.8154453) * 2000) / 2, 1e-2);
    EXPECT_TRUE(recorder.rec.messages.empty());
}

TEST_F(EffectiveWidth, CyNegativeRootOnBothSides)
{
    case_input.sigy1 = Variant(-300.0);
    run_method1();
    EXPECT_EQ(calc_error_message, "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
    EXPECT_NEAR(check_results.cyg1.dbl(), 2.0152309, 1e-6);
    EXPECT_NEAR(check_results.cyg2.dbl(), 1.6260868, 1e-6);
}

// X exactly 1: with kappa = 1 (lambda_c = 1.1 * 125 * sqrt(0.25/210000) = 0.150
// <= 0.2) sigma_yR = fyp; c = 0 (s/t = 125 > 120); sy = fyp gives X = 1 on both
// sides: the message, and the factor 1 rather than a root of 0.
TEST_F(EffectiveWidth, CyExactlyOne)
{
    no_stresses();
    case_input.fyp = 0.25f;
    case_input.sigy1 = Variant(-0.25);
    case_input.s1 = Variant(2500);
    case_input.p1 = Variant(0);
    run_method1();
    EXPECT_EQ(calc_error_message, "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
    EXPECT_EQ(check_results.cyg1.dbl(), 1);
    EXPECT_EQ(check_results.cyg2.dbl(), 1);
    EXPECT_EQ(check_results.le.dbl(), 2500);
}

// A run-time error inside Method 1 shows its own message, and leaves none of
// the widths of the case before: those it did not reach are emptied and the
// error goes on, so the recalculation ends as a failed one.
TEST_F(EffectiveWidth, Method1TrappedErrorLeavesNoStaleWidths)
{
    run_method1();  // a good case first: its widths must not survive
    ASSERT_NEAR(check_results.le.dbl(), 2355.93, 0.01);
    calc_error_message = "kept";

    case_input.tau1 = 250;  // above 345/sqrt(3) = 199.2: CtG has no root
    ew::calc_quarter_point_stress();
    try {
        ew::calc_effective_width_method1();
        FAIL() << "the error must go on to the recalculation";
    } catch (const ew::Method1Error& e) {
        EXPECT_EQ(e.number(), num::err_invalid_call);
    }
    ASSERT_EQ(recorder.rec.messages.size(), 1u);
    EXPECT_EQ(recorder.rec.messages[0], "Error in calculation");
    // Written before the failing step: this case's values.
    EXPECT_NEAR(check_results.cxg.dbl(), 0.9570705, 1e-6);
    EXPECT_NEAR(check_results.cyg1.dbl(), 1.0049031, 1e-6);
    // Not reached: empty, not the previous case's.
    EXPECT_TRUE(check_results.ctg.is_empty());
    EXPECT_TRUE(check_results.le.is_empty());
    EXPECT_TRUE(check_results.le_bending.is_empty());
    EXPECT_EQ(calc_error_message, "kept");

    // A division by zero (t = 0) is trapped the same way.
    recorder.rec.clear();
    case_input.tau1 = 40;
    case_input.t = Variant(0);
    EXPECT_THROW(ew::calc_effective_width_method1(), ew::Method1Error);
    EXPECT_EQ(recorder.rec.messages, std::vector<std::string>{"Error in calculation"});
    EXPECT_TRUE(check_results.cxg.is_empty());
}

// Worked by hand for the default case: CxG = sqrt(1 - (100/345)^2) = 0.957071;
// lambda_1 = 0.525 * 150 * 0.040532 = 3.191909, CyG1 = 2.971909/10.188282 = 0.291699;
// lambda_2 = 2.127939 (single), CyG2 = 1.907939/4.528125 = 0.421353;
// Le = 0.957071 * 0.979629 * (0.291699 * 3000 + 0.421353 * 2000)/2 = 805.283.
TEST_F(EffectiveWidth, Method2DefaultCase)
{
    run_method2();
    const CheckResults& cr = check_results;
    EXPECT_NEAR(cr.cxg.dbl(), 0.9570705, 1e-6);
    EXPECT_NEAR(cr.cyg1.dbl(), 0.2916987, 1e-6);
    EXPECT_NEAR(cr.cyg2.dbl(), 0.4213530, 1e-6);
    EXPECT_NEAR(cr.le.dbl(), 805.28313, 1e-3);
    EXPECT_EQ(cr.le_bending.dbl(), cr.le.dbl());

    // A net spacing so small that lambda <= 0.673: the factor is 1.0.
    girder_profile.girder_type = 7;
    girder_profile.girder_b = Variant(2800);  // l1_net 200, l2_net -800
    run_method2();
    EXPECT_EQ(cr.cyg1.dbl(), 1.0);
    EXPECT_EQ(cr.cyg2.dbl(), 1.0);
}

TEST_F(EffectiveWidth, Method2NegativeRootRaisesAnError)
{
    case_input.sigx1 = Variant(-400.0);  // |sigxs| > fyp
    case_input.sigx3 = -400;
    check_results.cxg = Variant(0.5);
    ew::calc_quarter_point_stress();
    try {
        ew::calc_effective_width_method2();
        FAIL() << "no error";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_invalid_call);
    }
    EXPECT_EQ(check_results.cxg.dbl(), 0.5);  // not NaN: never written
    EXPECT_TRUE(recorder.rec.messages.empty());  // no trap of its own

    case_input.sigx1 = Variant(-100.0);
    case_input.sigx3 = -100;
    case_input.tau1 = 250;
    ew::calc_quarter_point_stress();
    EXPECT_THROW(ew::calc_effective_width_method2(), num::RuntimeError);
    EXPECT_EQ(calc_error_message, "");
}

TEST(FlangeWidthFactor, Curve)
{
    struct Case {
        double r, ce;
    } cases[] = {
        {0, 0},       {0.5, 0.19}, {1, 0.38},   {1.2, 0.438}, {2, 0.67},  {2.5, 0.755},
        {3, 0.84},    {3.5, 0.885}, {4, 0.93},  {5, 0.97},    {6, 0.99},  {6.5, 0.995},
        {7, 1.0},     {9, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ew::flange_width_factor(c.r), c.ce, 1e-12) << c.r;
}

// Default case, continuous: lG0 = 0.6 * 6000 = 3600; r1 = 1.2, Ce1 = 0.38 + 0.29 * 0.2
// = 0.438; r2 = 1.8, Ce2 = 0.38 + 0.29 * 0.8 = 0.612;
// le_yield = (3000 * 0.438 + 2000 * 0.612)/2 = (1314 + 1224)/2 = 1269.0.
TEST_F(EffectiveWidth, LeYield)
{
    ew::calc_le_yield();
    EXPECT_NEAR(check_results.le_yield.dbl(), 1269.0, 1e-3);

    // Sniped: lG0 = 6000; r1 = 2, Ce1 = 0.67; r2 = 3, Ce2 = 0.84:
    // (2010 + 1680)/2 = 1845.
    case_options.girder_sniped = 1;
    ew::calc_le_yield();
    EXPECT_NEAR(check_results.le_yield.dbl(), 1845.0, 1e-3);

    // l1 = 1200: r1 = 3, Ce1 = 0.84 (the 3-to-4 interval).
    case_options.girder_sniped = 0;
    case_input.l1 = Variant(1200);
    case_input.l2 = Variant(1440);  // r2 = 2.5, Ce2 = 0.755
    ew::calc_le_yield();
    EXPECT_NEAR(check_results.le_yield.dbl(), (1200 * 0.84 + 1440 * 0.755) / 2, 1e-3);

    // No pressure: both factors 1, le_yield = l_mean.
    case_input.p1 = Variant(0);
    ew::calc_le_yield();
    EXPECT_EQ(check_results.le_yield.dbl(), (1200 + 1440) / 2.0);

    case_input.l1 = Variant(0);
    EXPECT_THROW(ew::calc_le_yield(), num::RuntimeError);
}

}  // namespace
