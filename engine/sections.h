// Section properties of the girder alone and of the stiffener with its
// plate strip.
#pragma once

#include <cstdint>

namespace sections {

// Girder types: 0 L table, 1 L built up (overhang a), 2 T table, 3 T built up,
// 4 flat bar table, 5 flat bar built up, 6 bulb flat (as an equivalent
// angle), 7 RHS, 8 trapezoid.
// Reads girder_profile (rows, built-up inputs) and profile_tables; writes the
// working dimensions of girder_profile, the girder-alone block of
// girder_section, the texts of "girderprof" and "Bracket.girder" with
// bracket_guideline.girder_label, the picture of
// "cmdpic_gird"; last it looks fys up again for the new girder_t_max.
// A row beyond its table raises 9; an unknown type raises 5.
void calc_girder_profile(int16_t type);

// Stiffener types: as the girder's 0 to 8, and 9 I built up.
// Reads stiffener_profile, profile_tables, case_input.s1 and case_input.t;
// writes the working dimensions of stiffener_profile, the text of
// "stiffenerprof", the picture of "cmdpic_stiff", then stiff_as and stiff_is
// of stiffener_section. A row beyond its table raises 9.
void calc_stiffener_section(int16_t type);

// A section without web, area or stiffness is no girder: calculated, it gives
// negative resistances and usage factors that would show green. Raises with
// the first of "Girder section: web height <= 0", "... area <= 0", "... Iy
// <= 0", "... web area <= 0" (a negative web thickness under a flange that
// outweighs it: a negative shear resistance), "Stiffener section: area <= 0",
// "... Is <= 0" that holds.
// Reads girder_section and stiffener_section.
void require_valid_sections();

}  // namespace sections
