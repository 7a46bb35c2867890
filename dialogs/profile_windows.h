// The nineteen profile dialogs by window name, and their closing by the
// program.
#pragma once

namespace profile_windows {

// The dialogs' names are the "dialog" column of the kinds (engine/profile_kinds.h).

// Closes every open profile dialog without its closing steps: a built-up
// dialog reads nothing back from its boxes, so the values just read from a
// project file stand (Open and the recent-file entries do this after reading).
void close_profile_dialogs();

}  // namespace profile_windows
