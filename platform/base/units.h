// The one conversion from twips (1/1440 inch, the unit every window size
// and position of the program is given in) to the pixels of this platform.
#pragma once

class QWidget;

namespace units {

// Horizontal resolution in dots per inch, as the window's device reports it.
int dpi(const QWidget* window);

// Twips per pixel at a resolution.
inline double twips_per_pixel(int dpi) { return 1440.0 / dpi; }

// A length in twips as whole pixels at a resolution (nearest pixel).
int px(double twips, int dpi);
// The same at the resolution of the primary screen.
int px(double twips);

}  // namespace units
