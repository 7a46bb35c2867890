#include "platform/windows/modal.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/base/shown.h"
#include "platform/windows/activation.h"
#include "platform/windows/modality.h"
#include "platform/windows/on_screen.h"
#include "platform/windows/owner.h"

namespace modal {

namespace {

// Qt places a modal as it shows it, over its owner on the monitor that holds
// the owner's middle; it opens on the monitor that holds most of the owner,
// as every window of the program does. The dialog's own showing (which sizes
// a message box and places it) runs first, then the move, before it is mapped.
void onto_owners_monitor_when_shown(QWidget* modal)
{
    shown::on_show(
        modal,
        [modal] {
            on_screen::onto_owners_monitor(modal,
                                           modal->parentWidget() ? modal->parentWidget()->window() : nullptr);
        },
        shown::Times::first);
}

// A modal joins the running ones; the first one notes the window it stands
// over, which has the keyboard again once the last one has ended.
void enter(QWidget* modal)
{
    if (!modal->isVisible())
        onto_owners_monitor_when_shown(modal);
    if (!open())
        activation::modal_opened(modal->parentWidget());
    join(modal);
}

// A modal leaves the running ones; once the last one is answered, what
// waited follows and the keyboard goes back.
void end(const QWidget* modal)
{
    if (leave(modal))
        activation::modals_ended();
}

// Ends one exec, however it ends: the dialog leaves the running ones and is
// deleted.
struct Ending {
    QPointer<QDialog>& dialog;
    ~Ending()
    {
        end(dialog);
        delete dialog.data();
    }
};

// Runs the dialog; read gets exec's result while the dialog still exists,
// and runs not at all when the dialog was deleted with its parent.
template <class Read>
int run(QDialog* dialog, Read&& read)
{
    QPointer<QDialog> d = dialog;
    enter(dialog);
    Ending ending{d};
    const int result = dialog->exec();
    if (!d)
        return QDialog::Rejected;
    read(result);
    return result;
}

}  // namespace

Showing::Showing(QWidget* window) : window_(window) { enter(window); }

Showing::~Showing() { end(window_); }

QWidget* parent()
{
    if (QWidget* innermost = innermost_shown())
        return innermost;
    QWidget* active = activation::last_active();
    if (activation::works_in(active))
        return active;
    return owned::owner();
}

int exec(QDialog* dialog)
{
    return run(dialog, [](int) {});
}

QString chosen_file(QFileDialog* dialog)
{
    QString chosen;
    run(dialog, [&](int result) {
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().first();
    });
    return chosen;
}

}  // namespace modal
