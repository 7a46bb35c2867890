// The interaction checks and their dispatch with the shear row.
#pragma once

#include <cstdint>

namespace interaction {

float check_interaction_cont_plate_side();
float check_interaction_cont_girder_side();
float check_interaction_sniped_plate_side();
float check_interaction_sniped_girder_side();
void dispatch_interaction_checks();

}  // namespace interaction
