// The recalculation driver: the whole case in its fixed order, then the
// result display of the check mode.
//
// Reads and writes the shared state through its steps. Clears
// calc_error_message and calc_failed, hides fr_err.
#pragma once

namespace recalc {

// An error raised by a step ends the recalculation there and goes on to the
// caller. Before it does, the result rows of the failed stage and of every
// later stage are cleared, calc_failed is set, calc_error_message holds the
// failure, the result list is shown again and the error frame shows the
// failure, so no earlier result stays on screen as if it were current.
void recalculate_all();

}  // namespace recalc
