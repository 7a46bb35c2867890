// The z* optimisation of a continuous girder: the eccentricity of the axial
// force that gives the smallest largest usage factor, scanned in 1 mm steps
// over the height of the section.
//
// Reads: zstar_scan.zp_int and zt_int (the scan range), the forces and
// resistances of check_results, p_plus and p_minus.
// Writes: girder_section.zstar; zstar_scan (the four arrays over the range,
// zscan_best_uf, zscan_max_uf, scanned once the governing case is checked);
// through the interaction checks the usage factors and rows of the governing
// case.
#pragma once

#include "engine/numeric.h"

namespace zstar {

// Runs the girder check again, scans the load cases present and leaves the
// governing case last. A range beyond the arrays raises error 9.
void find_optimal_zstar();
// Its steps after the girder check: scans the cases present, then the
// governing one again and checks it with its z*.
void scan_governing_case();
// Each scan returns zscan_best_uf, 2 when no z* gave a largest factor below 2.
num::Variant scan_zstar_plate_side();   // psd + p0
num::Variant scan_zstar_girder_side();  // psd - p0

}  // namespace zstar
