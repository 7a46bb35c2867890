// The program's windows as the engine and the file routines ask for them:
// the result display, the panel figure, the chart, More Results, the Lgt0
// pop-up, the main window's inputs and caption.
#pragma once

#include "engine/controls.h"

class KorvaWindows : public controls::Windows {
public:
    void show_buckling_results() override;
    void show_yield_results() override;
    void show_buckling_yield_results() override;
    void redraw_panel_figure() override;
    void refill_chart() override;
    void refill_more_results() override;
    void refill_lgt0_popup() override;
    void fill_main_window() override;
    void update_caption() override;
    bool commit_typed_input() override;
};
