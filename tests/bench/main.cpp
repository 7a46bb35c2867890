// The benchmarks' main: one application for the whole binary, made before
// the first benchmark and destroyed after the last, while Qt is still whole.
#include <benchmark/benchmark.h>

#include <QApplication>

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
    return 0;
}
