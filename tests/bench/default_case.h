// The default case as at start-up, for the benchmarks: the defaults, the
// delivered tables, the yield stresses and sections, then one recalculation.
#pragma once

#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/delivered_tables.h"

inline void load_default_case(int16_t optimize_zstar = 0)
{
    reset_project_defaults();
    read_delivered_tables();
    tables::set_plate_yield(case_input.plate_material);
    tables::set_girder_yield(case_input.girder_material);
    sections::calc_girder_profile(girder_profile.girder_type);
    sections::calc_stiffener_section(stiffener_profile.stiff_type);
    case_options.optimize_zstar = optimize_zstar;
    recalc::recalculate_all();
}
