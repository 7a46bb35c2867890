#include <QApplication>

#include "mainwin/program.h"
#include "platform/base/data_folder.h"

int main(int argc, char** argv)
{
    // The program places and activates its own windows, which a Wayland
    // compositor lets no client do: it runs on X11, through XWayland there,
    // unless the user names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // No organisation: the data folder is the application's own.
    QApplication::setApplicationName("korva_g");
    return program::run(data_folder::delivered_beside_program(), qEnvironmentVariable("KORVA_SCREENSHOT"));
}
