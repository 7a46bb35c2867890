#include "engine/girder_check.h"

#include "engine/state.h"

namespace girder_check {

void settle_recommended_values() {}
void check_girder_buckling() {}

}  // namespace girder_check
