// The recalculation driver.
#pragma once

#include <cstdint>

namespace recalc {

void recalculate_all();

}  // namespace recalc
