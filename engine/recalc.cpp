#include "engine/recalc.h"

#include <exception>
#include <string>

#include "engine/controls.h"
#include "engine/effective_width.h"
#include "engine/girder_check.h"
#include "engine/girder_plate.h"
#include "engine/girder_yield.h"
#include "engine/number_input.h"
#include "engine/quietly.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "engine/zstar.h"

namespace recalc {

namespace {

void clear_row(ResultRow& row)
{
    row.text1.clear();
    row.text2.clear();
    row.ratio.clear();
    row.reference.clear();
    row.note.clear();
}

// The result list of the check mode.
void show_result_list()
{
    controls::Windows& w = controls::windows();
    switch (case_options.check_mode) {
    case 0: w.show_buckling_results(); break;
    case 1: w.show_yield_results(); break;
    default: w.show_buckling_yield_results(); break;
    }
}

// Every view of the case, in the order shown: the list, the sketch, then an
// open chart, More Results and Lgt0 pop-up. All follow every recalculation
// in every check mode, a failed one too: a view left with an earlier case
// would be read as this one.
using View = void (*)();
const View case_views[] = {
    show_result_list,
    [] { controls::windows().redraw_panel_figure(); },
    [] { controls::windows().refill_chart(); },
    [] { controls::windows().refill_more_results(); },
    [] { controls::windows().refill_lgt0_popup(); },
};

void show_results()
{
    for (View show : case_views)
        show();
}

// The boxes of the recommended buckling lengths and moment factors hold the
// values of the last case that got as far as settling them.
void blank_recommended_boxes()
{
    if (!girder_check::lk_and_km_current(false))
        for (const char* box : {"ilkc", "imcs", "imcf"})
            controls::set_text(box, "");
    if (!girder_check::lk_and_km_current(true))
        for (const char* box : {"ilks", "imsf"})
            controls::set_text(box, "");
}

// Every row goes, also those of the stages that finished: they belong to a
// case that has no result, and the batch row and the report of it show none.
void report_failure(const std::string& what)
{
    calc_failed = true;
    calc_error_message = "Calculation failed: " + what;
    // A scan that finished before the failure is of a case without result.
    zstar_scan.scanned = false;
    for (ResultRow* row : result_rows())
        clear_row(*row);
    // Every view shows the failure. The failure being reported is the first
    // one: a second (a view's own) is not raised, and does not keep the next
    // view from dropping its values.
    quietly::run(blank_recommended_boxes);
    for (View show : case_views)
        quietly::run(show);
    // No shear ratio was calculated, so none lies above 0.5.
    controls::set_enabled("shear_chbox", false);
    // The text first: the frame is laid out for it when it shows.
    controls::set_text("lab_err", calc_error_message);
    controls::set_visible("fr_err", true);
}

}  // namespace

void show_failure(const std::string& what)
{
    recommended_settled = false;
    report_failure(what);
}

void recalculate_all()
{
    recommended_settled = false;
    // Until the z* scan of this case has run, the arrays are an earlier case's.
    zstar_scan.scanned = false;
    try {
        calc_error_message.clear();
        calc_failed = false;
        controls::set_visible("fr_err", false);

        input::correct_geometry();
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
        // The recommended buckling lengths and moment factors follow from the
        // span alone; settled early, so the yield check reads them and their
        // boxes are this case's even when a later step fails.
        girder_check::settle_recommended_values();
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        sections::require_valid_sections();
        effective_width::calc_quarter_point_stress();
        if (case_options.effwidth_method == 0)
            effective_width::calc_effective_width_method1();
        else
            effective_width::calc_effective_width_method2();
        effective_width::calc_le_yield();
        girder_plate::analyse_girder_with_plate();
        girder_plate::require_valid_yield_section();
        girder_yield::check_girder_yield();
        girder_check::check_girder_buckling();
        if (case_options.girder_sniped == 0 && case_options.optimize_zstar == 1)
            zstar::find_optimal_zstar();
        show_results();
    } catch (const std::exception& e) {
        report_failure(e.what());
        throw;
    } catch (...) {
        report_failure("unknown error");
        throw;
    }
}

}  // namespace recalc
