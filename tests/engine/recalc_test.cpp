#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/common/controls_recording.h"
#include "engine/number_format.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"

namespace {

// The recorder sees which display entry points a recalculation calls, in order.
class Recalc : public CaseTest {
protected:
    // As at start-up: the defaults, the delivered tables, yield and sections;
    // also for the cases of one test.
    void fresh_default_case()
    {
        fresh_case();
        read_delivered_tables();
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        recorder.rec.clear();
    }
    void SetUp() override { fresh_default_case(); }
    void mark_rows_stale()
    {
        for (ResultRow* row : result_rows()) {
            row->text1 = "stale";
            row->text2 = "stale";
            row->ratio = "9.99";
            row->reference = "stale";
            row->note = "stale";
        }
    }
    controls::ScopedRecorder recorder;
    std::vector<std::string>& calls = recorder.rec.window_calls;
};

// The list of the check mode, then every other view of the case, whatever
// the mode: the sketch, and an open chart (its data refilled), More Results
// and Lgt0 pop-up.
std::vector<std::string> display_calls(const char* list)
{
    return {list, "panel", "chart refill", "more results", "lgt0 popup"};
}

TEST_F(Recalc, DisplayOfEachCheckMode)
{
    struct Case { int16_t mode; const char* list; };
    const Case cases[] = {
        {0, "buckling"},
        {1, "yield"},
        {2, "buckling+yield"},
        {5, "buckling+yield"},  // any other value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        calls.clear();
        case_options.check_mode = c.mode;
        recalc::recalculate_all();
        EXPECT_EQ(calls, display_calls(c.list));
    }
}

TEST_F(Recalc, StartsByClearingTheMessageAndHidingTheErrorFrame)
{
    calc_error_message = "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ";
    calc_failed = true;
    recalc::recalculate_all();
    ASSERT_FALSE(recorder.rec.calls.empty());
    EXPECT_EQ(recorder.rec.calls.front().what, "visible");
    EXPECT_EQ(recorder.rec.calls.front().control, "fr_err");
    EXPECT_EQ(recorder.rec.calls.front().value, "0");
    // Then the yield stresses of plate and girder, in that order.
    ASSERT_GE(recorder.rec.calls.size(), 3u);
    EXPECT_EQ(recorder.rec.calls[1].control, "ifyp");
    EXPECT_EQ(recorder.rec.calls[2].control, "ifys");
    EXPECT_FALSE(calc_failed);
    EXPECT_FALSE(recorder.rec.visible.at("fr_err"));
}

// A failed recalculation calls the same display entry points: the list and
// the sketch of the case's loading, then an open chart, More Results and
// Lgt0 pop-up without the old values.
std::vector<std::string> failure_calls(int16_t mode)
{
    return display_calls(mode == 0 ? "buckling" : mode == 1 ? "yield" : "buckling+yield");
}

// A failure at any stage leaves no row at all, in every check mode: the rows
// of the stages that finished before it belong to a case without a result.
// The error frame shows the failure and the error goes on to the caller.
// Here a length that is no number (the geometry correction), a shear stress
// above fyp/sqrt(3) (Method 1 reports and raises again), sections without
// web or area, a yield section without plate width, a material factor below
// 0 (the resistance check, after the yield rows are written), and a girder
// too deep for the z* scan (after the buckling check).
TEST_F(Recalc, AnyFailureClearsEveryRowInEveryMode)
{
    struct Case { const char* name; int16_t mode; void (*breakage)(); int error; const char* message; };
    const Case cases[] = {
        {"length no number", 0, [] { case_input.l1 = "abc"; }, num::err_type_mismatch, nullptr},
        {"Method 1", 0, [] { case_input.tau1 = 300; }, num::err_invalid_call, nullptr},
        // A built-up T the boxes accept: hw = 5 - 20 mm.
        {"no web", 0, [] {
             girder_profile.girder_type = 3;
             girder_profile.girder_tb_h = 5.0f;
             girder_profile.girder_tb_tf = 20.0f;
         }, num::err_invalid_call, "Calculation failed: Girder section: web height <= 0"},
        {"stiffener without area", 0, [] {
             stiffener_profile.stiff_type = 5;
             stiffener_profile.stiff_fb_h = -200.0f;
         }, num::err_invalid_call, "Calculation failed: Stiffener section: area <= 0"},
        // psd = 0 takes the full spacings: Le = (3000 - 3001) / 2 = -0.5 mm. The
        // sections do not depend on L1 and L2, and the rest of the yield
        // section is above 0: Ae = 10960 - 20 x 0.5 = 10950 mm2, zp = 10960 x
        // 409.49 / 10950 = 409.86 mm, Iy = 4.2386E+8 - 20 x 0.5 x 409.86^2
        // = 4.222E+8 mm4, Wyp = 1.030E+6, Wyg = Iy / (610 - 409.86) = 2.109E+6 mm3.
        // Calculated, it gives a negative UF1g shown green.
        {"Le < 0, Yield", 1, [] {
             case_input.l1 = int16_t(3000);
             case_input.l2 = int16_t(-3001);
             case_input.p1 = 0.0;
         }, num::err_invalid_call, "Calculation failed: Girder with plate: Le <= 0"},
        // fyp / gm < 0 makes NRd1 negative; the yield check before it ran.
        {"gm < 0, Yield", 1, [] { case_input.gm = -1.15f; }, num::err_invalid_call,
         "Calculation failed: Girder check: NRd1 <= 0"},
        {"gm < 0, Buckling + Yield", 2, [] { case_input.gm = -1.15f; }, num::err_invalid_call,
         "Calculation failed: Girder check: NRd1 <= 0"},
        {"z* scan too deep, Yield", 1, [] {
             girder_profile.girder_type = 3;
             girder_profile.girder_tb_h = int16_t(9000);
             case_options.optimize_zstar = 1;
         }, num::err_subscript, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_default_case();
        case_options.check_mode = c.mode;
        // psd 0.1: Vsd/Vrd = 750/1205.5, above 0.5, so the shear box is enabled.
        case_input.p1 = num::Variant(0.1);
        recalc::recalculate_all();
        ASSERT_NE(row_uf1g.text1, "");
        ASSERT_NE(row_ufyg.text1, "");
        ASSERT_TRUE(recorder.rec.enabled.at("shear_chbox"));  // Vsd/Vrd above 0.5
        calls.clear();
        c.breakage();
        try {
            recalc::recalculate_all();
            ADD_FAILURE() << "no error";
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        for (ResultRow* row : result_rows()) {
            EXPECT_EQ(row->text1, "");
            EXPECT_EQ(row->text2, "");
            EXPECT_EQ(row->ratio, "");
            EXPECT_EQ(row->note, "");
        }
        EXPECT_TRUE(calc_failed);
        EXPECT_EQ(calc_error_message.rfind("Calculation failed: ", 0), 0u);
        if (c.message) {
            EXPECT_EQ(calc_error_message, c.message);
        }
        EXPECT_TRUE(recorder.rec.visible.at("fr_err"));
        EXPECT_EQ(recorder.rec.texts.at("lab_err"), calc_error_message);
        EXPECT_EQ(calls, failure_calls(c.mode));
        // No shear ratio was calculated: nothing to consider above 0.5.
        EXPECT_FALSE(recorder.rec.enabled.at("shear_chbox"));

        // The next recalculation that succeeds clears the failure.
        fresh_default_case();
        case_options.check_mode = c.mode;
        recalc::recalculate_all();
        EXPECT_FALSE(calc_failed);
        EXPECT_EQ(calc_error_message, "");
        EXPECT_FALSE(recorder.rec.visible.at("fr_err"));
        EXPECT_NE(row_ufyg.text1, "");
    }
}

// The recommended buckling lengths and moment factors follow the span of the
// case that failed, once the calculation got as far as settling them; before
// that their boxes are emptied, and boxes of own values are never touched.
TEST_F(Recalc, RecommendedValuesOfAFailedCase)
{
    // Method 1 fails on Tau = 250 after the values are settled: Lk = Lg = 8000.
    case_input.lg = int16_t(8000);
    case_input.tau1 = 250;
    EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
    EXPECT_EQ(case_input.lkc.dbl(), 8000);
    EXPECT_EQ(recorder.rec.texts.at("ilkc"), "8000");
    EXPECT_EQ(recorder.rec.texts.at("ilks"), "8000");

    // A length that is no number fails before, in the geometry correction:
    // no box keeps a number, but the sniped girder's own values stay as typed.
    case_options.sniped_user_values = 1;
    recorder.rec.texts["ilks"] = "4000";
    case_input.l1 = "abc";
    EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
    for (const char* box : {"ilkc", "imcs", "imcf"})
        EXPECT_EQ(recorder.rec.texts.at(box), "") << box;
    EXPECT_EQ(recorder.rec.texts.at("ilks"), "4000");
}

// A case whose sections cannot be computed is shown as a failure of the
// first stage without a recalculation.
TEST_F(Recalc, ShowFailureClearsEverything)
{
    recalc::recalculate_all();
    calls.clear();
    recalc::show_failure("Subscript out of range: no row 70");
    EXPECT_TRUE(calc_failed);
    EXPECT_EQ(calc_error_message, "Calculation failed: Subscript out of range: no row 70");
    for (ResultRow* row : result_rows())
        EXPECT_EQ(row->text1, "");
    EXPECT_EQ(calls, failure_calls(0));
    // What the recalculation before settled is not this case's.
    for (const char* box : {"ilkc", "imcs", "imcf", "ilks", "imsf"})
        EXPECT_EQ(recorder.rec.texts.at(box), "") << box;
    EXPECT_EQ(recorder.rec.texts.at("lab_err"), calc_error_message);
    EXPECT_TRUE(recorder.rec.visible.at("fr_err"));
}

TEST_F(Recalc, FailingDisplayClearsTheRowsAndShowsTheFailure)
{
    struct PanelFails : controls::RecordingBridge {
        void redraw_panel_figure() override { num::raise(num::err_overflow); }
    } windows;
    controls::ScopedWindows scope(&windows);
    mark_rows_stale();
    EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
    EXPECT_TRUE(calc_failed);
    // The list is shown again without values; the sketch's failure is not raised twice.
    EXPECT_EQ(windows.window_calls,
              (std::vector<std::string>{"buckling", "buckling", "chart refill", "more results", "lgt0 popup"}));
    for (ResultRow* row : result_rows())
        EXPECT_EQ(row->text1, "");
    EXPECT_TRUE(recorder.rec.visible.at("fr_err"));
}

// The four continuous-girder factors of one load case at z (metres), written
// out from the rules in double with the forces of the state, for comparison.
// The check keeps the variant kinds of its operands (nsd of the default case is
// a single, so some quotients are rounded to single): agreement is to 1e-7.
std::array<double, 4> continuous_factors(bool plate_side, double z)
{
    const CheckResults& r = check_results;
    const double nsd = r.nsd.dbl();
    const double f = 1 - nsd / r.ne.dbl();
    if (plate_side)
        return {nsd / r.nksrd1.dbl() + (r.m1sdmax.dbl() - nsd * z) / (r.ms1rd.dbl() * f),
                nsd / r.nkprd1.dbl() - 2 * nsd / r.nrd1 + (r.m1sdmax.dbl() - nsd * z) / (r.mp1rd.dbl() * f),
                nsd / r.nksrd2.dbl() - 2 * nsd / r.nrd2.dbl() + (r.m2sdmax.dbl() + nsd * z) / (r.mst2rd * f),
                nsd / r.nkprd2.dbl() + (r.m2sdmax.dbl() + nsd * z) / (r.mp2rd * f)};
    return {nsd / r.nksrd1.dbl() - 2 * nsd / r.nrd1 + (r.m1sdmin.dbl() + nsd * z) / (r.mst1rd.dbl() * f),
            nsd / r.nkprd1.dbl() + (r.m1sdmin.dbl() + nsd * z) / (r.mp1rd.dbl() * f),
            nsd / r.nksrd2.dbl() + (r.m2sdmin - nsd * z) / (r.ms2rd.dbl() * f),
            nsd / r.nkprd2.dbl() - 2 * nsd / r.nrd2.dbl() + (r.m2sdmin - nsd * z) / (r.mp2rd * f)};
}

double largest(const std::array<double, 4>& uf) { return *std::max_element(uf.begin(), uf.end()); }

// The default case from the delivered tables (S355 at 345 MPa). Both loads
// point the same way (p_plus 0.0717 and p_minus 0.0283 above 0), so only the
// plate side is checked. With the forces worked by hand for this case
// (nsd 1828.8, nksrd1 12475.894, m1sdmax 537.85841, ms1rd 1022.56574,
// ne 110332.758) the governing factor is
//   UF1g = 1828.8/12475.894 + 537.85841/(1022.56574 (1 - 1828.8/110332.758)) = 0.6814411
TEST_F(Recalc, DefaultCaseEndToEnd)
{
    recalc::recalculate_all();
    EXPECT_FALSE(calc_failed);
    EXPECT_EQ(calc_error_message, "");
    EXPECT_EQ(girder_section.zstar.dbl(), 0);
    const CheckResults& r = check_results;
    EXPECT_NEAR(r.uf1g.dbl(), 0.6814411384371137, 2e-6);
    const auto expected = continuous_factors(true, 0);
    EXPECT_NEAR(r.uf1p.dbl(), expected[1], 1e-7);
    EXPECT_NEAR(r.uf2g, expected[2], 1e-6);
    EXPECT_NEAR(r.uf2p.dbl(), expected[3], 1e-7);
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");
    EXPECT_EQ(row_uf1g.ratio, "0.68");
    EXPECT_EQ(row_uf1g.colour, colour_green);
    EXPECT_NE(row_ufyg.text1, "");  // the yield rows as well
    EXPECT_FALSE(recorder.rec.visible.at("fr_err"));
}

// With z* optimised, the plate side is scanned over -531 mm to 77 mm and
// checked with the z* whose largest factor is smallest (the first on a tie).
// The rule's formulas, evaluated here at every millimetre, must find the same
// z* and a largest factor no greater than the one at z* = 0.
TEST_F(Recalc, DefaultCaseWithOptimisedZStar)
{
    case_options.optimize_zstar = 1;
    recalc::recalculate_all();
    ASSERT_FALSE(calc_failed);
    const ZStarScan& s = zstar_scan;
    ASSERT_EQ(s.zt_int, 532);
    ASSERT_EQ(s.zp_int.dbl(), 77);

    int best_i = 0;
    double best = 2;
    for (int i = -532; i <= 76; ++i) {
        const double m = largest(continuous_factors(true, num::to_single(i * 0.001 + 0.001)));
        if (num::to_single(m) < best) {
            best = num::to_single(m);
            best_i = i;
        }
    }
    EXPECT_EQ(girder_section.zstar.dbl(), double(num::to_single(best_i * 0.001 + 0.001)));
    EXPECT_NEAR(s.zscan_best_uf.dbl(), best, 1e-6);
    EXPECT_LT(best, largest(continuous_factors(true, 0)));
    // The rows are those of the plate side at that z*.
    EXPECT_EQ(row_uf1g.reference, "  < 1.00 (Eq 7.50)");
    const auto at_best = continuous_factors(true, girder_section.zstar.dbl());
    EXPECT_NEAR(check_results.uf1g.dbl(), at_best[0], 1e-7);
    EXPECT_NEAR(check_results.uf2g, at_best[2], 1e-6);
    EXPECT_NE(row_uf1g.text2.find("*" + num::format(girder_section.zstar, "0.000") + ")"),
              std::string::npos);
    // The scan stored what the check computed at that z*.
    EXPECT_EQ(s.zscan_uf1g[static_cast<size_t>(best_i - ZStarScan::lo)],
              num::to_single(check_results.uf1g.dbl()));
}

// A sniped girder: z* = zp/1000 and no optimisation, whatever the option says;
// the plate side (Eq 7.59, 7.60) with the moment factor 8.
TEST_F(Recalc, SnipedVariantEndToEnd)
{
    case_options.girder_sniped = 1;
    case_options.optimize_zstar = 1;
    recalc::recalculate_all();
    ASSERT_FALSE(calc_failed);
    const CheckResults& r = check_results;
    const double z = girder_section.zp.dbl() / 1000;
    EXPECT_NEAR(girder_section.zstar.dbl(), z, 1e-12);
    EXPECT_EQ(zstar_scan.zscan_uf1g[static_cast<size_t>(0 - ZStarScan::lo)], 0);  // not scanned
    // m2sdmax with km2 = 8: p_plus x 2500 x 6000^2 / 8 / 1e6
    EXPECT_NEAR(r.m2sdmax.dbl(), r.p_plus.dbl() * 2500 * 36e6 / 8 / 1e6, 1e-9);
    const double nsd = r.nsd.dbl();
    const double f = 1 - nsd / r.ne.dbl();
    EXPECT_NEAR(r.uf2g, nsd / r.nksrd2.dbl() - 2 * nsd / r.nrd2.dbl() + (r.m2sdmax.dbl() + nsd * z) / (r.mst2rd * f), 1e-6);
    EXPECT_NEAR(r.uf2p.dbl(), nsd / r.nkprd2.dbl() + (r.m2sdmax.dbl() + nsd * z) / (r.mp2rd * f), 1e-7);
    EXPECT_EQ(row_uf2g.reference, "  < 1.00 (Eq 7.59)");
    EXPECT_EQ(row_uf1g.text1, "");
    EXPECT_EQ(r.uf1g.dbl(), -2);
}

// Every girder and stiffener type, continuous and sniped, with z* optimised
// and not: the whole calculation runs and the buckling rows are written.
TEST_F(Recalc, EveryProfileTypeAndSupport)
{
    for (int16_t g = 0; g <= 8; ++g)
        for (int16_t st = 0; st <= 9; ++st)
            for (int16_t sniped : {0, 1})
                for (int16_t opt : {0, 1}) {
                    SCOPED_TRACE("girder " + std::to_string(g) + " stiffener " + std::to_string(st) +
                                 " sniped " + std::to_string(sniped) + " opt " + std::to_string(opt));
                    girder_profile.girder_type = g;
                    stiffener_profile.stiff_type = st;
                    case_options.girder_sniped = sniped;
                    case_options.optimize_zstar = opt;
                    try {
                        recalc::recalculate_all();
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << e.what();
                        continue;
                    }
                    EXPECT_FALSE(calc_failed);
                    EXPECT_NE(row_uf2g.text1, "");
                    EXPECT_NE(row_uf2p.text1, "");
                    EXPECT_EQ(row_uf1g.text1.empty(), sniped == 1);
                    EXPECT_FALSE(std::isnan(check_results.uf2g));
                }
}

}  // namespace
