// The one-page report: the printer set-up with the character grid, the header
// box and the switch to the body, on any drawing surface. The body itself is
// printed by print_body from the body variables.
//
// Positions on the page are given on a grid of size s: the coordinate system
// (0, 0)-(chars_per_line(s), lines_per_page(s)) over the printable area, x in
// mean characters of the sample text, y in text lines, both measured from the
// sheet and the font, so the page scales with the paper.
#pragma once

#include <QDateTime>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing/drawing_surface.h"

namespace report {

// The sheet as the report sees it, in twips.
struct Page {
    double paper_width = 0, paper_height = 0;          // the whole sheet
    double printable_width = 0, printable_height = 0;  // the area the grid covers
};

// The two grid tables, indexed by a font size in whole points (0 to 15; an
// index outside raises the subscript error); 8 to 11 are measured.
struct Grid {
    std::array<float, 16> chars_per_line{};
    std::array<float, 16> lines_per_page{};

    float columns(double size) const;  // chars_per_line(size)
    float lines(double size) const;    // lines_per_page(size)
};

// The grid of size s as the surface's coordinate system.
void set_grid(surface::Surface& s, const Grid& grid, double size);
// The left margin of the grid of size s in columns: 0.1 of its width, halves to even.
int16_t grid_margin(const Grid& grid, double size);

// What the body is printed from: the grid, the body's margin and the layout
// variables, all in the 10-pt grid. Each block moves the lines on as it prints.
struct Body {
    Page page;
    Grid grid;
    int16_t report_margin = 0;  // m, of the grid in use
    double line_left = 8;       // current line of the left column
    double line_right = 8;      // current line of the right-hand column(s)
    double body_top = 8;        // the line at which the body starts
    double col_left = 0;        // m: origin of the left column
    double col_right = 0;       // m + 48: right column of the input echo
    double col_girder = 0;      // m + 39: girder property column
    double col_section = 0;     // m + 67: girder-with-plate column
    double tab_symbol = 21;     // offsets in an input-echo column
    double tab_equals = 28;
    double tab_value_end = 38;
    double tab_prop_equals = 8;  // offsets in the girder columns
    double tab_prop_value_end = 20;
    // Set by the input echo: the line below the room it leaves for the panel
    // sketch, and the line of "Girder:" as a whole number (halves to even),
    // which places the web note and the section figure's box.
    double sketch_bottom = 0;
    int16_t girder_heading_line = 0;
    // A measuring run: the page is tried, not printed, and nothing outside the
    // page (windows, state beyond the report's own fields) may change.
    bool dry = false;
};

// Prints one page: the set-up and grid, the header on the 11-pt grid, then
// the body on the 10-pt grid (page_body). Begins and ends no document.
void print_report(surface::Surface& s, const Page& page, bool dry = false);

// The body below the header: input echo, girder block, result blocks and
// figures, in that order, from the body variables.
void print_body(surface::Surface& s, Body& body);
// What print_report prints as the body; tests put another in its place.
inline std::function<void(surface::Surface&, Body&)> page_body = print_body;

// The time the header shows; tests set it.
inline std::function<QDateTime()> header_clock = [] { return QDateTime::currentDateTime(); };

// The grid tables measured on the surface for the page, in the font "arial";
// leaves the surface in twips over the printable area.
Grid measure_grid(surface::Surface& s, const Page& page);

// ---- Pieces of the header, for tests ----
// The rule-set line by report kind and safety format.
std::string rule_set_line(int16_t print_mode, int16_t wsd);
// "Time: " with the hour as a plain number and the minutes in two digits.
std::string time_text(const QTime& t);
// Characters from (0-based) to from + count of a text, counted as characters, not bytes.
std::string characters(const std::string& text, int from, int count);

}  // namespace report
