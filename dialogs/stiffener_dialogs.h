// The ten stiffener profile dialogs, one per stiffener type: stiffl,
// stifflb, stifft, stifftb, stifff, stifffb, stiffhp, stiffrhs, stiffusp,
// stiffib.
#pragma once

#include <vector>

#include "dialogs/dialog_descriptor.h"

namespace dialogs {

// In the order of stiff_type, 0 to 9.
const std::vector<DialogDescriptor>& stiffener_dialogs();
// The dialog of a stiffener type, or null for another code.
const DialogDescriptor* stiffener_dialog(int code);

// The text below As and Is in every stiffener dialog.
inline constexpr const char* is_note = "Is = Moment of Inertia of stiffener and plate with width equal to s";

}  // namespace dialogs
