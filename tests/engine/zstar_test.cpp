#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/controls_recording.h"
#include "engine/interaction.h"
#include "engine/state.h"
#include "engine/zstar.h"
#include "tests/common/case_fixture.h"

namespace {

float& element(std::array<float, 6001>& a, int i) { return zstar_scan.at(a, i); }

// Forces in kN, moments and resistances in kNm. The axial resistances are so
// large that nsd/NR is below 1e-12, and nsd/ne = 0.1 makes the amplification
// divide by 0.9. With nsd = 100 kN, z = 1 mm adds 0.1 kNm of moment.
class ZStar : public CaseTest {
protected:
    void SetUp() override { fresh_forces(); }
    // A fresh case with the forces below; also for the cases of one test.
    static void fresh_forces()
    {
        fresh_case();
        CheckResults& r = check_results;
        r.nsd = 100.0;
        r.ne = 1000.0;
        for (num::Variant* v : {&r.nksrd1, &r.nksrd2, &r.nkprd1, &r.nkprd2, &r.nrd2})
            *v = 1e15;
        r.nrd1 = 1e15f;
        // Plate side: UF1g = (m1sdmax - 100 z)/(100 x 0.9) falls with z,
        // UF2g = (m2sdmax + 100 z)/(100 x 0.9) rises; the p rows stay small.
        r.ms1rd = 100.0;
        r.mst2rd = 100;
        r.mp1rd = 1e6;
        r.mp2rd = 1e6f;
        // Girder side: UF1g = (m1sdmin + 100 z)/(mst1rd 0.9), UF2g = (m2sdmin - 100 z)/(ms2rd 0.9).
        r.mst1rd = 100.0;
        r.ms2rd = 100.0;
        r.m1sdmax = 10.4;
        r.m2sdmax = 10.0;
        r.m1sdmin = 5.0;
        r.m2sdmin = 5.0f;
        r.p_plus = 0.1;
        r.p_minus = -0.1f;
        case_input.ufa = 1.0;
        zstar_scan.zp_int = 10.0;
        zstar_scan.zt_int = 10;
        girder_section.zstar = int16_t(0);
    }
};

// Plate side: UF1g and UF2g cross where 10.4 - 100 z = 10 + 100 z, z = 2 mm,
// element 1; there the largest factor is (10.4 - 0.2)/90 = 0.1133333.
TEST_F(ZStar, ScanRangeValuesAndTheBestZ)
{
    element(zstar_scan.zscan_uf1g, -11) = 7;
    element(zstar_scan.zscan_uf1g, 10) = 7;
    num::Variant best = zstar::scan_zstar_plate_side();

    EXPECT_NEAR(best.dbl(), 10.2 / 90, 1e-6);
    EXPECT_EQ(girder_section.zstar.dbl(), double(num::to_single(1 * 0.001 + 0.001)));
    EXPECT_EQ(girder_section.zstar.kind(), num::Variant::Kind::single);
    // Elements -10 to 9 hold z* = -9 mm to 10 mm; the neighbours are untouched.
    EXPECT_NEAR(element(zstar_scan.zscan_uf1g, -10), (10.4 + 0.9) / 90, 1e-6);
    EXPECT_NEAR(element(zstar_scan.zscan_uf2g, -10), (10.0 - 0.9) / 90, 1e-6);
    EXPECT_NEAR(element(zstar_scan.zscan_uf1g, 9), (10.4 - 1.0) / 90, 1e-6);
    EXPECT_NEAR(element(zstar_scan.zscan_uf2g, 9), (10.0 + 1.0) / 90, 1e-6);
    EXPECT_EQ(element(zstar_scan.zscan_uf1g, -11), 7);
    EXPECT_EQ(element(zstar_scan.zscan_uf1g, 10), 7);
    // The scan leaves the usage factors and rows alone.
    EXPECT_TRUE(row_uf1g.text1.empty());
    EXPECT_EQ(zstar_scan.zscan_max_uf, element(zstar_scan.zscan_uf2g, 9));
}

// Girder side: (5 + 100 z)/90 and (5 - 100 z)/90 cross at z = 0, element -1;
// the best is 5/90.
TEST_F(ZStar, GirderSideScan)
{
    num::Variant best = zstar::scan_zstar_girder_side();
    EXPECT_NEAR(best.dbl(), 5.0 / 90, 1e-6);
    EXPECT_EQ(girder_section.zstar.dbl(), 0.0);
}

// A factor that does not depend on z (nsd = 0) ties everywhere: the lowest z*
// of the range stays, element -10, z* = -9 mm.
TEST_F(ZStar, TieKeepsTheLowestZ)
{
    check_results.nsd = 0.0;
    zstar::scan_zstar_plate_side();
    EXPECT_EQ(girder_section.zstar.dbl(), double(num::to_single(-10 * 0.001 + 0.001)));
}

TEST_F(ZStar, EmptyScanAndNoFactorBelowTwo)
{
    girder_section.zstar = 0.042;
    zstar_scan.zp_int = 3.0;
    zstar_scan.zt_int = -3;  // zp_int + zt_int = 0: no step
    zstar_scan.zscan_max_uf = 9;
    element(zstar_scan.zscan_uf1g, 2) = 7;
    EXPECT_EQ(zstar::scan_zstar_plate_side().dbl(), 2);
    EXPECT_EQ(zstar_scan.zscan_best_uf.dbl(), 2);
    EXPECT_EQ(zstar_scan.zscan_max_uf, 0);
    EXPECT_EQ(girder_section.zstar.dbl(), 0.042);
    EXPECT_EQ(element(zstar_scan.zscan_uf1g, 2), 7);

    // Every z* gives a largest factor of at least 2: z* stays as it was.
    zstar_scan.zp_int = 10.0;
    zstar_scan.zt_int = 10;
    check_results.m1sdmax = 500.0;
    EXPECT_EQ(zstar::scan_zstar_plate_side().dbl(), 2);
    EXPECT_EQ(girder_section.zstar.dbl(), 0.042);
}

// Too deep a girder for the arrays (z* from -2999 to 3001 mm) is a failed
// calculation, raised before any element is written.
TEST_F(ZStar, RangeBeyondTheArraysRaisesSubscriptError)
{
    struct Range { double zp_int; int16_t zt_int; };
    for (Range r : {Range{3002.0, 10}, Range{10.0, 3001}}) {
        fresh_forces();
        zstar_scan.zp_int = r.zp_int;
        zstar_scan.zt_int = r.zt_int;
        try {
            zstar::scan_zstar_girder_side();
            FAIL() << "no error";
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), num::err_subscript);
        }
        EXPECT_EQ(element(zstar_scan.zscan_uf1g, 0), 0);
        EXPECT_EQ(element(zstar_scan.zscan_uf1g, 2999), 0);
    }
    // The widest range that fits: elements -3000 to 3000.
    zstar_scan.zp_int = 3001.0;
    zstar_scan.zt_int = 3000;
    EXPECT_NO_THROW(zstar::scan_zstar_girder_side());
    EXPECT_NE(element(zstar_scan.zscan_uf1g, 3000), 0);
    EXPECT_NE(element(zstar_scan.zscan_uf1g, -3000), 0);
}

// What the scan stores at a z* is what the check writes with that z*, for an
// axial force held as a double (the usual kind) and as a single.
TEST_F(ZStar, ScanValuesEqualTheCheckAtThatZ)
{
    for (num::Variant nsd : {num::Variant(123.456), num::Variant(123.456f)}) {
        for (bool plate : {true, false}) {
            SCOPED_TRACE(plate);
            check_results.nsd = nsd;
            check_results.m2sdmin = 7.3f;
            girder_section.zstar = int16_t(0);
            plate ? zstar::scan_zstar_plate_side() : zstar::scan_zstar_girder_side();
            const int i = 3;  // z* = 4 mm
            girder_section.zstar = num::to_single(i * 0.001 + 0.001);
            plate ? interaction::check_interaction_cont_plate_side()
                  : interaction::check_interaction_cont_girder_side();
            EXPECT_EQ(element(zstar_scan.zscan_uf1g, i), num::to_single(check_results.uf1g.dbl()));
            EXPECT_EQ(element(zstar_scan.zscan_uf1p, i), num::to_single(check_results.uf1p.dbl()));
            EXPECT_EQ(element(zstar_scan.zscan_uf2g, i), check_results.uf2g);
            EXPECT_EQ(element(zstar_scan.zscan_uf2p, i), num::to_single(check_results.uf2p.dbl()));
        }
    }
}

// NSd past Ne: every factor is infinite, none is below 2, z* stays.
TEST_F(ZStar, UnboundedFactorsAreStoredAndNeverChosen)
{
    check_results.nsd = 1500.0;
    EXPECT_EQ(zstar::scan_zstar_plate_side().dbl(), 2);
    EXPECT_TRUE(std::isinf(element(zstar_scan.zscan_uf1g, 0)));
    EXPECT_EQ(girder_section.zstar.dbl(), 0);
}

// The case chosen: plate side best 0.1133 (above), girder side best 5/90 =
// 0.0556: the plate side governs, is scanned last and checked with its z*.
TEST_F(ZStar, GoverningCaseIsScannedAndCheckedLast)
{
    zstar::scan_governing_case();
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");
    EXPECT_EQ(girder_section.zstar.dbl(), double(num::to_single(0.002)));
    EXPECT_NEAR(element(zstar_scan.zscan_uf1g, 1), 10.2 / 90, 1e-6);  // plate-side arrays
    EXPECT_NEAR(check_results.uf1g.dbl(), 10.2 / 90, 1e-6);
    EXPECT_NE(row_uf1g.text2.find("100.0*0.002)"), std::string::npos);

    // Girder side worse (m1sdmin 20: best where 20 + 100 z = 5 - 100 z is
    // outside the range, at z* = -9 mm: (20 - 0.9)/90 = 0.2122).
    fresh_forces();
    check_results.m1sdmin = 20.0;
    zstar::scan_governing_case();
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.54)");
    EXPECT_NEAR(zstar_scan.zscan_best_uf.dbl(), 19.1 / 90, 1e-6);
    EXPECT_EQ(girder_section.zstar.dbl(), double(num::to_single(-10 * 0.001 + 0.001)));

    // Equal bests: the girder side governs. nsd = 0 makes every factor M/100/1.
    fresh_forces();
    check_results.nsd = 0.0;
    check_results.m1sdmax = 30.0;
    check_results.m1sdmin = 30.0;
    zstar::scan_governing_case();
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.54)");

    // Only the plate side present (p_minus > 0): the girder side is scanned
    // only in the last step, and only when the plate-side best is not above 0.
    fresh_forces();
    check_results.p_minus = 0.05f;
    zstar::scan_governing_case();
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");

    // A load of exactly 0 on a side is scanned: p_plus = 0, p_minus = 0.
    fresh_forces();
    check_results.p_plus = 0.0;
    check_results.p_minus = 0.0f;
    zstar::scan_governing_case();
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");
}

}  // namespace
