// Window sizes of the display are given in twips; the screen has 15 twips
// to the pixel at the 96 dpi the layout was designed for.
#pragma once

#include <cmath>

namespace twips {

inline constexpr double per_pixel = 15.0;

inline int px(double t) { return static_cast<int>(std::nearbyint(t / per_pixel)); }

}  // namespace twips
