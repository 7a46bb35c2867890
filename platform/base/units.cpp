/*
 * Converts twips to pixels at a window's or the primary screen's resolution, using 96 dpi wherever
 * none is reported.
 */
#include "platform/base/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace units {

int dpi(const QWidget* window)
{
    int d = window ? window->logicalDpiX() : 96;
    return d > 0 ? d : 96;
}

// For example, 180 twips at 96 dpi gives 180 * 96 / 1440 = 12 pixels.
int px(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

int px(double twips)
{
    QScreen* s = QGuiApplication::primaryScreen();
    int d = s ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
    return px(twips, d > 0 ? d : 96);
}

}  // namespace units
