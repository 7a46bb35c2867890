// Entry points of the windows that the file readers call without knowing
// them. The program installs them; headless they do nothing.
#pragma once

#include <functional>

namespace hooks {

// Fills the main window from the state (input values and check options).
inline std::function<void()> fill_main_window;

inline void call(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace hooks
