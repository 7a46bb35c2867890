// One report page of each kind printed to a PDF in memory at 600 dpi on A4,
// its dry run and fit included: the cost of one copy.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "engine/number_input.h"
#include "engine/state.h"
#include "platform/drawing/printer_surface.h"
#include "report/print_command.h"
#include "tests/bench/default_case.h"

namespace {

void bm_report_page_to_pdf(benchmark::State& state)
{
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
