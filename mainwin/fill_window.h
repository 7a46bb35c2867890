// Bringing the main window's controls into line with the case state after
// the state changed as a whole. The changes of selections run the controls'
// own handlers by the control-change rule, several of which recalculate.
#pragma once

namespace fill {

// Every input box, both material lists, safety format, support, effective
// width, stiffener and check-mode controls.
void show_input_values();
// "Consider Vsd/Vrd > 0.5" and "Only point 2:".
void show_check_options();

}  // namespace fill
