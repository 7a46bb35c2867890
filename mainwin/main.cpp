#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "engine/number_input.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "platform/controls_qt.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("korva_g");
    static controls::QtBridge bridge;
    controls::install(&bridge);

    KorvaG window;
    input::probe_decimal_separator();
    reset_project_defaults();
    window.update_caption();
    window.show();

    // The run script's screenshot on a machine without a display.
    QString shot = qEnvironmentVariable("KORVA_SCREENSHOT");
    if (!shot.isEmpty())
        QTimer::singleShot(2000, &window, [&window, shot] {
            if (window.grab().save(shot))
                std::printf("Screenshot of the main window saved to %s\n", qPrintable(shot));
            std::fflush(stdout);
        });
    return app.exec();
}
