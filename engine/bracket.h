// The girder bracket guideline: the recommended thickness and length of a
// tripping bracket from the scantling rule, and the buckling limit on the
// bracket dimension d (the distance from the corner to the free edge) for the
// three bracket types.
//
// Reads: bracket_type, bracket_tb and bracket_a of the record, the girder's
// web thickness and height, E and fyp. Writes: bracket_d (type 1),
// bracket_d1_type2 (type 2), bracket_d1_type3 and bracket_d2 (type 3).
#pragma once

#include <cstdint>
#include <string>

#include "engine/state.h"

namespace bracket {

// Everything the window "Bracket" shows of the guideline.
struct GuidelineView {
    std::string txt_rec1;   // recommended thickness
    std::string txt_rec3;   // recommended length
    std::string od01, od02, od03;  // the limit lines
    std::string osa;        // recommended stiffener area (types 2 and 3)
    bool osa_visible = false;
    std::string c1;         // thickness check, " OK" or " NOK"
    int16_t c1_colour = colour_green;
    std::string c2;         // dimension check
    int16_t c2_colour = colour_green;
    int16_t shown_type = 0; // the type whose sketch and button are shown; 0: none
};

// k = sqrt(E / fyp). Where no k follows (fyp = 0, E / fyp < 0) the checks
// that need none are shown, od01 says so and the dimension check is " NOK":
// no verdict is ever green without its limit. The d fields are then left as
// they were; so they are for a type other than 1 to 3.
GuidelineView update_bracket_guideline(BracketGuideline& bracket, const Variant& girder_tw, const Variant& girder_h,
                                       float e, float fyp);

// The line od01 shows when no limit follows from E and fyp.
inline constexpr const char* no_limit_text = "d: no limit follows from E and fyp";

}  // namespace bracket
