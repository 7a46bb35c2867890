// The recalculation driver: the whole case in its fixed order, then the
// result display of the check mode.
//
// Reads and writes the shared state through its steps. Clears
// calc_error_message and calc_failed, hides fr_err; clears recommended_settled
// before the recommended values are settled again, and zstar_scan.scanned
// before the z* scan (which sets it when it runs); a failure clears it too.
#pragma once

#include <string>

namespace recalc {

// An error raised by a step ends the recalculation there and goes on to the
// caller. Before it does, every result row is cleared (the rows of the stages
// that finished as well: a failed case has no result in any check mode),
// calc_failed is set, calc_error_message holds the failure, the result list,
// an open chart, More Results and Lgt0 pop-up are shown again without values
// (recommended buckling lengths and moment factors too, when they were not
// settled), the sketch is drawn again with the loading of the case,
// "Consider Vsd/Vrd > 0.5" is disabled and the error frame shows the
// failure, so no earlier result stays on screen as if it were current. A
// case that calculates is shown, in every check mode, by the list of its
// mode, the sketch and whichever of the chart, More Results and the Lgt0
// pop-up is open.
void recalculate_all();

// A case that could not be calculated at all (its sections failed before the
// recalculation ran): shown as a recalculation failing at its first step.
void show_failure(const std::string& what);

}  // namespace recalc
