#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hooks.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "platform/controls_recording.h"

namespace {

// Records which display entry points a recalculation calls, in order.
class Recalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As at start-up: the defaults, the delivered tables, yield and sections.
        reset_project_defaults();
        app_settings.data_folder = KORVA_DELIVERED_DATA;
        tables::read_material_table();
        tables::read_bulb_table();
        tables::read_l_table();
        tables::read_t_table();
        tables::read_flat_table();
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        recorder.rec.clear();
        calls.clear();
        hooks::show_buckling_results = [this] { calls.push_back("buckling"); };
        hooks::show_yield_results = [this] { calls.push_back("yield"); };
        hooks::show_buckling_yield_results = [this] { calls.push_back("buckling+yield"); };
        hooks::redraw_panel_figure = [this] { calls.push_back("panel"); };
        hooks::refresh_chart = [this](bool refill) { calls.push_back(refill ? "chart refill" : "chart"); };
    }
    void TearDown() override
    {
        hooks::show_buckling_results = nullptr;
        hooks::show_yield_results = nullptr;
        hooks::show_buckling_yield_results = nullptr;
        hooks::redraw_panel_figure = nullptr;
        hooks::refresh_chart = nullptr;
    }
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
    std::vector<std::string> calls;
    controls::ScopedRecorder recorder;
};

TEST_F(Recalc, DisplayOfEachCheckMode)
{
    struct Case { int16_t mode; std::vector<std::string> calls; };
    const Case cases[] = {
        {0, {"buckling", "panel", "chart refill"}},
        {1, {"yield"}},
        {2, {"buckling+yield", "chart"}},
        {5, {"buckling+yield", "chart"}},  // any other value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        calls.clear();
        case_options.check_mode = c.mode;
        recalc::recalculate_all();
        EXPECT_EQ(calls, c.calls);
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

// A failure in the first stages (here a length that is no number, read by the
// geometry correction) leaves none of the earlier rows: all ten are cleared,
// the error frame shows the failure, the list is shown again, the error goes on.
TEST_F(Recalc, FailureBeforeTheChecksClearsEveryRow)
{
    mark_rows_stale();
    case_input.l1 = "abc";
    try {
        recalc::recalculate_all();
        FAIL() << "no error";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_type_mismatch);
    }
    for (ResultRow* row : result_rows()) {
        EXPECT_EQ(row->text1, "");
        EXPECT_EQ(row->text2, "");
        EXPECT_EQ(row->ratio, "");
        EXPECT_EQ(row->note, "");
    }
    EXPECT_TRUE(calc_failed);
    EXPECT_EQ(calc_error_message.rfind("Calculation failed: Type mismatch", 0), 0u);
    EXPECT_TRUE(recorder.rec.visible.at("fr_err"));
    EXPECT_EQ(recorder.rec.texts.at("lab_err"), calc_error_message);
    EXPECT_EQ(calls, std::vector<std::string>{"buckling"});  // the list only, no figure
}

// A girder too deep for the z* scan fails in the optimisation: the buckling
// rows (its stage) are cleared, the yield rows of the stage before it stay.
TEST_F(Recalc, FailingZStarScanClearsTheBucklingRowsOnly)
{
    girder_profile.girder_type = 3;
    girder_profile.girder_tb_h = int16_t(9000);
    // Until the section analysis computes them, the range is set by hand as it
    // would come out for such a girder.
    zstar_scan.zp_int = 2000.0;
    zstar_scan.zt_int = 7000;
    case_options.optimize_zstar = 1;
    case_options.check_mode = 1;
    mark_rows_stale();
    try {
        recalc::recalculate_all();
        FAIL() << "no error";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_subscript);
    }
    for (ResultRow* row : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p, &row_uflv})
        EXPECT_EQ(row->text1, "");
    for (ResultRow* row : {&row_ufyg, &row_ufyp, &row_ufzp, &row_ufzg, &row_ufaw})
        EXPECT_NE(row->text1, "");
    EXPECT_TRUE(calc_failed);
    EXPECT_NE(calc_error_message.find("too deep"), std::string::npos);
    EXPECT_TRUE(recorder.rec.visible.at("fr_err"));
    EXPECT_EQ(calls, std::vector<std::string>{"yield"});

    // The next recalculation that succeeds clears the failure.
    case_options.optimize_zstar = 0;
    recalc::recalculate_all();
    EXPECT_FALSE(calc_failed);
    EXPECT_EQ(calc_error_message, "");
    EXPECT_FALSE(recorder.rec.visible.at("fr_err"));
}

TEST_F(Recalc, FailingDisplayKeepsTheRowsAndShowsTheFailure)
{
    mark_rows_stale();
    hooks::redraw_panel_figure = [] { num::raise(num::err_overflow); };
    EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
    EXPECT_TRUE(calc_failed);
    EXPECT_EQ(calls, std::vector<std::string>{"buckling"});  // not shown a second time
    EXPECT_NE(row_uf2g.text1, "");
    EXPECT_TRUE(recorder.rec.visible.at("fr_err"));
}

}  // namespace
