/*
 * Implements the engine's window interface by passing each request on to the result display,
 * figure, chart, fill and pop-up routines, or to the main window while one exists. With no main
 * window, the caption update does nothing and typed input counts as committed.
 */
#include "mainwin/korva_windows.h"

#include "display/chart.h"
#include "display/more_results.h"
#include "display/panel_figure.h"
#include "display/result_list.h"
#include "mainwin/fill_window.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"

void KorvaWindows::show_buckling_results() { result_list::show_buckling_results(); }
void KorvaWindows::show_yield_results() { result_list::show_yield_results(); }
void KorvaWindows::show_buckling_yield_results() { result_list::show_buckling_yield_results(); }
void KorvaWindows::redraw_panel_figure() { figures::redraw_panel_figure(); }
void KorvaWindows::refill_chart() { usage_chart::refresh(true); }
void KorvaWindows::refill_more_results() { more_results::fill_grid(); }
void KorvaWindows::refill_lgt0_popup() { info_popups::refill_lgt0(); }

void KorvaWindows::fill_main_window()
{
    fill::show_input_values();
    fill::show_check_options();
}

void KorvaWindows::update_caption()
{
    if (KorvaG* w = KorvaG::instance())
        w->update_caption();
}

bool KorvaWindows::commit_typed_input()
{
    // No window means no box can hold uncommitted typing, so the command goes on.
    KorvaG* w = KorvaG::instance();
    return !w || w->commit_typed_input();
}
