// What a table reader promises for any bytes as its file, which the fuzz
// target of each table asks first and the table readers' test of findings
// asks again: refused with a reason, leaving every table as it was, or read.
// Engine only, so that the engine's tests can ask it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/number_input.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/fuzz/error_reason.h"
#include "tests/fuzz/scratch_folder.h"

namespace fuzz_check {

struct TableReader {
    const char* target;  // its fuzz target, which names its findings
    const char* file;
    void (*read)();
    profile_kinds::Table table;  // the profile table it fills; none for the materials
};

inline constexpr TableReader table_readers[] = {
    {"material_table_fuzz", "ZeltorMat.csv", tables::read_material_table, profile_kinds::Table::none},
    {"bulb_table_fuzz", "bfprof.dat", tables::read_bulb_table, profile_kinds::Table::bulb},
    {"l_table_fuzz", "lprof.dat", tables::read_l_table, profile_kinds::Table::l},
    {"t_table_fuzz", "tprof.dat", tables::read_t_table, profile_kinds::Table::t},
    {"flat_table_fuzz", "fprof.dat", tables::read_flat_table, profile_kinds::Table::flat},
};

// The reader of the fuzz target of that name; null for none.
constexpr const TableReader* table_reader_of(std::string_view target)
{
    for (const TableReader& r : table_readers)
        if (target == r.target)
            return &r;
    return nullptr;
}

// A fresh program's case with its defaults; the tables stay as they were read.
inline void fresh_defaults()
{
    clear_case_state();
    input::probe_decimal_separator('.');
    reset_project_defaults();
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

struct TableRead {
    bool read = false;  // the file was read
    std::string fault;  // empty when sound
};

// The bytes read as the reader's file from a data folder of their own, with
// the case at a fresh program's defaults.
inline TableRead table_read(const TableReader& reader, std::string_view bytes)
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
            return {false, "a file that did not read changed the tables"};
        return {false, reason_of(e, "the reader")};
    } catch (...) {
        return {false, "an error that is no standard exception from the reader"};
    }
    return {true, {}};
}

}  // namespace fuzz_check
