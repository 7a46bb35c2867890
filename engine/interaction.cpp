#include "engine/interaction.h"

#include "engine/state.h"

namespace interaction {

float check_interaction_cont_plate_side() { return 0; }
float check_interaction_cont_girder_side() { return 0; }
float check_interaction_sniped_plate_side() { return 0; }
float check_interaction_sniped_girder_side() { return 0; }
void dispatch_interaction_checks() {}

}  // namespace interaction
