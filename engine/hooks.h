// Entry points of the windows that the engine and the file readers call
// without knowing them. The program installs them; headless they do nothing.
#pragma once

#include <functional>

namespace hooks {

// The result list of each check mode.
inline std::function<void()> show_buckling_results;
inline std::function<void()> show_yield_results;
inline std::function<void()> show_buckling_yield_results;
// Clears pic21 and draws the panel figure of the case into it.
inline std::function<void()> redraw_panel_figure;
// When the chart window is shown: refills its data (refill) and refreshes it.
inline std::function<void(bool refill)> refresh_chart;
// When the More Results window is loaded: fills its grid from the state.
inline std::function<void()> refill_more_results;
// Fills the main window from the state (input values and check options).
inline std::function<void()> fill_main_window;
// Shows current_file in the main window's caption.
inline std::function<void()> update_caption;

inline void call(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace hooks
