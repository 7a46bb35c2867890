// The girder buckling check: forces, resistances, torsional buckling.
#pragma once

#include <cstdint>

namespace girder_check {

void settle_recommended_values();
void check_girder_buckling();

}  // namespace girder_check
