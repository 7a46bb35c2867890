// Section properties of the girder alone and of the stiffener.
#pragma once

#include <cstdint>

namespace sections {

void calc_girder_profile(int16_t type);
void calc_stiffener_section(int16_t type);

}  // namespace sections
