// What the fuzz targets of the table readers ask for any bytes as the file of
// one table, in a form a test of a finding can ask again. The bytes are read as
// that table from a data folder of their own; when they read, the default
// case is calculated with the table, and again with its girder and stiffener
// of the table's kind where the table is a profile table. Sound: every error
// raised is a standard one with a reason (a case the table makes impossible
// fails its calculation), a file that does not read leaves every table as it
// was, and a calculation that goes through leaves only results a result may
// be.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/number_input.h"
#include "engine/profile_kinds.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/batch_file.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/fuzz/sound_outcome.h"

namespace fuzz_check {

struct TableReader {
    const char* file;
    void (*read)();
    profile_kinds::Table table;  // the profile table it fills; none for the materials
};

inline constexpr TableReader table_readers[] = {
    {"ZeltorMat.csv", tables::read_material_table, profile_kinds::Table::none},
    {"bfprof.dat", tables::read_bulb_table, profile_kinds::Table::bulb},
    {"lprof.dat", tables::read_l_table, profile_kinds::Table::l},
    {"tprof.dat", tables::read_t_table, profile_kinds::Table::t},
    {"fprof.dat", tables::read_flat_table, profile_kinds::Table::flat},
};

// The reader of the file of that name.
constexpr const TableReader& table_reader(std::string_view file)
{
    for (const TableReader& r : table_readers)
        if (file == r.file)
            return r;
    throw "no table reader of that file";
}

// The code of the first kind that takes its rows from the table; -1 for none.
template <class Profile, size_t N>
int kind_of_table(const profile_kinds::Kind<Profile> (&kinds)[N], profile_kinds::Table table)
{
    for (const auto& k : kinds)
        if (k.table == table)
            return k.code;
    return -1;
}

// A fresh program's case with its defaults; the tables stay as they were read.
inline void fresh_defaults()
{
    clear_case_state();
    input::probe_decimal_separator('.');
    reset_project_defaults();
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

inline bool same_tables(const MaterialTable& a, const MaterialTable& b)
{
    return a.mat_names_plate == b.mat_names_plate && a.mat_values_plate == b.mat_values_plate &&
           a.mat_names_girder == b.mat_names_girder && a.mat_values_girder == b.mat_values_girder &&
           a.mat_last_plate == b.mat_last_plate && a.mat_last_girder == b.mat_last_girder;
}

inline bool same_tables(const ProfileTables& a, const ProfileTables& b)
{
    return a.bulb_table == b.bulb_table && a.l_table == b.l_table && a.t_table == b.t_table &&
           a.flat_table == b.flat_table && a.bulb_table_last == b.bulb_table_last &&
           a.l_table_last == b.l_table_last && a.t_table_last == b.t_table_last &&
           a.flat_table_last == b.flat_table_last;
}

// Empty when sound; otherwise what is wrong.
inline std::string table_use_fault(const TableReader& reader, std::string_view bytes)
{
    fresh_defaults();
    scratch_file(reader.file, bytes);
    app_settings.data_folder = scratch_folder().string() + "/";
    const MaterialTable materials = material_table;
    const ProfileTables profiles = profile_tables;
    try {
        reader.read();
    } catch (const std::exception& e) {
        if (!same_tables(material_table, materials) || !same_tables(profile_tables, profiles))
            return "a file that did not read changed the tables";
        return reason_of(e, "the reader");
    } catch (...) {
        return "an error that is no standard exception from the reader";
    }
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
