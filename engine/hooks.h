// Entry points of the windows that the engine and the file readers call
// without knowing them. The program installs them; headless they do nothing.
#pragma once

#include <functional>

namespace hooks {

// The result display of each check mode, as the recalculation ends.
inline std::function<void()> display_buckling;        // list, panel figure, open chart
inline std::function<void()> display_yield;
inline std::function<void()> display_buckling_yield;
// Fills the main window from the state (input values and check options).
inline std::function<void()> fill_main_window;

inline void call(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace hooks
