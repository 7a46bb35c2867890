#include "mainwin/korva_g.h"

#include "engine/state.h"

KorvaG::KorvaG(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("korva_g");
    resize(1000, 700);
    update_caption();
}

void KorvaG::update_caption()
{
    setWindowTitle(QStringLiteral("KORVA-G: ") + QString::fromLatin1(app_settings.current_file.c_str()));
}
