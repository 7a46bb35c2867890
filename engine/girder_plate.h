// The girder with its effective plate: sections, classes, class-4 web, shear, outline.
#pragma once

#include <cstdint>

namespace girder_plate {

void analyse_girder_with_plate();

}  // namespace girder_plate
