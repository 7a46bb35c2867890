// The nineteen profile dialogs by window name, and their closing by the
// program.
#pragma once

namespace profile_windows {

// In the order of girder_type (0 to 8) and of stiff_type (0 to 9).
inline constexpr const char* girder_dialogs[] = {"girderl",  "girderlb", "girdert",   "girdertb", "girderf",
                                                 "girderfb", "girderhp", "girderrhs", "girderusp"};
inline constexpr const char* stiffener_dialogs[] = {"stiffl",  "stifflb",  "stifft",   "stifftb", "stifff",
                                                    "stifffb", "stiffhp",  "stiffrhs", "stiffusp", "stiffib"};

// Closes every open profile dialog without its closing steps: a built-up
// dialog reads nothing back from its boxes, so the values just read from a
// project file stand (Open and the recent-file entries do this after reading).
void close_profile_dialogs();

}  // namespace profile_windows
