#include "engine/sections.h"

#include "engine/state.h"

namespace sections {

void calc_girder_profile(int16_t type) {}
void calc_stiffener_section(int16_t type) {}

}  // namespace sections
