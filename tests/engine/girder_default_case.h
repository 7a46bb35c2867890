// The default case with every input of the girder checks set by hand.
//
// Case: reset_project_defaults (continuous T built-up girder 600 x 200 x 12 x 20,
// L1 = 3000, L2 = 2000, Lg = 6000, Lp = 12000, Lt = 3000, s = 600, t = 20,
// Sigx1 = Sigx3 = -100, Sigy = -30, Tau = 40, psd = 0.05, E = 210000,
// gm = 1.15f, LRFD, ufa = 1.0, Method 1) with fyp = fys = 355 (S355).
// The stiffener of row 0 of the L table is taken as L 200 x 90 x 9 x 12.
// The section is taken unreduced: no class-4 web, no reduction for shear.
//
// Worked by hand from the section and effective-width rules:
//   girder: hw = 580, Aw = 6960, Af = 4000, A = 10960,
//           zna = (12*580^2/2 + 4000*590)/10960 = 399.48905,
//           Iy = (200*20^3 + 12*580^3)/12 + 4000*(590 - zna)^2 + 6960*(290 - zna)^2
//              = 4.2385847e8, Iz = 4000*200^2/12 = 13333333 (single)
//   stiffener: As = 90*12 + 188*9 = 2772, e = 132.961, Is = 5.8011210e7
//   effective width, Method 1: s_net = 600, l_mean = 2500, sigxs = -100,
//           lambda_p = 0.525*30*sqrt(355/210000) = 0.64757 -> Cx = 1,
//           cxg = sqrt(1 - (100/355)^2) = 0.959505, ctg = sqrt(1 - 3 (40/355)^2) = 0.980771,
//           kp = 1, kappa = 0.439663, c = 0.75, cyg1 = 1.004517, cyg2 = 1.005074,
//           le = 2363.78965, le_bending = min(le, 0.3 Lg) = 1800,
//           le_yield: r1 = 1.2 -> 0.438, r2 = 1.8 -> 0.612, (3000*0.438 + 2000*0.612)/2 = 1269
//   with the plate: width w gives a_tot = A + 20 w, zp = A (10 + zna)/a_tot,
//           zt = 610 - zp, I = w 20^3/12 + Iy + A (10 + zna - zp)^2 + 20 w zp^2
//     le_yield 1269: zp = 123.500275, zt = 486.499725, I = 1.70822210e9,
//           wyp = I/zp = 13831727.06, wyg = I/zt = 3511250 (single)
//     le_bending 1800: wep = 19189187.36, weg = 3564968.079
//     le 2363.79:  a_tot = 58235.79308, zp = 77.066006, zt = 532.933994, ie = 1.91734896e9
#pragma once

#include "engine/state.h"
#include "tests/common/case_fixture.h"

// A fresh case with the numbers above.
inline void set_default_case_by_hand()
{
    fresh_case();
    case_input.fyp = 355;
    case_input.fys = 355;

    GirderSection& gs = girder_section;
    gs.girder_hw = 580.0;
    gs.girder_aw = 6960.0;
    gs.girder_af = 4000.0;
    gs.girder_area = 10960.0;
    gs.girder_area_nsd = 10960.0;
    gs.girder_zna = 399.4890510948905;
    gs.girder_iy = 423858472.01946473;
    gs.girder_iz = 13333333.0f;
    gs.wyp_field = 13831727.061794415;
    gs.wyg_field = 3511250.0f;
    gs.wyp_yield = gs.wyp_field;
    gs.wyg_yield = gs.wyg_field;
    gs.wep1 = gs.wep2 = 19189187.35591206;
    gs.weg1 = gs.weg2 = 3564968.078506694;
    gs.a_tot = 58235.79307733331;
    gs.ae = gs.a_tot;
    gs.ae1 = static_cast<float>(58235.79307733331);
    gs.zp = 77.06600636553934;
    gs.zt = 532.9339936344606;
    gs.ie = 1917348956.5340369;

    stiffener_section.stiff_as = 2772;
    stiffener_section.stiff_is = 58011209.73517464;

    CheckResults& cr = check_results;
    cr.sigxs = -100.0;
    cr.l_mean = 2500.0f;  // (3000 + 2000) / 2, a quotient of integers: single
    cr.s_net = int16_t(600);
    cr.l1_net = int16_t(3000);
    cr.l2_net = int16_t(2000);
    cr.le = 2363.7896538666655;
    cr.le_bending = 1800.0;
    cr.le_yield = 1269.0;
}
