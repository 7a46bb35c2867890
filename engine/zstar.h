// The z* optimisation.
#pragma once

#include <cstdint>

namespace zstar {

void find_optimal_zstar();

}  // namespace zstar
