// The nine girder profile dialogs, one per girder type: girderl, girderlb,
// girdert, girdertb, girderf, girderfb, girderhp, girderrhs, girderusp.
#pragma once

#include <vector>

#include "dialogs/dialog_descriptor.h"

namespace dialogs {

// In the order of girder_type, 0 to 8.
const std::vector<DialogDescriptor>& girder_dialogs();
// The dialog of a girder type, or null for another code.
const DialogDescriptor* girder_dialog(int code);

}  // namespace dialogs
