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

void print_rule(surface::Surface& s, const Body& body, double y)
{
    const double m = body.report_margin;
    s.line(m, y, body.grid.columns(10) - 0.5 * m, y);
}

}  // namespace report
