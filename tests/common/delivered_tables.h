// The tables delivered with the program, read as the start-up reads them.
#pragma once

#include <string>

#include "engine/state.h"
#include "engine/tables.h"

inline void read_delivered_tables()
{
    app_settings.data_folder = KORVA_DELIVERED_DATA;
    tables::read_material_table();
    tables::read_bulb_table();
    tables::read_l_table();
    tables::read_t_table();
    tables::read_flat_table();
}

// The same, leaving the data folder as the test set it.
inline void read_tables_keeping_folder()
{
    std::string saved = app_settings.data_folder;
    read_delivered_tables();
    app_settings.data_folder = saved;
}
