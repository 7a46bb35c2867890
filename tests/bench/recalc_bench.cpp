// The cost of one recalculation of the default case, with and without the
// z* optimisation (which scans the section's height in 1 mm steps).
#include <benchmark/benchmark.h>

#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/delivered_tables.h"

namespace {

// As at start-up: the defaults, the tables, the yield stresses and sections.
void load_default_case(int16_t optimize_zstar)
{
    reset_project_defaults();
    read_delivered_tables();
    tables::set_plate_yield(case_input.plate_material);
    tables::set_girder_yield(case_input.girder_material);
    sections::calc_girder_profile(girder_profile.girder_type);
    sections::calc_stiffener_section(stiffener_profile.stiff_type);
    case_options.optimize_zstar = optimize_zstar;
    recalc::recalculate_all();
}

void bm_recalculate_all(benchmark::State& state)
{
    load_default_case(static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        recalc::recalculate_all();
        benchmark::DoNotOptimize(check_results.uf1g);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(bm_recalculate_all)->ArgName("optimize_zstar")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
