// Installs the result display as the engine's display entry points.
#pragma once

namespace result_display {

// hooks::show_buckling_results, show_yield_results,
// show_buckling_yield_results, refresh_chart and refill_more_results.
void install_hooks();

}  // namespace result_display
