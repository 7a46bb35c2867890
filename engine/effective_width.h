// Effective width of the plate.
#pragma once

#include <cstdint>

namespace effective_width {

void calc_quarter_point_stress();
void calc_effective_width_method1();
void calc_effective_width_method2();
void calc_le_yield();

}  // namespace effective_width
