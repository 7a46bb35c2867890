// The window "chart": the four interaction usage factors over z* as the z*
// scan left them in zstar_scan, in the chart control MSChart1.
//
// Reads: zstar_scan (the four arrays, zt_int, zp_int, and whether they are
// this case's scan). Writes: zstar_scan (chart_first_row, chart_last_row).
#pragma once

#include <QPoint>
#include <QSize>

#include <array>
#include <string>
#include <vector>

#include "platform/windows/on_screen.h"

class QWidget;

namespace usage_chart {

// One row of the chart's data: row i is labelled " i" and holds the scan's
// values stored under index i (z* = i + 1 mm), rounded to 3 decimals.
struct ChartRow {
    int row = 0;
    std::string label;
    std::array<double, 4> uf{};  // UF1g, UF1p, UF2g, UF2p
};

struct ChartTable {
    int first_row = 0;  // -zt_int
    int last_row = -1;  // zp_int - 1; below first_row the table is empty
    std::vector<ChartRow> rows;
};

inline constexpr const char* series_names[4] = {"UF1g", "UF1p", "UF2g", "UF2p"};
inline constexpr double value_min = -1.0;
inline constexpr double value_max = 3.0;
inline constexpr int categories_per_label = 50;

// Sets chart_first_row and chart_last_row and builds the rows; a row outside
// the scan arrays raises the subscript error (9) and builds nothing.
ChartTable build_chart_table();

// Half to even, as the chart's values are rounded.
double round3(double value);

// Where the window goes when it is created, from the main window's size
// only: top 0.05 of its height, left its width less 1.1 chart widths, both
// from the corner of the main window's monitor.
QPoint chart_placement(const on_screen::Around& around, const QSize& frame);

// Opens the chart window (creating and placing it when it is not loaded).
void show();
// Unloads the chart window when it is loaded.
void close();
// Loaded and visible.
bool is_shown();
// The loaded window, or null (also while its close waits for a modal).
QWidget* window();

// When shown: refills (refill) and redraws the chart.
void refresh(bool refill);

// Fills done since the program started; lets a test see that painting
// does not keep refilling.
long fill_count();

}  // namespace usage_chart
