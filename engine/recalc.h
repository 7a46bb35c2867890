// The recalculation driver: the whole case in its fixed order, then the
// result display of the check mode.
//
// Reads and writes the shared state through its steps. Clears
// calc_error_message and calc_failed, hides fr_err.
#pragma once

#include <string>

namespace recalc {

// The stages of a recalculation in their order; done: it finished.
enum class Stage { sections, yield, buckling, zstar, display, done };

// An error raised by a step ends the recalculation there and goes on to the
// caller. Before it does, the result rows of the failed stage and of every
// later stage are cleared, calc_failed is set, calc_error_message holds the
// failure, the result list, an open chart and an open More Results are shown
// again without the values the failure made stale (recommended buckling
// lengths and moment factors too, when they were not settled), in Buckling the
// sketch is drawn again with the loading of the case, and the error frame
// shows the failure, so no earlier result stays on screen as if it were
// current.
void recalculate_all();

// A case that could not be calculated at all (its sections failed before the
// recalculation ran): shown as a recalculation failing at its first step.
void show_failure(const std::string& what);

// Whether the values a stage computes belong to the case as it stands: the
// last recalculation went past that stage.
bool stage_current(Stage stage);

}  // namespace recalc
