#include <QApplication>

#include "mainwin/program.h"
#include "platform/data_folder.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // No organisation: the data folder is the application's own.
    QApplication::setApplicationName("korva_g");
    return program::run(data_folder::delivered_beside_program(), qEnvironmentVariable("KORVA_SCREENSHOT"));
}
