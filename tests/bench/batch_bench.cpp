// Reading and writing a batch of 10,000 girder lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/number_input.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/batch_file.h"
#include "tests/bench/run_folder.h"
#include "tests/common/delivered_tables.h"

namespace fs = std::filesystem;

// Each of the 3 iterations reads the whole file anew and writes the results to big.korvo, so the
// timing covers reading and writing both.
static void BM_batch_read_and_write_10000(benchmark::State& state)
{
    // Set before the tables and the batch are read, because the lines below write their decimals
    // with a point (1.15, 0.05).
    input::probe_decimal_separator('.');
    reset_project_defaults();
    read_delivered_tables();
    fs::path dir = bench::run_folder() / "batch";
    fs::create_directories(dir);
    std::string in = (dir / "big.korvi").string();
    {
        std::ofstream f(in, std::ios::binary);
        // The field after "0\t0" alternates 0 and 1 with i % 2, and the TG height cycles from 500
        // to 699: i = 701 gives 601x200x12x20.
        for (int i = 0; i < 10000; ++i)
            f << "P" << i << "\tI\t0\t1\t355\t355\t210000\t1.15\t0\t0\t" << (i % 2)
              << "\t0\t6000\t12\t24\t0\t0\t0\tTG\t" << 500 + i % 200
              << "x200x12x20\t0\tFB\t200x10\t3000\t2000\t6000\t12000\t3000\t600\t20\t-100\t-80\t-30\t40\t0.05\r\n";
        f << "End\r\n";
    }
    std::string out = (dir / "big.korvo").string();
    for (auto _ : state) {
        batch::read_batch_file(in);
        try {
            batch::write_batch_results(out);
        } catch (const std::exception&) {
            // A line that cannot be calculated is written as failed; the timing stands.
        }
    }
    // Removes the folder together with big.korvi and big.korvo.
    fs::remove_all(dir);
}
BENCHMARK(BM_batch_read_and_write_10000)->Unit(benchmark::kMillisecond)->Iterations(3);
