/*
 * Finds a control by a linear scan over names; the first of equal names is returned.
 */
#include "dialogs/dialog_descriptor.h"

namespace dialogs {

const ControlDesc* find_control(const DialogDescriptor& dialog, const std::string& name)
{
    for (const ControlDesc& c : dialog.controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

}  // namespace dialogs
