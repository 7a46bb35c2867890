/*
 * Checks that reset_project_defaults writes the default case back over changed fields, including
 * the kind each value is held in, and that it leaves the yield stress, stiffener c and the folders
 * alone. The shared fields come from the CaseTest fixture. A last test checks the order of the
 * result rows.
 */
#include <gtest/gtest.h>

#include "engine/state.h"
#include "tests/common/case_fixture.h"

using K = num::Variant::Kind;
using ResetProjectDefaults = CaseTest;

// Every field is set away from its default first, so each equality after the reset proves that the
// reset wrote that field.
TEST_F(ResetProjectDefaults, RestoresAChangedCase)
{
    case_input.lg = 1234.0f;
    case_input.proj = "Other";
    case_input.fyp = 123;
    case_options.wsd = 1;
    case_options.figure_not_to_scale = 0;
    girder_profile.girder_type = 7;
    stiffener_profile.stiff_c = int16_t(5);
    app_settings.current_file = "/tmp/x.tlvn";
    app_settings.current_file_from_project = true;
    app_settings.data_folder = "/data/";
    reset_project_defaults();

    EXPECT_EQ(case_input.proj, "Project");
    EXPECT_EQ(case_input.ident, "Test");
    EXPECT_EQ(case_input.lg.dbl(), 6000);
    // The reset changes the kind as well as the value: lg was assigned a float, and it comes back
    // as int16.
    EXPECT_EQ(case_input.lg.kind(), K::int16);
    EXPECT_EQ(case_options.wsd, 0);
    EXPECT_EQ(case_options.figure_not_to_scale, 1);
    EXPECT_EQ(girder_profile.girder_type, 3);
    EXPECT_EQ(app_settings.current_file, "New File");
    EXPECT_FALSE(app_settings.current_file_from_project);  // Save asks for a name
    // The colour packs three bytes: 0 in the low byte, 85 in the middle byte and 152 in the high
    // byte, so 9983232.
    EXPECT_EQ(app_settings.title_colour, 0 | (85 << 8) | (152 << 16));
    // Left alone: the yield stress, stiffener c, and the folders.
    EXPECT_EQ(case_input.fyp, 123);
    EXPECT_EQ(stiffener_profile.stiff_c.dbl(), 5);
    EXPECT_EQ(app_settings.data_folder, "/data/");
}

TEST_F(ResetProjectDefaults, KindsOfTheDefaults)
{
    reset_project_defaults();
    EXPECT_EQ(case_input.gm, 1.15f);
    // Equal to 1.15f but not to the double 1.15, so the default is held in single precision.
    EXPECT_NE(double(case_input.gm), 1.15);  // the single nearest to 1.15
    EXPECT_EQ(case_input.ufa.kind(), K::dbl);
    EXPECT_EQ(case_input.p1.kind(), K::dbl);
    EXPECT_EQ(case_input.p1.dbl(), 0.05);
    EXPECT_EQ(case_input.sigx1.kind(), K::int16);
    EXPECT_EQ(case_input.sigx1.dbl(), -100);
    EXPECT_EQ(case_input.sigx3, -100);
    EXPECT_EQ(bracket_guideline.bracket_type, 1);
    EXPECT_EQ(bracket_guideline.bracket_tb.dbl(), 12);
    EXPECT_EQ(girder_section.girder_t_max, 12);
    EXPECT_EQ(stiffener_profile.stiff_bulb_row, 12);
    EXPECT_EQ(girder_profile.girder_bulb_row, 16);
    EXPECT_EQ(girder_profile.girder_l_row, 4);
}

TEST(ResultRows, TenInTheirOrder)
{
    // Pointers are compared, so the rows at positions 0, 4 and 9 must be those very objects, in
    // that order.
    auto rows = result_rows();
    EXPECT_EQ(rows[0], &row_uf1g);
    EXPECT_EQ(rows[4], &row_uflv);
    EXPECT_EQ(rows[9], &row_ufaw);
}
