#include <gtest/gtest.h>

#include <cmath>

#include "engine/girder_yield.h"
#include "engine/number_format.h"
#include "engine/state.h"
#include "tests/common/case_fixture.h"
#include "tests/engine/girder_default_case.h"

namespace {

constexpr double rel = 1e-6;

// A fresh case with the numbers of the default case set by hand.
class GirderYield : public CaseTest {
protected:
    void SetUp() override { set_default_case_by_hand(); }
};

// Default case, worked by hand (N, mm, MPa):
//   Ms = 0.05*2500*6000^2/12 = 3.75e8, Mf = Ms/2 = 1.875e8
//   plate, point 1: s = -30 + 3.75e8/13831727.06 = -2.88885, sx = -100,
//     sigj1 = sqrt(s^2 + 100^2 - 100 s... ) = sqrt(8.345 + 10000 - 288.885 + 4800) = 120.49689
//   plate, point 2: s = -30 - 1.875e8/13831727.06 = -43.55557, sx = -100, sigj2 = 111.09243
//     -> point 1, ufyp = 120.49689/355*1.15f = 0.390342
//   girder, point 1: |-30 - 3.75e8/3511250| = 136.79957; point 2: |-30 + 53.39979| = 23.39979
//     -> point 1, ufyg = 136.79957/355*1.15f = 0.443154
//   section modulus: fyd = 355/1.15f = 308.69566; sigj0 = sqrt(900 + 10000 - 3000 + 4800)
//     = 112.69428 at points 1 and 3 (a tie: point 1 stays); fa_p = 196.00139 (single)
//     Zs_s = 3.75e8/196.00139 = 1913251.75 > Zs_f = 956625.875 -> ufzp = Zs_s/wyp = 0.138323
//     fa_g = 308.69566 - 30 = 278.69566, Zs_s = 1345553.79 -> ufzg = /3511250 = 0.383212
//   web: tau_a = 0.5*355/1.15f = 154.34782 (single),
//     treq = 0.5*6000*2500*0.05/154.34782/580 = 4.188927, ufaw = treq/12 = 0.349077
TEST_F(GirderYield, DefaultCaseLrfd)
{
    girder_yield::check_girder_yield();
    const CheckResults& cr = check_results;

    EXPECT_NEAR(cr.ufyp.dbl(), 0.3903420386, 0.3903420386 * rel);
    EXPECT_NEAR(cr.ufyg.dbl(), 0.4431535365, 0.4431535365 * rel);
    EXPECT_NEAR(cr.ufzp.dbl(), 0.1383234171, 0.1383234171 * rel);
    EXPECT_NEAR(cr.ufzg.dbl(), 0.3832121869, 0.3832121869 * rel);
    EXPECT_NEAR(cr.ufaw, 0.3490772265, 0.3490772265 * rel);

    EXPECT_EQ(row_ufyp.text1, "Point 1p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(row_ufyp.text2, "120.5/308.7 = ");
    EXPECT_EQ(row_ufyp.ratio, "0.39");
    EXPECT_EQ(row_ufyp.reference, " < 1.00");
    EXPECT_EQ(row_ufyp.colour, colour_green);

    EXPECT_EQ(row_ufyg.text1, "Point 1g: UF = Sigy/fyd  = ");
    EXPECT_EQ(row_ufyg.text2, "136.8/308.7 = ");
    EXPECT_EQ(row_ufyg.ratio, "0.44");
    EXPECT_EQ(row_ufyg.reference, " < 1.00");

    EXPECT_EQ(row_ufzp.text1, "Point 1p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ");
    EXPECT_EQ(row_ufzp.text2, "1.913E+6/1.383E+7 = ");
    EXPECT_EQ(row_ufzp.ratio, "0.14");
    EXPECT_EQ(row_ufzp.reference, " < 1.00");

    EXPECT_EQ(row_ufzg.text1, "Point 1g: Sigyd = 30.0 MPa  UF = Zs/Ws  = ");
    EXPECT_EQ(row_ufzg.text2, "1.346E+6/3.511E+6 = ");
    EXPECT_EQ(row_ufzg.ratio, "0.38");
    EXPECT_EQ(row_ufzg.reference, " < 1.00");

    EXPECT_EQ(row_ufaw.text1, "Web area at support: tw/t = ");
    EXPECT_EQ(row_ufaw.text2, "4.19/12.0 = ");
    EXPECT_EQ(row_ufaw.ratio, "0.35");
    EXPECT_EQ(row_ufaw.reference, " < 1.00");
    for (const ResultRow* row : {&row_ufyp, &row_ufyg, &row_ufzp, &row_ufzg, &row_ufaw})
        EXPECT_EQ(row->colour, colour_green);
}

// The field values: with only point 2 the support values are 0.
//   sigj2 = 111.09243, sg2 = 23.39979 (single); Zs_f = 956625.875 (single) -> ufzp = 0.0691617
//   girder Zs_f = 1.875e8/278.69566 = 672776.90 -> ufzg = 0.1916061; the web row is hidden.
TEST_F(GirderYield, OnlyPoint2UsesTheField)
{
    case_options.only_point2 = 1;
    girder_yield::check_girder_yield();
    const CheckResults& cr = check_results;
    EXPECT_NEAR(cr.ufyp.dbl(), 111.0924292 / 355 * 1.15f, 1e-7);
    EXPECT_NEAR(cr.ufyg.dbl(), 23.39978600 / 355 * 1.15f, 1e-7);
    EXPECT_NEAR(cr.ufzp.dbl(), 0.0691617085, 1e-8);
    EXPECT_NEAR(cr.ufzg.dbl(), 0.1916060935, 1e-8);
    EXPECT_EQ(row_ufyp.text1, "Point 2p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(row_ufyp.text2, "111.1/308.7 = ");
    EXPECT_EQ(row_ufyg.text2, "23.4/308.7 = ");
    EXPECT_EQ(row_ufzp.text1, "Point 2p: Sigjd = 112.7 MPa  UF = Zs/Wp  = ");
    EXPECT_EQ(row_ufzp.text2, "9.566E+5/1.383E+7 = ");
    EXPECT_EQ(row_ufzg.text1, "Point 2g: Sigyd = 30.0 MPa  UF = Zs/Ws  = ");
    EXPECT_EQ(row_ufaw.text1, "");
    EXPECT_EQ(row_ufaw.ratio, "0.35");  // the value stays
}

// Sniped: Mf = 0.05*2500*6000^2/8 = 5.625e8 at point 2 on both sides.
//   s = -30 - 5.625e8/13831727.06 = -70.66708, sigj = 112.81463, ufyp = 0.3654558
//   sg = |-30 + 5.625e8/3511250| = 130.19936, ufyg = 0.4217726
//   Zs_p = 5.625e8/196.00139 = 2869877.63 -> ufzp = 0.2074851; Zs_g = 2018330.69 -> ufzg = 0.5748183
TEST_F(GirderYield, SnipedGirderAtPoint2)
{
    case_options.girder_sniped = 1;
    girder_yield::check_girder_yield();
    const CheckResults& cr = check_results;
    EXPECT_NEAR(cr.ufyp.dbl(), 0.3654558297, 1e-8);
    EXPECT_NEAR(cr.ufyg.dbl(), 0.4217725633, 1e-8);
    EXPECT_NEAR(cr.ufzp.dbl(), 0.2074851257, 1e-8);
    EXPECT_NEAR(cr.ufzg.dbl(), 0.5748182804, 1e-8);
    EXPECT_EQ(row_ufyp.text1, "Point 2p: UF = Sigjd/fyd  = ");
    EXPECT_EQ(row_ufyg.text1, "Point 2g: UF = Sigy/fyd  = ");
    EXPECT_EQ(row_ufzp.text2, "2.870E+6/1.383E+7 = ");
    EXPECT_EQ(row_ufzg.text2, "2.018E+6/3.511E+6 = ");
    EXPECT_NEAR(cr.ufaw, 0.3490772265, 1e-7);  // the web check is the same for both supports
}

// WSD: tau_a by the bands of ufa, 375000/tau_a/580 = treq, ufaw = treq/12.
//   0.39*355 = 138.45 -> 0.3891608; 0.46*355 = 163.3 -> 0.3299407; 0.5*355 = 177.5 -> 0.3035454
// A typed 0.7 or 0.9 (a single) is on the band's lower edge like the double.
TEST_F(GirderYield, WsdWebAreaBands)
{
    struct Case {
        Variant ufa;
        double ufaw;
    };
    const Case cases[] = {
        {Variant(0.6), 0.3891607911}, {Variant(0.7), 0.3299406573}, {Variant(0.7f), 0.3299406573},
        {Variant(0.8), 0.3299406573}, {Variant(0.9), 0.3035454104}, {Variant(0.9f), 0.3035454104},
        {Variant(1.0), 0.3035454104},
    };
    for (const Case& c : cases) {
        set_default_case_by_hand();
        case_options.wsd = 1;
        case_input.ufa = c.ufa;
        girder_yield::check_girder_yield();
        EXPECT_NEAR(check_results.ufaw, c.ufaw, 1e-7) << c.ufa.dbl();
    }
}

// WSD texts and limits: the section-modulus rows compare with 1, the yield rows with ufa.
// ufa = 0.9: design stress 0.9*355 = 319.5; fa_p = 319.5 - 112.69428 = 206.80572,
//   Zs_s = 3.75e8/206.80572 = 1813293.8, ufzp = 0.1310968.
TEST_F(GirderYield, WsdTextsAndLimits)
{
    case_options.wsd = 1;
    case_input.ufa = 0.9;
    girder_yield::check_girder_yield();
    EXPECT_EQ(row_ufyp.text1, "Point 1p: UF = Sigj/fy  = ");
    EXPECT_EQ(row_ufyg.text1, "Point 1g: UF = Sigy/fy  = ");
    EXPECT_EQ(row_ufyp.reference, " < 0.90");
    EXPECT_EQ(row_ufzp.reference, " < 1.00");
    EXPECT_EQ(row_ufzg.reference, " < 1.00");
    EXPECT_NEAR(check_results.ufzp.dbl(), 3.75e8 / 206.8057231 / 13831727.06, 1e-7);
}

// The first candidate stays on a tie; a later one replaces it only when strictly greater.
// psd = 0: no moments, so the points compare the membrane stresses alone.
TEST_F(GirderYield, TieKeepsTheFirstControlPoint)
{
    struct Case {
        float sigx3;
        const char* yield_point;    // plate side of the yield check
        const char* modulus_point;  // plate side of the section-modulus check
    };
    const Case cases[] = {
        {-100, "Point 1p", "Point 1p"},  // equal everywhere: point 1 stays
        {-150, "Point 2p", "Point 3p"},  // field -125 beats -100; the Sigx3 end beats point 1
        {-50, "Point 1p", "Point 1p"},   // smaller stresses elsewhere
    };
    for (const Case& c : cases) {
        set_default_case_by_hand();
        case_input.p1 = 0.0;
        case_input.sigx3 = c.sigx3;
        girder_yield::check_girder_yield();
        EXPECT_EQ(row_ufyp.text1.substr(0, 8), c.yield_point) << c.sigx3;
        EXPECT_EQ(row_ufzp.text1.substr(0, 8), c.modulus_point) << c.sigx3;
        // psd = 0: no required modulus, no required web
        EXPECT_EQ(check_results.ufzp.dbl(), 0);
        EXPECT_EQ(check_results.ufzg.dbl(), 0);
        EXPECT_EQ(check_results.ufaw, 0);
        EXPECT_EQ(row_ufyg.text1.substr(0, 8), "Point 1g");  // |sigy1| at both points
        EXPECT_EQ(row_ufzg.text1.substr(0, 8), "Point 1g");
    }
}

// A membrane stress at or above the design stress leaves nothing for bending:
// the section-modulus factor is infinite and red, never negative and green.
// Sigx = -320: sigj0 = sqrt(900 + 102400 - 9600 + 4800) = 313.847 > 308.696.
TEST_F(GirderYield, MembraneStressAboveDesignStressIsInfinite)
{
    case_input.sigx1 = -320.0;
    case_input.sigx3 = -320;
    girder_yield::check_girder_yield();
    EXPECT_TRUE(std::isinf(check_results.ufzp.dbl()));
    EXPECT_GT(check_results.ufzp.dbl(), 0);
    EXPECT_EQ(row_ufzp.ratio, "\u221e");
    EXPECT_EQ(row_ufzp.colour, colour_red);
    // The girder side still has room: |sigy1| = 30.
    EXPECT_FALSE(std::isinf(check_results.ufzg.dbl()));

    set_default_case_by_hand();
    case_input.sigy1 = -310.0;  // 310 > 308.696 on the girder side
    case_options.girder_sniped = 1;
    girder_yield::check_girder_yield();
    EXPECT_TRUE(std::isinf(check_results.ufzg.dbl()));
    EXPECT_EQ(row_ufzg.colour, colour_red);
    EXPECT_EQ(row_ufzg.text2.substr(0, 3), "\u221e");
}

// Red only when strictly greater than the limit, on the unrounded numbers.
TEST_F(GirderYield, RedOnlyAboveTheLimit)
{
    girder_yield::check_girder_yield();
    const double ufyp = check_results.ufyp.dbl();

    case_input.ufa = ufyp;  // equal: green
    girder_yield::check_girder_yield();
    EXPECT_EQ(row_ufyp.colour, colour_green);

    case_input.ufa = std::nextafter(ufyp, 0.0);  // any excess: red, with the same texts
    girder_yield::check_girder_yield();
    EXPECT_EQ(row_ufyp.colour, colour_red);
    EXPECT_EQ(row_ufyp.ratio, "0.39");
    EXPECT_EQ(row_ufyp.reference, " < 0.39");
}

TEST_F(GirderYield, ZeroDivisorRaises)
{
    girder_profile.girder_tw = int16_t(0);
    EXPECT_THROW(girder_yield::check_girder_yield(), num::RuntimeError);
}

}  // namespace
