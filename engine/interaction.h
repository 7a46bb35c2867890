// The interaction checks of the girder with its effective plate, their
// dispatch between the two lateral-load cases, and the shear row.
//
// Reads: check_results (nsd, the axial and moment resistances, ne, the design
// moments, p_plus, p_minus, uflv, vsd, vrd, web_reduction_pct),
// girder_section.zstar, case_input.ufa, case_options (girder_sniped,
// only_point2, web_reduction).
// Writes: check_results.uf1g, uf1p, uf2g, uf2p and uflv; the rows row_uf1g,
// row_uf1p, row_uf2g, row_uf2p and row_uflv; the enabled state of shear_chbox.
#pragma once

#include <array>
#include <cstdint>

#include "engine/numeric.h"

namespace interaction {

// Each writes the usage factors and rows of its load case and returns the
// largest usage factor it computed, as a single. The caller decides whether
// the case is present. NSd at or past Ne makes every factor +infinity.
float check_interaction_cont_plate_side();     // psd + p0, Eq 7.50 to 7.53
float check_interaction_cont_girder_side();    // psd - p0, Eq 7.54 to 7.57
float check_interaction_sniped_plate_side();   // psd + p0, Eq 7.59 and 7.60
float check_interaction_sniped_girder_side();  // psd - p0, Eq 7.61 and 7.62, or 7.63 and 7.64

// The last two steps of the girder buckling check: runs the load cases
// present with the governing one last, then writes the shear row and sets
// whether shear_chbox is enabled.
void dispatch_interaction_checks();

// For the z* scan: the four equations of one load case of a continuous
// girder, with the terms that do not depend on z formed once from the current
// forces and resistances, in the order the checks form them, so that
// scan_factors gives exactly what the check would compute with that z.
struct ScanTerms {
    bool unbounded = false;             // NSd at or past Ne
    num::Variant nsd;                   // kN
    num::Variant factor;                // 1 - nsd/ne
    std::array<num::Variant, 4> axial;  // nsd/NR, less 2 nsd/NRd where present
    std::array<num::Variant, 4> m;      // kNm, design moment of each equation
    std::array<num::Variant, 4> mr;     // kNm, moment resistance of each equation
    std::array<int, 4> form{};          // how the moment meets nsd z
    // nsd holds a double, so every step of the z terms is a double: the scan
    // may use plain checked doubles, which give the same numbers.
    bool all_double = false;
    std::array<double, 4> axial_d{}, m_d{}, mr_d{};
    double nsd_d = 0, factor_d = 0;
};

ScanTerms prepare_scan(bool plate_side);
// UF1g, UF1p, UF2g, UF2p at z (metres); nothing is written.
std::array<double, 4> scan_factors(const ScanTerms& terms, float z);

}  // namespace interaction
