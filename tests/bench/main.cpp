// The benchmarks' main: one application for the whole binary, made before
// the first benchmark and destroyed after the last, while Qt is still whole.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/bench/run_folder.h"

namespace {

std::unique_ptr<QTemporaryDir> run_dir;

}  // namespace

std::filesystem::path bench::run_folder()
{
    if (!run_dir) {
        run_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/korva_bench-XXXXXX");
        if (!run_dir->isValid()) {
            std::fprintf(stderr, "korva_bench: no temporary folder: %s\n", qPrintable(run_dir->errorString()));
            std::exit(1);
        }
    }
    return std::filesystem::path(run_dir->path().toStdString());
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No organisation: the data folder is the application's own, as in the program.
    QApplication::setApplicationName("korva_g");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    run_dir.reset();
    return 0;
}
