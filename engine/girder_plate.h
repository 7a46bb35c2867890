// The girder with its effective plate: sections, classes, class-4 web, shear, outline.
//
// Reads: t, fyp, fys, gm, p1, lg; girder_sniped, class4_web_ignored, web_reduction;
// le_yield, le_bending, le, l_mean; the girder's working dimensions and its own
// section (girder_area, girder_zna, girder_iy, girder_hw, girder_aw, girder_hw_tw,
// girder_bf_tf).
// Writes: the with-plate and class blocks of girder_section, the shear block of
// check_results, zstar_scan.zp_int / zt_int (continuous girder), figure_data, and
// girder_r for the L-table girder.
#pragma once

#include <cstdint>

#include "engine/numeric.h"

namespace girder_plate {

// In this order: eps; the elastic sections with le_yield, le_bending and le
// (with z*); the plastic neutral axis; the classes; the effective class-4 web;
// shear with the web reduction; the outline of the section figure.
void analyse_girder_with_plate();

// The yield section of the girder with its plate, which the yield and
// section-modulus checks divide by: a plate width, area, Iy or section
// modulus not greater than 0 (dimensions no girder has, such as a bulb whose
// equivalent flange is negative) raises with the first of "Girder with plate:
// Le <= 0", "... Ae <= 0", "... Iy <= 0", "... Wyp <= 0", "... Wyg <= 0".
void require_valid_yield_section();

// Class 1 to 4 of an internal web part in bending and compression. el and pl are
// the elastic and plastic axes measured from the end of the part in tension,
// c its length, tp its thickness. Every limit is "less than or equal".
num::Variant classify_web_part(const num::Variant& el, const num::Variant& pl, const num::Variant& c,
                               const num::Variant& tp, const num::Variant& eps);

// The buckling factor k-sigma of an internal part for the stress ratio psi.
double buckling_factor(double psi);

// The reduction factor rho of a class-4 web part of slenderness hw/tw, limited
// to 1 (an effective web wider than the web is impossible).
double web_reduction_factor(double hw_tw, double psi, double eps);

// Stores outline point i (1 to 80) of the section figure; error 9 outside.
void set_fig_point(int i, double x, double y);

}  // namespace girder_plate
