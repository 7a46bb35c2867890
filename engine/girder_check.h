// The girder buckling check: buckling length and moment factors, the lateral
// load p0 from shear and axial stress, the design forces, the resistances,
// the torsional buckling strengths with Lgt0, the shear term u, and then the
// interaction checks (interaction::dispatch_interaction_checks).
//
// Reads: case_input, case_options, girder_profile, girder_section,
//        stiffener_section, check_results (effective widths).
// Writes: check_results (lk, ige, fe ... u, fetg, ftg, lgt0), lgt0_line, and
//         through settle_recommended_values case_input lkc, lks, mcs, mcf, msf
//         with the boxes ilkc, imcs, imcf, ilks, imsf, and recommended_settled.
// lk_and_km_current reads calc_failed and recommended_settled.
#pragma once

#include <cstdint>

#include "engine/numeric.h"

namespace girder_check {

// The recommended buckling lengths and moment factors, written into the case
// and its boxes while the user has not chosen own values; then the buckling
// length in use; recommended_settled is set. The driver runs it before the
// yield check, so that the yield check already uses the moment factors of
// this recalculation.
void settle_recommended_values();

// Whether the buckling length Lk and the moment factors km of the continuous
// girder (boxes ilkc, imcs, imcf) or of the sniped one (ilks, imsf) are this
// case's, own or recommended: always but after a failed recalculation, and
// then when they are the user's own or were settled before the failure. Their
// boxes and the report's echo show them only then.
bool lk_and_km_current(bool sniped);

void check_girder_buckling();

// Negative resistances come from sections no girder has; the usage factors
// formed with them would be negative and show green. Raises "Girder check:
// <name> <= 0" for the first of NRd1, NRd2, NksRd1, NksRd2, NkpRd1, NkpRd2, Ne,
// Ms1Rd, Ms2Rd, Mst1Rd, Mst2Rd, Mp1Rd, Mp2Rd in check_results that is not
// greater than 0; the point-1 moments of a sniped girder are not used.
void require_positive_resistances();

// Elastic torsional buckling strength fETG over the length l (mm), as a single.
float elastic_torsional_strength(const num::Variant& l);
// Torsional buckling strength fT from fETG (fys for a closed girder).
num::Variant torsional_strength(float fetg);

}  // namespace girder_check
