#include "engine/effective_width.h"

#include "engine/state.h"

namespace effective_width {

void calc_quarter_point_stress() {}
void calc_effective_width_method1() {}
void calc_effective_width_method2() {}
void calc_le_yield() {}

}  // namespace effective_width
