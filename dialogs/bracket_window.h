// The window "Bracket" (Girder Bracket Guideline): the recommendations for a
// tripping bracket at the current girder and the check of a proposed one
// (engine/bracket.h). It changes nothing of the case and recalculates
// nothing; each activation takes tb and a from the girder's tw and H again.
//
// Reads: bracket_guideline, girder_profile (girder_tw, girder_h),
// case_input (e, fyp). Writes: bracket_guideline.
#pragma once

class QWidget;

namespace bracket_window {

// Shows the window modeless, owned by the main window; created centred on it
// when it is not open.
void show();
// The open window, or null.
QWidget* window();

}  // namespace bracket_window
