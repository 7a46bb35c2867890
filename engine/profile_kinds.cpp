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
    std::string s = prefix ? prefix : "";
    const char* sep = "";
    for (Dim d : dims) {
        s += sep + num::format(working_field<Profile>(d).get(p), pattern(d));
        sep = "x";
    }
    return s;
}

}  // namespace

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
