#include "dialogs/profile_windows.h"

#include <QStringList>

#include "platform/owned_window.h"

namespace profile_windows {

void close_profile_dialogs()
{
    QStringList names;
    for (const char* name : girder_dialogs)
        names << name;
    for (const char* name : stiffener_dialogs)
        names << name;
    owned::close_quietly(names);
}

}  // namespace profile_windows
