// The girder block: the property column of the girder profile alone, the
// girder with its effective plate and its classes, the web note, the closing
// rule and the result blocks of the report kind.
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "report/report_body.h"

namespace report {

namespace {

// A row of a girder column: label, "=", the value ending at the value edge,
// one blank and the unit. A computed row (not a dimension of the profile) is
// blank after a failed recalculation.
struct PropertyRow {
    const char* label;
    Variant (*value)(const GirderProfile& p);
    const char* pattern;
    const char* unit;
    bool computed;
};

void print_row(surface::Surface& s, double y, double label_x, double equals_x, double value_edge,
               const char* label, const Variant& value, const char* pattern, const char* unit)
{
    print_at(s, label_x, y, label);
    print_at(s, equals_x, y, "=");
    print_right_aligned(s, value_edge, y, num::format(value, pattern), unit);
}

void print_property_rows(surface::Surface& s, std::initializer_list<PropertyRow> rows, double line,
                         double label_x, double equals_x, double value_edge)
{
    const std::optional<GirderProfile> own =
        profile_kinds::with_own_dimensions(profile_kinds::girder_kind(girder_profile.girder_type), girder_profile);
    const bool dimensions = own.has_value();
    const GirderProfile& p = dimensions ? *own : girder_profile;
    for (const PropertyRow& r : rows) {
        ++line;
        if (calc_failed && (r.computed || !dimensions)) {
            print_at(s, label_x, line, r.label);
            print_at(s, equals_x, line, "=");
        } else {
            print_row(s, line, label_x, equals_x, value_edge, r.label, r.value(p), r.pattern, r.unit);
        }
    }
}

const GirderSection& gs() { return girder_section; }

const PropertyRow row_h{"H", [](const GirderProfile& p) { return p.girder_h; }, "#00", "mm", false};
const PropertyRow row_b{"B", [](const GirderProfile& p) { return p.girder_b; }, "#0", "mm", false};
// The bulb flat's B and tf are those of its equivalent angle.
const PropertyRow row_b_bulb{"B", [](const GirderProfile& p) { return p.girder_b; }, "#0.0", "mm", true};
const PropertyRow row_tw{"tw", [](const GirderProfile& p) { return p.girder_tw; }, "#0.0", "mm", false};
const PropertyRow row_tf{"tf", [](const GirderProfile& p) { return p.girder_tf; }, "#0.0", "mm", false};
const PropertyRow row_tf_bulb{"tf", [](const GirderProfile& p) { return p.girder_tf; }, "#0.0", "mm", true};
const PropertyRow row_c{"c", [](const GirderProfile& p) { return p.girder_c; }, "#0.0", "mm", false};
const PropertyRow row_r{"r", [](const GirderProfile& p) { return p.girder_r; }, "#0.0", "mm", false};
const PropertyRow row_area{"A", [](const GirderProfile&) { return gs().girder_area; }, "#00", "mm2", true};
const PropertyRow row_weight{"g", [](const GirderProfile&) { return gs().girder_weight; }, "#0.0", "kg/m", true};
const PropertyRow row_iy{"Iy", [](const GirderProfile&) { return gs().girder_iy; }, "0.000E+0", "mm4", true};
const PropertyRow row_iz{"Iz", [](const GirderProfile&) { return Variant(gs().girder_iz); }, "0.000E+0", "mm4",
                         true};

// The property routine of a girder type; null for a type without one.
using PropertyRoutine = void (*)(surface::Surface&, double, double, double, double);
PropertyRoutine property_routine(int16_t girder_type)
{
    using profile_kinds::Shape;
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_type);
    if (!kind)
        return nullptr;
    switch (kind->shape) {
    case Shape::l: return print_l_properties;
    case Shape::t: return print_t_properties;
    case Shape::flat_bar: return print_flat_properties;
    case Shape::bulb_flat: return print_bulb_properties;
    case Shape::rhs: return print_rhs_properties;
    case Shape::trapezoid: return print_trapezoid_properties;
    case Shape::i: break;
    }
    return nullptr;
}

bool is_class4(const Variant& web_class) { return web_class == Variant(4); }

// The girder-with-plate column below its heading: the axes, area and
// inertia, the section moduli, a rule and the classes. line ends on the last
// class row, or on the line after the inertia when the type has no moduli.
void print_section_column(surface::Surface& s, const Body& b, double& line)
{
    const GirderSection& g = girder_section;
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_profile.girder_type);
    const double x = b.col_section;
    auto row = [&](const char* label, const Variant& value, const char* pattern, const char* unit) {
        print_row(s, line, x, x + b.tab_prop_equals, x + b.tab_prop_value_end, label, value, pattern, unit);
        line += 1;
    };
    auto subheading = [&](const char* text) {
        print_at(s, x, line, text);
        line += 1;
    };

    row("zp", g.zp, "##0.0", "mm (elastic)");
    row("zp", Variant(g.z_pl.dbl() - case_input.t.dbl() / 2), "##0.0", "mm (plastic)");
    row("Ae", g.ae, "0.000E+0", "mm2");
    row("Ie", g.ie, "0.000E+0", "mm4");

    if (!kind)
        return;
    const bool l_or_t = kind->shape == profile_kinds::Shape::l || kind->shape == profile_kinds::Shape::t;
    if (l_or_t && is_class4(g.webclass1) && case_options.class4_web_ignored == 0) {
        subheading("Plate in compression: ");
        row("Wep", g.wep2, "0.000E+0", "mm3");
        row("Weg", g.weg2, "0.000E+0", "mm3");
        subheading("Plate in tension: ");
    }
    row("Wep", g.wep1, "0.000E+0", "mm3");
    row("Weg", g.weg1, "0.000E+0", "mm3");

    // The rule just below the last modulus.
    line += 0.1;
    s.line(x, line, b.grid.columns(10) - 0.5 * b.report_margin, line);
    line += 0.2;

    // The class numbers of all rows in one column.
    const double class_x = x + s.text_width("Flangeclass: ");
    auto class_row = [&](const char* label, const Variant& web_class, const char* explanation) {
        print_at(s, x, line, label);
        print_at(s, class_x, line, " " + num::general(web_class) + " " + explanation);
    };
    class_row("Webclass: ", g.webclass2, " M - Pl in compr.");
    line += 1;
    class_row("Webclass: ", g.webclass1, " M - Pl in tens.");
    line += 1;
    class_row("Webclass: ", g.webclassn, " N - Axial force");
    // Flat bars and the bulb flat have no flange row.
    if (l_or_t || kind->closed()) {
        line += 1;
        class_row("Flangeclass: ", Variant(g.flangeclass), "");
    }
}

// The note under the section figure on a web of class 4.
void print_web_note(surface::Surface& s, Body& b)
{
    const GirderSection& g = girder_section;
    if (!is_class4(g.webclassn) && !is_class4(g.webclass1))
        return;
    if (case_options.class4_web_ignored == 0) {
        print_at(s, b.col_left, b.line_left, "Local buckling of web taken into account");
        b.line_left += 1;
        print_at(s, b.col_left, b.line_left, "according to Eurocode 3/NS3472");
    } else {
        print_at(s, b.col_left, b.line_left, "Local buckling of web not taken into account");
    }
}

void print_result_blocks(surface::Surface& s, Body& b)
{
    switch (case_options.print_mode) {
    case 0: print_buckling_block(s, b, b.line_left, b.report_margin); break;
    case 1: print_yield_block(s, b, b.line_left, b.report_margin); break;
    default:
        // The blocks on the 9-pt grid, from the same place on the sheet.
        app_settings.base_font_size = 9;
        b.report_margin = grid_margin(b.grid, 9);
        set_grid(s, b.grid, 9);
        b.line_left = b.line_left * b.grid.lines(9) / b.grid.lines(10);
        print_buckling_block(s, b, b.line_left, b.report_margin);
        print_yield_block(s, b, b.line_left, b.report_margin);
        break;
    }
}

}  // namespace

void print_l_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge)
{
    print_property_rows(s, {row_h, row_b, row_tw, row_tf, row_area, row_weight, row_iy, row_iz}, line, label_x,
                        equals_x, value_edge);
}

void print_t_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge)
{
    print_l_properties(s, line, label_x, equals_x, value_edge);
}

void print_bulb_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge)
{
    print_property_rows(s, {row_h, row_tw, row_c, row_r, row_b_bulb, row_tf_bulb, row_area, row_weight, row_iy, row_iz},
                        line, label_x, equals_x, value_edge);
}

void print_flat_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge)
{
    print_property_rows(s, {row_h, row_tw, row_area, row_weight, row_iy}, line, label_x, equals_x, value_edge);
}

void print_rhs_properties(surface::Surface& s, double line, double label_x, double equals_x, double value_edge)
{
    print_property_rows(s, {row_h, row_b, row_tw, row_area, row_weight, row_iy}, line, label_x, equals_x,
                        value_edge);
}

void print_trapezoid_properties(surface::Surface& s, double line, double label_x, double equals_x,
                                double value_edge)
{
    print_rhs_properties(s, line, label_x, equals_x, value_edge);
}

void print_girder_block(surface::Surface& s, Body& b)
{
    b.line_right = b.line_left;
    double line_section = b.line_right;

    s.set_font_underline(true);
    print_at(s, b.col_girder + 3, b.line_right, "Girder property:");
    s.set_font_underline(false);
    // A failed recalculation shows the profile's dimensions, not what was computed from them.
    PropertyRoutine properties = property_routine(girder_profile.girder_type);
    if (properties)
        properties(s, b.line_right, b.col_girder + 3, b.col_girder + b.tab_prop_equals,
                   b.col_girder + b.tab_prop_value_end);

    s.set_font_underline(true);
    print_at(s, b.col_section, line_section, "Girder incl. eff. plate:");
    s.set_font_underline(false);
    line_section += 1;
    if (!calc_failed)
        print_section_column(s, b, line_section);

    b.line_left = b.girder_heading_line + 12;
    if (!calc_failed)
        print_web_note(s, b);

    line_section += 1;
    b.line_left += 0.5;
    if (b.line_left < line_section)
        b.line_left = line_section;
    print_rule(s, b, b.line_left + 0.5);
    b.line_left += 1;

    print_result_blocks(s, b);
}

}  // namespace report
