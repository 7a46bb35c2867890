#include "dialogs/stiffener_dialogs.h"

#include <array>

#include "dialogs/dialog_layout.h"
#include "engine/state.h"

namespace dialogs {

namespace {

using num::Variant;

// ---- What the labels show ----

// The dimensions of a table row, As and Is.
const std::vector<ValueSpec>& stiffener_values()
{
    static const std::vector<ValueSpec> specs = {
        {"sth", [] { return stiffener_profile.stiff_h; }, "##0", "", " mm", Fill::dimensions},
        {"stb", [] { return stiffener_profile.stiff_b; }, "##0", "", " mm", Fill::dimensions},
        {"sttw", [] { return stiffener_profile.stiff_tw; }, "##0.0", "", " mm", Fill::dimensions},
        {"sttf", [] { return stiffener_profile.stiff_tf; }, "##0.0", "", " mm", Fill::dimensions},
        {"stc", [] { return stiffener_profile.stiff_c; }, "##0.0", "", " mm", Fill::dimensions},
        {"strr", [] { return Variant(stiffener_profile.stiff_r); }, "##0.0", "", " mm", Fill::dimensions},
        {"sta", [] { return Variant(stiffener_section.stiff_as); }, "##0", "", " mm2", Fill::properties},
        {"stiy", [] { return stiffener_section.stiff_is; }, "0.000E+0", "", " mm4", Fill::properties},
    };
    return specs;
}

ValueSpec stiffener_value(const std::string& control) { return value_spec(stiffener_values(), control); }

// ---- What the boxes take ----

#define VARIANT_FIELD(f) \
    [](float v) { stiffener_profile.f = Variant(v); }, [] { return stiffener_profile.f.sgl(); }
#define SINGLE_FIELD(f) [](float v) { stiffener_profile.f = v; }, [] { return stiffener_profile.f; }

// The boxes of each built-up type, in the order of the Enter ring.
std::vector<BoxField> built_up_boxes(int code)
{
    switch (code) {
    case 1:
        return {{"isth", VARIANT_FIELD(stiff_lb_h)}, {"istb", VARIANT_FIELD(stiff_lb_b)},
                {"isttw", VARIANT_FIELD(stiff_lb_tw)}, {"isttf", SINGLE_FIELD(stiff_lb_tf)}};
    case 3:
        return {{"isth", VARIANT_FIELD(stiff_tb_h)}, {"istb", VARIANT_FIELD(stiff_tb_b)},
                {"isttw", VARIANT_FIELD(stiff_tb_tw)}, {"isttf", SINGLE_FIELD(stiff_tb_tf)}};
    case 5: return {{"isth", VARIANT_FIELD(stiff_fb_h)}, {"isttw", SINGLE_FIELD(stiff_fb_tw)}};
    case 7:
        return {{"isth", VARIANT_FIELD(stiff_rhs_h)}, {"istb", VARIANT_FIELD(stiff_rhs_b)},
                {"isttw", SINGLE_FIELD(stiff_rhs_tw)}};
    case 8:
        return {{"isth", VARIANT_FIELD(stiff_usp_h)}, {"istb", VARIANT_FIELD(stiff_usp_b)},
                {"ista", VARIANT_FIELD(stiff_usp_a)}, {"isttw", SINGLE_FIELD(stiff_usp_tw)}};
    case 9:
        return {{"isth", VARIANT_FIELD(stiff_ib_h)}, {"istb", VARIANT_FIELD(stiff_ib_b)},
                {"isttw", VARIANT_FIELD(stiff_ib_tw)}, {"isttf", SINGLE_FIELD(stiff_ib_tf)}};
    default: return {};
    }
}

#undef VARIANT_FIELD
#undef SINGLE_FIELD

std::optional<ListSpec> table_list(int code)
{
    switch (code) {
    case 0: return ListSpec{ProfileTable::l_table, "L", 4, []() -> int16_t& { return stiffener_profile.stiff_l_row; }};
    case 2: return ListSpec{ProfileTable::t_table, "T", 4, []() -> int16_t& { return stiffener_profile.stiff_t_row; }};
    case 4:
        return ListSpec{ProfileTable::flat_table, "Fb", 2,
                        []() -> int16_t& { return stiffener_profile.stiff_flat_row; }};
    case 6:
        return ListSpec{ProfileTable::bulb_table, "BF ", 2,
                        []() -> int16_t& { return stiffener_profile.stiff_bulb_row; }};
    default: return std::nullopt;
    }
}

// The dimension rows of a table dialog.
std::vector<Row> table_rows(int code)
{
    switch (code) {
    case 4: return {value_row("H =", "sth"), value_row("tw =", "sttw")};
    case 6: return {value_row("H =", "sth"), value_row("tw =", "sttw"), value_row("c=", "stc"), value_row("r=", "strr")};
    default:
        return {value_row("H =", "sth"), value_row("B =", "stb"), value_row("tw =", "sttw"), value_row("tf =", "sttf")};
    }
}

// ---- The family ----

struct Layout {
    const char* name;
    const char* kind;     // the caption after "Stiffener: "
    const char* picture;  // of the store "Pictures"
    int width, height;    // twips, the client area
    const char* frame;    // the caption of fr21
    Rect cbo, command1;   // width 0: the dialog has none
};

constexpr Rect built_up_ok{3780, 1125, 1290, 390};
constexpr const char* short_frame = "Stiffener ";
constexpr const char* data_frame = "Stiffener data ";

constexpr std::array<Layout, 10> layouts = {{
    {"stiffl", "L-table", "pic_l_stiff", 5820, 5412, short_frame, {3600, 1350, 2040, 345}, {3645, 2115, 1950, 390}},
    {"stifflb", "L-built-up", "pic_lb_stiff", 5352, 5328, data_frame, {}, built_up_ok},
    {"stifft", "T-table", "pic_t_stiff", 5796, 5388, short_frame, {3600, 1350, 2040, 345}, {3600, 1890, 2040, 390}},
    {"stifftb", "T-built-up", "pic_t_stiff", 5340, 5304, data_frame, {}, built_up_ok},
    {"stifff", "Flatbar-table", "pic_f_stiff", 5544, 5352, short_frame, {3660, 1350, 1740, 345}, {3720, 2160, 1665, 390}},
    {"stifffb", "Flatbar-built-up", "pic_f_stiff", 5364, 5316, data_frame, {}, built_up_ok},
    {"stiffhp", "Bulb Flat", "pic_hp_stiff", 5808, 5400, data_frame, {3600, 1350, 2040, 345}, {3645, 2250, 1995, 345}},
    {"stiffrhs", "RHS", "pic_rhs_Stiff", 5472, 5280, data_frame, {}, built_up_ok},
    {"stiffusp", "Trapez-profile", "pic_usp_stiff", 5484, 5304, data_frame, {}, built_up_ok},
    {"stiffib", "I-built-up", "pic_i_stiff", 5340, 5304, data_frame, {}, built_up_ok},
}};

constexpr Rect pic1_place{45, 45, 3405, 3404};
constexpr int frame_top = 3510;
constexpr int margin = 45;

// A stored thickness that OK warns about.
float tb_tw() { return stiffener_profile.stiff_tb_tw.sgl(); }
float tb_tf() { return stiffener_profile.stiff_tb_tf; }

DialogDescriptor make_dialog(int16_t code)
{
    const Layout& l = layouts[static_cast<size_t>(code)];
    DialogDescriptor d;
    d.family = Family::stiffener;
    d.code = code;
    d.name = l.name;
    d.caption = std::string("Stiffener: ") + l.kind;
    d.left_fraction = (code + 1) / 10.0;
    d.width = l.width;
    d.height = l.height;
    d.picture = l.picture;
    d.list = table_list(code);
    if (code == 3)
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
    const std::vector<Row> dims = d.list ? table_rows(code) : dimension_boxes(d, built_up_boxes(code));
    const int half = frame.width / 2;
    b.rows("fr21", frame, dims, stiffener_value, {0, half});
    const int below = b.rows("fr21", frame, {value_row("As =", "sta"), value_row("Is =", "stiy")}, stiffener_value,
                             {half, frame.width - half});
    constexpr int note_left = 120;
    b.add(ControlKind::caption, "iis", "fr21", is_note,
          {half + note_left, below, frame.width - half - 2 * note_left, frame.height - below - margin})
        .word_wrap = true;
    return d;
}

}  // namespace

const std::vector<DialogDescriptor>& stiffener_dialogs()
{
    static const std::vector<DialogDescriptor> all = make_family(10, make_dialog);
    return all;
}

const DialogDescriptor* stiffener_dialog(int code) { return of_code(stiffener_dialogs(), code); }

}  // namespace dialogs
