// Yield, section-modulus and web-area checks.
#pragma once

#include <cstdint>

namespace girder_yield {

void check_girder_yield();

}  // namespace girder_yield
