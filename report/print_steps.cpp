/*
 * Shared printing steps for the report blocks: text placed at a grid position, a value ending on a
 * given edge with its unit after it, headings in bold italic underline, and rules across the body.
 * A heading turns its three styles back off once printed, so any text after it prints plain.
 */
#include "report/report_body.h"

namespace report {

void print_at(surface::Surface& s, double x, double y, std::string_view text)
{
    s.set_position(x, y);
    s.print(text, false);
}

void print_right_aligned(surface::Surface& s, double right, double y, const std::string& value,
                         std::string_view unit)
{
    std::string text = value;
    if (!unit.empty())
        text += " " + std::string(unit);
    // Only the value's width is subtracted, so values end on the edge and their units hang past
    // it.
    print_at(s, right - s.text_width(value), y, text);
}

void print_heading(surface::Surface& s, double x, double y, std::string_view text)
{
    s.set_font_bold(true);
    s.set_font_italic(true);
    s.set_font_underline(true);
    print_at(s, x, y, text);
    s.set_font_bold(false);
    s.set_font_italic(false);
    s.set_font_underline(false);
}

double body_right_edge(const surface::Surface& s, const Body& body)
{
    const double columns = body.grid.columns(10);
    const double edge = columns - 0.5 * grid_margin(body.grid, 10);
    // Every grid spans the printable area; on the 10-pt grid itself the
    // factor is exactly 1.
    return s.scale_left() + edge * (s.scale_width() / columns);
}

void print_rule(surface::Surface& s, const Body& body, double y)
{
    s.line(body.report_margin, y, body_right_edge(s, body), y);
}

}  // namespace report
