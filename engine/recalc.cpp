#include "engine/recalc.h"

#include "engine/state.h"

namespace recalc {

void recalculate_all() {}

}  // namespace recalc
