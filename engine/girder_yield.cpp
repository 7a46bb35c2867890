#include "engine/girder_yield.h"

#include "engine/state.h"

namespace girder_yield {

void check_girder_yield() {}

}  // namespace girder_yield
