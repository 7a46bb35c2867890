// The cost of one recalculation of the default case, with and without the
// z* optimisation (which scans the section's height in 1 mm steps).
#include <benchmark/benchmark.h>

#include "engine/recalc.h"
#include "engine/state.h"
#include "tests/bench/default_case.h"

namespace {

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
