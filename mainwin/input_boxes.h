// The numeric input boxes of the main window: what each box commits, and the
// Enter and arrow-key order. Nothing here needs a widget.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/number_input.h"

struct CaseOptions;

namespace boxes {

// The boxes are descriptors of the engine's box commit (input::commit_box).
using NumericBox = input::BoxRule;
using Recalc = input::Recalc;

// The 22 numeric boxes, in the order of the window's Enter ring.
const std::vector<NumericBox>& numeric_boxes();
// The box of that name, or null.
const NumericBox* find_box(std::string_view name);

// The control that Enter moves the focus to, from any box or list of the ring.
std::string enter_target(std::string_view control, const CaseOptions& options);
// The box that Down (down = true) or Up moves to in the geometry and stress
// cycle; empty for a control outside it.
std::string arrow_target(std::string_view control, bool down);

}  // namespace boxes
