// The program's modal windows: every message box, file dialog and printer
// dialog runs through exec below.
//
//   auto* box = new QMessageBox(modal::parent());
//   ...
//   bool yes = modal::exec(box) == QMessageBox::Yes;
//
// A dialog lives on the heap and is deleted once exec has read its answer; a
// dialog that went with its parent while it was open counts as cancelled and
// is never touched again. It opens over its parent, on the monitor that holds
// most of its parent (on_screen::onto_owners_monitor).
//
// While one of them is open, no other window of the program is closed or
// deleted: a close or a deferred deletion asked for meanwhile (the program's:
// a modal blocks the user's) waits until the last one is answered and then
// happens as asked, a quiet close quietly, any other with its closing steps.
// So the code that raised a message still has its window when the message
// returns, and a message box is never deleted under its own event loop. No
// activation handler runs under them either, and once the last is answered
// the window that raised them has the keyboard again (platform/windows/activation.h).
//
// A window whose close or deletion waits is gone for the program: what
// finds its windows passes over it, and what shows one asks cancel_waiting_close()
// first.
#pragma once

#include <QPointer>
#include <QString>

#include "platform/windows/modality.h"

class QDialog;
class QFileDialog;
class QWidget;

namespace modal {

// The parent of a new modal window: the innermost open modal; else the
// window whose activation ran last (the one that raises a message from its
// activation, before the platform has made it active) when the user works
// in it (activation::works_in); else the main window (null when there is
// none).
QWidget* parent();

// Shows the dialog (made with new, not shown yet) modally, then deletes it.
// Returns exec's result, or QDialog::Rejected for a dialog deleted meanwhile.
int exec(QDialog* dialog);

// exec for a file dialog: the first file chosen, or empty when it was
// cancelled or went with its parent.
QString chosen_file(QFileDialog* dialog);

// A modal window that the program shows without exec (a progress box) counts
// as open while this lives: closes and deletions wait under it as under
// exec, and what waited follows when the last modal ends.
class Showing {
public:
    explicit Showing(QWidget* window);
    ~Showing();
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace modal
