// What leaving a numeric box commits, and the Enter and arrow-key order.
#include <gtest/gtest.h>

#include "engine/number_input.h"
#include "engine/state.h"
#include "mainwin/input_boxes.h"
#include "tests/common/case_fixture.h"

namespace {

struct DecimalSign {
    explicit DecimalSign(char sign) { input::probe_decimal_separator(sign); }
    ~DecimalSign() { input::probe_decimal_separator('.'); }
};

struct CommitCase {
    const char* box;
    const char* typed;
    char sign;            // the locale's decimal sign
    bool changed;         // the user changed the box since the program wrote it
    bool stored;          // the value reached the state
    float value;          // the number read (and stored when stored)
    const char* shown;    // the box's text afterwards
    const char* message;  // "" for none
    bool recalculated;
    bool focus_back;
};

// Each shown text is the box's pattern applied by hand; the bounds are the
// box's own, compared strictly so each bound is accepted.
const CommitCase commit_cases[] = {
    // Range tests on the stored value; a rejected value is not stored.
    {"igm", "2500", '.', true, false, 2500, "2500.00", " 0.5 < gm < 2.5 ", false, true},
    {"igm", "2.5", '.', true, true, 2.5f, "2.50", "", true, false},
    {"igm", "1,15", '.', true, true, 1.15f, "1.15", "", true, false},
    {"iufa", "1.5", '.', true, true, 1.5f, "1.50", "", true, false},
    {"iufa", "0.49", '.', true, false, 0.49f, "0.49", " 0.5 < UF < 1.5 ", false, true},
    {"imcf", "40", '.', true, true, 40, "40.0", "", true, false},
    {"imcs", "2.9", '.', true, false, 2.9f, "2.9", " 3 <= moment factor <= 40 ", false, true},
    {"imsf", "41", '.', true, false, 41, "41.0", " 3 < moment factor < 40 ", false, true},
    {"ilkc", "49", '.', true, false, 49, "49", " 50 <= lkc ", false, true},
    {"ilks", "50", '.', true, true, 50, "50", "", true, false},
    // "always": recalculated also when rejected, with the old value.
    {"il1", "30", '.', true, false, 30, "30", " l1 >= 50 ", true, true},
    {"il2", "2500", '.', true, true, 2500, "2500", "", true, false},
    {"ilg", "40", '.', true, false, 40, "40", " Lg >= 50 ", true, true},
    {"ilt", "49.9", '.', true, false, 49.9f, "50", " 50 <= lt ", true, true},
    {"is1", "10", '.', true, true, 10, "10", "", true, false},
    {"it", "0.09", '.', true, false, 0.09f, "0.1", " 0.1 <= t ", true, true},
    {"ifys", "40", '.', true, false, 40, "40", " 50 <= fys <= 2000 ", true, true},
    {"ifys", "50", '.', true, true, 50, "50", "", true, false},
    {"ifyp", "2000", '.', true, true, 2000, "2000", "", true, false},
    {"ifyp", "2000.4", '.', true, false, 2000.4f, "2000", " 50 <= fyp <= 2000 ", true, true},
    // E is tested as shown with three digits: 999.6 shows 1.00E+3.
    {"ie", "999.6", '.', true, true, 999.6f, "1.00E+3", "", true, false},
    {"ie", "999.4", '.', true, false, 999.4f, "9.99E+2", " 1000 <= E-modulus ", true, true},
    // No range test.
    {"ilpp", "4000", '.', true, true, 4000, "4000", "", true, false},
    {"isigx1", "-100.55", '.', true, true, -100.55f, "-100.6", "", true, false},
    {"ip1", "0.0625", '.', true, true, 0.0625f, "0.062", "", true, false},
    // With "." the reading never fails: a text of letters is 0.
    {"ilpp", "abc", '.', true, true, 0, "00", "", true, false},
    {"itau1", "12 mm", '.', true, true, 12, "12.0", "", true, false},
    // With ",": either sign is read, and a text that is no number is refused.
    {"ilg", "5000.5", ',', true, true, 5000.5f, "5000", "", true, false},
    {"ie", "2.1E+5", ',', true, true, 210000, "2,10E+5", "", true, false},
    {"isigy1", "-30,25", ',', true, true, -30.25f, "-30,2", "", true, false},
    {"il1", "12 mm", ',', true, false, 0, "12 mm", "Input string mismatch ", false, true},
    {"ip1", "", ',', true, false, 0, "", "Input string mismatch ", false, true},
    // Beyond the single range (largest 3.40282e38): the field cannot hold it,
    // so it is refused as a text that is no number, whatever the box's range.
    {"igm", "4e38", '.', true, false, 0, "4e38", "Overflow", false, true},
    {"ie", "1e39", '.', true, false, 0, "1e39", "Overflow", false, true},
    {"il1", "1e100", '.', true, false, 0, "1e100", "Overflow", false, true},
    {"isigx1", "1e308", '.', true, false, 0, "1e308", "Overflow", false, true},
    {"isigx1", "-1e39", '.', true, false, 0, "-1e39", "Overflow", false, true},
    {"it", "1e400", '.', true, false, 0, "1e400", "Overflow", false, true},
    {"ilg", "1e39", ',', true, false, 0, "1e39", "Overflow", false, true},
    // 3e38 is a single (3.0000000054977558e38 once rounded): a value as any.
    {"igm", "3e38", '.', true, false, 3e38f, "300000000549775575777803994281145270272.00", " 0.5 < gm < 2.5 ",
     false, true},
    {"isigx1", "3e38", '.', true, true, 3e38f, "300000000549775575777803994281145270272.0", "", true, false},
    // Not changed since the program wrote it: not read, so a rounded text
    // never replaces the value behind it.
    {"ilg", "600", '.', false, false, 0, "600", "", false, false},
    {"igm", "abc", ',', false, false, 0, "abc", "", false, false},
};

}  // namespace

using InputBoxes = CaseTest;

TEST_F(InputBoxes, CommitTable)
{
    const float sentinel = 777;
    for (const CommitCase& tc : commit_cases) {
        SCOPED_TRACE(std::string(tc.box) + " \"" + tc.typed + "\" sign " + tc.sign);
        DecimalSign sign(tc.sign);
        const boxes::NumericBox* box = boxes::find_box(tc.box);
        ASSERT_NE(box, nullptr);
        box->store(sentinel);
        input::BoxCommit c = input::commit_box(*box, tc.typed, tc.changed);
        EXPECT_EQ(c.stored, tc.stored);
        EXPECT_FLOAT_EQ(box->stored(), tc.stored ? tc.value : sentinel);
        if (c.converted) {
            EXPECT_FLOAT_EQ(c.value, tc.value);
        }
        EXPECT_EQ(c.shown, tc.shown);
        EXPECT_EQ(c.message, tc.message);
        EXPECT_EQ(c.recompute, tc.recalculated);
        EXPECT_EQ(c.focus_back, tc.focus_back);
        // A value kept out stays changed, so leaving the box again reads it again.
        EXPECT_EQ(c.still_changed, tc.changed && !tc.stored);
    }
}

TEST_F(InputBoxes, CommittedValuesAreSingles)
{
    ASSERT_EQ(case_input.ufa.kind(), Variant::Kind::dbl);
    const char* typed[][2] = {{"iufa", "1.2"}, {"ip1", "1.2"}, {"il1", "1200"}, {"imcs", "12.5"}};
    for (auto& t : typed)
        EXPECT_TRUE(input::commit_box(*boxes::find_box(t[0]), t[1], true).stored) << t[0];
    EXPECT_EQ(case_input.ufa.kind(), Variant::Kind::single);
    EXPECT_EQ(case_input.p1.kind(), Variant::Kind::single);
    EXPECT_EQ(case_input.l1.kind(), Variant::Kind::single);
    EXPECT_EQ(case_input.mcs.kind(), Variant::Kind::single);
}

TEST_F(InputBoxes, EveryBoxOfTheWindowIsThere)
{
    EXPECT_EQ(boxes::numeric_boxes().size(), 22u);
    EXPECT_EQ(boxes::find_box("iproj"), nullptr);
}

TEST_F(InputBoxes, EnterRing)
{
    CaseOptions o;
    const char* ring[][2] = {
        {"iproj", "iident"}, {"iident", "igm"}, {"igm", "iufa"},    {"iufa", "cbofyp"},   {"cbofyp", "cbofys"},
        {"cbofys", "ie"},    {"ifyp", "ifys"},  {"ifys", "ie"},     {"ilkc", "imcs"},     {"imcs", "imcf"},
        {"imcf", "il1"},     {"ilks", "imsf"},  {"imsf", "il1"},    {"il1", "il2"},       {"ilpp", "ilt"},
        {"it", "isigx1"},    {"itau1", "ip1"},  {"ip1", "iproj"},
    };
    for (auto& step : ring)
        EXPECT_EQ(boxes::enter_target(step[0], o), step[1]) << step[0];

    // From E into the own values of the support in use, else on to L1.
    struct {
        int16_t sniped, cont_user, sniped_user;
        const char* target;
    } from_e[] = {
        {0, 0, 0, "il1"}, {0, 1, 0, "ilkc"}, {1, 0, 1, "ilks"}, {0, 0, 1, "il1"}, {1, 1, 0, "il1"},
    };
    for (auto& tc : from_e) {
        o.girder_sniped = tc.sniped;
        o.cont_user_values = tc.cont_user;
        o.sniped_user_values = tc.sniped_user;
        EXPECT_EQ(boxes::enter_target("ie", o), tc.target);
    }
}

TEST_F(InputBoxes, ArrowCycle)
{
    EXPECT_EQ(boxes::arrow_target("il1", false), "ip1");
    EXPECT_EQ(boxes::arrow_target("ip1", true), "il1");
    EXPECT_EQ(boxes::arrow_target("it", true), "isigx1");
    EXPECT_EQ(boxes::arrow_target("isigx1", false), "it");
    EXPECT_EQ(boxes::arrow_target("ie", true), "");
    EXPECT_EQ(boxes::arrow_target("iproj", false), "");
}
