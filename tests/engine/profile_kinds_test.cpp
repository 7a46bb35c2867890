// The profile-kind tables against the code lists of the girder and stiffener
// kinds: menu items, dialogs, pictures, profile texts, batch codes and where
// the working dimensions come from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/profile_kinds.h"

namespace {

using namespace profile_kinds;

// Joins the dimension names in order with single spaces, so a whole Dims list compares with one
// text such as "H B tw tf"; an empty list gives "". The names are looked up by the enum's integer
// value, so their order must follow Dim.
std::string dims_text(const Dims& dims)
{
    static const char* names[] = {"H", "B", "tw", "tf", "a", "c", "r"};
    std::string s;
    for (Dim d : dims)
        s += (s.empty() ? "" : " ") + std::string(names[static_cast<int>(d)]);
    return s;
}

// Turns a null text into "", so the wanted rows can write "" for a field a kind lacks.
std::string or_empty(const char* s) { return s ? s : ""; }

// The expected row of one kind, in the field order of Kind: texts for menu, dialog, caption,
// pictures, batch line and result text, plus the profile table, the row member and the built-up
// inputs.
template <class Profile>
struct Want {
    int code;
    const char* menu_item;
    const char* menu_caption;
    const char* dialog;
    const char* caption_prefix;
    const char* caption_dims;
    const char* button_picture;
    const char* large_picture;
    const char* batch_code;  // "" for none
    const char* batch_dims;
    bool class4_flag;
    const char* text_prefix;  // "" for none
    const char* text_dims;
    Table table;
    // Member that holds the chosen table row; nullptr for kinds read from inputs.
    int16_t Profile::*row;
    // Each input pairs a dimension with the Profile field it is read from; empty for table kinds.
    std::vector<std::pair<Dim, Field<Profile>>> inputs;
    const char* kind;  // "open", "flat bar" or "closed"; the I stiffener is neither
};

// Compares a kind table with the wanted rows position by position; the code field is checked on
// its own, so a row in the wrong place fails. It also checks rules that follow from the fields:
// every input has a working field, the open, flat-bar and closed tests give the wanted kind, only
// flat bars lack a flange, and a kind has a row exactly when it has a table and inputs exactly
// when it has none.
template <class Profile, size_t N>
void expect_table(const Kind<Profile> (&kinds)[N], const std::vector<Want<Profile>>& wants)
{
    // ASSERT ends the check before wants is indexed past its end when the counts differ.
    ASSERT_EQ(N, wants.size());
    for (size_t i = 0; i < N; ++i) {
        const Kind<Profile>& k = kinds[i];
        const Want<Profile>& w = wants[i];
        SCOPED_TRACE("code " + std::to_string(w.code));
        EXPECT_EQ(k.code, w.code);
        EXPECT_EQ(or_empty(k.menu_item), w.menu_item);
        EXPECT_EQ(or_empty(k.menu_caption), w.menu_caption);
        EXPECT_EQ(or_empty(k.dialog), w.dialog);
        EXPECT_EQ(or_empty(k.caption_prefix), w.caption_prefix);
        EXPECT_EQ(dims_text(k.caption_dims), w.caption_dims);
        EXPECT_EQ(or_empty(k.button_picture), w.button_picture);
        EXPECT_EQ(or_empty(k.large_picture), w.large_picture);
        EXPECT_EQ(or_empty(k.batch_code), w.batch_code);
        EXPECT_EQ(dims_text(k.batch_dims), w.batch_dims);
        EXPECT_EQ(k.class4_flag, w.class4_flag);
        EXPECT_EQ(or_empty(k.text_prefix), w.text_prefix);
        EXPECT_EQ(dims_text(k.text_dims), w.text_dims);
        EXPECT_EQ(k.table, w.table);
        EXPECT_TRUE(k.row == w.row);
        // ASSERT keeps the inner loop from reading past k.inputs.at when the counts differ.
        ASSERT_EQ(static_cast<size_t>(k.inputs.count), w.inputs.size());
        for (size_t j = 0; j < w.inputs.size(); ++j) {
            const Input<Profile>& in = k.inputs.at[j];
            EXPECT_EQ(in.dim, w.inputs[j].first) << "input " << j;
            // A Field can point to a variant member or a single member, so both pointers are
            // compared.
            EXPECT_TRUE(in.field.variant == w.inputs[j].second.variant) << "input " << j;
            EXPECT_TRUE(in.field.single == w.inputs[j].second.single) << "input " << j;
            // Every input has a working dimension to go to.
            const Field<Profile> to = working_field<Profile>(in.dim);
            // At least one of the two member pointers must be set for the working value to have a
            // place.
            EXPECT_TRUE(to.variant || to.single) << "input " << j;
        }
        const std::string kind = k.open() ? "open" : k.flat_bar() ? "flat bar" : k.closed() ? "closed" : "";
        EXPECT_EQ(kind, w.kind);
        EXPECT_EQ(k.has_flange(), !k.flat_bar());
        // These two lines together make a table kind have a row and no inputs, and a built-up kind
        // inputs and no row.
        EXPECT_EQ(k.table == Table::none, k.row == nullptr);
        EXPECT_EQ(k.table == Table::none, k.inputs.count > 0);
    }
}

using G = GirderProfile;
using S = StiffenerProfile;
constexpr auto none = Table::none;
// The dimensions of a batch line and of a result text, as the codes take them.
constexpr const char* hbtt = "H B tw tf";

}  // namespace

// The rows as the lists give them.
// clang-format off
TEST(ProfileKinds, TablesHoldTheCodeListsOfEveryKind)
{
    // Girder rows in code order 0 to 8. Only the two L kinds and the built-up T set class4_flag,
    // and the built-up L reads a fifth dimension a from its batch line. The bulb flat's text
    // prefix "BF " keeps a trailing space that its batch code lacks.
    const std::vector<Want<G>> girders = {
        {0, "mnugirderl", "&L-table", "girderl", "L ", hbtt, "pic_gird_small_l", "pic_l", "LR", hbtt, true, "LR",
         hbtt, Table::l, &G::girder_l_row, {}, "open"},
        {1, "mnugirderlb", "L-built-up", "girderlb", "Built-up: L ", hbtt, "pic_gird_small_l", "pic_lb", "LW",
         "H B tw tf a", true, "LW", "H B tw tf a", none, nullptr,
         {{Dim::h, &G::girder_lb_h}, {Dim::b, &G::girder_lb_b}, {Dim::tw, &G::girder_lb_tw},
          {Dim::tf, &G::girder_lb_tf}, {Dim::a, &G::girder_lb_a}},
         "open"},
        {2, "mnugirdert", "&T-table", "girdert", "T ", hbtt, "pic_gird_small_t", "pic_t", "", "", false, "", "",
         Table::t, &G::girder_t_row, {}, "open"},
        {3, "mnugirdertb", "T-built-up", "girdertb", "Built-up: T ", hbtt, "pic_gird_small_t", "pic_t", "TG", hbtt,
         true, "TG", hbtt, none, nullptr,
         {{Dim::h, &G::girder_tb_h}, {Dim::b, &G::girder_tb_b}, {Dim::tw, &G::girder_tb_tw},
          {Dim::tf, &G::girder_tb_tf}},
         "open"},
        {4, "mnugirderf", "&Flatbar-table", "girderf", "Fb ", "H tw", "pic_gird_small_fb", "pic_f", "", "", false, "",
         "", Table::flat, &G::girder_flat_row, {}, "flat bar"},
        {5, "mnugirderfb", "Flatbar-built-up", "girderfb", "Fb ", "H tw", "pic_gird_small_fb", "pic_f", "FB", "H tw",
         false, "FB", "H tw", none, nullptr, {{Dim::h, &G::girder_fb_h}, {Dim::tw, &G::girder_fb_tw}}, "flat bar"},
        {6, "mnugirderhp", "&Bulb Flat", "girderhp", "BF ", "H tw", "pic_gird_small_hp", "pic_hp", "BF", "H tw", false,
         "BF ", "H tw", Table::bulb, &G::girder_bulb_row, {}, "open"},
        {7, "mnugirderrhs", "&RHS", "girderrhs", "RHS ", "H B tw", "pic_gird_small_rhs", "pic_rhs", "RHS", "H B tw",
         false, "RHS", "H B tw", none, nullptr,
         {{Dim::h, &G::girder_rhs_h}, {Dim::b, &G::girder_rhs_b}, {Dim::tw, &G::girder_rhs_tw}}, "closed"},
        // The trapezoid's a is read third from a batch line, held as c and not written back.
        {8, "mnugirderusp", "&Trapez-profile", "girderusp", "Trapez ", "H B tw", "pic_gird_small_u", "pic_usp", "TPZ",
         "H B c tw", false, "TPZ", "H B tw", none, nullptr,
         {{Dim::h, &G::girder_usp_h}, {Dim::b, &G::girder_usp_b}, {Dim::c, &G::girder_usp_a},
          {Dim::tw, &G::girder_usp_tw}},
         "closed"},
    };
    // Fails at once unless the girder table holds exactly these nine rows.
    expect_table(girder_kinds, girders);
    // The figure to scale is an outline for the L from the table, the bulb flat and the trapezoid.
    for (const GirderKind& k : girder_kinds)
        EXPECT_EQ(k.outline, k.code == 0 || k.code == 6 || k.code == 8) << k.code;

    const std::vector<Want<S>> stiffeners = {
        {0, "mnustiffenerl", "&L-table", "stiffl", "L ", hbtt, "pic_small_l", "pic_l_stiff", "LR", hbtt, false, "LR",
         hbtt, Table::l, &S::stiff_l_row, {}, "open"},
        {1, "mnustiffenerlb", "L-built-up", "stifflb", "Built-up: L ", hbtt, "pic_small_l", "pic_lb_stiff", "LW",
         hbtt, false, "LW", hbtt, none, nullptr,
         {{Dim::h, &S::stiff_lb_h}, {Dim::b, &S::stiff_lb_b}, {Dim::tw, &S::stiff_lb_tw},
          {Dim::tf, &S::stiff_lb_tf}},
         "open"},
        {2, "mnustiffenert", "&T-table", "stifft", "T ", hbtt, "pic_small_t", "pic_t_stiff", "", "", false, "", "",
         Table::t, &S::stiff_t_row, {}, "open"},
        {3, "mnustiffenertb", "T-built-up", "stifftb", "Built-up: T ", hbtt, "pic_small_t", "pic_t_stiff", "TG",
         hbtt, false, "TG", hbtt, none, nullptr,
         {{Dim::h, &S::stiff_tb_h}, {Dim::b, &S::stiff_tb_b}, {Dim::tw, &S::stiff_tb_tw},
          {Dim::tf, &S::stiff_tb_tf}},
         "open"},
        {4, "mnustiffenrf", "&Flatbar-table", "stifff", "Fb ", "H tw", "pic_small_fb", "pic_f_stiff", "", "", false,
         "", "", Table::flat, &S::stiff_flat_row, {}, "flat bar"},
        {5, "mnustiffenerfb", "Flatbar-built-up", "stifffb", "Fb ", "H tw", "pic_small_fb", "pic_f_stiff", "FB",
         "H tw", false, "FB", "H tw", none, nullptr, {{Dim::h, &S::stiff_fb_h}, {Dim::tw, &S::stiff_fb_tw}},
         "flat bar"},
        {6, "mnustiffenerhp", "&Bulb Flat", "stiffhp", "BF ", "H tw", "pic_small_hp", "pic_hp_stiff", "BF", "H tw",
         false, "BF ", "H tw", Table::bulb, &S::stiff_bulb_row, {}, "open"},
        {7, "mnustiffenerrhs", "&RHS", "stiffrhs", "RHS ", "H B tw", "pic_small_rhs", "pic_rhs_Stiff", "RHS",
         "H B tw", false, "RHS", "H B tw", none, nullptr,
         {{Dim::h, &S::stiff_rhs_h}, {Dim::b, &S::stiff_rhs_b}, {Dim::tw, &S::stiff_rhs_tw}}, "closed"},
        {8, "mnustiffenerusp", "&Trapez-profile", "stiffusp", "Trapez ", "H B tw", "pic_small_u", "pic_usp_stiff",
         "TPZ", "H B c tw", false, "TPZ", "H B tw", none, nullptr,
         {{Dim::h, &S::stiff_usp_h}, {Dim::b, &S::stiff_usp_b}, {Dim::c, &S::stiff_usp_a},
          {Dim::tw, &S::stiff_usp_tw}},
         "closed"},
        {9, "mnustiffenerib", "I-built-up", "stiffib", "Built-up: I ", hbtt, "pic_small_i", "pic_i_stiff", "IG",
         hbtt, false, "IG", hbtt, none, nullptr,
         {{Dim::h, &S::stiff_ib_h}, {Dim::b, &S::stiff_ib_b}, {Dim::tw, &S::stiff_ib_tw},
          {Dim::tf, &S::stiff_ib_tf}},
         ""},
    };
    // Fails at once unless the stiffener table holds exactly these ten rows.
    expect_table(stiffener_kinds, stiffeners);

    // Codes outside the tables have no row; a stiffener section still takes
    // the L formulas below them and the I formulas above.
    EXPECT_EQ(girder_kind(9), nullptr);
    // Negative codes find no kind either.
    EXPECT_EQ(girder_kind(-1), nullptr);
    EXPECT_EQ(stiffener_kind(10), nullptr);
    EXPECT_EQ(stiffener_shape(-1), Shape::l);
    EXPECT_EQ(stiffener_shape(10), Shape::i);
    EXPECT_EQ(stiffener_shape(7), Shape::rhs);
}
// clang-format on
