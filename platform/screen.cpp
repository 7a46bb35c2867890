#include "platform/screen.h"

#include <QWidget>
#include <cmath>

namespace screen {

int dpi(const QWidget* window)
{
    int d = window ? window->logicalDpiX() : 96;
    return d > 0 ? d : 96;
}

int px(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

}  // namespace screen
