// Yield, section-modulus and web-area checks of the girder with its
// effective plate flange of width le_yield, under psd and the global stresses.
//
// Reads: case_input (stresses, p1, lg, moment factors, fyp, fys, gm, ufa),
//        case_options (wsd, girder_sniped, only_point2), check_results.l_mean,
//        girder_section (wyp_yield, wyg_yield, wyp_field, wyg_field, girder_hw),
//        girder_profile.girder_tw.
// Writes: check_results ufyp, ufyg, ufzp, ufzg, ufaw and the rows row_ufyp,
//         row_ufyg, row_ufzp, row_ufzg, row_ufaw.
#pragma once

#include <cstdint>

namespace girder_yield {

void check_girder_yield();

}  // namespace girder_yield
