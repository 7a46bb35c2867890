/*
 * Points the five engine display hooks at the display functions: the result list's three show
 * functions, the usage chart's refresh and the more-results grid fill.
 */
#include "display/display_hooks.h"

#include "display/chart.h"
#include "display/more_results.h"
#include "display/result_list.h"
#include "engine/hooks.h"

namespace result_display {

void install_hooks()
{
    hooks::show_buckling_results = result_list::show_buckling_results;
    hooks::show_yield_results = result_list::show_yield_results;
    hooks::show_buckling_yield_results = result_list::show_buckling_yield_results;
    hooks::refresh_chart = usage_chart::refresh;
    hooks::refill_more_results = more_results::fill_grid;
}

}  // namespace result_display
