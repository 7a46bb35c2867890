// The material table and the four profile tables, read once at start-up
// from the data folder, and the yield lookups by thickness band.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tables {

// Materials, one row each; the last row read is the user-defined material.
// Columns 1 to 13 of a row: fy1, t1, fy2, t2, ..., fy6, t6, fy7 (MPa, mm);
// fyk holds up to tk, fy7 above t6. Columns 0, 14 and 15 are not used.
struct MaterialTable {
    std::array<std::string, 21> mat_names_plate;  // "name / standard"
    std::array<std::array<float, 16>, 21> mat_values_plate{};
    std::array<std::string, 21> mat_names_girder;  // copy of the plate names
    std::array<std::array<float, 16>, 21> mat_values_girder{};
    // Index of the last row read; -1 while no table has been read.
    int16_t mat_last_plate = -1;
    int16_t mat_last_girder = -1;
};

// The rolled profiles (mm, mm2); column 0 of each table is not used.
//   bulb_table: 1 H, 2 tw, 3 c, 4 r, 5 A
//   l_table, t_table: 1 H, 2 B, 3 tw, 4 tf
//   flat_table: 1 H, 2 tw
struct ProfileTables {
    std::array<std::array<float, 6>, 61> bulb_table{};
    std::array<std::array<float, 5>, 41> l_table{};
    std::array<std::array<float, 5>, 41> t_table{};
    std::array<std::array<float, 3>, 41> flat_table{};
    // Index of the last row read; -1 for a table without rows.
    int16_t bulb_table_last = -1;
    int16_t l_table_last = -1;
    int16_t t_table_last = -1;
    int16_t flat_table_last = -1;
};

extern MaterialTable material_table;
extern ProfileTables profile_tables;

// Each reads its file from app_settings.data_folder. A missing file raises
// 53, a file ending inside a row 62, one row too many (or, for materials, a
// line of fewer than 15 fields) 9. On an error the table keeps what it held
// before the call: a half-read table is never used.
void read_material_table();  // "ZeltorMat.csv"
void read_bulb_table();      // "bfprof.dat"
void read_l_table();         // "lprof.dat"
void read_t_table();         // "tprof.dat"
void read_flat_table();      // "fprof.dat"

// fyp by the plate thickness t, fys by girder_t_max, each from the band of
// the row; the user-defined last row keeps the typed value. Both rewrite
// their box (ifyp, ifys) with "#000".
void set_plate_yield(int16_t row);
void set_girder_yield(int16_t row);

}  // namespace tables

using tables::MaterialTable;
using tables::ProfileTables;
using tables::material_table;
using tables::profile_tables;
