/*
 * Collects the dialog name of each girder kind, then each stiffener kind, and closes that whole
 * list quietly in one call.
 */
#include "dialogs/profile_windows.h"

#include <QStringList>

#include "engine/profile_kinds.h"
#include "platform/windows/owned_window.h"

namespace profile_windows {

void close_profile_dialogs()
{
    QStringList names;
    for (const auto& kind : profile_kinds::girder_kinds)
        names << kind.dialog;
    for (const auto& kind : profile_kinds::stiffener_kinds)
        names << kind.dialog;
    owned::close_quietly(names);
}

}  // namespace profile_windows
