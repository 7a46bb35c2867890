// The stretches of the report body, in the order print_body calls them:
// the input echo, the girder block (with the property column of the girder
// profile and the result blocks of the report kind), then the figures.
//
// Every position is on the grid the surface holds (the 10-pt grid, the
// 9-pt grid for the result blocks of Buckling/Yield); the stretches only read
// the case as the last recalculation left it and hand the layout variables
// on in the Body. After a failed recalculation (calc_failed) no computed
// value of the case is printed: headings, inputs and the failure only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "display/section_figure.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "platform/drawing/drawing_surface.h"
#include "report/report_page.h"

namespace report {

// ---- Printing steps shared by the stretches ----

// text at (x, y), continuing the line.
void print_at(surface::Surface& s, double x, double y, std::string_view text);
// value so that its right edge lies at right, by its measured width, then one
// blank and the unit when there is one.
void print_right_aligned(surface::Surface& s, double right, double y, const std::string& value,
                         std::string_view unit);
// A heading: bold, italic and underlined, then all three off again.
void print_heading(surface::Surface& s, double x, double y, std::string_view text);
// The body's right edge, where its rules end: half the margin of the 10-pt
// grid before that grid's right edge, in the grid the surface has set.
double body_right_edge(const surface::Surface& s, const Body& body);
// A line across the body at y: from the margin m to the body's right edge.
void print_rule(surface::Surface& s, const Body& body, double y);

// ---- The stretches ----

// Two columns of the case's inputs below the header, ending with "Girder:"
// and the girder's profile text on line 34.5; sets line_left, line_right,
// sketch_bottom and girder_heading_line.
void print_input_echo(surface::Surface& s, Body& body);

// The profile text of the echo: two blanks, the kind, one blank and the
// dimensions joined by "x" (H and B "00", tw "0.0", tf "#0.0"); empty for a
// code without a kind. Types 0 to 8 serve girder and stiffener, 9 (the
// built-up I) the stiffener only.
std::string profile_text(int type, const num::Variant& h, const num::Variant& b, const num::Variant& tw,
                         const num::Variant& tf);

// The girder property column, the girder-with-plate column with its classes,
// the web note and the closing rule, then the result blocks of print_mode
// (for Buckling/Yield on the 9-pt grid with its margin).
void print_girder_block(surface::Surface& s, Body& body);

// The property column of the girder profile alone, one routine per kind.
// line is the heading's line, taken by value: the rows stand on line + 1,
// line + 2, ...; labels at label_x, "=" at equals_x, values ending at
// value_edge, one blank and the unit after them.
void print_l_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge);
void print_t_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge);
void print_flat_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge);
void print_bulb_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge);
void print_rhs_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge);
void print_trapezoid_properties(surface::Surface& s, double line, double label_x, double equals_x,
                                double value_edge);

// The result blocks at 7 points from line + 0.2, left edge x; each moves line
// on and leaves base_font_size 10, black, bold and underline off. The
// buckling block of a real run (not a dry one) disables z_chbox and chart1
// for a sniped girder and redraws an open usage-factor chart.
void print_buckling_block(surface::Surface& s, const Body& body, double& line, int16_t x);
void print_yield_block(surface::Surface& s, const Body& body, double& line, int16_t x);

// The panel sketch in the right column above sketch_bottom and the girder
// section figure in its box below "Girder:"; leaves the font at 10 points.
void print_figures(surface::Surface& s, Body& body);

// ---- The figures' geometry ----

// The panel sketch's coordinate system and origin: one unit is 75/370 of a
// 10-pt line across and down, the frame covers the printable area with y
// growing upwards, and the sketch stands right of col_right on sketch_bottom.
struct PanelFrame {
    double left = 0, top = 0, width = 0, height = 0;  // for set_scale_by_size
    double x0 = 0, y0 = 0;
};
PanelFrame panel_frame(const Body& body);

// The box of the section figure in millimetres of the printable area whose
// width and height are w and h: at the body's margin, from line
// girder_heading_line + 0.5 (the "Girder:" line itself), eleven lines high
// and 1.1 times as wide. The picture and the frame leave its first line to
// the heading.
figures::Frame section_box(const Body& body, double w, double h);

}  // namespace report
