// The profile kinds of the girder (codes 0 to 8) and of the stiffener (codes
// 0 to 9): one row per kind with what is decided per kind. A type code is
// compared with a number here and nowhere else: the rest of the program asks
// for the row of a code (girder_kind, stiffener_kind) and reads its columns.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/numeric.h"
#include "engine/state.h"

namespace profile_kinds {

// The family of formulas a section follows.
enum class Shape {
    l,          // a web with a flange to one side
    t,          // a web with a flange centred on it
    flat_bar,   // a web alone
    bulb_flat,  // a web with a bulb, computed as the equivalent angle
    rhs,        // a box standing on the plate with its bottom wall
    trapezoid,  // two inclined webs under a top wall, open at the plate
    i,          // a web between two flanges, the lower one on the plate
};

// The profile table a kind takes its row from.
enum class Table { none, l, t, flat, bulb };

// A working dimension of a profile (girder_h ... girder_r, stiff_h ...
// stiff_r). The trapezoid's a is held as c.
enum class Dim { h, b, tw, tf, a, c, r };

// A few dimensions in the order they are read or shown.
struct Dims {
    std::array<Dim, 5> at{};
    int count = 0;
    constexpr Dims() = default;
    constexpr Dims(std::initializer_list<Dim> dims)
    {
        for (Dim d : dims)
            at[static_cast<size_t>(count++)] = d;
    }
    constexpr const Dim* begin() const { return at.data(); }
    constexpr const Dim* end() const { return at.data() + count; }
};

// A field of a profile record that holds a variant or a single.
template <class Profile>
struct Field {
    num::Variant Profile::*variant = nullptr;
    float Profile::*single = nullptr;
    constexpr Field() = default;
    constexpr Field(num::Variant Profile::*v) : variant(v) {}
    constexpr Field(float Profile::*s) : single(s) {}

    num::Variant get(const Profile& p) const { return variant ? p.*variant : num::Variant(p.*single); }
    void set(Profile& p, float v) const
    {
        if (variant)
            p.*variant = num::Variant(v);
        else
            p.*single = v;
    }
    // Into a single field as a single, into a variant field as it is.
    void set(Profile& p, const num::Variant& v) const
    {
        if (variant)
            p.*variant = v;
        else
            p.*single = v.sgl();
    }
    // The value of another field of the same record, each keeping its kind.
    void copy_from(Profile& p, const Field& from) const
    {
        if (from.variant)
            set(p, p.*from.variant);
        else
            set(p, p.*from.single);
    }
};

// A built-up input of a kind and the working dimension it is copied into.
template <class Profile>
struct Input {
    Dim dim;
    Field<Profile> field;
};

template <class Profile>
struct Inputs {
    std::array<Input<Profile>, 5> at{};
    int count = 0;
    constexpr Inputs() = default;
    constexpr Inputs(std::initializer_list<Input<Profile>> inputs)
    {
        for (const Input<Profile>& i : inputs)
            at[static_cast<size_t>(count++)] = i;
    }
    constexpr const Input<Profile>* begin() const { return at.data(); }
    constexpr const Input<Profile>* end() const { return at.data() + count; }
};

template <class Profile>
struct Kind {
    int16_t code = 0;
    Shape shape = Shape::l;

    // The main window: its Profile menu item, and the text of girderprof or
    // stiffenerprof, the prefix followed by these dimensions.
    const char* menu_item = nullptr;
    const char* menu_caption = nullptr;
    const char* caption_prefix = nullptr;
    Dims caption_dims{};

    // A batch line: the code of the profile field (null: the kind has none),
    // the dimensions of the field after it in their order, and whether the
    // line's class-4 field is read with it; the result file writes the text
    // prefix and its dimensions.
    const char* batch_code = nullptr;
    Dims batch_dims{};
    bool class4_flag = false;
    const char* text_prefix = nullptr;
    Dims text_dims{};

    // The dialog of the kind, the small picture of the main window's
    // picture button and the large one (the girder figure not to scale, the
    // stiffener dialog's picture); whether the girder figure to scale is an
    // outline rather than rectangles.
    const char* dialog = nullptr;
    const char* button_picture = nullptr;
    const char* large_picture = nullptr;
    bool outline = false;

    // Where the working dimensions come from: a row of a table, or the
    // built-up inputs.
    Table table = Table::none;
    int16_t Profile::*row = nullptr;
    Inputs<Profile> inputs{};

    constexpr bool has_input(Dim d) const
    {
        for (const Input<Profile>& i : inputs)
            if (i.dim == d)
                return true;
        return false;
    }
    constexpr bool flat_bar() const { return shape == Shape::flat_bar; }
    constexpr bool has_flange() const { return !flat_bar(); }
    // Open with a flange: it twists off and has a tripping-bracket distance Lgt0.
    constexpr bool open() const { return shape == Shape::l || shape == Shape::t || shape == Shape::bulb_flat; }
    // A closed box: it does not twist off; its top wall is an internal part.
    constexpr bool closed() const { return shape == Shape::rhs || shape == Shape::trapezoid; }
};

using GirderKind = Kind<GirderProfile>;
using StiffenerKind = Kind<StiffenerProfile>;

namespace rows {

using D = Dim;
using G = GirderProfile;
using S = StiffenerProfile;

// The rows are laid out by hand, a group of columns to a line.
// clang-format off
inline constexpr GirderKind girder[] = {
    {.code = 0, .shape = Shape::l,
     .menu_item = "mnugirderl", .menu_caption = "&L-table", .caption_prefix = "L ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "LR", .batch_dims = {D::h, D::b, D::tw, D::tf}, .class4_flag = true,
     .text_prefix = "LR", .text_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "girderl", .button_picture = "pic_gird_small_l", .large_picture = "pic_l", .outline = true,
     .table = Table::l, .row = &G::girder_l_row},
    {.code = 1, .shape = Shape::l,
     .menu_item = "mnugirderlb", .menu_caption = "L-built-up", .caption_prefix = "Built-up: L ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "LW", .batch_dims = {D::h, D::b, D::tw, D::tf, D::a}, .class4_flag = true,
     .text_prefix = "LW", .text_dims = {D::h, D::b, D::tw, D::tf, D::a},
     .dialog = "girderlb", .button_picture = "pic_gird_small_l", .large_picture = "pic_lb",
     .inputs = {{D::h, &G::girder_lb_h}, {D::b, &G::girder_lb_b}, {D::tw, &G::girder_lb_tw},
                {D::tf, &G::girder_lb_tf}, {D::a, &G::girder_lb_a}}},
    {.code = 2, .shape = Shape::t,
     .menu_item = "mnugirdert", .menu_caption = "&T-table", .caption_prefix = "T ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "girdert", .button_picture = "pic_gird_small_t", .large_picture = "pic_t",
     .table = Table::t, .row = &G::girder_t_row},
    {.code = 3, .shape = Shape::t,
     .menu_item = "mnugirdertb", .menu_caption = "T-built-up", .caption_prefix = "Built-up: T ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "TG", .batch_dims = {D::h, D::b, D::tw, D::tf}, .class4_flag = true,
     .text_prefix = "TG", .text_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "girdertb", .button_picture = "pic_gird_small_t", .large_picture = "pic_t",
     .inputs = {{D::h, &G::girder_tb_h}, {D::b, &G::girder_tb_b}, {D::tw, &G::girder_tb_tw},
                {D::tf, &G::girder_tb_tf}}},
    {.code = 4, .shape = Shape::flat_bar,
     .menu_item = "mnugirderf", .menu_caption = "&Flatbar-table", .caption_prefix = "Fb ",
     .caption_dims = {D::h, D::tw},
     .dialog = "girderf", .button_picture = "pic_gird_small_fb", .large_picture = "pic_f",
     .table = Table::flat, .row = &G::girder_flat_row},
    {.code = 5, .shape = Shape::flat_bar,
     .menu_item = "mnugirderfb", .menu_caption = "Flatbar-built-up", .caption_prefix = "Fb ",
     .caption_dims = {D::h, D::tw},
     .batch_code = "FB", .batch_dims = {D::h, D::tw}, .text_prefix = "FB", .text_dims = {D::h, D::tw},
     .dialog = "girderfb", .button_picture = "pic_gird_small_fb", .large_picture = "pic_f",
     .inputs = {{D::h, &G::girder_fb_h}, {D::tw, &G::girder_fb_tw}}},
    {.code = 6, .shape = Shape::bulb_flat,
     .menu_item = "mnugirderhp", .menu_caption = "&Bulb Flat", .caption_prefix = "BF ",
     .caption_dims = {D::h, D::tw},
     .batch_code = "BF", .batch_dims = {D::h, D::tw}, .text_prefix = "BF ", .text_dims = {D::h, D::tw},
     .dialog = "girderhp", .button_picture = "pic_gird_small_hp", .large_picture = "pic_hp", .outline = true,
     .table = Table::bulb, .row = &G::girder_bulb_row},
    {.code = 7, .shape = Shape::rhs,
     .menu_item = "mnugirderrhs", .menu_caption = "&RHS", .caption_prefix = "RHS ",
     .caption_dims = {D::h, D::b, D::tw},
     .batch_code = "RHS", .batch_dims = {D::h, D::b, D::tw}, .text_prefix = "RHS", .text_dims = {D::h, D::b, D::tw},
     .dialog = "girderrhs", .button_picture = "pic_gird_small_rhs", .large_picture = "pic_rhs",
     .inputs = {{D::h, &G::girder_rhs_h}, {D::b, &G::girder_rhs_b}, {D::tw, &G::girder_rhs_tw}}},
    {.code = 8, .shape = Shape::trapezoid,
     .menu_item = "mnugirderusp", .menu_caption = "&Trapez-profile", .caption_prefix = "Trapez ",
     .caption_dims = {D::h, D::b, D::tw},
     .batch_code = "TPZ", .batch_dims = {D::h, D::b, D::c, D::tw}, .text_prefix = "TPZ",
     .text_dims = {D::h, D::b, D::tw},
     .dialog = "girderusp", .button_picture = "pic_gird_small_u", .large_picture = "pic_usp", .outline = true,
     .inputs = {{D::h, &G::girder_usp_h}, {D::b, &G::girder_usp_b}, {D::c, &G::girder_usp_a},
                {D::tw, &G::girder_usp_tw}}},
};

inline constexpr StiffenerKind stiffener[] = {
    {.code = 0, .shape = Shape::l,
     .menu_item = "mnustiffenerl", .menu_caption = "&L-table", .caption_prefix = "L ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "LR", .batch_dims = {D::h, D::b, D::tw, D::tf},
     .text_prefix = "LR", .text_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "stiffl", .button_picture = "pic_small_l", .large_picture = "pic_l_stiff",
     .table = Table::l, .row = &S::stiff_l_row},
    {.code = 1, .shape = Shape::l,
     .menu_item = "mnustiffenerlb", .menu_caption = "L-built-up", .caption_prefix = "Built-up: L ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "LW", .batch_dims = {D::h, D::b, D::tw, D::tf},
     .text_prefix = "LW", .text_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "stifflb", .button_picture = "pic_small_l", .large_picture = "pic_lb_stiff",
     .inputs = {{D::h, &S::stiff_lb_h}, {D::b, &S::stiff_lb_b}, {D::tw, &S::stiff_lb_tw},
                {D::tf, &S::stiff_lb_tf}}},
    {.code = 2, .shape = Shape::t,
     .menu_item = "mnustiffenert", .menu_caption = "&T-table", .caption_prefix = "T ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "stifft", .button_picture = "pic_small_t", .large_picture = "pic_t_stiff",
     .table = Table::t, .row = &S::stiff_t_row},
    {.code = 3, .shape = Shape::t,
     .menu_item = "mnustiffenertb", .menu_caption = "T-built-up", .caption_prefix = "Built-up: T ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "TG", .batch_dims = {D::h, D::b, D::tw, D::tf},
     .text_prefix = "TG", .text_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "stifftb", .button_picture = "pic_small_t", .large_picture = "pic_t_stiff",
     .inputs = {{D::h, &S::stiff_tb_h}, {D::b, &S::stiff_tb_b}, {D::tw, &S::stiff_tb_tw},
                {D::tf, &S::stiff_tb_tf}}},
    {.code = 4, .shape = Shape::flat_bar,
     .menu_item = "mnustiffenrf", .menu_caption = "&Flatbar-table", .caption_prefix = "Fb ",
     .caption_dims = {D::h, D::tw},
     .dialog = "stifff", .button_picture = "pic_small_fb", .large_picture = "pic_f_stiff",
     .table = Table::flat, .row = &S::stiff_flat_row},
    {.code = 5, .shape = Shape::flat_bar,
     .menu_item = "mnustiffenerfb", .menu_caption = "Flatbar-built-up", .caption_prefix = "Fb ",
     .caption_dims = {D::h, D::tw},
     .batch_code = "FB", .batch_dims = {D::h, D::tw}, .text_prefix = "FB", .text_dims = {D::h, D::tw},
     .dialog = "stifffb", .button_picture = "pic_small_fb", .large_picture = "pic_f_stiff",
     .inputs = {{D::h, &S::stiff_fb_h}, {D::tw, &S::stiff_fb_tw}}},
    {.code = 6, .shape = Shape::bulb_flat,
     .menu_item = "mnustiffenerhp", .menu_caption = "&Bulb Flat", .caption_prefix = "BF ",
     .caption_dims = {D::h, D::tw},
     .batch_code = "BF", .batch_dims = {D::h, D::tw}, .text_prefix = "BF ", .text_dims = {D::h, D::tw},
     .dialog = "stiffhp", .button_picture = "pic_small_hp", .large_picture = "pic_hp_stiff",
     .table = Table::bulb, .row = &S::stiff_bulb_row},
    {.code = 7, .shape = Shape::rhs,
     .menu_item = "mnustiffenerrhs", .menu_caption = "&RHS", .caption_prefix = "RHS ",
     .caption_dims = {D::h, D::b, D::tw},
     .batch_code = "RHS", .batch_dims = {D::h, D::b, D::tw}, .text_prefix = "RHS", .text_dims = {D::h, D::b, D::tw},
     .dialog = "stiffrhs", .button_picture = "pic_small_rhs", .large_picture = "pic_rhs_Stiff",
     .inputs = {{D::h, &S::stiff_rhs_h}, {D::b, &S::stiff_rhs_b}, {D::tw, &S::stiff_rhs_tw}}},
    {.code = 8, .shape = Shape::trapezoid,
     .menu_item = "mnustiffenerusp", .menu_caption = "&Trapez-profile", .caption_prefix = "Trapez ",
     .caption_dims = {D::h, D::b, D::tw},
     .batch_code = "TPZ", .batch_dims = {D::h, D::b, D::c, D::tw}, .text_prefix = "TPZ",
     .text_dims = {D::h, D::b, D::tw},
     .dialog = "stiffusp", .button_picture = "pic_small_u", .large_picture = "pic_usp_stiff",
     .inputs = {{D::h, &S::stiff_usp_h}, {D::b, &S::stiff_usp_b}, {D::c, &S::stiff_usp_a},
                {D::tw, &S::stiff_usp_tw}}},
    {.code = 9, .shape = Shape::i,
     .menu_item = "mnustiffenerib", .menu_caption = "I-built-up", .caption_prefix = "Built-up: I ",
     .caption_dims = {D::h, D::b, D::tw, D::tf},
     .batch_code = "IG", .batch_dims = {D::h, D::b, D::tw, D::tf},
     .text_prefix = "IG", .text_dims = {D::h, D::b, D::tw, D::tf},
     .dialog = "stiffib", .button_picture = "pic_small_i", .large_picture = "pic_i_stiff",
     .inputs = {{D::h, &S::stiff_ib_h}, {D::b, &S::stiff_ib_b}, {D::tw, &S::stiff_ib_tw},
                {D::tf, &S::stiff_ib_tf}}},
};
// clang-format on

}  // namespace rows

inline constexpr auto& girder_kinds = rows::girder;
inline constexpr auto& stiffener_kinds = rows::stiffener;

// The row of a code; null for a code that is not one of the table's.
template <class Profile, size_t N>
constexpr const Kind<Profile>* find_kind(const Kind<Profile> (&kinds)[N], int code)
{
    for (const Kind<Profile>& k : kinds)
        if (k.code == code)
            return &k;
    return nullptr;
}
constexpr const GirderKind* girder_kind(int code) { return find_kind(girder_kinds, code); }
constexpr const StiffenerKind* stiffener_kind(int code) { return find_kind(stiffener_kinds, code); }

// A stiffener code outside the table still gets a section from the working
// dimensions as they stand: by the formulas of the L below the first code,
// by those of the I above the last.
constexpr Shape stiffener_shape(int code)
{
    if (const StiffenerKind* k = stiffener_kind(code))
        return k->shape;
    return code < stiffener_kinds[0].code ? Shape::l : Shape::i;
}

// The working field of a dimension; the stiffener has no a (its trapezoid's
// a is c).
constexpr Field<GirderProfile> working_field(const GirderProfile*, Dim d)
{
    switch (d) {
    case Dim::h: return &GirderProfile::girder_h;
    case Dim::b: return &GirderProfile::girder_b;
    case Dim::tw: return &GirderProfile::girder_tw;
    case Dim::tf: return &GirderProfile::girder_tf;
    case Dim::a: return &GirderProfile::girder_a;
    case Dim::c: return &GirderProfile::girder_c;
    case Dim::r: return &GirderProfile::girder_r;
    }
    return {};
}
constexpr Field<StiffenerProfile> working_field(const StiffenerProfile*, Dim d)
{
    switch (d) {
    case Dim::h: return &StiffenerProfile::stiff_h;
    case Dim::b: return &StiffenerProfile::stiff_b;
    case Dim::tw: return &StiffenerProfile::stiff_tw;
    case Dim::tf: return &StiffenerProfile::stiff_tf;
    case Dim::c: return &StiffenerProfile::stiff_c;
    case Dim::r: return &StiffenerProfile::stiff_r;
    case Dim::a: break;
    }
    return {};
}
template <class Profile>
constexpr Field<Profile> working_field(Dim d)
{
    return working_field(static_cast<const Profile*>(nullptr), d);
}

// The rows read of a profile table: the index of the last (-1: none read)
// and a cell by row and column (column 0 numbers the row). Table::none has
// no rows; a cell outside the table raises std::out_of_range.
int16_t table_last_row(Table t);
float table_cell(Table t, int row, int column);

// The working dimensions of the kind: the columns of its table row, or its
// built-up inputs. Returns the bulb flat's area, the row's column 5. A stored
// row beyond the rows read raises 9.
num::Variant copy_working_dimensions(const GirderKind& kind, GirderProfile& g);
num::Variant copy_working_dimensions(const StiffenerKind& kind, StiffenerProfile& s);

// A copy of the profile p of this case with this case's working dimensions:
// a failed recalculation may have stopped before it copied them from the
// inputs and table row and left an earlier profile's, so they are worked out
// again on the copy; the case itself is left as it is. Empty when they cannot
// be (a row beyond its table, or no kind of that code): the profile then has
// its kind only.
template <class Profile>
std::optional<Profile> with_own_dimensions(const Kind<Profile>* kind, Profile p)
{
    if (!kind)
        return std::nullopt;
    if (!calc_failed)
        return p;
    try {
        copy_working_dimensions(*kind, p);
        return p;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The prefix and the working dimensions joined by "x": H and B as "00", tw
// as "0.0", tf and a as "#0.0".
std::string dimension_text(const char* prefix, const Dims& dims, const GirderProfile& g);
std::string dimension_text(const char* prefix, const Dims& dims, const StiffenerProfile& s);

}  // namespace profile_kinds
