// The process-wide records of the one case the program works on. Every
// module reads and writes these fields directly; there is no other copy.
// Lengths in mm, stresses in MPa, forces in kN, moments in kNm.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/numeric.h"

using num::Variant;

struct CaseInput {
    std::string proj;         // project name (iproj)
    std::string ident;        // identification (iident)
    int16_t plate_material = 0;   // row in MaterialTable (cbofyp); the last row is user defined
    int16_t girder_material = 0;  // row of girder and stiffener material (cbofys)
    float fyp = 0;            // plate yield stress, MPa
    float fys = 0;            // girder yield stress, MPa
    float e = 0;              // Young's modulus, MPa
    float gm = 0;             // material factor
    Variant ufa;              // allowable (LRFD) or basic (WSD) usage factor
    Variant l1;               // girder spacing L1
    Variant l2;               // girder spacing L2 on the other side
    Variant lg;               // girder span
    Variant lpp;              // panel length Lp
    Variant lt;               // distance between lateral supports of the girder
    Variant s1;               // stiffener spacing s
    Variant t;                // plate thickness
    Variant lkc;              // buckling length, continuous girder
    Variant lks;              // buckling length, sniped girder
    Variant mcs;              // km1 at the support, continuous girder
    float mcf = 0;            // km2 in the field, continuous girder
    float msf = 0;            // km2 in the field, sniped girder
    Variant sigx1;            // axial stress at point 1 (x = 0); compression negative
    float sigx3 = 0;          // axial stress at point 3 (x = Lg)
    Variant sigy1;            // transverse stress
    float tau1 = 0;           // shear stress
    Variant p1;               // lateral pressure psd, positive on the plate side
    Variant m_support_add;    // kNm; always 0 or empty as files are read
    Variant m_field_add;      // kNm; as above
    float v_add = 0;          // kN; as above
};

struct CaseOptions {
    int16_t wsd = 0;                   // 0 LRFD, nonzero WSD
    int16_t check_mode = 0;            // 0 Buckling, 1 Yield, 2 Buckling + Yield
    int16_t print_mode = 0;            // 0 Buckling, 1 Yield, 2 Buckling/Yield
    int16_t girder_sniped = 0;         // 0 continuous, 1 sniped
    int16_t cont_user_values = 0;      // 1: the user's lkc, mcs, mcf
    int16_t sniped_user_values = 0;    // 1: the user's lks, msf
    int16_t effwidth_method = 0;       // 0 Method 1, 1 Method 2
    int16_t stiffener_continuous = 0;
    int16_t optimize_zstar = 0;
    int16_t web_reduction = 0;         // consider Vsd/Vrd > 0.5
    int16_t only_point2 = 0;
    int16_t class4_web_ignored = 0;    // 1: local buckling of a class-4 web is not taken into account
    int16_t reserved_option = 0;       // no function; kept by the project file
    int16_t figure_not_to_scale = 0;   // 1: the fixed picture of the profile kind
};

struct AppSettings {
    Variant app_folder;               // the program's folder
    std::string data_folder;          // tables and start-up batch; ends in the separator
    std::string last_folder;          // start folder of the project file dialogs
    std::string current_file;         // "New File" when there is none
    // True only while a project command set current_file last; the batch
    // mode and the defaults clear it, and Save then asks for a name.
    bool current_file_from_project = false;
    Variant decimal_comma_flag;       // 0 when the locale writes "."
    int32_t title_colour = 0;         // red in the low byte
    float base_font_size = 0;         // points, set by the report
    int16_t print_draw_width = 0;     // set by the report
};

struct GirderProfile {
    int16_t girder_type = 0;  // 0 to 8
    int16_t girder_l_row = 0;
    int16_t girder_t_row = 0;
    int16_t girder_flat_row = 0;
    int16_t girder_bulb_row = 0;
    Variant girder_lb_h, girder_lb_b, girder_lb_tw, girder_lb_tf, girder_lb_a;
    Variant girder_tb_h, girder_tb_b, girder_tb_tw, girder_tb_tf;
    Variant girder_fb_h, girder_fb_tw;
    Variant girder_rhs_h, girder_rhs_b, girder_rhs_tw;
    Variant girder_usp_h, girder_usp_b, girder_usp_a, girder_usp_tw;
    // Working dimensions of the current profile.
    Variant girder_h;   // height
    Variant girder_b;   // flange width (bulb flat: of the equivalent angle)
    Variant girder_tw;  // web or wall thickness
    Variant girder_tf;  // flange thickness
    Variant girder_a;   // flange overhang of the built-up L
    Variant girder_c;   // bulb flat c, or the trapezoid's a
    Variant girder_r;   // bulb flat r
};

struct StiffenerProfile {
    int16_t stiff_type = 0;  // 0 to 9
    int16_t stiff_l_row = 0;
    int16_t stiff_t_row = 0;
    int16_t stiff_flat_row = 0;
    int16_t stiff_bulb_row = 0;
    Variant stiff_lb_h, stiff_lb_b, stiff_lb_tw;
    float stiff_lb_tf = 0;
    Variant stiff_tb_h, stiff_tb_b, stiff_tb_tw;
    float stiff_tb_tf = 0;
    Variant stiff_fb_h;
    float stiff_fb_tw = 0;
    Variant stiff_rhs_h, stiff_rhs_b;
    float stiff_rhs_tw = 0;
    Variant stiff_usp_h, stiff_usp_b, stiff_usp_a;
    float stiff_usp_tw = 0;
    Variant stiff_ib_h, stiff_ib_b, stiff_ib_tw;
    float stiff_ib_tf = 0;
    // Working dimensions of the current stiffener.
    Variant stiff_h, stiff_b, stiff_tw, stiff_tf;
    Variant stiff_c;     // bulb flat c or trapezoid a
    float stiff_r = 0;   // bulb flat r
};

struct BracketGuideline {
    int16_t bracket_type = 0;  // 1 to 3
    Variant bracket_tb;        // mm, bracket thickness
    float bracket_a = 0;       // mm, bracket length
    // The limits on the bracket dimension d (bracket.h).
    Variant bracket_d;         // mm, type 1: d
    Variant bracket_d1_type2;  // mm, type 2: d1
    Variant bracket_d1_type3;  // mm, type 3: d1
    float bracket_d2 = 0;      // mm, type 3: d2
    // The text of the bracket window's label "girder", kept here while the
    // window is not loaded and shown when it loads.
    std::string girder_label;
};

// One line of the results.
struct ResultRow {
    std::string text1;      // label; empty: the line is not shown
    std::string text2;      // the formula with its numbers
    std::string ratio;      // the usage factor, "0.00"
    std::string reference;  // limit and rule reference
    std::string note;       // only in the shear row
    int16_t colour = 0;     // 4 red when above its limit, 2 green otherwise
};

constexpr int16_t colour_red = 4;
constexpr int16_t colour_green = 2;

struct Lgt0Line {
    std::string lgt0_title;
    std::string lgt0_text;
    std::string lgt0_reference;
};

// ---- Computed records. Each block is filled by the module named. ----
// Variant fields hold double-precision values unless the computing module
// stores another kind.

struct GirderSection {
    // girder alone (sections)
    Variant girder_hw;        // mm, web height
    Variant girder_aw;        // mm2, web area
    Variant girder_af;        // mm2, flange area (types 0 to 6)
    Variant girder_area;      // mm2, area of the girder alone
    Variant girder_area_nsd;  // mm2, copy of girder_area used for NSd
    Variant girder_weight;    // kg/m
    Variant girder_zna;       // mm, neutral axis above the web's edge at the plate
    Variant girder_iy;        // mm4, about that axis
    float girder_iz = 0;      // mm4, lateral (types 0 to 6)
    Variant girder_hw_tw;     // web slenderness
    float girder_bf_tf = 0;   // flange outstand over thickness
    float girder_t_max = 0;   // mm, selects fys

    // with its effective plate (girder_plate)
    Variant a_tot;       // mm2
    Variant ae_yield;    // mm2
    Variant iy_yield;    // mm4
    Variant wyp_field;   // mm3
    float wyg_field = 0; // mm3
    Variant wyp_yield;   // mm3
    Variant wyg_yield;   // mm3
    Variant wep1, wep2;  // mm3, at the plate, points 1 and 2
    Variant weg1, weg2;  // mm3, at the top of the girder
    Variant ae;          // mm2
    float ae1 = 0;       // mm2
    Variant zp;          // mm, elastic axis above the plate's mid-plane
    Variant zt;          // mm, from zp to the top of the girder
    Variant ie;          // mm4
    Variant zstar;       // m, eccentricity of the axial force
    Variant z_pl;        // mm, plastic axis above the plate's outer face

    // cross-section classes (girder_plate)
    Variant webclass1;        // plate in tension
    Variant webclass2;        // plate in compression
    Variant webclassn;        // axial compression
    int16_t flangeclass = 0;
};

struct StiffenerSection {
    // (sections)
    float stiff_as = 0;  // mm2, stiffener alone
    Variant stiff_is;    // mm4, with a plate strip s x t
};

struct CheckResults {
    // effective widths (effective_width)
    Variant sigxs;           // MPa, design axial stress, never above 0
    float sigy_single = 0;   // MPa
    Variant s_net;           // mm
    Variant l_mean;          // mm
    Variant l1_net, l2_net;  // mm
    Variant cxg;
    Variant cyg1, cyg2;
    Variant ctg;
    Variant le;              // mm, for buckling
    Variant le_bending;      // mm, for the section moduli in bending
    Variant le_yield;        // mm, for the yield and section-modulus checks

    // shear (girder_plate)
    float vrd = 0;                // kN
    Variant vsd;                  // kN
    float uflv = 0;               // Vsd / Vrd
    float web_reduction_pct = 0;  // %

    // yield, section modulus, web area (girder_yield)
    Variant ufyp, ufyg, ufzp, ufzg;
    float ufaw = 0;

    // girder forces and resistances (girder_check)
    Variant uf1g, uf1p, uf2p;
    float uf2g = 0;
    Variant lk;            // mm, buckling length in use
    Variant ige;           // mm, radius of gyration
    Variant fe;            // MPa
    Variant lamdast;
    Variant fks;           // MPa
    float lamdapl = 0;
    float fkp = 0;         // MPa
    float taucrg = 0;      // MPa
    Variant taucrl;        // MPa
    Variant q_factor;
    Variant c_factor;
    Variant p01, p02;      // MPa
    Variant p0, p_plus;    // MPa
    float p_minus = 0;     // MPa
    Variant m1sdmax, m1sdmin, m2sdmax;  // kNm
    float m2sdmin = 0;                  // kNm
    Variant nsd;                        // kN, compression positive
    Variant nksrd1, nksrd2, nkprd1, nkprd2, nrd2, ne;  // kN
    float nrd1 = 0;                                    // kN
    Variant ms1rd, ms2rd, mst1rd, mp1rd;               // kNm
    float mst2rd = 0, mp2rd = 0;                       // kNm
    float u = 0;                                       // shear term

    // torsional buckling and Lgt0 (girder_check)
    Variant fetg;  // MPa
    Variant ftg;   // MPa
    Variant lgt0;  // mm

    // interaction usage factors (interaction): uf1g, uf1p, uf2g, uf2p above
};

struct FigureData {
    // (girder_plate)
    float fig_points[81][81] = {};  // point i: x at [i][0], y at [i][1]; from 1
    Variant fig_point_count;
    Variant fig_rect_count;
    float fig_width = 0;   // mm
    Variant fig_height;    // mm
    Variant fig_axis_x;    // mm
    Variant fig_axis_y;    // mm
};

// The usage factors over z* in 1 mm steps; element i at z* = (i + 1) mm.
struct ZStarScan {
    static constexpr int lo = -3000;
    static constexpr int hi = 3000;
    std::array<float, hi - lo + 1> zscan_uf1g{}, zscan_uf1p{}, zscan_uf2g{}, zscan_uf2p{};
    Variant zscan_best_uf;
    float zscan_max_uf = 0;
    Variant zp_int;        // mm
    int16_t zt_int = 0;    // mm
    Variant chart_first_row;
    int16_t chart_last_row = 0;
    // The arrays hold this case's scan: set once the last recalculation has
    // scanned to the end, cleared as a recalculation starts and when it fails.
    // Without it (z* not optimised, a sniped girder, a failed case) the arrays
    // still hold an earlier case's scan, under this case's range.
    bool scanned = false;

    // Element i, bounds checked (error 9 outside lo to hi).
    float& at(std::array<float, hi - lo + 1>& a, long i)
    {
        num::check_index(i, lo, hi);
        return a[static_cast<size_t>(i - lo)];
    }
};

// ---- The records themselves ----

// Every record of the case in one aggregate, so that one assignment empties
// them all; the routines use the records by their own names below.
struct CaseState {
    CaseInput case_input;
    CaseOptions case_options;
    AppSettings app_settings;
    GirderProfile girder_profile;
    StiffenerProfile stiffener_profile;
    BracketGuideline bracket_guideline;
    GirderSection girder_section;
    StiffenerSection stiffener_section;
    CheckResults check_results;
    FigureData figure_data;
    ZStarScan zstar_scan;
    ResultRow row_uf1g, row_uf2g, row_uf1p, row_uf2p, row_uflv;
    ResultRow row_ufyg, row_ufyp, row_ufzp, row_ufzg, row_ufaw;
    std::string calc_error_message;
    // True when the last recalculation raised an error: every result row is
    // cleared, calc_error_message holds the failure, and nothing else of the
    // computed records is current.
    bool calc_failed = false;
    // True once this case's recommended buckling lengths and moment factors
    // are settled (set by the routine that settles them, cleared as a
    // recalculation starts), so their boxes hold this case's values even if
    // a later step failed.
    bool recommended_settled = false;
    Lgt0Line lgt0_line;
};

extern CaseState case_state;

inline CaseInput& case_input = case_state.case_input;
inline CaseOptions& case_options = case_state.case_options;
inline AppSettings& app_settings = case_state.app_settings;
inline GirderProfile& girder_profile = case_state.girder_profile;
inline StiffenerProfile& stiffener_profile = case_state.stiffener_profile;
inline BracketGuideline& bracket_guideline = case_state.bracket_guideline;
inline GirderSection& girder_section = case_state.girder_section;
inline StiffenerSection& stiffener_section = case_state.stiffener_section;
inline CheckResults& check_results = case_state.check_results;
inline FigureData& figure_data = case_state.figure_data;
inline ZStarScan& zstar_scan = case_state.zstar_scan;
inline ResultRow& row_uf1g = case_state.row_uf1g;
inline ResultRow& row_uf2g = case_state.row_uf2g;
inline ResultRow& row_uf1p = case_state.row_uf1p;
inline ResultRow& row_uf2p = case_state.row_uf2p;
inline ResultRow& row_uflv = case_state.row_uflv;
inline ResultRow& row_ufyg = case_state.row_ufyg;
inline ResultRow& row_ufyp = case_state.row_ufyp;
inline ResultRow& row_ufzp = case_state.row_ufzp;
inline ResultRow& row_ufzg = case_state.row_ufzg;
inline ResultRow& row_ufaw = case_state.row_ufaw;
inline std::string& calc_error_message = case_state.calc_error_message;
inline bool& calc_failed = case_state.calc_failed;
inline bool& recommended_settled = case_state.recommended_settled;
inline Lgt0Line& lgt0_line = case_state.lgt0_line;

// Every record as a program holds it before its start-up: empty, no defaults.
inline void clear_case_state() { case_state = CaseState{}; }

// The ten rows in their order.
std::array<ResultRow*, 10> result_rows();

// Sets every input of a new project to its default; computes nothing.
void reset_project_defaults();
