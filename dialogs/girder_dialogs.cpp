/*
 * Builds the girder family's dialog descriptors, one for each girder kind, from a table of layouts
 * indexed by the kind's code. make_dialog reads the kind's layout and its profile kind, then
 * places the picture box, the list, the OK button and the frames. Builder fills the "Girder" frame
 * and "Frame4" with rows, and each value label in them is described by girder_value. Table kinds
 * get a list with read-only dimension rows, while built-up kinds get dimension boxes whose rules
 * join the descriptor. girder_dialogs builds the whole family once, on its first call, and
 * girder_dialog finds one dialog by its code.
 */
#include "dialogs/girder_dialogs.h"

#include <array>
#include <iterator>

#include "dialogs/dialog_layout.h"
#include "engine/state.h"

namespace dialogs {

namespace {

using num::Variant;

// ---- What the labels show ----

Variant half(const Variant& v) { return v / Variant(int16_t(2)); }

// Every value label of the girder family; the bulb flat writes stb with one
// decimal. Its B and tf are those of its equivalent angle, computed from the
// row: they are written with the properties, and blank with them when the
// case fails.
const std::vector<ValueDesc>& girder_values()
{
    // Built on the first call and kept for the life of the program. Each entry gives a control
    // name, a getter, a display pattern, a prefix, a suffix and a fill group. The Fill::dimensions
    // entries read the profile being shown, and the Fill::properties entries read the computed
    // girder_section. ProfileDialog::show_case relies on this split to blank only the properties
    // when a case fails.
    static const std::vector<ValueDesc> values = {
        {"sth", [](const ShownProfiles& p) { return p.girder.girder_h; }, "##0", "", " mm", Fill::dimensions},
        {"stb", [](const ShownProfiles& p) { return p.girder.girder_b; }, "##0", "", " mm", Fill::dimensions},
        {"sttw", [](const ShownProfiles& p) { return p.girder.girder_tw; }, "##0.0", "", " mm", Fill::dimensions},
        {"sttf", [](const ShownProfiles& p) { return p.girder.girder_tf; }, "##0.0", "", " mm", Fill::dimensions},
        {"stc", [](const ShownProfiles& p) { return p.girder.girder_c; }, "##0.0", "", " mm", Fill::dimensions},
        {"strr", [](const ShownProfiles& p) { return p.girder.girder_r; }, "##0.0", "", " mm", Fill::dimensions},
        {"sta", [](const ShownProfiles&) { return girder_section.girder_area; }, "##0", "", " mm2",
         Fill::properties},
        {"stg", [](const ShownProfiles&) { return girder_section.girder_weight; }, "##0.0", "", " kg/m",
         Fill::properties},
        {"stiy", [](const ShownProfiles&) { return girder_section.girder_iy; }, "0.000E+0", "", " mm4",
         Fill::properties},
        {"stiz", [](const ShownProfiles&) { return Variant(girder_section.girder_iz); }, "0.000E+0", "", " mm4",
         Fill::properties},
        {"ae", [](const ShownProfiles&) { return girder_section.ae; }, "0.000E+0", "", " mm2", Fill::properties},
        {"zp", [](const ShownProfiles&) { return girder_section.zp; }, "##0.0", "", " mm (el)", Fill::properties},
        // The plastic axis from the plate's mid-plane, as the elastic one.
        {"ez", [](const ShownProfiles&) { return girder_section.z_pl - half(case_input.t); }, "##0.0", "",
         " mm (pl)", Fill::properties},
        {"iy", [](const ShownProfiles&) { return girder_section.ie; }, "0.000E+0", "", " mm4", Fill::properties},
        {"wep1", [](const ShownProfiles&) { return girder_section.wep1; }, "0.000E+0", "", " mm3",
         Fill::properties},
        {"wep2", [](const ShownProfiles&) { return girder_section.wep2; }, "0.000E+0", "", " mm3",
         Fill::properties},
        {"weg1", [](const ShownProfiles&) { return girder_section.weg1; }, "0.000E+0", "", " mm3",
         Fill::properties},
        {"weg2", [](const ShownProfiles&) { return girder_section.weg2; }, "0.000E+0", "", " mm3",
         Fill::properties},
        {"webclass1", [](const ShownProfiles&) { return girder_section.webclass1; }, nullptr, "Webclass: ", "",
         Fill::properties},
        {"webclass2", [](const ShownProfiles&) { return girder_section.webclass2; }, nullptr, "Webclass: ", "",
         Fill::properties},
        {"webclassn", [](const ShownProfiles&) { return girder_section.webclassn; }, nullptr, "Webclass: ", "",
         Fill::properties},
        {"flangeclass1", [](const ShownProfiles&) { return Variant(girder_section.flangeclass); }, nullptr,
         "Flangeclass: ", "", Fill::properties},
    };
    return values;
}

// value_desc returns a copy, so the bulb-flat changes never reach the shared table. Example: "stb"
// with bulb_flat true gets pattern "##0.0" and Fill::properties. The same control with bulb_flat
// false, or any other control, comes back as the table has it.
ValueDesc girder_value(const std::string& control, bool bulb_flat)
{
    ValueDesc v = value_desc(girder_values(), control);
    if (bulb_flat && control == "stb")
        v.pattern = "##0.0";
    if (bulb_flat && (control == "stb" || control == "sttf"))
        v.fill = Fill::properties;
    return v;
}

// ---- Where the controls go ----

class Builder : public DescriptorBuilder {
public:
    using DescriptorBuilder::DescriptorBuilder;

    // Hides the base rows behind a bulb_flat flag. The lambda captures the flag by value and
    // routes every value label of these rows through girder_value.
    void rows(const std::string& frame, const Rect& place, const std::vector<Row>& rows, bool bulb_flat)
    {
        DescriptorBuilder::rows(frame, place, rows,
                                [bulb_flat](const std::string& control) { return girder_value(control, bulb_flat); });
    }

    // The classes frame: its rows lie in the picture box Picture1.
    void classes(const Rect& place, const std::string& caption, bool flange_class)
    {
        // The frame is added before Picture1, and Picture1 before its rows. ProfileDialog::build
        // looks each parent up by name while it goes through the controls in order, so a parent
        // has to be described first.
        add(ControlKind::frame, "Frame1", "", caption, place);
        // Picture1 is inset 90 twips on each side, 255 at the top and 90 at the bottom. Example:
        // in a frame 5775 wide it is 5595 wide.
        Rect pic{90, 255, place.width - 180, place.height - 345};
        add(ControlKind::picture, "Picture1", "Frame1", "", pic).small_bold = true;
        constexpr int lead_left = 60, lead_width = 1500, caption_at = 1620, caption_w = 2100, value_at = 3780;
        // The value labels run from value_at to 60 twips short of Picture1's right edge. Example:
        // 5595 - 3780 - 60 = 1755.
        const int value_w = pic.width - value_at - 60;
        // Class labels are always described with bulb_flat false, because girder_value changes
        // only stb and sttf.
        auto value_row = [&](const char* control, int y) {
            add(ControlKind::value, control, "Picture1", "", {value_at, y, value_w, label_height}).left_aligned =
                true;
            descriptor().values.push_back(girder_value(control, false));
        };
        // The rows step 270 twips apart. With a flange class: webclass2 at 45, webclass1 at 315,
        // flangeclass1 at 585, the line at 885 and the axial-force row at 960. Without one, the
        // line is at 615 and the axial row at 690.
        int y = 45;
        add(ControlKind::caption, "", "Picture1", "Moment (M):", {lead_left, y, lead_width, label_height});
        add(ControlKind::caption, "", "Picture1", "Plate in compression:", {caption_at, y, caption_w, label_height});
        value_row("webclass2", y);
        y += 270;
        add(ControlKind::caption, "", "Picture1", "Plate in tension:", {caption_at, y, caption_w, label_height});
        value_row("webclass1", y);
        // The flange class has no caption of its own. It sits under the tension row and moves the
        // line and the axial-force row one step down.
        if (flange_class) {
            y += 270;
            value_row("flangeclass1", y);
        }
        y += 270;
        add(ControlKind::line, "", "Picture1", "", {lead_left, y + 30, pic.width - 2 * lead_left, 15});
        y += 105;
        add(ControlKind::caption, "", "Picture1", "Axial force (N):", {lead_left, y, lead_width, label_height});
        value_row("webclassn", y);
    }

    // Setting class4_option makes ProfileDialog wire oclassyes and oclassno to choose_class4 and
    // set one of them whenever the dimensions are shown.
    void class4(const Rect& place, const std::string& text)
    {
        add(ControlKind::frame, "Frame2", "", "Web in Section class 4", place);
        // Two lines of text, the options beside them.
        add(ControlKind::caption, "", "Frame2", text, {120, 240, 3700, 2 * label_height}).word_wrap = true;
        add(ControlKind::option, "oclassyes", "Frame2", "Yes", {3960, 360, 810, label_height}).tooltip =
            "(According to Eurocode 3/NS3472)";
        add(ControlKind::option, "oclassno", "Frame2", "No", {4860, 360, 810, label_height});
        descriptor().class4_option = true;
    }
};

// ---- The family ----

constexpr const char* classes_caption = "Section classes acc to Eurocode 3 including eff. plate";
// Differs from classes_caption only by a second blank before "including". The layouts use each
// text as written.
constexpr const char* classes_two_blanks = "Section classes acc to Eurocode 3  including eff. plate";
constexpr const char* classes_ns3472 = "Section classes acc to Eurocode 3/ NS3472 including eff. plate";
constexpr const char* class4_ec3 = "Local buckling of web taken into account according to Eurocode 3";
constexpr const char* class4_ns3472 = "Local buckling of web taken into account according to Eurocode 3/NS3472";

// One entry per girder kind. Every Rect is in twips and is turned into pixels when the dialog is
// built.
struct Layout {
    const char* profile;  // the caption after "Girder: "
    // Handed to on_screen::staggered when show_profile_dialog places a newly built dialog.
    double left_fraction;
    int width, height;
    // make_dialog reads cbo only for kinds with a list and class4 only for L and T shapes. It adds
    // pic1, command1 and the girder, plate and classes frames for every kind.
    Rect pic1, girder, plate, classes, class4, cbo, command1;  // width 0: the dialog has none
    const char* classes_text = classes_caption;
    const char* class4_text = class4_ns3472;  // with a class-4 frame
    bool ok_recalculates = false;             // OK recalculates after closing
};

// Ordered like profile_kinds::girder_kinds, so make_dialog can index it by code, and its size sets
// how many dialogs make_family builds. Entries that stop early keep the defaults. For example,
// "L-built-up" ends at command1, so it gets classes_caption and class4_ns3472. Only
// "Flatbar-table" sets ok_recalculates.
constexpr std::array<Layout, std::size(profile_kinds::girder_kinds)> layouts = {{
    {"L-table", 0.1, 5880, 8832, {45, 45, 3405, 3404}, {45, 3510, 2745, 2835}, {2835, 3510, 2985, 2835},
     {45, 6390, 5775, 1620}, {45, 8010, 5790, 765}, {3600, 1350, 2040, 345}, {3645, 2115, 1950, 390},
     classes_caption, class4_ec3},
    {"L-built-up", 0.2, 5988, 9336, {90, 45, 3405, 3404}, {45, 3555, 2835, 3240},
     {2925, 3555, 2985, 3240}, {45, 6840, 5865, 1620}, {45, 8460, 5880, 765}, {}, {4095, 1440, 1290, 390}},
    {"T-table", 0.3, 5868, 8760, {0, 0, 3405, 3404}, {0, 3465, 2745, 2835}, {2790, 3465, 2985, 2835},
     {0, 6300, 5775, 1620}, {45, 7965, 5745, 765}, {3600, 1350, 2040, 345}, {3600, 1890, 2040, 390}},
    {"T-built-up", 0.4, 5880, 8748, {45, 45, 3405, 3404}, {45, 3510, 2730, 2835},
     {2835, 3510, 2985, 2835}, {45, 6345, 5775, 1620}, {45, 7965, 5745, 765}, {}, {3930, 1050, 1290, 390},
     classes_two_blanks},
    {"Flatbar-table", 0.6, 5880, 6852, {45, 45, 3405, 3404}, {45, 3510, 2745, 1890},
     {2835, 3510, 2985, 1890}, {45, 5445, 5775, 1350}, {}, {3780, 1350, 1665, 345}, {3780, 2160, 1665, 390},
     classes_caption, class4_ns3472, true},
    {"Flatbar-built-up", 0.7, 5916, 7044, {45, 45, 3405, 3404}, {45, 3555, 2835, 2115},
     {2925, 3555, 2895, 2115}, {45, 5670, 5775, 1350}, {}, {}, {3900, 1125, 1290, 390}},
    {"Bulb Flat", 0.8, 5772, 7920, {45, 45, 3405, 3404}, {45, 3510, 2700, 2985}, {2790, 3510, 2895, 3015},
     {45, 6525, 5640, 1350}, {}, {3600, 1350, 2040, 345}, {3645, 2250, 1995, 345},
     classes_ns3472},
    {"RHS", 0.9, 5892, 7464, {45, 45, 3405, 3404}, {45, 3510, 2835, 2250}, {2925, 3510, 2895, 2250},
     {45, 5805, 5775, 1620}, {}, {}, {3900, 1125, 1290, 390},
     classes_two_blanks},
    {"Trapez-profile", 1.0, 5880, 7704, {45, 45, 3405, 3404}, {45, 3510, 2835, 2520},
     {2925, 3510, 2895, 2520}, {45, 6075, 5775, 1620}, {}, {}, {3900, 1125, 1290, 390},
     classes_two_blanks},
}};

// The rows of the frame "Girder" of a table dialog.
std::vector<Row> table_rows(profile_kinds::Shape shape)
{
    // The flat bar has no B, tf or Iz rows. The bulb flat adds c and r ahead of B and tf. Every
    // other shape gets the same eight rows.
    switch (shape) {
    case profile_kinds::Shape::flat_bar:
        return {value_row("H =", "sth"), value_row("tw =", "sttw"), value_row("g =", "stg"), value_row("Ax =", "sta"),
                value_row("Iy =", "stiy")};
    case profile_kinds::Shape::bulb_flat:
        return {value_row("H =", "sth"),  value_row("tw =", "sttw"), value_row("c =", "stc"),   value_row("r =", "strr"),
                value_row("B =", "stb"),  value_row("tf =", "sttf"), value_row("g =", "stg"),   value_row("Ax =", "sta"),
                value_row("Iy =", "stiy"), value_row("Iz =", "stiz")};
    default:
        return {value_row("H =", "sth"), value_row("B =", "stb"),  value_row("tw =", "sttw"),  value_row("tf =", "sttf"),
                value_row("g =", "stg"), value_row("Ax =", "sta"), value_row("Iy =", "stiy"), value_row("Iz =", "stiz")};
    }
}

DialogDescriptor make_dialog(int16_t code)
{
    // code must lie in 0 to layouts.size() - 1: the array index is unchecked and girder_kind's
    // result is dereferenced. make_family passes only codes in that range.
    const Layout& l = layouts[static_cast<size_t>(code)];
    const profile_kinds::GirderKind& kind = *profile_kinds::girder_kind(code);
    // L and T shapes get three extras: the compression/tension split of the plate moduli, the Iz
    // row for built-up kinds and the class-4 frame.
    const bool l_or_t = kind.shape == profile_kinds::Shape::l || kind.shape == profile_kinds::Shape::t;
    const bool bulb_flat = kind.shape == profile_kinds::Shape::bulb_flat;
    DialogDescriptor d;
    d.family = Family::girder;
    d.code = code;
    d.name = kind.dialog;
    d.caption = std::string("Girder: ") + l.profile;
    d.left_fraction = l.left_fraction;
    d.width = l.width;
    d.height = l.height;
    d.figure_toggle = true;
    d.ok_recalculates = l.ok_recalculates;
    // Set before any control is added, because both the cbo list and the choice between table rows
    // and boxes depend on it.
    d.list = kind_list(kind);
    Builder b(d);

    ControlDesc& pic1 = b.add(ControlKind::picture, "pic1", "", "", l.pic1);
    pic1.small_bold = true;
    pic1.window_colour = true;
    // Beside the picture box rather than in it, so that it stays readable
    // when the box shrinks to its picture.
    b.add(ControlKind::caption, "figtoscale", "", "", {l.pic1.left + 45, l.pic1.top + 3150, 1815, 195})
        .window_colour = true;
    if (d.list)
        b.add(ControlKind::list, "cbo", "", "", l.cbo);
    b.add(ControlKind::button, "Command1", "", "OK", l.command1);

    // The frame's name matters only as the parent the rows hang on.
    const std::string girder_frame = bulb_flat ? "Frame5" : "Frame3";
    b.add(ControlKind::frame, girder_frame, "", "Girder", l.girder);
    std::vector<Row> rows;
    if (d.list) {
        rows = table_rows(kind.shape);
    } else {
        // A built-up kind gets its input boxes first, with their rules joining d.boxes in Enter
        // order. A line follows, then the computed g, Ax and Iy, plus Iz for L and T.
        rows = dimension_boxes(d, kind_boxes<profile_kinds::girder_kinds>(code));
        rows.push_back(line_row());
        for (Row r : {value_row("g =", "stg"), value_row("Ax =", "sta"), value_row("Iy =", "stiy")})
            rows.push_back(r);
        if (l_or_t)
            rows.push_back(value_row("Iz =", "stiz"));
    }
    b.rows(girder_frame, l.girder, rows, bulb_flat);

    b.add(ControlKind::frame, "Frame4", "", "Girder including effective plate", l.plate);
    // Both rows are captioned "zp =". The first shows the elastic axis zp, and the second shows
    // ez, the plastic one, told apart by the " mm (el)" and " mm (pl)" suffixes.
    std::vector<Row> plate = {value_row("zp =", "zp"), value_row("zp =", "ez"), value_row("Ae =", "ae"), value_row("Ie =", "iy")};
    if (l_or_t) {
        for (Row r : {heading_row("Plate in Compression:"), value_row("Wep =", "wep2"), value_row("Weg =", "weg2"),
                      heading_row("Plate in Tension:"), value_row("Wep =", "wep1"), value_row("Weg =", "weg1")})
            plate.push_back(r);
    } else {
        // Kinds other than L and T show only the plate-in-compression pair.
        plate.push_back(value_row("Wep =", "wep2"));
        plate.push_back(value_row("Weg =", "weg2"));
    }
    b.rows("Frame4", l.plate, plate, bulb_flat);

    // A bulb flat has B and tf but gets no flange-class row.
    const bool flange_class = kind.has_flange() && !bulb_flat;
    b.classes(l.classes, l.classes_text, flange_class);

    if (l_or_t)
        b.class4(l.class4, l.class4_text);
    // Builder held a reference to d only for this call, so returning d by value leaves nothing
    // dangling.
    return d;
}

}  // namespace

const std::vector<DialogDescriptor>& girder_dialogs()
{
    // Built once, on the first call. ProfileDialog keeps a reference to its descriptor, and this
    // static vector keeps every such reference valid.
    static const std::vector<DialogDescriptor> all = make_family(int16_t(layouts.size()), make_dialog);
    return all;
}

// Null for any code outside 0 to the family size - 1.
const DialogDescriptor* girder_dialog(int code) { return of_code(girder_dialogs(), code); }

}  // namespace dialogs
