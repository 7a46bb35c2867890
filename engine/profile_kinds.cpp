/*
 * Fills a girder or stiffener profile's working dimensions for its kind, and formats those
 * dimensions as text. working_dimensions first copies the kind's built-up inputs into their
 * working fields. A table kind then sets its dimensions from the stored row of profile_tables,
 * taking the columns in the order table_dims lists them. The public overloads only choose the
 * girder or stiffener record for these templates.
 */
#include "engine/profile_kinds.h"

#include <stdexcept>

#include "engine/number_format.h"
#include "engine/tables.h"

namespace profile_kinds {

namespace {

const char* pattern(Dim d)
{
    switch (d) {
    case Dim::h:
    case Dim::b: return "00";
    case Dim::tw: return "0.0";
    default: return "#0.0";
    }
}

template <class Profile>
std::string text_of(const char* prefix, const Dims& dims, const Profile& p)
{
    // A null prefix counts as empty. With prefix "L ", h 100, b 50, tw 6 and tf 8, the text reads
    // "L 100x50x6.0x8.0".
    std::string s = prefix ? prefix : "";
    const char* sep = "";
    for (Dim d : dims) {
        s += sep + num::format(working_field<Profile>(d).get(p), pattern(d));
        sep = "x";
    }
    return s;
}

// The working dimensions a profile table's columns give, from column 1.
Dims table_dims(Table t)
{
    switch (t) {
    case Table::l:
    // Column 0 numbers the row, so L and T rows give h, b, tw, tf from columns 1 to 4, flat bars h
    // and tw from 1 and 2, and bulb flats h, tw, c, r from 1 to 4.
    case Table::t: return {Dim::h, Dim::b, Dim::tw, Dim::tf};
    case Table::flat: return {Dim::h, Dim::tw};
    case Table::bulb: return {Dim::h, Dim::tw, Dim::c, Dim::r};
    case Table::none: break;
    }
    return {};
}

// The working dimensions of the kind: the columns of its table row, or its
// built-up inputs. Returns the bulb flat's area, the row's column 5. The
// stored row must lie within the rows read.
template <class Profile>
num::Variant working_dimensions(const Kind<Profile>& kind, Profile& p)
{
    for (const Input<Profile>& in : kind.inputs)
        working_field<Profile>(in.dim).copy_from(p, in.field);
    if (kind.table == Table::none)
        return {};
    const int16_t row = p.*kind.row;
    // When no rows were read, table_last_row is -1, so every stored row fails this check with 9.
    num::check_index(row, 0, table_last_row(kind.table));
    int column = 1;
    for (Dim d : table_dims(kind.table))
        working_field<Profile>(d).set(p, table_cell(kind.table, row, column++));
    // Only a bulb flat returns its area, read from column 5; every other kind returns an empty
    // variant.
    return kind.table == Table::bulb ? num::Variant(table_cell(kind.table, row, 5)) : num::Variant();
}

}  // namespace

num::Variant copy_working_dimensions(const GirderKind& kind, GirderProfile& g)
{
    return working_dimensions(kind, g);
}

num::Variant copy_working_dimensions(const StiffenerKind& kind, StiffenerProfile& s)
{
    return working_dimensions(kind, s);
}

std::string dimension_text(const char* prefix, const Dims& dims, const GirderProfile& g)
{
    return text_of(prefix, dims, g);
}

std::string dimension_text(const char* prefix, const Dims& dims, const StiffenerProfile& s)
{
    return text_of(prefix, dims, s);
}

int16_t table_last_row(Table t)
{
    const ProfileTables& pt = profile_tables;
    switch (t) {
    case Table::l: return pt.l_table_last;
    case Table::t: return pt.t_table_last;
    case Table::flat: return pt.flat_table_last;
    case Table::bulb: return pt.bulb_table_last;
    case Table::none: break;
    }
    return -1;
}

float table_cell(Table t, int row, int column)
{
    const ProfileTables& pt = profile_tables;
    // at() raises std::out_of_range for a cell outside the rows or columns held. A negative row,
    // once converted to size_t, is out of range as well.
    const auto r = static_cast<size_t>(row), c = static_cast<size_t>(column);
    switch (t) {
    case Table::l: return pt.l_table.at(r).at(c);
    case Table::t: return pt.t_table.at(r).at(c);
    case Table::flat: return pt.flat_table.at(r).at(c);
    case Table::bulb: return pt.bulb_table.at(r).at(c);
    case Table::none: break;
    }
    throw std::out_of_range("a kind without a profile table");
}

}  // namespace profile_kinds
