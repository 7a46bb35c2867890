#include "engine/zstar.h"

#include "engine/state.h"

namespace zstar {

void find_optimal_zstar() {}

}  // namespace zstar
