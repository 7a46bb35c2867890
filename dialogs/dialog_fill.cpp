/*
 * Reads a DialogDescriptor and the case state and returns control-name and text pairs: list items
 * from a profile table, value labels through each ValueDesc's accessor and pattern, box texts from
 * each rule's stored getter, and the class-4 option name. dimension_texts chooses between the
 * case's profiles, a recomputed copy and blanks, by calc_failed and by whether the profile type
 * equals the dialog's code.
 */
#include "dialogs/dialog_fill.h"

#include <optional>

#include "engine/number_format.h"
#include "engine/state.h"

namespace dialogs {

namespace {

std::string value_text(const ValueDesc& v, const ShownProfiles& shown)
{
    const num::Variant x = v.value(shown);
    return v.prefix + (v.pattern ? num::format(x, v.pattern) : num::general(x)) + v.unit;
}

}  // namespace

ListFill list_items(const DialogDescriptor& dialog)
{
    ListFill fill;
    if (!dialog.list)
        return fill;
    const ListDesc& l = *dialog.list;
    const int16_t last = profile_kinds::table_last_row(l.table);
    // Runs to last inclusive, so table_last_row is the last row's index; with prefix L and four
    // columns an item reads L followed by four cells joined by x.
    for (int i = 0; i <= last; ++i) {
        std::string item = l.prefix;
        for (int c = 1; c <= l.columns; ++c) {
            if (c > 1)
                item += "x";
            item += num::general(double(profile_kinds::table_cell(l.table, i, c)), true);
        }
        fill.items.push_back(item);
    }
    // By position: a text shared by two rows would select the first of them.
    const int16_t row = *l.row;
    // A stored row outside 0 to last selects no item rather than a wrong one.
    fill.selected = row >= 0 && row <= last ? row : -1;
    return fill;
}

Texts value_texts(const DialogDescriptor& dialog, Fill fill, const ShownProfiles& shown)
{
    Texts out;
    for (const ValueDesc& v : dialog.values)
        if (v.fill == fill)
            out.push_back({v.control, value_text(v, shown)});
    return out;
}

Texts value_texts(const DialogDescriptor& dialog, Fill fill)
{
    return value_texts(dialog, fill, {girder_profile, stiffener_profile});
}

Texts dimension_texts(const DialogDescriptor& dialog)
{
    if (!calc_failed)
        return value_texts(dialog, Fill::dimensions);
    const int16_t type =
        dialog.family == Family::girder ? girder_profile.girder_type : stiffener_profile.stiff_type;
    // A failed case holding a profile of another kind has nothing for this dialog's labels.
    if (type != dialog.code)
        return blank_values(dialog, Fill::dimensions);
    if (dialog.family == Family::girder) {
        // An empty optional, when the row cannot be resolved, blanks the labels; otherwise only
        // the copy is read.
        const auto own =
            profile_kinds::with_own_dimensions(profile_kinds::girder_kind(dialog.code), girder_profile);
        return own ? value_texts(dialog, Fill::dimensions, {*own, stiffener_profile})
                   : blank_values(dialog, Fill::dimensions);
    }
    const auto own =
        profile_kinds::with_own_dimensions(profile_kinds::stiffener_kind(dialog.code), stiffener_profile);
    return own ? value_texts(dialog, Fill::dimensions, {girder_profile, *own})
               : blank_values(dialog, Fill::dimensions);
}

Texts blank_values(const DialogDescriptor& dialog, Fill fill)
{
    Texts out;
    for (const ValueDesc& v : dialog.values)
        if (v.fill == fill)
            out.push_back({v.control, ""});
    return out;
}

Texts box_texts(const DialogDescriptor& dialog)
{
    Texts out;
    for (const input::BoxRule& b : dialog.boxes)
        out.push_back({b.name, num::format(double(b.stored()), b.pattern)});
    return out;
}

std::string class4_choice() { return case_options.class4_web_ignored != 0 ? "oclassno" : "oclassyes"; }

}  // namespace dialogs
