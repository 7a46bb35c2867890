// The result blocks: the rows the last recalculation wrote, laid out at
// 7 points with their ratios in a column of their own.
#include <algorithm>
#include <string>

#include "display/chart.h"
#include "display/result_list.h"
#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "report/report_body.h"

namespace report {

namespace {

constexpr surface::Colour message_red = surface::rgb(255, 0, 0);

// The width of a row's ratio, bold as it is printed, and its reference.
double ratio_width(surface::Surface& s, const ResultRow& row)
{
    s.set_font_bold(true);
    const double ratio = s.text_width(result_list::ratio_of(row).text);
    s.set_font_bold(false);
    return ratio + s.text_width(row.reference);
}

// The column of the ratios, one for both blocks: 15 columns before 0.95 of
// the width, or further left as far as the widest ratio with its reference
// of any row needs to end inside the body's right edge. A ratio can be of any
// length ("-0.19", "12345.67"), so the room is measured, not fixed.
double ratio_column(surface::Surface& s, const Body& b)
{
    double widest = 0;
    for (const ResultRow* row : result_rows())
        if (!row->text1.empty())
            widest = std::max(widest, ratio_width(s, *row));
    const double usual = num::to_int16(0.95 * s.scale_width()) - 15;
    return std::min(usual, body_right_edge(s, b) - widest);
}

// The common start of both blocks; the column of the ratios.
double start_block(surface::Surface& s, const Body& b, double& line)
{
    app_settings.base_font_size = 10;
    s.set_font_size(app_settings.base_font_size - 3);
    line += 0.2;
    return ratio_column(s, b);
}

// Underlined and bold; what follows on the line is regular.
void block_heading(surface::Surface& s, double x, double y, const std::string& text)
{
    s.set_font_underline(true);
    s.set_font_bold(true);
    print_at(s, x, y, text);
    s.set_font_underline(false);
    s.set_font_bold(false);
}

// The ratio bold in its colour at x on the current line, then the reference
// in black and regular.
void print_ratio(surface::Surface& s, const ResultRow& row, double x)
{
    const result_list::Ratio ratio = result_list::ratio_of(row);
    const result_list::Rgb c = result_list::palette_colour(ratio.colour);
    s.set_position(x, s.current_y());
    s.set_font_bold(true);
    s.set_foreground(surface::rgb(c.r, c.g, c.b));
    s.print(ratio.text, false);
    s.set_foreground(surface::black);
    s.set_font_bold(false);
    s.print(row.reference, false);
}

// A text that ends right of the ratio column would be overprinted by its
// ratio: that row's ratio goes two columns after the text instead.
double ratio_x(const surface::Surface& s, double ratio_column)
{
    return s.current_x() > ratio_column ? s.current_x() + 2 : ratio_column;
}

// A buckling row: wrapped onto a second line, 20 columns in, when it would
// pass the ratio column.
void wrapped_row(surface::Surface& s, const ResultRow& row, double& line, int16_t x, double ratio_column)
{
    if (row.text1.empty())
        return;
    s.set_position(x, line);
    if (x + s.text_width(row.text1 + row.text2) > ratio_column) {
        s.print(row.text1, false);
        line += 1;
        s.set_position(x + 20, line);
        s.print(row.text2, false);
    } else {
        s.print(row.text1 + row.text2, false);
    }
    print_ratio(s, row, ratio_x(s, ratio_column));
    line += 1;
}

// A yield row: on one line whatever its width.
void plain_row(surface::Surface& s, const ResultRow& row, double line, int16_t x, double ratio_column)
{
    print_at(s, x, line, row.text1 + row.text2);
    print_ratio(s, row, ratio_x(s, ratio_column));
}

// The failure of the last recalculation, bold in red.
void print_message(surface::Surface& s, double x, double line)
{
    s.set_font_bold(true);
    s.set_foreground(message_red);
    print_at(s, x, line, calc_error_message);
    s.set_foreground(surface::black);
    s.set_font_bold(false);
}

std::string width_text(const Variant& width) { return num::format(width, "#0.0"); }

std::string summary_line()
{
    const CheckResults& c = check_results;
    std::string text = "Le = " + width_text(c.le);
    if (c.le != c.le_bending && case_options.effwidth_method == 0)
        text += " / " + width_text(c.le_bending) + " mm (buckling/bending, ref ch 8.4.2)";
    else
        text += " mm";
    text += "    Sigxsd = " + num::format(c.sigxs, "#0.0") + " MPa";
    text += "    p0 = " + num::format(c.p0, "#0.000") + " MPa";
    // z* is held in m and printed in mm.
    text += "    z* = " + num::format(Variant(1000) * girder_section.zstar, "#0.0") + " mm";
    return text;
}

// What the buckling block changes beyond the page, never in a measuring
// run: a sniped girder is not optimised, so its z* box and chart button go
// off until the result display sets them again.
void disable_zstar_controls(const Body& b)
{
    if (b.dry || case_options.girder_sniped != 1)
        return;
    controls::set_enabled("z_chbox", false);
    controls::set_enabled("chart1", false);
}

// An open chart redraws what it holds, without refilling.
void redraw_open_chart(const Body& b)
{
    if (!b.dry)
        usage_chart::refresh(false);
}

}  // namespace

void print_buckling_block(surface::Surface& s, const Body& b, double& line, int16_t x)
{
    double ratio_column = start_block(s, b, line);
    block_heading(s, x, line, "GIRDER BUCKLING CONTROL:");
    s.print(case_options.girder_sniped != 0 ? " (2 = field  g = girder, p = plate)"
                                            : " (1 = Support, 2 = field  g = girder, p = plate)",
            false);
    disable_zstar_controls(b);
    if (calc_failed) {
        line += 1;
        print_message(s, x, line);
        line += 2;
        redraw_open_chart(b);
        return;
    }

    line += 1;
    print_at(s, x, line, summary_line());
    line += 1;
    for (const ResultRow* row : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p})
        wrapped_row(s, *row, line, x, ratio_column);

    if (!row_uflv.text1.empty()) {
        print_at(s, x, line, row_uflv.text1 + row_uflv.text2);
        if (case_options.web_reduction != 0)
            s.print("     " + row_uflv.note, false);
        if (s.current_x() > ratio_column + 2)
            ratio_column = num::to_int16(s.current_x() + 2);
        print_ratio(s, row_uflv, ratio_column);
    }

    line += 1;
    const Lgt0Line& l = lgt0_line;
    print_at(s, x, line, l.lgt0_title + " =  " + l.lgt0_text + "  " + l.lgt0_reference);
    line += 2;
    if (!calc_error_message.empty()) {
        print_message(s, x, line);
        line += 1;
    }
    redraw_open_chart(b);
}

void print_yield_block(surface::Surface& s, const Body& b, double& line, int16_t x)
{
    const bool wsd = case_options.wsd != 0;
    const bool sniped = case_options.girder_sniped != 0;
    const double ratio_column = start_block(s, b, line);
    block_heading(s, x, line, "GIRDER YIELD CHECK:");
    const std::string points = sniped ? " (check at point 2, plate(p) and girder(g)). "
                                      : " (check at points 1-2, plate(p) and girder(g)). ";
    if (calc_failed) {
        // The width is the failed calculation's too.
        s.print(points, true);
        line += 1;
        print_message(s, x, line);
        line += 1.3;
        return;
    }
    s.print(points + "Effective width Le = " + width_text(check_results.le_yield) +
                (wsd ? " , ref KOR OS C201, sec 6, C400" : " , ref KOR OS C101, sec 5, G400"),
            true);

    line += 1;
    plain_row(s, row_ufyp, line, x, ratio_column);
    line += 1;
    plain_row(s, row_ufyg, line, x, ratio_column);
    line += 1;

    if (case_input.p1 != Variant(0)) {
        line += 0.3;
        block_heading(s, x, line,
                      wsd ? "GIRDER SECTION MODULUS CHECK (KORVA-OS-C201,Ch.2, Sec.5, [3.6]:"
                          : "GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:");
        s.print(sniped ? " (check at point 2, plate(p) and girder(g))"
                       : " (check at points 1-3, plate(p) and girder(g))",
                false);
        line += 1;
        print_at(s, x, line,
                 "Effective width Le = " + width_text(check_results.le_yield) + " mm calculated according to " +
                     (wsd ? "KOR OS C201, sec 6, C400, Np>5" : "KOR OS C101, sec 5, G400, Np>5"));
        line += 1;
        for (const ResultRow* row : {&row_ufzp, &row_ufzg})
            if (!row->text1.empty()) {
                plain_row(s, *row, line, x, ratio_column);
                line += 1;
            }
    }
    line += 0.3;

    if (row_ufaw.text1.empty())
        return;
    block_heading(s, x, line,
                  wsd ? "GIRDER WEB AREA: (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:"
                      : "GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:");
    line += 1;
    plain_row(s, row_ufaw, line, x, ratio_column);
}

}  // namespace report
