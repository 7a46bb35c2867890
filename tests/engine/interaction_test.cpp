#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/common/controls_recording.h"
#include "engine/girder_check.h"
#include "engine/interaction.h"
#include "engine/number_format.h"
#include "engine/state.h"
#include "tests/common/case_fixture.h"
#include "tests/engine/girder_default_case.h"

namespace {

// One hand-made set of forces (kN), moments and resistances (kNm), with
// nsd/ne = 0.1, so the amplification divides by 1 - 0.1 = 0.9, and z = 0.125 m,
// so nsd z = 12.5 kNm.
class Interaction : public CaseTest {
protected:
    void SetUp() override { fresh_forces(); }
    // A fresh case with the forces below; also for the cases of one test.
    static void fresh_forces()
    {
        fresh_case();
        CheckResults& r = check_results;
        r.nsd = 100.0;
        r.ne = 1000.0;
        r.nksrd1 = 400.0;
        r.nksrd2 = 500.0;
        r.nkprd1 = 800.0;
        r.nkprd2 = 1000.0;
        r.nrd1 = 2000.0f;
        r.nrd2 = 2500.0;
        r.m1sdmax = 90.0;
        r.m1sdmin = 45.0;
        r.m2sdmax = 60.0;
        r.m2sdmin = 30.0f;
        r.ms1rd = 300.0;
        r.ms2rd = 250.0;
        r.mst1rd = 450.0;
        r.mst2rd = 400.0f;
        r.mp1rd = 600.0;
        r.mp2rd = 500.0f;
        r.uf1g = int16_t(-2);
        r.uf1p = int16_t(-2);
        r.uf2p = int16_t(-2);
        r.uf2g = -2;
        girder_section.zstar = 0.125;
        case_input.ufa = 1.0;
    }
    controls::ScopedRecorder recorder;
};

// The fourteen equations, worked by hand from the set above:
//   7.50  100/400 + (90 - 12.5)/(300 x 0.9)              = 0.25 + 0.2870370 = 0.5370370
//   7.51  100/800 - 200/2000 + (90 - 12.5)/(600 x 0.9)   = 0.025 + 0.1435185 = 0.1685185
//   7.52  100/500 - 200/2500 + (60 + 12.5)/(400 x 0.9)   = 0.12 + 0.2013889 = 0.3213889
//   7.53  100/1000 + (60 + 12.5)/(500 x 0.9)             = 0.1 + 0.1611111 = 0.2611111
//   7.54  100/400 - 200/2000 + (45 + 12.5)/(450 x 0.9)   = 0.15 + 0.1419753 = 0.2919753
//   7.55  100/800 + (45 + 12.5)/(600 x 0.9)              = 0.125 + 0.1064815 = 0.2314815
//   7.56  100/500 + (30 - 12.5)/(250 x 0.9)              = 0.2 + 0.0777778 = 0.2777778
//   7.57  100/1000 - 200/2500 + (30 - 12.5)/(500 x 0.9)  = 0.02 + 0.0388889 = 0.0588889
//   7.59 and 7.60 are 7.52 and 7.53 written for the sniped girder; 7.61 and
//   7.62 are 7.56 and 7.57 (30 >= 12.5 takes them).
//   With z = 0.5 m (nsd z = 50 > 30) the sniped girder side takes
//   7.63  100/500 - 200/2500 + (50 - 30)/(400 x 0.9)     = 0.12 + 0.0555556 = 0.1755556
//   7.64  100/1000 + (50 - 30)/(500 x 0.9)               = 0.1 + 0.0444444 = 0.1444444
TEST_F(Interaction, FourteenEquationsFromOneSetOfForces)
{
    const double tol = 1e-6;
    const CheckResults& r = check_results;

    float largest = interaction::check_interaction_cont_plate_side();
    EXPECT_NEAR(r.uf1g.dbl(), 0.25 + 77.5 / 270, tol);
    EXPECT_NEAR(r.uf1p.dbl(), 0.025 + 77.5 / 540, tol);
    EXPECT_NEAR(r.uf2g, 0.12 + 72.5 / 360, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.1 + 72.5 / 450, tol);
    EXPECT_NEAR(largest, 0.25 + 77.5 / 270, tol);  // UF1g governs
    EXPECT_EQ(r.uf1g.kind(), num::Variant::Kind::dbl);

    largest = interaction::check_interaction_cont_girder_side();
    EXPECT_NEAR(r.uf1g.dbl(), 0.15 + 57.5 / 405, tol);
    EXPECT_NEAR(r.uf1p.dbl(), 0.125 + 57.5 / 540, tol);
    EXPECT_NEAR(r.uf2g, 0.2 + 17.5 / 225, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.02 + 17.5 / 450, tol);
    EXPECT_NEAR(largest, 0.15 + 57.5 / 405, tol);

    check_results.uf1g = int16_t(-2);
    largest = interaction::check_interaction_sniped_plate_side();
    EXPECT_NEAR(r.uf2g, 0.12 + 72.5 / 360, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.1 + 72.5 / 450, tol);
    EXPECT_NEAR(largest, 0.12 + 72.5 / 360, tol);
    EXPECT_EQ(r.uf1g.dbl(), -2);  // the sniped checks leave point 1 alone

    largest = interaction::check_interaction_sniped_girder_side();
    EXPECT_NEAR(r.uf2g, 0.2 + 17.5 / 225, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.02 + 17.5 / 450, tol);
    EXPECT_NEAR(largest, 0.2 + 17.5 / 225, tol);
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.61)");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.62)");

    girder_section.zstar = 0.5;
    largest = interaction::check_interaction_sniped_girder_side();
    EXPECT_NEAR(r.uf2g, 0.12 + 20.0 / 360, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.1 + 20.0 / 450, tol);
    EXPECT_NEAR(largest, 0.12 + 20.0 / 360, tol);
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.63)");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.64)");
}

TEST_F(Interaction, ExactTextsOfTwoRows)
{
    interaction::check_interaction_cont_plate_side();
    EXPECT_EQ(row_uf1g.text1, "UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(row_uf1g.text2, "100.0/400.0+(90.0-100.0*0.125)/(300.0*(1-100.0/1000.0)) = ");
    EXPECT_EQ(row_uf1g.ratio, "0.54");
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");
    EXPECT_EQ(row_uf1g.colour, colour_green);

    girder_section.zstar = 0.5;
    case_input.ufa = 0.8;
    interaction::check_interaction_sniped_girder_side();
    EXPECT_EQ(row_uf2g.text1, "UF2g=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne)) = ");
    EXPECT_EQ(row_uf2g.text2,
              "100.0/500.0-2*100.0/2500.0+(100.0*0.500-30.0)/(400.0*(1-100.0/1000.0)) = ");
    EXPECT_EQ(row_uf2g.ratio, "0.18");
    EXPECT_EQ(row_uf2g.reference, "  < 0.80 (Eq 7.63)");
    // The blanks of the stored labels stand as they are.
    interaction::check_interaction_cont_girder_side();
    EXPECT_EQ(row_uf1p.text1, "UF1p=Nsd/NkpRd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))= ");
    EXPECT_EQ(row_uf1p.text2, "100.0/800.0+(45.0+100.0*0.500)/(600.0*(1-100.0/1000.0)) = ");
}

// With nsd = 0 a factor is M/MR exactly: 90/90 = 1 equals the limit and is
// green; the next number above 90 gives a factor above 1, red though it
// shows "1.00" as well.
TEST_F(Interaction, LimitIsComparedUnrounded)
{
    check_results.nsd = 0.0;
    check_results.ms1rd = 90.0;
    interaction::check_interaction_cont_plate_side();
    EXPECT_EQ(row_uf1g.ratio, "1.00");
    EXPECT_EQ(row_uf1g.colour, colour_green);

    check_results.m1sdmax = std::nextafter(90.0, 100.0);
    interaction::check_interaction_cont_plate_side();
    EXPECT_EQ(row_uf1g.ratio, "1.00");
    EXPECT_EQ(row_uf1g.colour, colour_red);
}

// Sniped girder side: m2sdmin equal to z nsd (0.125 x 240 = 30 exactly) keeps
// Eq 7.61 and 7.62; the single just below 30 takes Eq 7.63 and 7.64, whose
// moment term is nsd z - m2sdmin.
TEST_F(Interaction, SnipedGirderSideBranchAtEquality)
{
    check_results.nsd = 240.0;
    check_results.ne = 2400.0;  // 1 - 0.1 = 0.9
    interaction::check_interaction_sniped_girder_side();
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.61)");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.62)");
    // 7.61: 240/500 + (30 - 30)/(250 x 0.9) = 0.48
    EXPECT_NEAR(check_results.uf2g, 0.48, 1e-7);

    const float below = std::nextafter(30.0f, 0.0f);
    check_results.m2sdmin = below;
    interaction::check_interaction_sniped_girder_side();
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.63)");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.64)");
    // 7.64: 240/1000 + (30 - below)/(500 x 0.9)
    EXPECT_DOUBLE_EQ(check_results.uf2p.dbl(), 0.24 + (30.0 - below) / 500.0 / 0.9);
}

TEST_F(Interaction, OnlyPointTwoHidesPointOneRowsButCountsThem)
{
    case_options.only_point2 = 1;
    float largest = interaction::check_interaction_cont_plate_side();
    EXPECT_TRUE(row_uf1g.text1.empty());
    EXPECT_TRUE(row_uf1p.text1.empty());
    EXPECT_FALSE(row_uf1g.text2.empty());
    EXPECT_FALSE(row_uf2g.text1.empty());
    EXPECT_FALSE(row_uf2p.text1.empty());
    EXPECT_NEAR(largest, 0.25 + 77.5 / 270, 1e-6);  // still UF1g
    EXPECT_NEAR(check_results.uf1g.dbl(), 0.25 + 77.5 / 270, 1e-6);
    // The sniped checks do not look at the option.
    interaction::check_interaction_sniped_plate_side();
    EXPECT_FALSE(row_uf2g.text1.empty());
}

// NSd reaching or passing Ne: the check fails without bound. At NSd = Ne the
// factor would divide by zero; past it, the moment term would turn negative
// and show a small factor in green.
TEST_F(Interaction, AxialForceAtOrPastEulerForceIsInfinite)
{
    for (double nsd : {1000.0, 1200.0}) {
        SCOPED_TRACE(nsd);
        check_results.nsd = nsd;
        float largest = interaction::check_interaction_cont_plate_side();
        EXPECT_TRUE(std::isinf(largest) && largest > 0);
        EXPECT_TRUE(std::isinf(check_results.uf1g.dbl()));
        EXPECT_TRUE(std::isinf(check_results.uf2g));
        for (ResultRow* row : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p}) {
            EXPECT_EQ(row->ratio, "\u221e");
            EXPECT_EQ(row->colour, colour_red);
        }
        largest = interaction::check_interaction_sniped_girder_side();
        EXPECT_TRUE(std::isinf(largest));
        EXPECT_EQ(row_uf2p.colour, colour_red);
    }
    // Just below Ne the factor is large but finite.
    check_results.nsd = 999.0;
    EXPECT_FALSE(std::isinf(interaction::check_interaction_cont_plate_side()));
}

TEST_F(Interaction, ZeroResistanceRaisesDivisionByZero)
{
    check_results.nksrd1 = 0.0;
    try {
        interaction::check_interaction_cont_plate_side();
        FAIL() << "no error";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_division_by_zero);
    }
}

// The dispatch over the signs of p_plus and p_minus and the two results. With
// nsd = 0 every factor is M/MR: the plate side gives m1sdmax/100, the girder
// side m1sdmin/100. A tensile nsd makes a result negative. Which case ran
// last shows in the reference of row_uf1g (Eq 7.50 plate, 7.54 girder).
struct DispatchCase {
    const char* name;
    double p_plus;
    float p_minus;
    double m_plus;   // m1sdmax
    double m_minus;  // m1sdmin
    bool tensile;    // nsd = -100: results near -1
    const char* last;
};

TEST_F(Interaction, DispatchTruthTable)
{
    const DispatchCase cases[] = {
        {"both present, plate greater", 0.1, -0.1f, 60, 40, false, "7.50"},
        {"both present, girder greater", 0.1, -0.1f, 40, 60, false, "7.54"},
        {"both present, tie", 0.1, -0.1f, 50, 50, false, "7.54"},
        {"only plate side, p_minus 0", 0.1, 0.0f, 50, 90, false, "7.50"},
        {"only plate side, p_minus > 0", 0.1, 0.05f, 50, 90, false, "7.50"},
        {"only girder side, p_plus 0", 0.0, -0.1f, 90, 50, false, "7.54"},
        {"only girder side, p_plus < 0", -0.05, -0.1f, 90, 50, false, "7.54"},
        {"neither: girder side runs", 0.0, 0.0f, 90, 50, false, "7.54"},
        {"plate side below 0, girder absent", 0.1, 0.0f, 0, 0, true, "7.54"},
        {"girder side below 0, plate absent", 0.0, -0.1f, 0, 0, true, "7.50"},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_forces();
        CheckResults& r = check_results;
        r.nsd = c.tensile ? -100.0 : 0.0;
        for (num::Variant* v : {&r.nksrd1, &r.nksrd2, &r.nkprd1, &r.nkprd2, &r.ms1rd, &r.ms2rd,
                                &r.mst1rd, &r.mp1rd})
            *v = 100.0;
        r.nrd1 = 1e6f;
        r.nrd2 = 1e6;
        r.mst2rd = 100;
        r.mp2rd = 100;
        r.m1sdmax = c.m_plus;
        r.m1sdmin = c.m_minus;
        r.m2sdmax = 0.0;
        r.m2sdmin = 0;
        r.p_plus = c.p_plus;
        r.p_minus = c.p_minus;
        girder_section.zstar = 0.0;
        interaction::dispatch_interaction_checks();
        EXPECT_EQ(row_uf1g.reference, std::string("  < 1.00 (Eq ") + c.last + ")");
    }
}

TEST_F(Interaction, DispatchOfTheSnipedPairAndOfAnotherSupportCode)
{
    case_options.girder_sniped = 1;
    check_results.p_plus = 0.1;
    check_results.p_minus = -0.1f;
    interaction::dispatch_interaction_checks();
    // 7.59 gives 0.3213889, 7.61 gives 0.2777778: the plate side governs.
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.59)");
    EXPECT_TRUE(row_uf1g.text1.empty());

    fresh_forces();
    case_options.girder_sniped = 2;
    check_results.p_plus = 0.1;
    check_results.p_minus = -0.1f;
    interaction::dispatch_interaction_checks();
    EXPECT_EQ(check_results.uf1g.dbl(), -2);
    EXPECT_EQ(check_results.uf1p.dbl(), -2);
    EXPECT_EQ(check_results.uf2g, -2);
    EXPECT_EQ(check_results.uf2p.dbl(), -2);
    for (ResultRow* row : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p})
        EXPECT_TRUE(row->text1.empty());
}

TEST_F(Interaction, InfiniteResultsTieAndTheGirderSideRunsLast)
{
    check_results.nsd = 1000.0;
    check_results.p_plus = 0.1;
    check_results.p_minus = -0.1f;
    interaction::dispatch_interaction_checks();
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.54)");
    EXPECT_EQ(row_uf1g.colour, colour_red);
}

// The shear row: uflv = 0.6 of Vsd = 120 kN over Vrd = 200 kN.
TEST_F(Interaction, ShearRow)
{
    auto run = [&](int16_t web_reduction, int16_t sniped, int16_t only_point2, float uflv) {
        fresh_forces();
        recorder.rec.clear();
        check_results.p_plus = 0.1;
        check_results.p_minus = -0.1f;
        check_results.uflv = uflv;
        check_results.vsd = 120.0;
        check_results.vrd = 200;
        check_results.web_reduction_pct = 12.5f;
        case_options.web_reduction = web_reduction;
        case_options.girder_sniped = sniped;
        case_options.only_point2 = only_point2;
        interaction::dispatch_interaction_checks();
    };

    run(0, 0, 0, 0.6f);  // limit 0.5 x ufa
    EXPECT_EQ(row_uflv.text1, "Shear control  Vsd/Vrd = ");
    EXPECT_EQ(row_uflv.text2, "120.0/200.0 = ");
    EXPECT_EQ(row_uflv.ratio, "0.60");
    EXPECT_EQ(row_uflv.reference, "  < 0.50  (Ch 7.8)");
    EXPECT_EQ(row_uflv.colour, colour_red);
    EXPECT_EQ(row_uflv.note, "");
    EXPECT_TRUE(recorder.rec.enabled.at("shear_chbox"));

    run(1, 0, 0, 0.6f);  // limit 1.0 x ufa, and the reduced web area noted
    EXPECT_EQ(row_uflv.reference, "  < 1.00  (Ch 7.8)");
    EXPECT_EQ(row_uflv.colour, colour_green);
    EXPECT_EQ(row_uflv.note, " (Webarea reduced by 12.5 %)");
    EXPECT_TRUE(recorder.rec.enabled.at("shear_chbox"));

    // At its limit the ratio is within it; the next single above is red.
    struct AtLimit {
        int16_t web_reduction;
        float uflv;
        int16_t colour;
    };
    for (const AtLimit& c : {AtLimit{0, 0.5f, colour_green}, AtLimit{0, std::nextafter(0.5f, 1.0f), colour_red},
                             AtLimit{1, 1.0f, colour_green}, AtLimit{1, std::nextafter(1.0f, 2.0f), colour_red}}) {
        run(c.web_reduction, 0, 0, c.uflv);
        EXPECT_EQ(row_uflv.colour, c.colour) << c.web_reduction << " " << c.uflv;
    }

    run(1, 1, 0, 0.6f);  // sniped: no note
    EXPECT_EQ(row_uflv.note, "");

    run(1, 0, 0, 0.5f);  // not above 0.5
    EXPECT_EQ(row_uflv.ratio, "0.50");
    EXPECT_EQ(row_uflv.note, "");
    EXPECT_FALSE(recorder.rec.enabled.at("shear_chbox"));

    run(1, 0, 1, 0.6f);  // only point 2
    EXPECT_EQ(row_uflv.text1, "");
    EXPECT_EQ(row_uflv.ratio, "0.60");
    EXPECT_EQ(row_uflv.note, " (Webarea reduced by 12.5 %)");
    EXPECT_EQ(check_results.uflv, 0);
    EXPECT_FALSE(recorder.rec.enabled.at("shear_chbox"));

    run(0, 0, 0, 0);  // no ratio: no row, the colour as it was
    row_uflv.colour = 7;
    check_results.uflv = 0;
    interaction::dispatch_interaction_checks();
    EXPECT_EQ(row_uflv.text1, "");
    EXPECT_EQ(row_uflv.colour, 7);
    EXPECT_FALSE(recorder.rec.enabled.at("shear_chbox"));
}

// The girder check of the default case set by hand (S355, see
// girder_default_case.h), through to the interaction checks it dispatches.
// Its forces and resistances as worked by hand for that case:
//   nsd = 1828.8, ne = 110386.966 -> 1 - nsd/ne = 0.9834328
//   nksrd1 = 13049.9979, nksrd2 = 13049.9979, nkprd1 = nkprd2 = 16271.6062,
//   nrd1 = nrd2 = 17977.1365, m1sdmax = 538.470422, m2sdmax = 269.235211,
//   ms1rd = 1045.30309, ms2rd = 900.675320, mst2rd = 1100.49017, mp1rd = mp2rd = 5923.61883
// p_plus = 0.0717961 > 0 and p_minus = 0.0282039 > 0: only psd + p0 is present,
// so the plate side runs and, its result above 0, runs again last. With z* = 0:
//   7.50 1828.8/13049.9979 + 538.470422/(1045.30309 x 0.9834328)             = 0.6639493
//   7.51 1828.8/16271.6062 - 2 x 1828.8/17977.1365 + 538.470422/(5923.61883 x 0.9834328)
//                                                                            = 0.0013673
//   7.52 1828.8/13049.9979 - 2 x 1828.8/17977.1365 + 269.235211/(1100.49017 x 0.9834328)
//                                                                            = 0.1854512
//   7.53 1828.8/16271.6062 + 269.235211/(5923.61883 x 0.9834328)             = 0.1586089
using InteractionDefaultCase = CaseTest;

TEST_F(InteractionDefaultCase, ContinuousGirderByHand)
{
    controls::ScopedRecorder recorder;
    set_default_case_by_hand();
    girder_check::check_girder_buckling();
    const CheckResults& r = check_results;
    const double tol = 2e-6;
    EXPECT_NEAR(r.uf1g.dbl(), 0.6639493203968281, tol);
    EXPECT_NEAR(r.uf1p.dbl(), 0.0013673093823783483, tol);
    EXPECT_NEAR(r.uf2g, 0.18545123018916485, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.1586089193759395, tol);
    EXPECT_EQ(row_uf1g.text2, "1828.8/13050.0+(538.5-1828.8*0.000)/(1045.3*(1-1828.8/110387.0)) = ");
    EXPECT_EQ(row_uf1g.ratio, "0.66");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.53)");
    for (ResultRow* row : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p})
        EXPECT_EQ(row->colour, colour_green);
    // No shear ratio in this case: no shear row, the check box disabled.
    EXPECT_EQ(row_uflv.text1, "");
    EXPECT_FALSE(recorder.rec.enabled.at("shear_chbox"));
}

// The same case on a sniped girder: z* = zp/1000 = 0.0770660 m, km2 = msf = 8,
// the resistances as above (lk = lks = Lg as for the continuous girder).
//   m2sdmax = 0.0717961 x 2500 x 6000^2/8/1e6 = 807.705633; nsd z = 140.938312
//   7.59 1828.8/13049.9979 - 2 x 1828.8/17977.1365 + (807.705633 + 140.938312)/(1100.49017 x 0.9834328)
//                                                                            = 0.8132208
//   7.60 1828.8/16271.6062 + (807.705633 + 140.938312)/(5923.61883 x 0.9834328) = 0.2752360
// With psd = -0.05 both loads act the other way: p_plus = -0.0282039,
// p_minus = -0.0717961, so only the girder side runs; m2sdmin = 807.705633 is
// above nsd z, which gives
//   7.61 1828.8/13049.9979 + (807.705633 - 140.938312)/(900.675320 x 0.9834328) = 0.8929063
//   7.62 1828.8/16271.6062 - 2 x 1828.8/17977.1365 + (807.705633 - 140.938312)/(5923.61883 x 0.9834328)
//                                                                            = 0.0233907
TEST_F(InteractionDefaultCase, SnipedGirderByHand)
{
    controls::ScopedRecorder recorder;
    set_default_case_by_hand();
    case_options.girder_sniped = 1;
    girder_section.zstar = girder_section.zp / Variant(1000);
    girder_check::check_girder_buckling();
    const CheckResults& r = check_results;
    const double tol = 2e-6;
    EXPECT_NEAR(r.uf2g, 0.8132207970400505, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.2752359773629404, tol);
    EXPECT_EQ(r.uf1g.dbl(), -2);
    EXPECT_EQ(r.uf1p.dbl(), -2);
    EXPECT_EQ(row_uf1g.text1, "");
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.59)");
    EXPECT_EQ(row_uf2p.text2, "1828.8/16271.6+(807.7+1828.8*0.077)/(5923.6*(1-1828.8/110387.0)) = ");

    set_default_case_by_hand();
    case_options.girder_sniped = 1;
    case_input.p1 = -0.05;
    girder_section.zstar = girder_section.zp / Variant(1000);
    girder_check::check_girder_buckling();
    EXPECT_NEAR(r.uf2g, 0.892906289632465, tol);
    EXPECT_NEAR(r.uf2p.dbl(), 0.02339070594390301, tol);
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.61)");
    EXPECT_EQ(row_uf2p.reference, "  < 1.00 (Eq 7.62)");
}

}  // namespace
