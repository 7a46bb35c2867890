/*
 * Defines the one case_state record and two helpers over it. result_rows gives the ten result rows
 * in a fixed order for code that walks them all; the recalculation clears each of them when it
 * fails. reset_project_defaults writes the inputs, options, profiles and a few settings of a new
 * project straight into the shared records through their reference aliases, and computes nothing.
 */
#include "engine/state.h"

CaseState case_state;

std::array<ResultRow*, 10> result_rows()
{
    // The order here is the order in which callers visit the rows.
    return {&row_uf1g, &row_uf2g, &row_uf1p, &row_uf2p, &row_uflv,
            &row_ufyg, &row_ufyp, &row_ufzp, &row_ufzg, &row_ufaw};
}

// Red goes in the low byte, green in the next and blue in the third. For example, rgb(0, 85, 152)
// = 85·256 + 152·65536 = 9983232.
constexpr int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

void reset_project_defaults()
{
    // Every variant default is a 16-bit integer but ufa and p1, which are doubles.
    CaseInput& in = case_input;
    in.proj = "Project";
    in.ident = "Test";
    in.plate_material = 2;
    in.girder_material = 2;
    in.e = 210000;
    in.gm = 1.15f;
    in.ufa = 1.0;
    in.l1 = int16_t(3000);
    in.l2 = int16_t(2000);
    in.lg = int16_t(6000);
    in.lpp = int16_t(12000);
    in.lt = int16_t(3000);
    in.s1 = int16_t(600);
    in.t = int16_t(20);
    in.lkc = int16_t(6000);
    in.lks = int16_t(6000);
    in.mcs = int16_t(12);
    in.mcf = 24;
    in.msf = 8;
    in.sigx1 = int16_t(-100);
    in.sigx3 = -100;
    in.sigy1 = int16_t(-30);
    in.tau1 = 40;
    in.p1 = 0.05;
    in.m_support_add = int16_t(0);
    in.m_field_add = int16_t(0);
    in.v_add = 0;

    // Assigning a fresh CaseOptions sets every option to zero, so only figure_not_to_scale differs
    // from zero afterwards.
    case_options = CaseOptions{};
    case_options.figure_not_to_scale = 1;

    app_settings.current_file = "New File";
    app_settings.current_file_from_project = false;
    app_settings.title_colour = rgb(0, 85, 152);

    GirderProfile& g = girder_profile;
    // The working dimensions further down repeat the built-up T inputs (600, 200, 12, 20).
    g.girder_type = 3;
    g.girder_l_row = 4;
    g.girder_t_row = 0;
    g.girder_flat_row = 0;
    g.girder_bulb_row = 16;
    g.girder_lb_h = int16_t(600);
    g.girder_lb_b = int16_t(200);
    g.girder_lb_tw = int16_t(12);
    g.girder_lb_tf = int16_t(20);
    g.girder_lb_a = int16_t(0);
    g.girder_tb_h = int16_t(600);
    g.girder_tb_b = int16_t(200);
    g.girder_tb_tw = int16_t(12);
    g.girder_tb_tf = int16_t(20);
    g.girder_fb_h = int16_t(600);
    g.girder_fb_tw = int16_t(12);
    g.girder_rhs_h = int16_t(600);
    g.girder_rhs_b = int16_t(200);
    g.girder_rhs_tw = int16_t(12);
    g.girder_usp_h = int16_t(600);
    g.girder_usp_b = int16_t(200);
    g.girder_usp_a = int16_t(50);
    g.girder_usp_tw = int16_t(12);
    g.girder_h = int16_t(600);
    g.girder_b = int16_t(200);
    g.girder_tw = int16_t(12);
    g.girder_tf = int16_t(20);
    g.girder_a = int16_t(0);
    g.girder_c = int16_t(1);
    g.girder_r = int16_t(10);

    StiffenerProfile& s = stiffener_profile;
    s.stiff_type = 0;
    s.stiff_l_row = 0;
    s.stiff_t_row = 0;
    s.stiff_flat_row = 0;
    s.stiff_bulb_row = 12;
    s.stiff_lb_h = int16_t(200);
    s.stiff_lb_b = int16_t(90);
    s.stiff_lb_tw = int16_t(9);
    s.stiff_lb_tf = 12;
    s.stiff_tb_h = int16_t(200);
    s.stiff_tb_b = int16_t(90);
    s.stiff_tb_tw = int16_t(9);
    s.stiff_tb_tf = 12;
    s.stiff_fb_h = int16_t(200);
    s.stiff_fb_tw = 9;
    s.stiff_rhs_h = int16_t(200);
    s.stiff_rhs_b = int16_t(90);
    s.stiff_rhs_tw = 9;
    s.stiff_usp_h = int16_t(200);
    s.stiff_usp_b = int16_t(90);
    s.stiff_usp_a = int16_t(50);
    s.stiff_usp_tw = 9;
    s.stiff_ib_h = int16_t(200);
    s.stiff_ib_b = int16_t(90);
    s.stiff_ib_tw = int16_t(9);
    s.stiff_ib_tf = 12;
    s.stiff_h = int16_t(200);
    s.stiff_b = int16_t(90);
    s.stiff_tw = int16_t(9);
    s.stiff_tf = int16_t(12);

    bracket_guideline.bracket_type = 1;
    // This takes the web thickness set above, 12, so it must come after the girder block.
    bracket_guideline.bracket_tb = g.girder_tw;

    // This is the only computed field given a default; girder_t_max selects fys until the section
    // calculation replaces it.
    girder_section.girder_t_max = 12;
}
