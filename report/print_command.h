// The print command: the printer dialog, then the report once per copy.
//
// To a printer each copy is a job of its own. To a file (the dialog's
// "Print to File (PDF)") the copies are the pages of one PDF at 600 dpi,
// written beside the target under a unique temporary name and put in its
// place only when complete; a read-only target is not replaced. Every page is first printed dry; a page that would pass the
// printable area is printed smaller, by one factor for the whole page.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPaintDevice;
class QPrinter;
class QWidget;

namespace surface {
class PrinterSurface;
}

namespace report {

struct Page;

// Shows the printer dialog and prints the copies chosen; a cancelled dialog
// prints nothing. The caller sets print_mode first. Ends at the first error
// without a message, but for a file that cannot be written.
void print_report_copies(QWidget* owner);

// The Qt print dialog for the printer, modal, owned by owner, without
// selection, current-page or page-range choices: the copies chosen, or
// nothing for Cancel.
std::optional<int> run_print_dialog(QPrinter& printer, QWidget* owner);

// What tests replace.
struct PrintSeams {
    std::function<std::optional<int>(QPrinter&, QWidget*)> dialog = run_print_dialog;
    // Called as each document begins, before its first page.
    std::function<void(QPrinter&)> job_begins;
};
inline PrintSeams seams;

// The page record of a printer surface, as the page sees it.
Page page_of(const surface::PrinterSurface& s);
// The factor (at most 1) at which the page printed dry on the device stays
// inside its printable area.
double fit_factor(QPaintDevice& device);
// One page on out, an active surface over device: dry first, then at its fit factor.
void print_fitted_page(QPaintDevice& device, surface::PrinterSurface& out);

// "can't save file - " and the path.
QString save_failure_message(const QString& path);

}  // namespace report
