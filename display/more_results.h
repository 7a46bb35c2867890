// The window "detailedresult" (More Results): intermediate values of the
// girder buckling check by chapter in the grid MSFlexGrid1, filled anew each
// time the window becomes active; and the wheel scrolling of that grid.
//
// Reads: check_results (q_factor, c_factor, taucrl, taucrg, p0, fe, lamdast,
// fks, lamdapl, fkp, ne, ige, cxg, cyg1, cyg2, ctg, le, fetg, ftg) and
// girder_section (weg1, wep1, weg2, wep2).
#pragma once

#include <array>
#include <string>

class QTableWidget;
class QWidget;

namespace more_results {

inline constexpr int grid_rows = 30;  // row 0 is the fixed header row
inline constexpr int grid_columns = 4;

struct GridRow {
    std::array<std::string, grid_columns> cells;  // parameter, value, unit, reference
    bool chapter = false;  // bold parameter on the button-face colour
};

// The grid's rows 0 to 29 as the fill writes them.
std::array<GridRow, grid_rows> grid_rows_of_state();

// The four column widths from the grid's width, halves to even.
std::array<int, grid_columns> column_widths(int grid_width);

// Opens the window (creating it in the middle of the screen when it is not
// loaded) and makes it active, which fills the grid.
void show();
// Unloads the window when it is loaded.
void close();
// The loaded window, or null (also while its close waits for a modal).
QWidget* window();
// Fills the loaded window's grid from the state.
void fill_grid();

}  // namespace more_results

// The mouse wheel of the More Results grid: one hook at a time, held while
// the grid has the focus; every wheel turn moves the top row by one.
namespace flexgrid {

void hook_mouse_wheel(QWidget* form, QTableWidget* grid);
void unhook_mouse_wheel();
bool is_hooked();
// Hooked for that window.
bool hooks(const QWidget* form);

// The first visible row under the header, 1 to row count - 1.
int top_row(const QTableWidget* grid);
void set_top_row(QTableWidget* grid, int row);

// delta <= 0 (towards the user) one row down, else one up; clamped to the
// rows under the header, whatever the distance.
int next_top_row(int top_row, int delta, int row_count);
void scroll_grid_by_wheel(int delta, QTableWidget* grid);

}  // namespace flexgrid
