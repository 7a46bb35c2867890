// Effective width of the plate.
//
// Reads: sigx1, sigx3, sigy1, tau1, p1, lg, l1, l2, s1, t, fyp, e; girder_sniped,
// effwidth_method; girder_type, girder_b, girder_c; stiff_type, stiff_b, stiff_c.
// Writes (check_results): sigxs, sigy_single, s_net, l_mean, l1_net, l2_net, cxg,
// cyg1, cyg2, ctg, le, le_bending, le_yield; calc_error_message (Method 1 only).
#pragma once

#include <cstdint>

#include "engine/numeric.h"

namespace effective_width {

// The error Method 1 raises again after its own message "Error in calculation"
// has been shown: the number is that of the error trapped, so a handler can
// tell that the user has been told already.
class Method1Error : public num::RuntimeError {
public:
    using num::RuntimeError::RuntimeError;
};

// The governing compressive stress along the girder: the smaller of the stresses
// at 0.25 Lg and 0.75 Lg, never above 0.
void calc_quarter_point_stress();

// Plate effective against Sigy. Traps every run-time error of its own: shows
// "Error in calculation", leaves none of its widths from an earlier case (what
// it did not reach is emptied) and raises the error again as a Method1Error,
// so that the recalculation ends as a failed one instead of going on with
// stale widths.
void calc_effective_width_method1();

// Plate not effective against Sigy. No error trap.
void calc_effective_width_method2();

// The effective flange width for the yield and section-modulus checks.
void calc_le_yield();

// The flange-width factor Ce of the ratio r = lG0 / l (piecewise linear).
double flange_width_factor(double r);

}  // namespace effective_width
