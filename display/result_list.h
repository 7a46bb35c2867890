// The result list of the main window (ListView1) for each check mode, with
// the error frame and the states of z_chbox and chart1.
//
// The lines are built from the state as plain records (buckling_lines,
// yield_lines, buckling_yield_lines), so what the list shows can be checked
// without a window; show() puts such a record into the controls.
//
// A failed case (calc_failed) shows the headings of its mode and no line
// whose value it lacks.
//
// Reads: the ten ResultRows, lgt0_line, calc_error_message, calc_failed,
// check_results (le, le_bending, le_yield, sigxs, p0, the usage factors),
// girder_section (zstar), case_input (p1), case_options (girder_sniped,
// optimize_zstar, effwidth_method, web_reduction, only_point2, wsd).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ResultRow;
class QTreeWidget;

namespace result_list {

enum class LineKind {
    heading,      // column 1 only, the whole line bold
    explanation,  // column 1 only, normal weight
    result,       // a ResultRow: text, bold coloured ratio, reference
};

struct Line {
    LineKind kind = LineKind::explanation;
    std::string text;       // column 1 (UTF-8)
    std::string ratio;      // column 2, result lines only
    std::string reference;  // column 3, result lines only
    int16_t colour = 0;     // palette index of the ratio
};

struct Display {
    std::array<double, 3> column_fractions{};  // of the list's width
    std::vector<Line> lines;
    // The other controls; an empty optional leaves the control as it is.
    std::optional<std::string> error_message;  // fr_err shown, lab_err = message
    std::optional<bool> zbox_enabled;
    std::optional<bool> zbox_checked;
    std::optional<bool> chart_enabled;
};

inline constexpr const char* column_captions[3] = {"Control", "Interaction Ratio", "Reference "};

Display buckling_lines();
Display yield_lines();
Display buckling_yield_lines();

// The row of the largest of uf1g, uf1p, uf2g and uf2p (only point 2: of uf2g
// and uf2p) among the rows that apply; null when none applies.
const ResultRow* governing_buckling_row();

// The widths of the three columns in pixels: the fractions of the list's
// width, but the ratio column never narrower than its caption needs (the
// first column gives up the difference).
std::array<int, 3> column_widths(const std::array<double, 3>& fractions, int list_width, int ratio_caption_width);

// The ratio a result row shows and the palette index of its colour: the
// row's own, but for a usage factor without bound ("∞", red) or one that
// is no number (red), whatever the row was given.
struct Ratio {
    std::string text;
    int16_t colour = 0;
};
Ratio ratio_of(const ResultRow& row);

// The classic 16-colour palette: index to red, green, blue.
struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb palette_colour(int index);

// Fills ListView1 and sets fr_err, lab_err, z_chbox and chart1 of the main
// window; a control that is not there is skipped.
void show(const Display& display);

// Every text of the list that its column cuts short gets its whole text as
// its tooltip, every other text none; show() runs it after each fill.
void show_cut_texts(QTreeWidget* list);
// Runs show_cut_texts whenever a column of the list is resized.
void watch_cut_texts(QTreeWidget* list);

// The three entry points of the recalculation.
void show_buckling_results();
void show_yield_results();
void show_buckling_yield_results();

}  // namespace result_list
