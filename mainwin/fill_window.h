// Bringing the main window's controls into line with the case state after
// the state changed as a whole. The fill only shows: it runs no control's
// handler, changes no field of the state and recalculates nothing; the
// callers recalculate around it.
#pragma once

namespace fill {

// Every input box, both material lists (selected by row), safety format,
// both supports' recommended-value options, effective width, stiffener and
// check-mode controls.
void show_input_values();
// "Consider Vsd/Vrd > 0.5" and "Only point 2:".
void show_check_options();

}  // namespace fill
