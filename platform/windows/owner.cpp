#include "platform/windows/owner.h"

#include <QApplication>
#include <QLatin1String>
#include <QWidget>

#include "platform/x11/window_system.h"

namespace owned {

void give_frame(QWidget* window, Qt::WindowFlags more)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           more);
    // Read by the manager as it maps the window; written later, the
    // manager would neither know it nor keep it.
    window_system::keep_out_of_task_bar(window);
}

QWidget* owner()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("korva_g") && !top->parentWidget())
            return top;
    return nullptr;
}

}  // namespace owned
