#include "engine/tables.h"

#include "engine/state.h"

namespace tables {

void read_material_table() {}
void read_bulb_table() {}
void read_l_table() {}
void read_t_table() {}
void read_flat_table() {}
void set_plate_yield(int16_t row) {}
void set_girder_yield(int16_t row) {}

}  // namespace tables
