// The input echo: the case's inputs in two columns under the header.
#include <optional>
#include <string>

#include "engine/girder_check.h"
#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "report/report_body.h"

namespace report {

namespace {

// Where a row's parts go: the label at the origin, the others at offsets from it.
struct Column {
    double origin;
    // Offset of the symbol from the origin; stress_block sets it to 0 and passes no symbol, so
    // nothing prints there.
    double symbol;
    double equals;
    // Offset of the edge the value ends on; print_right_aligned measures only the value, so the
    // unit follows past this edge.
    double value_end;
};

// Every block but stress_block takes its offsets from the body's tab stops, so the two columns
// differ only in origin (col_left or col_right).
Column echo_column(const Body& b, double origin) { return {origin, b.tab_symbol, b.tab_equals, b.tab_value_end}; }

// An empty label or symbol prints nothing in its place, which lets a row continue the one above
// (L2 under Girder spacing, km1 beside the Support text); the equals sign and value always print.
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

// A name row has no symbol and no equals sign; the name ends at the value edge with no unit.
void name_row(surface::Surface& s, const Column& c, double y, std::string_view label, const std::string& text)
{
    print_at(s, c.origin, y, label);
    print_right_aligned(s, c.origin + c.value_end, y, text, {});
}

const std::string& material_name(const std::array<std::string, 21>& names, int16_t row)
{
    // The row is checked against the table's bounds, 0 to 20 for 21 names, before it indexes the
    // array.
    num::check_index(row, 0, static_cast<long>(names.size()) - 1);
    return names[static_cast<size_t>(row)];
}

// Two overloads so one name formats both plain doubles and Variant fields, as general_block's
// generic lambda needs.
std::string fmt(double v, const char* pattern) { return num::format(v, pattern); }
std::string fmt(const Variant& v, const char* pattern) { return num::format(v, pattern); }

// Two blanks and the kind's caption with the dimensions; empty for a code
// without a kind.
template <class Profile>
std::string caption_text(const profile_kinds::Kind<Profile>* kind, const Profile& p)
{
    return kind ? "  " + profile_kinds::dimension_text(kind->caption_prefix, kind->caption_dims, p)
                : std::string();
}

// The echo's text of a profile, its dimensions left out where they are not
// this case's.
template <class Profile>
std::string echo_text(const profile_kinds::Kind<Profile>* kind, const Profile& p)
{
    if (!kind)
        return std::string();
    std::optional<Profile> own = profile_kinds::with_own_dimensions(kind, p);
    // Without this case's dimensions only the prefix shows, still led by the same two blanks, so
    // it lines up with a full caption.
    if (!own)
        return std::string("  ") + kind->caption_prefix;
    return caption_text(kind, *own);
}

std::string stiffener_text()
{
    return echo_text(profile_kinds::stiffener_kind(stiffener_profile.stiff_type), stiffener_profile);
}

// The girder has no built-up I.
std::string girder_text()
{
    return echo_text(profile_kinds::girder_kind(girder_profile.girder_type), girder_profile);
}

void material_block(surface::Surface& s, Body& b)
{
    const CaseInput& in = case_input;
    const Column c = echo_column(b, b.col_left);
    print_heading(s, c.origin, b.line_left, "Material/Safety Format:");
    // Each row pre-increments line_left, so the heading stays on the current line and line_left
    // ends on the last row printed.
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
    // The buckling length and moment factors as their boxes show them: empty
    // only where a failure came before they were settled.
    const bool shown = girder_check::lk_and_km_current(sniped);
    // Where not shown, the value and unit are blank, but the label, symbol and equals sign still
    // print.
    auto value = [shown](const auto& v, const char* pattern) { return shown ? fmt(v, pattern) : std::string(); };
    // A sniped girder shows lks and msf; a continuous one shows lkc and mcf, and later the support
    // factor mcs.
    value_row(s, c, ++b.line_right, "Buckling length", "Lk", value(sniped ? in.lks : in.lkc, "###"),
              shown ? "mm" : "");
    value_row(s, c, ++b.line_right, "Mom fact - Field", "km2", value(sniped ? in.msf : in.mcf, "###.0"), {});
    if (!sniped) {
        // Under the part of "Mom fact - Field" that follows "Mom fact".
        print_at(s, c.origin + s.text_width("Mom fact"), ++b.line_right, " - Support");
        // No increment here: km1 and its value share the line just given to " - Support", and the
        // empty label leaves that text in place.
        value_row(s, c, b.line_right, {}, "km1", value(in.mcs, "###.0"), {});
    }
    print_at(s, c.origin, ++b.line_right, sniped ? "Sniped girder" : "Continuous girder");
}

void geometry_block(surface::Surface& s, Body& b)
{
    const CaseInput& in = case_input;
    const Column c = echo_column(b, b.col_left);
    print_heading(s, c.origin, b.line_left, "Geometry:");
    // The right column's Stiffened plate heading starts level with this heading.
    b.line_right = b.line_left;
    value_row(s, c, ++b.line_left, "Girder spacing", "L1", fmt(in.l1, "##0"), "mm");
    value_row(s, c, ++b.line_left, {}, "L2", fmt(in.l2, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Girder span", "Lg", fmt(in.lg, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Length of panel", "Lp", fmt(in.lpp, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Lat tors buckl length", "Lt", fmt(in.lt, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Stiffener spacing:", "s", fmt(in.s1, "##0"), "mm");
    value_row(s, c, ++b.line_left, "Plate thickness", "t", fmt(in.t, "##0.0"), "mm");
    print_at(s, c.origin, ++b.line_left, "Stiffener: ");
    // s.print continues from where "Stiffener: " ended, so the profile text follows on the same
    // line.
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
    // The psd row appears only for a non-zero pressure; its sign picks the side named after the
    // unit.
    if (in.p1 != Variant(0))
        value_row(s, c, ++b.line_left, "psd", {}, fmt(in.p1, "##0.000"),
                  in.p1 > Variant(0) ? "MPa (On plate side)" : "MPa (On girder side)");
}

void stiffened_plate_block(surface::Surface& s, Body& b)
{
    print_heading(s, b.col_right, b.line_right, "Stiffened plate:");
    // The lines between are the panel sketch's.
    b.line_right += 15.5;
    // sketch_bottom is where the sketch's 15.5 lines end, before a one-line gap to the method
    // text.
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
    // The stiffener's kinds: the girder's codes 0 to 8 have the same captions.
    StiffenerProfile p;
    p.stiff_h = h, p.stiff_b = b, p.stiff_tw = tw, p.stiff_tf = tf;
    // A type with no stiffener kind gives an empty string.
    return caption_text(profile_kinds::stiffener_kind(type), p);
}

void print_input_echo(surface::Surface& s, Body& b)
{
    material_block(s, b);
    general_block(s, b);

    // The first band's rule is placed from the left column's line alone.
    b.line_left += 1;
    print_rule(s, b, b.line_left + 0.5);

    b.line_left += 1;
    // geometry_block sets line_right from line_left, so the second band's two columns start level.
    geometry_block(s, b);
    b.line_left += 1.5;
    stress_block(s, b);
    stiffened_plate_block(s, b);

    // The second band ends below whichever column reached further: with left at 30 and right at
    // 33.5, line_left becomes 33.5, then 34.5 for the rule.
    if (b.line_right > b.line_left)
        b.line_left = b.line_right;
    b.line_left += 1;
    print_rule(s, b, b.line_left + 0.5);
    // The vertical divider runs from the body top down to the rule's line, two units left of the
    // right column.
    s.line(b.col_right - 2, b.body_top, b.col_right - 2, b.line_left);

    // The first line of the girder block.
    b.line_left += 1;
    print_heading(s, b.col_left, b.line_left, "Girder:");
    s.print(girder_text(), false);
    b.line_right = b.line_left;
    // print_girder_block places the web note 12 lines below this stored heading line.
    b.girder_heading_line = num::to_int16(b.line_left);
    // The position and both lines are left where print_girder_block starts: its property heading
    // prints at col_girder + 3 on line_right.
    s.set_position(b.col_girder + 3, b.line_left);
}

}  // namespace report
