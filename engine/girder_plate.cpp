#include "engine/girder_plate.h"

#include "engine/state.h"

namespace girder_plate {

void analyse_girder_with_plate() {}

}  // namespace girder_plate
