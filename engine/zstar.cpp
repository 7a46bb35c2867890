#include "engine/zstar.h"

#include <cmath>
#include <string>

#include "engine/girder_check.h"
#include "engine/interaction.h"
#include "engine/state.h"

using num::Variant;

namespace zstar {

namespace {

float single_of(double x)
{
    return std::isinf(x) ? static_cast<float>(x) : num::to_single(x);
}

Variant scan(bool plate_side)
{
    ZStarScan& s = zstar_scan;
    s.zscan_best_uf = int16_t(2);
    s.zscan_max_uf = 0;

    const double first = -static_cast<double>(s.zt_int);  // mm
    const double last = s.zp_int.dbl() - 1;                // mm
    if (last < first)
        return s.zscan_best_uf;
    // A girder deeper than the arrays reach is not optimised with part of
    // its range: the calculation fails before anything is written.
    if (first < ZStarScan::lo || last > ZStarScan::hi)
        num::raise(num::err_subscript,
                   "the z* scan from " + std::to_string(static_cast<long>(first) + 1) + " to " +
                       std::to_string(static_cast<long>(last) + 1) +
                       " mm reaches beyond -2999 to 3001 mm: the girder is too deep to optimise z*");

    const interaction::ScanTerms terms = interaction::prepare_scan(plate_side);
    const int16_t to = num::to_int16(last);
    for (int16_t i = static_cast<int16_t>(first); i <= to; ++i) {
        // z in metres, formed in double and held as a single.
        const float z = num::to_single(i * 0.001 + 0.001);
        const auto uf = interaction::scan_factors(terms, z);
        s.at(s.zscan_uf1g, i) = single_of(uf[0]);
        s.at(s.zscan_uf1p, i) = single_of(uf[1]);
        s.at(s.zscan_uf2g, i) = single_of(uf[2]);
        s.at(s.zscan_uf2p, i) = single_of(uf[3]);
        s.zscan_max_uf = single_of(uf[0]);
        for (int k = 1; k < 4; ++k)
            if (uf[k] > s.zscan_max_uf)
                s.zscan_max_uf = single_of(uf[k]);
        // Strictly smaller only: on a tie the lowest z* stays.
        if (s.zscan_max_uf < s.zscan_best_uf.dbl()) {
            s.zscan_best_uf = s.zscan_max_uf;
            girder_section.zstar = z;
        }
        if (i == to)
            break;  // the counter stays within 16 bits
    }
    return s.zscan_best_uf;
}

}  // namespace

Variant scan_zstar_plate_side() { return scan(true); }
Variant scan_zstar_girder_side() { return scan(false); }

void find_optimal_zstar()
{
    girder_check::check_girder_buckling();
    scan_governing_case();
}

void scan_governing_case()
{
    Variant plate = int16_t(0);
    Variant girder = int16_t(0);
    // Unlike the girder check, a load of exactly 0 on one side is scanned.
    if (check_results.p_plus >= Variant(0))
        plate = scan_zstar_plate_side();
    if (check_results.p_minus <= 0)
        girder = scan_zstar_girder_side();
    // The governing case is scanned and checked last, so the arrays, z* and
    // the rows belong to it; psd - p0 wins a tie.
    if (plate > girder) {
        scan_zstar_plate_side();
        interaction::check_interaction_cont_plate_side();
    } else {
        scan_zstar_girder_side();
        interaction::check_interaction_cont_girder_side();
    }
    zstar_scan.scanned = true;
}

}  // namespace zstar
