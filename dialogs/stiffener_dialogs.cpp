/*
 * Builds one dialog descriptor per stiffener code from a table of sizes and control places, and
 * builds the full set once, on first use. Each dialog has a picture, an OK button and a frame.
 * Kinds with a list get a list box and read-only dimension rows for their table shape. The frame
 * also shows As and Is with a note below them. Every label reads its value through the stiffener
 * value table.
 */
#include "dialogs/stiffener_dialogs.h"

#include <array>
#include <iterator>

#include "dialogs/dialog_layout.h"
#include "engine/state.h"

namespace dialogs {

namespace {

using num::Variant;

// ---- What the labels show ----

// The dimensions of a table row, As and Is.
const std::vector<ValueDesc>& stiffener_values()
{
    // Built once, on first use. Each entry ties a label control to a getter, a format, a unit
    // suffix and a fill group. As and Is are read from stiffener_section, not from the shown
    // profile.
    static const std::vector<ValueDesc> values = {
        {"sth", [](const ShownProfiles& p) { return p.stiffener.stiff_h; }, "##0", "", " mm", Fill::dimensions},
        {"stb", [](const ShownProfiles& p) { return p.stiffener.stiff_b; }, "##0", "", " mm", Fill::dimensions},
        {"sttw", [](const ShownProfiles& p) { return p.stiffener.stiff_tw; }, "##0.0", "", " mm",
         Fill::dimensions},
        {"sttf", [](const ShownProfiles& p) { return p.stiffener.stiff_tf; }, "##0.0", "", " mm",
         Fill::dimensions},
        {"stc", [](const ShownProfiles& p) { return p.stiffener.stiff_c; }, "##0.0", "", " mm", Fill::dimensions},
        {"strr", [](const ShownProfiles& p) { return Variant(p.stiffener.stiff_r); }, "##0.0", "", " mm",
         Fill::dimensions},
        {"sta", [](const ShownProfiles&) { return Variant(stiffener_section.stiff_as); }, "##0", "", " mm2",
         Fill::properties},
        {"stiy", [](const ShownProfiles&) { return stiffener_section.stiff_is; }, "0.000E+0", "", " mm4",
         Fill::properties},
    };
    return values;
}

// This lookup is the value source for every row that make_dialog places.
ValueDesc stiffener_value(const std::string& control) { return value_desc(stiffener_values(), control); }

// The dimension rows of a table dialog.
std::vector<Row> table_rows(profile_kinds::Shape shape)
{
    // Flat bars show H and tw, bulb flats show H, tw, c and r, and every other shape shows H, B,
    // tw and tf.
    switch (shape) {
    case profile_kinds::Shape::flat_bar: return {value_row("H =", "sth"), value_row("tw =", "sttw")};
    case profile_kinds::Shape::bulb_flat:
        return {value_row("H =", "sth"), value_row("tw =", "sttw"), value_row("c=", "stc"), value_row("r=", "strr")};
    default:
        return {value_row("H =", "sth"), value_row("B =", "stb"), value_row("tw =", "sttw"), value_row("tf =", "sttf")};
    }
}

// ---- The family ----

struct Layout {
    const char* kind;     // the caption after "Stiffener: "
    int width, height;    // twips, the client area
    const char* frame;    // the caption of fr21
    // cbo is placed only when kind_list gives a list, so the empty rect in the built-up rows is
    // never laid out.
    Rect cbo, command1;   // width 0: the dialog has none
    bool thin_wall_warnings = false;  // OK warns about tw and tf below 1
};

constexpr Rect built_up_ok{3780, 1125, 1290, 390};
constexpr const char* short_frame = "Stiffener ";
constexpr const char* data_frame = "Stiffener data ";

// Row i serves code i, so the rows must follow the order of profile_kinds::stiffener_kinds, whose
// size fixes the count.
constexpr std::array<Layout, std::size(profile_kinds::stiffener_kinds)> layouts = {{
    {"L-table", 5820, 5412, short_frame, {3600, 1350, 2040, 345}, {3645, 2115, 1950, 390}},
    {"L-built-up", 5352, 5328, data_frame, {}, built_up_ok},
    {"T-table", 5796, 5388, short_frame, {3600, 1350, 2040, 345}, {3600, 1890, 2040, 390}},
    {"T-built-up", 5340, 5304, data_frame, {}, built_up_ok, true},
    {"Flatbar-table", 5544, 5352, short_frame, {3660, 1350, 1740, 345}, {3720, 2160, 1665, 390}},
    {"Flatbar-built-up", 5364, 5316, data_frame, {}, built_up_ok},
    {"Bulb Flat", 5808, 5400, data_frame, {3600, 1350, 2040, 345}, {3645, 2250, 1995, 345}},
    {"RHS", 5472, 5280, data_frame, {}, built_up_ok},
    {"Trapez-profile", 5484, 5304, data_frame, {}, built_up_ok},
    {"I-built-up", 5340, 5304, data_frame, {}, built_up_ok},
}};

constexpr Rect pic1_place{45, 45, 3405, 3404};
// The picture ends at 45 + 3404 = 3449, so the frame starts 61 twips below it.
constexpr int frame_top = 3510;
constexpr int margin = 45;

// A stored thickness that OK warns about.
float tb_tw() { return stiffener_profile.stiff_tb_tw.sgl(); }
// These are given to ok_warnings as functions, not values, so each check reads stiffener_profile
// at the time it runs.
float tb_tf() { return stiffener_profile.stiff_tb_tf; }

DialogDescriptor make_dialog(int16_t code)
{
    // Neither index is checked, and the kind pointer is used without a null test, so code must lie
    // between 0 and layouts.size() - 1.
    const Layout& l = layouts[static_cast<size_t>(code)];
    const profile_kinds::StiffenerKind& kind = *profile_kinds::stiffener_kind(code);
    DialogDescriptor d;
    d.family = Family::stiffener;
    d.code = code;
    d.name = kind.dialog;
    d.caption = std::string("Stiffener: ") + l.kind;
    // Grows by 0.1 per code: code 0 gives 0.1 and code 9 gives 1.0.
    d.left_fraction = (code + 1) / 10.0;
    d.width = l.width;
    d.height = l.height;
    d.picture = kind.large_picture;
    d.list = kind_list(kind);
    // Only the T-built-up row sets this flag, so only that dialog gets the two warnings at 1.
    if (l.thin_wall_warnings)
        d.ok_warnings = {{tb_tw, 1, " tw >= 1 "}, {tb_tf, 1, " tf >= 1 "}};
    DescriptorBuilder b(d);

    b.add(ControlKind::picture, "pic1", "", "", pic1_place);
    if (d.list)
        b.add(ControlKind::list, "cbo", "", "", l.cbo);
    b.add(ControlKind::button, "Command1", "", "OK", l.command1);

    // Across the window below the picture: the dimensions on the left, As and
    // Is with their note on the right.
    const Rect frame{margin, frame_top, l.width - 2 * margin, l.height - frame_top - margin};
    b.add(ControlKind::frame, "fr21", "", l.frame, frame);
    const std::vector<Row> dims =
        d.list ? table_rows(kind.shape) : dimension_boxes(d, kind_boxes<profile_kinds::stiffener_kinds>(code));
    // The dimensions fill the left half of the frame and As and Is the right half. The second rows
    // call returns the y below its last row, and that y places the note.
    const int half = frame.width / 2;
    b.rows("fr21", frame, dims, stiffener_value, {0, half});
    const int below = b.rows("fr21", frame, {value_row("As =", "sta"), value_row("Is =", "stiy")}, stiffener_value,
                             {half, frame.width - half});
    constexpr int note_left = 120;
    // The note spans the right half under Is, inset 120 twips on each side, and reaches down to
    // the frame's bottom margin.
    b.add(ControlKind::caption, "iis", "fr21", is_note,
          {half + note_left, below, frame.width - half - 2 * note_left, frame.height - below - margin})
        .word_wrap = true;
    return d;
}

}  // namespace

const std::vector<DialogDescriptor>& stiffener_dialogs()
{
    // make_family receives the layout count and make_dialog, and the static keeps the result for
    // every later call.
    static const std::vector<DialogDescriptor> all = make_family(int16_t(layouts.size()), make_dialog);
    return all;
}

const DialogDescriptor* stiffener_dialog(int code) { return of_code(stiffener_dialogs(), code); }

}  // namespace dialogs
