// The input echo: the case's inputs in two columns under the header.
#include <string>

#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "report/report_body.h"

namespace report {

namespace {

// Where a row's parts go: the label at the origin, the others at offsets from it.
struct Column {
    double origin;
    double symbol;
    double equals;
    double value_end;
};

Column echo_column(const Body& b, double origin) { return {origin, b.tab_symbol, b.tab_equals, b.tab_value_end}; }

void value_row(surface::Surface& s, const Column& c, double y, std::string_view label, std::string_view symbol,
               const std::string& value, std::string_view unit)
{
    if (!label.empty())
        print_at(s, c.origin, y, label);
    if (!symbol.empty())
        print_at(s, c.origin + c.symbol, y, symbol);
    print_at(s, c.origin + c.equals, y, "=");
    print_right_aligned(s, c.origin + c.value_end, y, value, unit);
}

void name_row(surface::Surface& s, const Column& c, double y, std::string_view label, const std::string& text)
{
    print_at(s, c.origin, y, label);
    print_right_aligned(s, c.origin + c.value_end, y, text, {});
}

const std::string& material_name(const std::array<std::string, 21>& names, int16_t row)
{
    num::check_index(row, 0, static_cast<long>(names.size()) - 1);
    return names[static_cast<size_t>(row)];
}

std::string fmt(double v, const char* pattern) { return num::format(v, pattern); }
std::string fmt(const Variant& v, const char* pattern) { return num::format(v, pattern); }

// The kind's part of a profile text; null for a code without a kind.
const char* kind_prefix(int type)
{
    static constexpr const char* prefixes[] = {"  L ",  "  Built-up: L ", "  T ",   "  Built-up: T ", "  Fb ",
                                               "  Fb ", "  BF ",          "  RHS ", "  Trapez ",      "  Built-up: I "};
    return type >= 0 && type <= 9 ? prefixes[type] : nullptr;
}

// A failure while a table profile's row is read leaves the working
// dimensions of the profile before: such a profile shows its kind only.
bool dimensions_of_this_case(int type, int16_t l_row, int16_t t_row, int16_t flat_row, int16_t bulb_row)
{
    if (!calc_failed)
        return true;
    const ProfileTables& pt = profile_tables;
    auto inside = [](int16_t row, int16_t last) { return row >= 0 && row <= last; };
    switch (type) {
    case 0: return inside(l_row, pt.l_table_last);
    case 2: return inside(t_row, pt.t_table_last);
    case 4: return inside(flat_row, pt.flat_table_last);
    case 6: return inside(bulb_row, pt.bulb_table_last);
    default: return true;
    }
}

std::string stiffener_text()
{
    const StiffenerProfile& p = stiffener_profile;
    if (!dimensions_of_this_case(p.stiff_type, p.stiff_l_row, p.stiff_t_row, p.stiff_flat_row, p.stiff_bulb_row))
        return kind_prefix(p.stiff_type);
    return profile_text(p.stiff_type, p.stiff_h, p.stiff_b, p.stiff_tw, p.stiff_tf);
}

std::string girder_text()
{
    const GirderProfile& p = girder_profile;
    if (p.girder_type > 8)  // the girder has no built-up I
        return {};
    if (!dimensions_of_this_case(p.girder_type, p.girder_l_row, p.girder_t_row, p.girder_flat_row,
                                 p.girder_bulb_row))
        return kind_prefix(p.girder_type);
    return profile_text(p.girder_type, p.girder_h, p.girder_b, p.girder_tw, p.girder_tf);
}

void material_block(surface::Surface& s, Body& b)
{
    const CaseInput& in = case_input;
    const Column c = echo_column(b, b.col_left);
    print_heading(s, c.origin, b.line_left, "Material/Safety Format:");
    name_row(s, c, ++b.line_left, "Plate:", material_name(material_table.mat_names_plate, in.plate_material));
    name_row(s, c, ++b.line_left, "Girder:", material_name(material_table.mat_names_girder, in.girder_material));
    value_row(s, c, ++b.line_left, "Yield stress", "fyp/fyg", fmt(in.fyp, "###") + "/" + fmt(in.fys, "###"),
              "MPa");
    value_row(s, c, ++b.line_left, "Youngs modulus", "E", fmt(in.e, "0.00E+0"), "MPa");
    value_row(s, c, ++b.line_left, "Material Factor:", "gm", fmt(in.gm, "#.00"), {});
    value_row(s, c, ++b.line_left, "Allowable Usage Factor:  ", "UF", fmt(in.ufa, "0.00"), {});
}

void general_block(surface::Surface& s, Body& b)
{
    const CaseInput& in = case_input;
    const bool sniped = case_options.girder_sniped != 0;
    const Column c = echo_column(b, b.col_right);
    print_heading(s, c.origin, b.line_right, "General:");
    // The buckling length is the last calculation's; a failed one has none.
    value_row(s, c, ++b.line_right, "Buckling length", "Lk", calc_failed ? "" : fmt(check_results.lk, "###"),
              calc_failed ? "" : "mm");
    value_row(s, c, ++b.line_right, "Mom fact - Field", "km2", fmt(sniped ? in.msf : in.mcf, "###.0"), {});
    if (!sniped) {
        // Under the part of "Mom fact - Field" that follows "Mom fact".
        print_at(s, c.origin + s.text_width("Mom fact"), ++b.line_right, " - Support");
        value_row(s, c, b.line_right, {}, "km1", fmt(in.mcs, "###.0"), {});
    }
    print_at(s, c.origin, ++b.line_right, sniped ? "Sniped girder" : "Continuous girder");
}

void geometry_block(surface::Surface& s, Body& b)
{
    const CaseInput& in = case_input;
    const Column c = echo_column(b, b.col_left);
    print_heading(s, c.origin, b.line_left, "Geometry:");
    b.line_right = b.line_left;
    value_row(s, c, ++b.line_left, "Girder spacing", "L1", fmt(in.l1, "##0"), "mm");
    value_row(s, c, ++b.line_left, {}, "L2", fmt(in.l2, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Girder span", "Lg", fmt(in.lg, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Length of panel", "Lp", fmt(in.lpp, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Lat tors buckl length", "Lt", fmt(in.lt, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Stiffener spacing:", "s", fmt(in.s1, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Plate thickness", "t", fmt(in.t, "##0.0"), "mm");
    print_at(s, c.origin, ++b.line_left, "Stiffener: ");
    s.print(stiffener_text(), false);
    print_at(s, c.origin, ++b.line_left,
             case_options.stiffener_continuous != 0 ? "Stiffener continuos through girder (Eq 8.4)"
                                                    : "Stiffener not continuos through girder (Eq 8.4)");
}

void stress_block(surface::Surface& s, Body& b)
{
    const CaseInput& in = case_input;
    // The stress rows have offsets of their own and no symbol.
    const Column c{b.col_left, 0, 6, 15};
    print_heading(s, c.origin, b.line_left, "Stress/Force:");
    value_row(s, c, ++b.line_left, "Sigx1", {}, fmt(in.sigx1, "##0.0"), "MPa");
    value_row(s, c, ++b.line_left, "Sigx3", {}, fmt(in.sigx3, "##0.0"), "MPa");
    value_row(s, c, ++b.line_left, "Sigy", {}, fmt(in.sigy1, "##0.0"), "MPa");
    value_row(s, c, ++b.line_left, "Tau", {}, fmt(in.tau1, "##0.0"), "MPa");
    if (in.p1 != Variant(0))
        value_row(s, c, ++b.line_left, "psd", {}, fmt(in.p1, "##0.000"),
                  in.p1 > Variant(0) ? "MPa (On plate side)" : "MPa (On girder side)");
}

void stiffened_plate_block(surface::Surface& s, Body& b)
{
    print_heading(s, b.col_right, b.line_right, "Stiffened plate:");
    // The lines between are the panel sketch's.
    b.line_right += 15.5;
    b.sketch_bottom = b.line_right;
    b.line_right += 1;
    print_at(s, b.col_right, b.line_right,
             case_options.effwidth_method == 0
                 ? "Stiffened plate effective against Sigy-stress (Method 1 ch 8.4.2)"
                 : "Stiffened plate not effective against Sigy-stress (Method 2 ch 8.4.3)");
}

}  // namespace

std::string profile_text(int type, const Variant& h, const Variant& b, const Variant& tw, const Variant& tf)
{
    const char* kind = kind_prefix(type);
    if (!kind)
        return {};
    const std::string H = num::format(h, "00"), B = num::format(b, "00");
    const std::string TW = num::format(tw, "0.0"), TF = num::format(tf, "#0.0");
    switch (type) {
    case 4:
    case 5:
    case 6: return kind + H + "x" + TW;
    case 7:
    case 8: return kind + H + "x" + B + "x" + TW;
    default: return kind + H + "x" + B + "x" + TW + "x" + TF;
    }
}

void print_input_echo(surface::Surface& s, Body& b)
{
    material_block(s, b);
    general_block(s, b);

    b.line_left += 1;
    print_rule(s, b, b.line_left + 0.5);

    b.line_left += 1;
    geometry_block(s, b);
    b.line_left += 1.5;
    stress_block(s, b);
    stiffened_plate_block(s, b);

    if (b.line_right > b.line_left)
        b.line_left = b.line_right;
    b.line_left += 1;
    print_rule(s, b, b.line_left + 0.5);
    s.line(b.col_right - 2, b.body_top, b.col_right - 2, b.line_left);

    // The first line of the girder block.
    b.line_left += 1;
    print_heading(s, b.col_left, b.line_left, "Girder:");
    s.print(girder_text(), false);
    b.line_right = b.line_left;
    b.girder_heading_line = num::to_int16(b.line_left);
    s.set_position(b.col_girder + 3, b.line_left);
}

}  // namespace report
