#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/common/controls_recording.h"
#include "engine/numeric.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"

using K = num::Variant::Kind;

namespace {

int error_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const num::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// A few rows of each table, and one steel with EN 10025-2 S355 bands and the
// user-defined row after it.
void small_tables()
{
    ProfileTables p;
    p.l_table[0] = {0, 200, 90, 9, 14};
    p.l_table_last = 0;
    p.t_table[0] = {0, 300, 220, 12, 19};
    p.t_table_last = 0;
    p.flat_table[0] = {0, 150, 12};
    p.flat_table_last = 0;
    p.bulb_table[0] = {0, 200, 10, 28, 8, 2430};
    p.bulb_table_last = 0;
    profile_tables = p;

    MaterialTable m;
    m.mat_names_plate[0] = m.mat_names_girder[0] = "S355 / EN 10025-2";
    m.mat_values_plate[0] = {0, 355, 16, 345, 40, 335, 63, 325, 80, 315, 100, 295, 150, 285, 0, 0};
    m.mat_values_girder[0] = m.mat_values_plate[0];
    m.mat_names_plate[1] = m.mat_names_girder[1] = "User defined / own";
    m.mat_last_plate = m.mat_last_girder = 1;
    material_table = m;
}

class Sections : public CaseTest {
protected:
    controls::ScopedRecorder rec;
    void SetUp() override { fresh_small_case(); }
    // A fresh case on the small tables, every row 0; also for the cases of one test.
    static void fresh_small_case()
    {
        fresh_case();
        small_tables();
        case_input.girder_material = 0;
        case_input.plate_material = 0;
        for (auto* r : {&girder_profile.girder_l_row, &girder_profile.girder_t_row,
                        &girder_profile.girder_flat_row, &girder_profile.girder_bulb_row,
                        &stiffener_profile.stiff_l_row, &stiffener_profile.stiff_t_row,
                        &stiffener_profile.stiff_flat_row, &stiffener_profile.stiff_bulb_row})
            *r = 0;
    }
};

void expect_rel(double actual, double expected, const std::string& what, double rel = 2e-6)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel + 1e-9) << what;
}

}  // namespace

// ---- Girder ----

TEST_F(Sections, DefaultBuiltUpTGirder)
{
    sections::calc_girder_profile(3);
    const GirderSection& g = girder_section;
    // 600 x 200 x 12 x 20: hw = 580, Aw = 6960, Af = 4000, A = 10960,
    // zna = (12 * 580^2 / 2 + 4000 * 590) / 10960 = 4378400 / 10960 = 399.489,
    // Iy = (200 * 20^3 + 12 * 580^3) / 12 + 4000 * 190.511^2 + 6960 * 109.489^2 = 4.2386E+8,
    // Iz = 4000 * 200^2 / 12 = 1.3333E+7 (ef = 0).
    EXPECT_EQ(g.girder_hw.dbl(), 580);
    EXPECT_EQ(g.girder_aw.dbl(), 6960);
    EXPECT_EQ(g.girder_af.dbl(), 4000);
    EXPECT_EQ(g.girder_area.dbl(), 10960);
    EXPECT_EQ(g.girder_area_nsd.dbl(), 10960);
    expect_rel(g.girder_weight.dbl(), 86.036, "weight");
    expect_rel(g.girder_zna.dbl(), 399.48905, "zna");
    expect_rel(g.girder_iy.dbl(), 4.2385847e8, "Iy");
    expect_rel(g.girder_iz, 1.3333333e7, "Iz");
    expect_rel(g.girder_hw_tw.dbl(), 48.333333, "hw/tw");
    expect_rel(g.girder_bf_tf, 4.7, "c/tf");
    EXPECT_EQ(g.girder_t_max, 20);
    // Sums of 16-bit inputs stay whole; the weight carries the double 1000000.
    EXPECT_EQ(g.girder_area.kind(), K::int16);
    EXPECT_EQ(g.girder_weight.kind(), K::dbl);

    EXPECT_EQ(rec.rec.texts["girderprof"], "Built-up: T 600x200x12.0x20.0");
    EXPECT_EQ(rec.rec.pictures["cmdpic_gird"], "pic_gird_small_t");
    EXPECT_EQ(rec.rec.texts["Bracket.girder"], "Built-up: T 600x200x12.0x20.0");
    EXPECT_EQ(bracket_guideline.girder_label, "Built-up: T 600x200x12.0x20.0");
    // fys for t_max = 20: 16 < 20 <= 40 gives 345.
    EXPECT_EQ(case_input.fys, 345);
    EXPECT_EQ(rec.rec.texts["ifys"], "345");
}

TEST_F(Sections, EveryGirderType)
{
    const double none = NAN;  // a field the type does not write
    struct Case {
        int16_t type;
        std::function<void()> setup;
        double hw, aw, af, area, weight, zna, iy, iz, hw_tw, bf_tf, t_max;
        const char* caption;
        const char* picture;
    } cases[] = {
        // L table 200 x 90 x 9 x 14: hw 186, Aw 1674, Af 1260, A 2934,
        // zna = (9*186^2/2 + 1260*193)/2934 = 135.945, c = 81, ef = 40.5,
        // Iz = 1260*90^2/12 + 40.5^2*1260/(1 + 1260/1674) = 850500 + 1179169 = 2.02967E+6.
        {0, [] {}, 186, 1674, 1260, 2934, 23.0319, 135.94479, 12035679, 2029668.7, 20.666667,
         5.7857143, 14, "L 200x90x9.0x14.0", "pic_gird_small_l"},
        // Built-up L 600 x 200 x 12 x 20 with a = 50: as the T but c = 200-12-50 = 138,
        // ef = 94 - 50 = 44, Iz = 1.3333E+7 + 44^2*4000/(1 + 4000/6960) = 1.82511E+7.
        {1, [] { girder_profile.girder_lb_a = int16_t(50); }, 580, 6960, 4000, 10960, 86.036, 399.48905,
         4.2385847e8, 18251056, 48.333333, 6.9, 20, "Built-up: L 600x200x12.0x20.0", "pic_gird_small_l"},
        // T table 300 x 220 x 12 x 19: hw 281, A = 4180 + 3372 = 7552, c = 104, ef = 0.
        {2, [] {}, 281, 3372, 4180, 7552, 59.2832, 223.52436, 64307513, 16859333, 23.416667, 5.4736842, 19,
         "T 300x220x12.0x19.0", "pic_gird_small_t"},
        // Flat bar table 150 x 12: A 1800, zna 75, Iy = 12*150^3/12, Iz = 150*12^3/12.
        {4, [] {}, 150, 1800, 0, 1800, 14.13, 75, 3375000, 21600, 12.5, none, 12, "Fb 150x12.0",
         "pic_gird_small_fb"},
        // Built-up flat bar 200 x 10: A 2000, 15.7 kg/m, Iy 6.6667E+6, Iz 16667.
        {5,
         [] {
             girder_profile.girder_fb_h = int16_t(200);
             girder_profile.girder_fb_tw = int16_t(10);
         },
         200, 2000, 0, 2000, 15.7, 100, 6666666.7, 16666.667, 20, none, 10, "Fb 200x10.0", "pic_gird_small_fb"},
        // Bulb flat 200 x 10, c 28, r 8, A 2430: B = 10 + 28 - 3.6 = 34.4,
        // tf = 430 / 24.4 = 17.623, hw = 182.377; A stays the table's 2430.
        {6, [] {}, 182.37705, 1823.7705, 606.22951, 2430, 19.0755, 116.13624, 9620675.4, 127502.89, 18.237705,
         1.3845581, 10, "BF 200x10.0", "pic_gird_small_hp"},
        // RHS 300 x 200 x 10: A = 60000 - 180*280 = 9600, Aw = 2*10*280 = 5600,
        // Iy = (200*300^3 - 180*280^3)/12 = 1.2072E+8, c/t = 180/10.
        {7,
         [] {
             girder_profile.girder_rhs_h = int16_t(300);
             girder_profile.girder_rhs_b = int16_t(200);
             girder_profile.girder_rhs_tw = int16_t(10);
         },
         280, 5600, none, 9600, 75.36, 150, 1.2072e8, none, 28, 18, 10, "RHS 300x200x10.0", "pic_gird_small_rhs"},
        // Trapezoid 600 x 200, a = 50, t = 12: theta = atan(50/600), cos = 0.996546,
        // A = 2*12*588/cos + 2400 = 16560.9, Aw = 2*12*588*cos = 14063.25, c/t = 176/12.
        {8, [] {}, 588, 14063.254, none, 16560.915, 130.00318, 337.47586, 5.9273047e8, none, 49, 14.666667, 12,
         "Trapez 600x200x12.0", "pic_gird_small_u"},
    };
    for (const Case& c : cases) {
        fresh_small_case();
        c.setup();
        sections::calc_girder_profile(c.type);
        const GirderSection& g = girder_section;
        std::string t = "type " + std::to_string(c.type) + " ";
        // The trapezoid's angle is held in single precision: allow for it.
        double rel = c.type == 8 ? 1e-5 : 2e-6;
        expect_rel(g.girder_hw.dbl(), c.hw, t + "hw", rel);
        expect_rel(g.girder_aw.dbl(), c.aw, t + "Aw", rel);
        if (std::isnan(c.af))
            EXPECT_TRUE(g.girder_af.is_empty()) << t << "Af";
        else
            expect_rel(g.girder_af.dbl(), c.af, t + "Af", rel);
        expect_rel(g.girder_area.dbl(), c.area, t + "A", rel);
        expect_rel(g.girder_area_nsd.dbl(), c.area, t + "A for NSd", rel);
        expect_rel(g.girder_weight.dbl(), c.weight, t + "weight", rel);
        expect_rel(g.girder_zna.dbl(), c.zna, t + "zna", rel);
        expect_rel(g.girder_iy.dbl(), c.iy, t + "Iy", rel);
        if (std::isnan(c.iz))
            EXPECT_EQ(g.girder_iz, 0) << t << "Iz";
        else
            expect_rel(g.girder_iz, c.iz, t + "Iz", rel);
        expect_rel(g.girder_hw_tw.dbl(), c.hw_tw, t + "hw/tw", rel);
        if (std::isnan(c.bf_tf))
            EXPECT_EQ(g.girder_bf_tf, 0) << t << "c/tf";
        else
            expect_rel(g.girder_bf_tf, c.bf_tf, t + "c/tf", rel);
        EXPECT_EQ(g.girder_t_max, c.t_max) << t;
        EXPECT_EQ(rec.rec.texts["girderprof"], c.caption) << t;
        EXPECT_EQ(rec.rec.pictures["cmdpic_gird"], c.picture) << t;
    }
}

TEST_F(Sections, BulbFlatGirderIsItsEquivalentAngle)
{
    sections::calc_girder_profile(6);
    const GirderProfile& g = girder_profile;
    // B = tw + c - 0.45 r = 34.4 (a double, from 0.45); tf = (A - H tw)/(B - tw).
    EXPECT_EQ(g.girder_b.kind(), K::dbl);
    expect_rel(g.girder_b.dbl(), 34.4, "B");
    expect_rel(g.girder_tf.dbl(), 430 / 24.4, "tf");
    EXPECT_EQ(g.girder_c.dbl(), 28);
    EXPECT_EQ(g.girder_r.dbl(), 8);
    expect_rel(girder_section.girder_bf_tf, (34.4 - 10) / (430 / 24.4), "c/tf");
}

TEST_F(Sections, BracketLabelFollowsEveryGirderType)
{
    // A flat bar, RHS or trapezoid must not stand beside the previous girder's name.
    for (int16_t type = 0; type <= 8; ++type) {
        rec.rec.clear();
        sections::calc_girder_profile(type);
        EXPECT_EQ(bracket_guideline.girder_label, rec.rec.texts["girderprof"]) << type;
        EXPECT_EQ(rec.rec.texts["Bracket.girder"], rec.rec.texts["girderprof"]) << type;
    }
}

TEST_F(Sections, GirderYieldFollowsTheNewThicknessInTheSameCall)
{
    sections::calc_girder_profile(3);
    EXPECT_EQ(girder_section.girder_t_max, 20);
    EXPECT_EQ(case_input.fys, 345);
    girder_profile.girder_fb_h = int16_t(200);
    girder_profile.girder_fb_tw = int16_t(10);
    sections::calc_girder_profile(5);
    EXPECT_EQ(girder_section.girder_t_max, 10);
    EXPECT_EQ(case_input.fys, 355);
    EXPECT_EQ(rec.rec.texts["ifys"], "355");
    // A flat bar leaves B and tf of the T, and sets no flange ratio of its own.
    EXPECT_EQ(girder_profile.girder_b.dbl(), 200);
    EXPECT_EQ(girder_profile.girder_tf.dbl(), 20);
}

TEST_F(Sections, GirderErrors)
{
    // A row beyond the rows read, a row below 0, an unknown type.
    // The label then names the kind chosen, not the girder before it.
    sections::calc_girder_profile(3);
    girder_profile.girder_l_row = 1;
    EXPECT_EQ(error_of([] { sections::calc_girder_profile(0); }), num::err_subscript);
    EXPECT_EQ(rec.rec.texts["girderprof"], "L ");
    EXPECT_EQ(rec.rec.texts["Bracket.girder"], "L ");
    girder_profile.girder_bulb_row = -1;
    EXPECT_EQ(error_of([] { sections::calc_girder_profile(6); }), num::err_subscript);
    EXPECT_EQ(error_of([] { sections::calc_girder_profile(9); }), num::err_invalid_call);
    // tw = 0: hw / tw divides by zero after the caption is written.
    girder_profile.girder_fb_tw = int16_t(0);
    EXPECT_EQ(error_of([] { sections::calc_girder_profile(5); }), num::err_division_by_zero);
    EXPECT_EQ(rec.rec.texts["girderprof"], "Fb 600x0.0");
    // A bulb whose equivalent flange is no wider than its web.
    profile_tables.bulb_table[0] = {0, 200, 10, 0, 0, 2430};
    girder_profile.girder_bulb_row = 0;
    EXPECT_EQ(error_of([] { sections::calc_girder_profile(6); }), num::err_division_by_zero);
}

// ---- Stiffener ----

TEST_F(Sections, EveryStiffenerType)
{
    // s = 600, t = 20 throughout. zNA = As (10 + e) / (12000 + As);
    // Is = 600*20^3/12 + 12000 zNA^2 + I0 + As (10 + e - zNA)^2.
    struct Case {
        int16_t type;
        std::function<void()> setup;
        double as, is;
        const char* caption;
        const char* picture;
    } cases[] = {
        // L table 200 x 90 x 9 x 14: As = 1260 + 186*9 = 2934, e = 135.945, I0 = 1.20357E+7.
        {0, [] {}, 2934, 62651709, "L 200x90x9.0x14.0", "pic_small_l"},
        // Built-up L 200 x 90 x 9 x 12: As = 1080 + 188*9 = 2772, e = 132.96.
        {1, [] {}, 2772, 5.8011210e7, "Built-up: L 200x90x9.0x12.0", "pic_small_l"},
        // T table 300 x 220 x 12 x 19: As = 4180 + 281*12 = 7552, e = 223.524.
        {2, [] {}, 7552, 3.1747222e8, "T 300x220x12.0x19.0", "pic_small_t"},
        // A T has the L's numbers about the plate: the same As and Is.
        {3, [] {}, 2772, 5.8011210e7, "Built-up: T 200x90x9.0x12.0", "pic_small_t"},
        // Flat bar table 150 x 12: As 1800, e 75, I0 = 12*150^3/12.
        {4, [] {}, 1800, 15083696, "Fb 150x12.0", "pic_small_fb"},
        // Built-up flat bar 200 x 10: e 100, I0 6.667E+6, zNA 15.714, Is 2.781E+7.
        {5, [] { stiffener_profile.stiff_fb_tw = 10; }, 2000, 27809524, "Fb 200x10.0", "pic_small_fb"},
        // Bulb 200 x 10 (c 28, r 8, A 2430): As is the table's area, e = 116.136.
        {6, [] {}, 2430, 42172154, "BF 200x10.0", "pic_small_hp"},
        // RHS 200 x 90 x 9: As = 18000 - 72*182 = 4896, I0 = (90*200^3 - 72*182^3)/12.
        {7, [] {}, 4896, 66303592, "RHS 200x90x9.0", "pic_small_rhs"},
        // Trapezoid 200 x 90, a 50, tw 9: cos = 0.970143, As = 810 + 2*9*191/cos = 4353.8.
        {8, [] {}, 4353.8093, 66976627, "Trapez 200x90x9.0", "pic_small_u"},
        // I 200 x 90 x 9 x 12: As = 18000 - 81*176 = 3744, I0 = (90*200^3 - 81*176^3)/12.
        {9, [] {}, 3744, 58129780, "Built-up: I 200x90x9.0x12.0", "pic_small_i"},
    };
    for (const Case& c : cases) {
        fresh_small_case();
        c.setup();
        sections::calc_stiffener_section(c.type);
        std::string t = "type " + std::to_string(c.type) + " ";
        expect_rel(stiffener_section.stiff_as, c.as, t + "As");
        expect_rel(stiffener_section.stiff_is.dbl(), c.is, t + "Is");
        EXPECT_EQ(rec.rec.texts["stiffenerprof"], c.caption) << t;
        EXPECT_EQ(rec.rec.pictures["cmdpic_stiff"], c.picture) << t;
    }
}

TEST_F(Sections, StiffenerWorkedNumbersInTheirStatedRounding)
{
    // The figures as the dialogs show them: built-up L As 2772 and Is 5.801E+7,
    // I 3744 and 5.813E+7, RHS 4896 and 6.630E+7, trapezoid 4353.8 and 6.698E+7.
    struct Case {
        int16_t type;
        double as, is;
    } cases[] = {{1, 2772, 5.801e7}, {9, 3744, 5.813e7}, {7, 4896, 6.630e7}, {8, 4353.8, 6.698e7}};
    for (const Case& c : cases) {
        sections::calc_stiffener_section(c.type);
        EXPECT_NEAR(stiffener_section.stiff_as, c.as, 0.05) << c.type;
        EXPECT_NEAR(stiffener_section.stiff_is.dbl(), c.is, 0.0005e7) << c.type;
    }
}

// The stiffener trapezoid takes its angle theta = atan(a / H) as it comes, the
// girder's is held in single precision. A shallow trapezoid shows the
// difference: H 100, B 100, t 10, a 1000 gives 1 / cos(theta) = sqrt(1 + (a /
// H)^2) = sqrt(101), so As = 10 x 100 + 2 x 10 x 90 sqrt(101) = 19089.776 mm2
// (an angle rounded to single precision would give 19089.768). The girder of
// the same numbers: theta = atan(10) = 1.47112767 rounds to 1.47112763, and
// A = 1000 + 1800 / cos(1.47112763) = 19089.768 mm2.
TEST_F(Sections, TrapezoidAnglesOfStiffenerAndGirder)
{
    StiffenerProfile& s = stiffener_profile;
    s.stiff_usp_h = int16_t(100);
    s.stiff_usp_b = int16_t(100);
    s.stiff_usp_a = int16_t(1000);
    s.stiff_usp_tw = 10;
    sections::calc_stiffener_section(8);
    EXPECT_NEAR(stiffener_section.stiff_as, 1000 + 1800 * std::sqrt(101.0), 0.002);

    GirderProfile& g = girder_profile;
    g.girder_usp_h = int16_t(100);
    g.girder_usp_b = int16_t(100);
    g.girder_usp_a = int16_t(1000);
    g.girder_usp_tw = int16_t(10);
    sections::calc_girder_profile(8);
    EXPECT_NEAR(girder_section.girder_area.dbl(), 19089.768, 0.002);
}

TEST_F(Sections, StiffenerBulbFlatKeepsBulbDimensions)
{
    sections::calc_stiffener_section(6);
    const StiffenerProfile& s = stiffener_profile;
    EXPECT_EQ(s.stiff_c.dbl(), 28);
    EXPECT_EQ(s.stiff_r, 8);
    expect_rel(s.stiff_b.dbl(), 34.4, "B");
    expect_rel(s.stiff_tf.dbl(), 430 / 24.4, "tf");
    EXPECT_NEAR(stiffener_section.stiff_as, 2430, 2430 * 1e-6);
}

TEST_F(Sections, SwitchingToAFlatBarLeavesBAndTf)
{
    sections::calc_stiffener_section(0);
    stiffener_profile.stiff_fb_tw = 10;
    sections::calc_stiffener_section(5);
    EXPECT_EQ(stiffener_profile.stiff_b.dbl(), 90);
    EXPECT_EQ(stiffener_profile.stiff_tf.dbl(), 14);
    EXPECT_EQ(stiffener_section.stiff_as, 2000);
    expect_rel(stiffener_section.stiff_is.dbl(), 27809524, "Is");
}

TEST_F(Sections, StiffenerCodeOutsideItsRange)
{
    // The working dimensions stay those of the built-up L (200 x 90 x 9 x 12)
    // and nothing is shown; above 9 the I formula applies, below 0 the L one.
    sections::calc_stiffener_section(1);
    rec.rec.clear();
    sections::calc_stiffener_section(10);
    EXPECT_EQ(stiffener_section.stiff_as, 3744);
    EXPECT_TRUE(rec.rec.calls.empty());
    sections::calc_stiffener_section(-1);
    EXPECT_EQ(stiffener_section.stiff_as, 2772);
    expect_rel(stiffener_section.stiff_is.dbl(), 5.8011210e7, "Is");
}

TEST_F(Sections, StiffenerErrorsLeaveWhatWasWrittenBefore)
{
    sections::calc_stiffener_section(1);
    const double is_before = stiffener_section.stiff_is.dbl();
    stiffener_profile.stiff_l_row = 1;
    EXPECT_EQ(error_of([] { sections::calc_stiffener_section(0); }), num::err_subscript);
    EXPECT_EQ(rec.rec.texts["stiffenerprof"], "L ");
    // A trapezoid of height 0: a / H fails after the caption is written.
    stiffener_profile.stiff_usp_h = int16_t(0);
    EXPECT_NE(error_of([] { sections::calc_stiffener_section(8); }), 0);
    EXPECT_EQ(rec.rec.texts["stiffenerprof"], "Trapez 00x90x9.0");
    EXPECT_EQ(stiffener_section.stiff_is.dbl(), is_before);
}

// ---- Start-up with the delivered tables ----

using SectionsWithDeliveredTables = CaseTest;

TEST_F(SectionsWithDeliveredTables, DefaultCaseShowsItsProfiles)
{
    controls::ScopedRecorder rec;
    read_delivered_tables();
    tables::set_plate_yield(case_input.plate_material);
    sections::calc_girder_profile(girder_profile.girder_type);
    sections::calc_stiffener_section(stiffener_profile.stiff_type);

    // S355, t = 20 and t_max = 20: both in the band 16 < t <= 40.
    EXPECT_EQ(case_input.fyp, 345);
    EXPECT_EQ(case_input.fys, 345);
    EXPECT_EQ(rec.rec.texts["girderprof"], "Built-up: T 600x200x12.0x20.0");
    EXPECT_EQ(rec.rec.texts["stiffenerprof"], "L 200x90x9.0x14.0");
    EXPECT_EQ(stiffener_section.stiff_as, 2934);
    // Every table row of every table type gives a section without error.
    for (int16_t r = 0; r <= profile_tables.l_table_last; ++r) {
        girder_profile.girder_l_row = stiffener_profile.stiff_l_row = r;
        EXPECT_EQ(error_of([] { sections::calc_girder_profile(0); }), 0) << "L " << r;
        EXPECT_EQ(error_of([] { sections::calc_stiffener_section(0); }), 0) << "L " << r;
    }
    for (int16_t r = 0; r <= profile_tables.bulb_table_last; ++r) {
        girder_profile.girder_bulb_row = stiffener_profile.stiff_bulb_row = r;
        EXPECT_EQ(error_of([] { sections::calc_girder_profile(6); }), 0) << "BF " << r;
        EXPECT_EQ(error_of([] { sections::calc_stiffener_section(6); }), 0) << "BF " << r;
        EXPECT_GT(girder_section.girder_iy.dbl(), 0) << "BF " << r;
    }
}
