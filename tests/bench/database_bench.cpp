// The same 10,000 girder lines as the headless batch benchmark, run in the
// program's windows (offscreen): read and saved from the database window,
// and as the start-up batch.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/number_input.h"
#include "engine/state.h"
#include "files/batch_run.h"
#include "files/database_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/startup.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/owned_window.h"
#include "tests/bench/run_folder.h"

namespace fs = std::filesystem;

namespace {

// The header and one row per line, or the run did not do the work.
bool whole_result(const fs::path& path)
{
    std::ifstream f(path, std::ios::binary);
    std::string line;
    int n = 0;
    while (std::getline(f, line))
        ++n;
    return n == 10001;
}

void write_big_batch(const std::string& path)
{
    std::ofstream f(path, std::ios::binary);
    for (int i = 0; i < 10000; ++i)
        f << "P" << i << "\tI\t0\t1\t355\t355\t210000\t1.15\t0\t0\t" << (i % 2)
          << "\t0\t6000\t12\t24\t0\t0\t0\tTG\t" << 500 + i % 200
          << "x200x12x20\t0\tFB\t200x10\t3000\t2000\t6000\t12000\t3000\t600\t20\t-100\t-80\t-30\t40\t0.05\r\n";
    f << "End\r\n";
}

// One bridge for the binary, as the program has it (the application is the
// benchmarks' main's); the data folder is a fresh one under an XDG_DATA_HOME
// in the run's own folder.
fs::path prepare_program()
{
    static fs::path home;
    if (home.empty()) {
        home = bench::run_folder() / "database";
        fs::create_directories(home / "korva_g");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.string()));
        static controls::QtBridge bridge;
        controls::install(&bridge);
    }
    return home;
}

}  // namespace

static void BM_database_window_read_and_save_10000(benchmark::State& state)
{
    fs::path home = prepare_program();
    fs::path dir = home / "work";
    fs::create_directories(dir);
    std::string in = (dir / "big.korvi").string();
    write_big_batch(in);
    auto window = std::make_unique<KorvaG>();
    startup::run(*window, KORVA_DELIVERED_DATA);
    window->show();
    QCoreApplication::processEvents();
    database_window::choose_input_file = [in](const QString&) { return QString::fromStdString(in); };
    database_window::show();
    QWidget* db = database_window::window();
    for (auto _ : state) {
        db->findChild<QAction*>("mnfileopen")->trigger();
        db->findChild<QAction*>("mnufilesave")->trigger();
    }
    if (!whole_result(dir / "big.korvo"))
        state.SkipWithError("no result file");
    owned::close_all_quietly();
    database_window::choose_input_file = nullptr;
    window.reset();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_database_window_read_and_save_10000)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_startup_with_10000_lines(benchmark::State& state)
{
    fs::path home = prepare_program();
    std::string dummy = (home / "korva_g" / "dummy.korvi").string();
    write_big_batch(dummy);
    for (auto _ : state) {
        auto window = std::make_unique<KorvaG>();
        startup::run(*window, KORVA_DELIVERED_DATA);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    if (!whole_result(home / "korva_g" / "dummy.korvo"))
        state.SkipWithError("no result file");
    fs::remove(dummy);
}
BENCHMARK(BM_startup_with_10000_lines)->Unit(benchmark::kMillisecond)->Iterations(3);
