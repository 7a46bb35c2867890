#include "report/print_command.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <string>

#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/quietly.h"
#include "files/whole_file.h"
#include "platform/windows/modal.h"
#include "platform/drawing/printer_surface.h"
#include "platform/base/text.h"
#include "report/report_page.h"

namespace report {

namespace {

// A PDF at the resolution of an office printer, so that widths given in
// printer pixels look as they would on paper (4 pixels 0.17 mm).
constexpr int pdf_resolution = 600;
const char* const document_name = "KORVA-G report";
// A page that still passes its area is tried again at a smaller factor.
constexpr int fit_attempts = 4;

void print_page(surface::PrinterSurface& out, double k)
{
    out.set_fit(k);
    print_report(out, page_of(out), false);
}

void show_save_failure(const QString& path)
{
    controls::message(text::utf8(save_failure_message(path)), controls::Icon::none);
}

// Each copy a job of its own, so the printer makes no copies itself.
void print_to_printer(QPrinter& printer, int copies)
{
    for (int copy = 1; copy <= copies; ++copy) {
        const double k = fit_factor(printer);
        printer.setCopyCount(1);
        surface::PrinterSurface out(printer);
        if (seams.job_begins)
            seams.job_begins(printer);
        if (!out.begin())
            return;
        try {
            print_page(out, k);
        } catch (...) {
            // No half page goes to the printer, and no later copy is begun.
            out.abort();
            throw;
        }
        if (!out.end())
            return;
    }
}

// The copies as the pages of one PDF: separate files would overwrite one
// another. The PDF is written under a name of its own beside the target, so
// the old file and every other file stay whole until the new one is complete.
void print_to_file(QPrinter& printer, int copies)
{
    if (copies < 1)
        return;
    const QString target = printer.outputFileName();
    const std::string target_path = QFile::encodeName(target).toStdString();
    std::string tmp;
    try {
        tmp = whole_file::create_beside(target_path);
    } catch (const num::RuntimeError&) {
        show_save_failure(target);
        return;
    }
    const QString part = QFile::decodeName(tmp.c_str());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(pdf_resolution);
    printer.setCopyCount(1);
    printer.setOutputFileName(part);
    surface::PrinterSurface out(printer);
    try {
        for (int copy = 1; copy <= copies; ++copy) {
            const double k = fit_factor(printer);
            if (copy == 1) {
                if (seams.job_begins)
                    seams.job_begins(printer);
                if (!out.begin()) {
                    QFile::remove(part);
                    show_save_failure(target);
                    return;
                }
            } else if (!out.new_page()) {
                num::raise(num::err_invalid_call, "no new page");
            }
            print_page(out, k);
        }
    } catch (...) {
        out.abort();
        QFile::remove(part);
        throw;
    }
    if (!out.end()) {
        QFile::remove(part);
        show_save_failure(target);
        return;
    }
    try {
        whole_file::replace(target_path, tmp);
    } catch (const num::RuntimeError&) {
        show_save_failure(target);  // the new file is gone, the old one whole
    }
}

}  // namespace

std::optional<int> run_print_dialog(QPrinter& printer, QWidget* owner)
{
    auto* dialog = new QPrintDialog(&printer, owner);
    // One page: nothing to select, no page range, no collation; printing to
    // a file stays, with the dialog's own question before overwriting.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Modal, so its closing is no activation of the main window.
    dialog->setWindowModality(Qt::ApplicationModal);
    // What the dialog chose is the printer's, which outlives it.
    if (modal::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return printer.copyCount();
}

void print_report_copies(QWidget* owner)
{
    // A failure without a message of its own ends the command without one.
    quietly::run([owner] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(document_name);
        std::optional<int> chosen = seams.dialog ? seams.dialog(printer, owner) : std::nullopt;
        if (!chosen)
            return;  // Cancel: nothing printed, no message
        const int copies = num::to_int16(*chosen);
        if (!printer.outputFileName().isEmpty())
            print_to_file(printer, copies);
        else
            print_to_printer(printer, copies);
    });
}

Page page_of(const surface::PrinterSurface& s)
{
    Page p;
    p.paper_width = s.paper_twips().width();
    p.paper_height = s.paper_twips().height();
    p.printable_width = s.printable_twips().width();
    p.printable_height = s.printable_twips().height();
    return p;
}

double fit_factor(QPaintDevice& device)
{
    surface::PrinterSurface dry(device, surface::PrinterSurface::Mode::dry);
    const double w = device.width(), h = device.height();
    double k = 1;
    for (int attempt = 0; attempt < fit_attempts; ++attempt) {
        dry.set_fit(k);
        dry.reset_extent();
        print_report(dry, page_of(dry), true);
        const QRectF e = dry.extent();
        double f = 1;
        if (e.right() > w)
            f = std::min(f, w / e.right());
        if (e.bottom() > h)
            f = std::min(f, h / e.bottom());
        if (f >= 1)
            break;
        // The grid is rounded to whole columns and lines, so the smaller page
        // is tried again.
        k *= f;
    }
    return k;
}

void print_fitted_page(QPaintDevice& device, surface::PrinterSurface& out) { print_page(out, fit_factor(device)); }

QString save_failure_message(const QString& path) { return QStringLiteral("can't save file - ") + path; }

}  // namespace report
