// One report page of each kind printed to a PDF in memory at 600 dpi on A4,
// its dry run and fit included: the cost of one copy.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include "engine/number_input.h"
#include "engine/state.h"
#include "platform/printer_surface.h"
#include "report/print_command.h"
#include "tests/bench/default_case.h"

namespace {

// Fonts need an application; the benchmarks' own main makes none.
void ensure_application()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korva_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

void bm_report_page_to_pdf(benchmark::State& state)
{
    ensure_application();
    input::probe_decimal_separator('.');
    load_default_case();
    case_options.print_mode = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        surface::PrinterSurface out(writer);
        out.begin();
        report::print_fitted_page(writer, out);
        out.end();
        benchmark::DoNotOptimize(pdf.size());
    }
}

}  // namespace

BENCHMARK(bm_report_page_to_pdf)->ArgName("print_mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
