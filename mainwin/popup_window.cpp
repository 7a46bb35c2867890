#include "mainwin/popup_window.h"

#include "platform/base/colours.h"
#include "platform/base/program_font.h"
#include "platform/base/units.h"
#include "platform/windows/activation.h"
#include "platform/windows/modal.h"
#include "platform/windows/on_screen.h"
#include "platform/windows/owner.h"

#include <QApplication>
#include <QWidget>

namespace popup_window {

int twips_to_pixels(int twips) { return units::px(twips); }

QRect twips_rect(int left, int top, int width, int height)
{
    return QRect(twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height));
}

void set_up(QWidget* w, const char* name, const QString& caption, int width_twips, int height_twips,
            QPalette::ColorRole background)
{
    w->setObjectName(name);
    w->setWindowTitle(caption);
    owned::give_frame(w, Qt::MSWindowsFixedSizeDialogHint);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setFixedSize(twips_to_pixels(width_twips), twips_to_pixels(height_twips));
    colours::fill(w, QApplication::palette().color(background));
    w->setFont(program_font::font());
}

QWidget* show_once(QWidget& owner, const char* name, const std::function<QWidget*()>& make, Place place)
{
    // A closed window is hidden until it is deleted: only a visible one counts,
    // and one whose close waits for a modal stays; one whose deletion waits
    // is gone.
    for (QWidget* open : owner.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        if (open->isWindow() && open->isVisible() && modal::cancel_waiting_close(open)) {
            open->raise();
            activation::give_keyboard(open);
            return open;
        }
    }
    QWidget* w = make();
    // Centred by the window's own size, over the owner's frame or its monitor.
    const QSize size = w->size();
    on_screen::place(w, &owner, [size, place](const on_screen::Around& around, const QSize&) {
        return on_screen::centred(place == Place::on_screen ? around.monitor : around.owner, size);
    });
    w->show();
    w->raise();
    activation::give_keyboard(w);
    return w;
}

}  // namespace popup_window
