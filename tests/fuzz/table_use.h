// What the fuzz targets of the table readers ask for any bytes as the file of
// one table, in a form a test of a finding can ask again: what the reader
// promises (table_read.h), then, when the bytes read, the default case is
// calculated with the table, and again with its girder and stiffener of the
// table's kind where the table is a profile table. Sound: every error raised
// is a standard one with a reason (a case the table makes impossible fails
// its calculation), and a calculation that goes through leaves only results
// a result may be.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/profile_kinds.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "tests/fuzz/sound_outcome.h"
#include "tests/fuzz/table_read.h"

namespace fuzz_check {

// The code of the first kind that takes its rows from the table; -1 for none.
template <class Profile, size_t N>
int kind_of_table(const profile_kinds::Kind<Profile> (&kinds)[N], profile_kinds::Table table)
{
    for (const auto& k : kinds)
        if (k.table == table)
            return k.code;
    return -1;
}

// The recalculation of the case as it stands: empty when sound.
inline std::string recalculation_fault()
{
    try {
        recalc::recalculate_all();
    } catch (const std::exception& e) {
        return reason_of(e, "the recalculation");
    } catch (...) {
        return "an error that is no standard exception from the recalculation";
    }
    std::string fault = unsound_column(batch::result_row());
    return fault.empty() ? fault : "a result of the calculation, " + fault;
}

// Empty when sound; otherwise what is wrong.
inline std::string table_use_fault(const TableReader& reader, std::string_view bytes)
{
    const TableRead got = table_read(reader, bytes);
    if (!got.read)
        return got.fault;
    std::string fault = recalculation_fault();
    if (!fault.empty() || reader.table == profile_kinds::Table::none)
        return fault;
    fresh_defaults();
    const int girder = kind_of_table(profile_kinds::girder_kinds, reader.table);
    const int stiffener = kind_of_table(profile_kinds::stiffener_kinds, reader.table);
    if (girder >= 0)
        girder_profile.girder_type = static_cast<int16_t>(girder);
    if (stiffener >= 0)
        stiffener_profile.stiff_type = static_cast<int16_t>(stiffener);
    fault = recalculation_fault();
    return fault.empty() ? fault : std::string("with the table's kinds: ") + fault;
}

}  // namespace fuzz_check
