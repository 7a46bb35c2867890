/*
 * Tests of the project file, both written and read. record_of_case copies the case globals into a
 * ProjectRecord, project_text turns a record into CRLF lines, and write_project_file writes that
 * text, sets the current file and shows the caption. On reading, parse_project_text fills a record
 * from text on top of a starting record, check_project_record checks it and may return a note, and
 * read_project_file does both and then puts the record into the case. The ProjectFile fixture
 * gives each test a fresh case, a temp folder and a recorder of window calls, and puts back the
 * write-failure setting and the decimal separator afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <unistd.h>

#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/project_file.h"
#include "files/whole_file.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/test_files.h"
#include "tests/fuzz/findings.h"
#include "tests/fuzz/project_round_trip.h"

namespace fs = std::filesystem;
using project::ProjectRecord;
using Kind = Variant::Kind;

namespace {

// KORVA_TEST_DATA is joined to "project/" with no separator added, so it must end with one.
std::string fixture(const char* name) { return std::string(KORVA_TEST_DATA) + "project/" + name; }

// Each line gets "\r\n", the last one too, so the text always ends with a line end; an empty list
// gives "".
std::string crlf_text(const std::vector<std::string>& lines)
{
    std::string t;
    for (const auto& l : lines)
        t += l + "\r\n";
    return t;
}

// The hand-worked file of the default case with some lines (counted from 1) replaced.
std::string default_with(const std::map<int, std::string>& changes)
{
    auto lines = crlf_lines(bytes_of(fixture("default_case.tlvn")));
    for (const auto& [line, text] : changes)
        lines.at(static_cast<size_t>(line - 1)) = text;
    return crlf_text(lines);
}

// The record built from the current case is the starting record, so the result depends on the case
// the fixture set up.
ProjectRecord parse(const std::string& text) { return project::parse_project_text(text, project::record_of_case()); }

// The reader's message for a text, or "" when it is taken.
std::string read_error(const std::string& text)
{
    // Parse and check both run; a ReadError from either gives its message. A note returned by the
    // check is dropped, and any other exception type passes through to the test.
    try {
        ProjectRecord r = parse(text);
        project::check_project_record(r);
    } catch (const project::ReadError& e) {
        return e.what();
    }
    return "";
}

// The value is compared as a double, so callers pass float literals such as 0.9f for singles to
// get the exact widened value.
void expect_variant(const Variant& v, Kind kind, double value, const char* what)
{
    EXPECT_EQ(v.kind(), kind) << what;
    EXPECT_EQ(v.dbl(), value) << what;
}

// Each test gets its own folder and a recorder of window calls; only "caption" calls are counted
// here.
class ProjectFile : public CaseTest {
protected:
    fs::path dir;
    controls::ScopedRecorder recorder;
    // How often the caption was shown anew.
    int captions() const
    {
        // A whole write or a whole read adds one caption; the failure tests expect none.
        const auto& calls = recorder.rec.window_calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), "caption"));
    }

    void SetUp() override
    {
        // A fresh case with the delivered tables, so tables changed by one test do not reach the
        // next.
        fresh_project_case();
        // The pid and the test name keep runs and tests apart. The folder is emptied first, so the
        // entry count in the failed-save test starts from nothing left by an earlier run.
        dir = fs::temp_directory_path() / ("korva_project_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // Puts back the -1 write setting and the '.' separator, which a test that stops early
        // would otherwise leave set for the tests after it.
        whole_file::fail_after_bytes = -1;
        input::probe_decimal_separator('.');
        fs::remove_all(dir);
    }

    std::string put(const std::string& name, const std::string& bytes)
    {
        // Written in binary, so CR, LF and NUL bytes reach the file exactly as given.
        std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    // A fresh case on the delivered tables; also for the cases of one test.
    static void fresh_project_case()
    {
        // Also called inside the loops of one test, so each pass starts from the same case and
        // tables.
        fresh_case();
        read_delivered_tables();
    }

    // The default case as the program has it after start-up.
    static void start_up_case()
    {
        // The hand-worked default file holds derived values such as the yields and the profile
        // dimensions, so the yields, both sections and the full recalculation must run before
        // writing, or the bytes would differ.
        fresh_project_case();
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        recalc::recalculate_all();
    }
};

}  // namespace

// ---- Writing ----

TEST_F(ProjectFile, DefaultCaseIsWrittenAsTheHandWorkedFile)
{
    // default_case.tlvn follows the layout line by line from the defaults:
    // S355 (row 2) gives fyp 345 for t = 20 and fys 345 for the T girder's
    // tf = 20 (band 16 < t <= 40); the stiffener is row 0 of the L table,
    // 200 x 90 x 9 x 14.
    start_up_case();
    // The returned path is the one written, which the extension rule may change; here it already
    // ends in .tlvn.
    std::string path = (dir / "default.tlvn").string();
    EXPECT_EQ(project::write_project_file(path), path);
    EXPECT_EQ(bytes_of(path), bytes_of(fixture("default_case.tlvn")));
    EXPECT_EQ(app_settings.current_file, path);
    EXPECT_EQ(captions(), 1);
}

TEST_F(ProjectFile, NumbersAndTextsAsWritten)
{
    // Each case changes one field of a record and names the line, counted from 1, that must hold
    // the given text.
    struct Case {
        int line;
        std::function<void(ProjectRecord&)> set;
        std::string text;
    };
    const Case cases[] = {
        {2, [](ProjectRecord& r) { r.in.proj = "a\rb\nc"; }, "a b c"},  // a line break would shift every line
        {2, [](ProjectRecord& r) { r.in.proj = "Br\xc3\xbc" "cke \xe2\x82\xac"; }, "Br\xfc" "cke ?"},
        {3, [](ProjectRecord& r) { r.in.ident = ""; }, ""},
        {4, [](ProjectRecord& r) { r.in.plate_material = -3; }, "-3"},
        {24, [](ProjectRecord& r) { r.in.gm = 1.15f; }, "1.15"},
        {28, [](ProjectRecord& r) { r.in.e = 1e-6f; }, "1E-06"},
        {28, [](ProjectRecord& r) { r.in.e = 2e15f; }, "2E+15"},
        {28, [](ProjectRecord& r) { r.in.e = 123456.7f; }, "123456.7"},
        {28, [](ProjectRecord& r) { r.in.e = 0.00002f; }, "0.00002"},
        {29, [](ProjectRecord& r) { r.in.s1 = Variant(); }, ""},
        {29, [](ProjectRecord& r) { r.in.s1 = Variant::int32(40000); }, "40000"},
        {29, [](ProjectRecord& r) { r.in.s1 = 612.5f; }, "612.5"},
        {29, [](ProjectRecord& r) { r.in.s1 = 0.1f; }, "0.1"},  // the single's shortest form
        {29, [](ProjectRecord& r) { r.in.s1 = 0.1; }, "0.1"},
        {29, [](ProjectRecord& r) { r.in.s1 = 1e14; }, "100000000000000"},
        {29, [](ProjectRecord& r) { r.in.s1 = -2.5e-7; }, "-2.5E-07"},
        {29, [](ProjectRecord& r) { r.in.s1 = Variant("12.5"); }, "\"12.5\""},
        {42, [](ProjectRecord& r) { r.in.p1 = 1.0 / 3.0; }, "0.3333333333333333"},
    };
    // start_up_case on every pass keeps one case's change out of the next; only the record is
    // changed, never the globals.
    for (const Case& c : cases) {
        start_up_case();
        ProjectRecord r = project::record_of_case();
        c.set(r);
        // project_text works on the record alone, so no file is written here.
        auto lines = crlf_lines(project::project_text(r));
        // 57 lines is the count of the current layout, the same count the reader needs for version
        // 220 and up.
        ASSERT_EQ(lines.size(), 57u);
        EXPECT_EQ(lines[static_cast<size_t>(c.line - 1)], c.text) << "line " << c.line;
    }
}

// k runs over every stiffener type 0 to 9; girder types take k % 9, so 0 to 8 with 0 again at k =
// 9. Names cycle by k % 4 and (k + 1) % 4, so proj and ident always differ.
TEST_F(ProjectFile, EveryProfileTypeRoundTripsUnderADecimalComma)
{
    const char* names[] = {"Deck, frame 12", "\"quoted\" name", "   leading blanks", "Br\xc3\xbc" "cke"};
    for (int16_t k = 0; k <= 9; ++k) {
        SCOPED_TRACE("stiffener type " + std::to_string(k));
        fresh_project_case();
        // Makes number input behave as under a decimal comma, while the file must still hold '.'.
        input::probe_decimal_separator(',');
        CaseInput& in = case_input;
        GirderProfile& g = girder_profile;
        StiffenerProfile& s = stiffener_profile;
        in.proj = names[k % 4];
        in.ident = names[(k + 1) % 4];
        // Typed values are singles.
        in.l1 = 3000.5f;
        in.t = 18.5f;
        in.p1 = 0.0625f;
        in.sigy1 = -31.25f;
        in.tau1 = 41.7f;
        in.gm = 1.1f;
        g.girder_type = static_cast<int16_t>(k % 9);
        g.girder_l_row = 3, g.girder_t_row = 2, g.girder_flat_row = 5, g.girder_bulb_row = 7;
        g.girder_lb_h = 612.5f, g.girder_lb_b = 190.5f, g.girder_lb_tw = 11.5f, g.girder_lb_tf = 21.5f;
        g.girder_lb_a = 12.5f;
        g.girder_tb_h = 613.5f, g.girder_tb_tw = 12.5f;
        g.girder_fb_h = 314.5f, g.girder_fb_tw = 13.5f;
        g.girder_rhs_h = 415.5f, g.girder_rhs_b = 215.5f, g.girder_rhs_tw = 9.5f;
        g.girder_usp_h = 516.5f, g.girder_usp_b = 316.5f, g.girder_usp_tw = 8.5f;
        s.stiff_type = k;
        s.stiff_l_row = 1, s.stiff_t_row = 4, s.stiff_flat_row = 6, s.stiff_bulb_row = 9;
        s.stiff_lb_h = 201.5f, s.stiff_lb_tf = 12.5f;
        s.stiff_tb_b = 91.5f, s.stiff_fb_tw = 9.5f, s.stiff_rhs_tw = 7.5f, s.stiff_usp_tw = 6.5f;
        s.stiff_ib_h = 202.5f, s.stiff_ib_tf = 13.5f;
        sections::calc_girder_profile(g.girder_type);
        sections::calc_stiffener_section(s.stiff_type);
        // Taken after both sections are computed, so the working dimensions are part of the
        // snapshot.
        ProjectRecord before = project::record_of_case();

        std::string path = (dir / "case.tlvn").string();
        project::write_project_file(path);
        std::string first = bytes_of(path);
        auto lines = crlf_lines(first);
        ASSERT_EQ(lines.size(), 57u);
        for (size_t i = 3; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].find(','), std::string::npos) << "line " << i + 1 << ": " << lines[i];
        EXPECT_EQ(lines[29], "3000.5");  // l1 with "." whatever the locale

        // Clears the case so every value checked below must come from the file.
        reset_project_defaults();
        EXPECT_EQ(project::read_project_file(path), "");
        EXPECT_EQ(case_input.proj, before.in.proj);
        EXPECT_EQ(case_input.ident, before.in.ident);
        // A single compared exactly: 41.7f must come back as the same float, not just close to it.
        EXPECT_EQ(case_input.tau1, 41.7f);
        expect_variant(case_input.l1, Kind::single, 3000.5f, "l1");
        expect_variant(case_input.p1, Kind::single, 0.0625f, "p1");
        EXPECT_EQ(girder_profile.girder_type, before.g.girder_type);
        EXPECT_EQ(stiffener_profile.stiff_type, k);
        for (auto [now, then] : {std::pair{girder_profile.girder_l_row, before.g.girder_l_row},
                                 {girder_profile.girder_t_row, before.g.girder_t_row},
                                 {girder_profile.girder_flat_row, before.g.girder_flat_row},
                                 {girder_profile.girder_bulb_row, before.g.girder_bulb_row},
                                 {stiffener_profile.stiff_l_row, before.s.stiff_l_row},
                                 {stiffener_profile.stiff_t_row, before.s.stiff_t_row},
                                 {stiffener_profile.stiff_flat_row, before.s.stiff_flat_row},
                                 {stiffener_profile.stiff_bulb_row, before.s.stiff_bulb_row}})
            EXPECT_EQ(now, then);
        // The working dimensions computed from the inputs read give the same profile.
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        for (auto [now, then] : {std::pair{&girder_profile.girder_h, &before.g.girder_h},
                                 {&girder_profile.girder_b, &before.g.girder_b},
                                 {&girder_profile.girder_tw, &before.g.girder_tw},
                                 {&girder_profile.girder_tf, &before.g.girder_tf},
                                 {&stiffener_profile.stiff_h, &before.s.stiff_h},
                                 {&stiffener_profile.stiff_b, &before.s.stiff_b},
                                 {&stiffener_profile.stiff_tw, &before.s.stiff_tw},
                                 {&stiffener_profile.stiff_tf, &before.s.stiff_tf}})
            EXPECT_EQ(now->dbl(), then->dbl());

        // Writing what was read gives the same bytes, so read then write changes nothing.
        project::write_project_file(path);
        EXPECT_EQ(bytes_of(path), first);
    }
}

TEST_F(ProjectFile, ExtensionRuleLooksAtTheFileNameOnly)
{
    // Only the file name part changes: "~/x.jx/a.mub" keeps its folder, "/p.mub/a.tlvn" is
    // untouched, the upper-case "A.JX" stays, and a name with no extension stays as given.
    const std::pair<const char*, const char*> cases[] = {
        {"a.jx", "a.tlvn"},
        {"/p/A.JX", "/p/A.JX"},
        {"~/x.jx/a.mub", "~/x.jx/a.tlvn"},
        {"a.mub.jx", "a.mub.tlvn"},
        {"/p/a.jx.jx", "/p/a.tlvn.tlvn"},
        {"/p.mub/a.tlvn", "/p.mub/a.tlvn"},
        {"a", "a"},
    };
    for (auto [given, written] : cases)
        EXPECT_EQ(project::project_file_path(given), written) << given;

    // A real folder named x.jx shows that the file goes to a.tlvn inside it and that the name
    // given is never created.
    fs::create_directories(dir / "x.jx");
    std::string given = (dir / "x.jx" / "a.mub").string();
    std::string written = (dir / "x.jx" / "a.tlvn").string();
    EXPECT_EQ(project::write_project_file(given), written);
    EXPECT_TRUE(fs::exists(written));
    EXPECT_FALSE(fs::exists(given));
    EXPECT_EQ(app_settings.current_file, written);
}

TEST_F(ProjectFile, FailedSaveKeepsTheOldFileAndTheCurrentFile)
{
    // The old contents must survive each failed write byte for byte.
    std::string path = put("case.tlvn", "the old project");
    app_settings.current_file = "before.tlvn";
    // The text's length for the current case; failing at size - 1 stops one byte short of a
    // complete file.
    const long long size = static_cast<long long>(project::project_text(project::record_of_case()).size());
    for (long long n : {0LL, 1LL, size / 2, size - 1}) {
        // The writer fails once n bytes are out: 0 fails before any byte, and the other values
        // part way through.
        whole_file::fail_after_bytes = n;
        try {
            project::write_project_file(path);
            ADD_FAILURE() << "no error at " << n;
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), num::err_path_access);
        }
        EXPECT_EQ(bytes_of(path), "the old project") << n;
        // One entry left means no partial or temporary file stays next to case.tlvn.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << n;
    }
    // After every failure the current file and the caption are untouched.
    EXPECT_EQ(app_settings.current_file, "before.tlvn");
    EXPECT_EQ(captions(), 0);
}

// ---- Reading ----

TEST_F(ProjectFile, Version230FixtureFieldByField)
{
    // Every line of the fixture holds a value no neighbour holds, so a line
    // read one off shows in the field it lands in.
    ProjectRecord r = parse(bytes_of(fixture("v230_distinct.tlvn")));
    EXPECT_EQ(r.in.proj, "  Deck girder, \"frame 12\"");
    EXPECT_EQ(r.in.ident, "Br\xc3\xbc" "cke 7");
    EXPECT_EQ(r.in.plate_material, 1);
    EXPECT_EQ(r.in.girder_material, 3);
    // Flags are 0 or 1 whatever the file holds: 2 and -1 are set.
    const std::pair<int16_t, int16_t> flags[] = {
        {r.op.girder_sniped, 1},   {r.op.cont_user_values, 0},   {r.op.sniped_user_values, 1},
        {r.op.stiffener_continuous, 0}, {r.op.reserved_option, 1}, {r.op.optimize_zstar, 1},
        {r.op.class4_web_ignored, 0},   {r.op.effwidth_method, 1},  {r.op.wsd, 1},
        {r.op.web_reduction, 0},        {r.op.only_point2, 1},
    };
    // The index in the message tells which flag was read from the wrong line.
    for (size_t i = 0; i < std::size(flags); ++i)
        EXPECT_EQ(flags[i].first, flags[i].second) << "flag " << i;
    EXPECT_EQ(r.g.girder_type, 7);
    EXPECT_EQ(r.g.girder_bulb_row, 11);
    EXPECT_EQ(r.g.girder_l_row, 12);
    EXPECT_EQ(r.g.girder_t_row, 13);
    EXPECT_EQ(r.g.girder_flat_row, 14);
    EXPECT_EQ(r.s.stiff_type, 8);
    EXPECT_EQ(r.s.stiff_bulb_row, 21);
    EXPECT_EQ(r.s.stiff_l_row, 22);
    EXPECT_EQ(r.s.stiff_t_row, 23);
    EXPECT_EQ(r.s.stiff_flat_row, 24);
    EXPECT_EQ(r.in.gm, 1.1f);
    EXPECT_EQ(r.in.fyp, 315.0f);
    EXPECT_EQ(r.in.fys, 316.0f);
    EXPECT_EQ(r.in.e, 205000.0f);
    EXPECT_EQ(r.in.sigx3, -120.5f);
    EXPECT_EQ(r.in.tau1, 45.25f);
    EXPECT_EQ(r.in.msf, 9.0f);
    EXPECT_EQ(r.in.mcf, 23.0f);
    // Variants: whole numbers within 16 bits as the defaults hold them, others as singles.
    const std::tuple<const Variant*, Kind, double, const char*> variants[] = {
        {&r.in.ufa, Kind::single, 0.9f, "ufa"},        {&r.in.s1, Kind::int16, 610, "s1"},
        {&r.in.l1, Kind::int16, 3010, "l1"},           {&r.in.l2, Kind::int16, 2020, "l2"},
        {&r.in.lks, Kind::int16, 5030, "lks"},         {&r.in.lkc, Kind::int16, 5040, "lkc"},
        {&r.in.lt, Kind::int16, 2950, "lt"},           {&r.in.lg, Kind::int16, 6060, "lg"},
        {&r.in.lpp, Kind::int16, 12070, "lpp"},        {&r.in.t, Kind::single, 18.5, "t"},
        {&r.in.sigx1, Kind::int16, -110, "sigx1"},     {&r.in.sigy1, Kind::int16, -35, "sigy1"},
        {&r.in.p1, Kind::single, 0.07f, "p1"},         {&r.g.girder_h, Kind::int16, 650, "girder_h"},
        {&r.g.girder_b, Kind::int16, 210, "girder_b"}, {&r.g.girder_tw, Kind::int16, 13, "girder_tw"},
        {&r.g.girder_tf, Kind::int16, 22, "girder_tf"}, {&r.g.girder_a, Kind::single, 3.5, "girder_a"},
        {&r.s.stiff_h, Kind::int16, 220, "stiff_h"},   {&r.s.stiff_b, Kind::int16, 95, "stiff_b"},
        {&r.s.stiff_tw, Kind::single, 9.5, "stiff_tw"}, {&r.s.stiff_tf, Kind::int16, 15, "stiff_tf"},
        {&r.in.mcs, Kind::int16, 11, "mcs"},
    };
    for (auto [v, kind, value, name] : variants)
        expect_variant(*v, kind, value, name);

    // The same file with other line ends, and without its last one.
    for (const char* other : {"v230_cr_only.tlvn", "v230_lf_only.tlvn", "v230_no_final_end.tlvn"})
        EXPECT_TRUE(project::same_file_fields(parse(bytes_of(fixture(other))), r)) << other;
}

// Four older versions, each parsed and then opened as a whole file.
TEST_F(ProjectFile, OlderVersionFixtures)
{
    // The fixtures hold the fields of v230_distinct; below 220 p1 (0.05) is
    // stored negated and three loads (7, 8.5, 9) follow it.
    struct Case {
        const char* file;
        Kind girder_a_kind;
        double girder_a;
        // The three flags each version holds; a flag the version lacks reads as 0.
        int16_t wsd, web_reduction, only_point2;
    };
    const Case cases[] = {
        {"v210.tlvn", Kind::single, 3.5, 1, 0, 1},
        {"v190.tlvn", Kind::int16, 0, 1, 1, 0},
        {"v165.tlvn", Kind::int16, 0, 1, 0, 0},
        {"v150.tlvn", Kind::int16, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProjectRecord r = parse(bytes_of(fixture(c.file)));
        // p1 is negated both in the parsed record and in the case after opening.
        expect_variant(r.in.p1, Kind::single, -0.05f, "p1");
        expect_variant(r.in.m_support_add, Kind::int16, 7, "m_support_add");
        expect_variant(r.in.m_field_add, Kind::single, 8.5, "m_field_add");
        EXPECT_EQ(r.in.v_add, 9.0f);
        expect_variant(r.g.girder_h, Kind::int16, 650, "girder_h");
        expect_variant(r.g.girder_tf, Kind::int16, 22, "girder_tf");
        // Only the 210 fixture has the overhang, 3.5 as a single; the older ones give an int16 0.
        expect_variant(r.g.girder_a, c.girder_a_kind, c.girder_a, "girder_a");
        expect_variant(r.s.stiff_h, Kind::int16, 220, "stiff_h");
        expect_variant(r.s.stiff_tf, Kind::int16, 15, "stiff_tf");
        expect_variant(r.in.mcs, Kind::int16, 11, "mcs");
        EXPECT_EQ(r.in.msf, 9.0f);
        EXPECT_EQ(r.in.mcf, 23.0f);
        EXPECT_EQ(r.op.wsd, c.wsd);
        EXPECT_EQ(r.op.web_reduction, c.web_reduction);
        EXPECT_EQ(r.op.only_point2, c.only_point2);

        // Opened, the loads are 0 and the check mode is Buckling.
        case_options.check_mode = 2;
        // Opening zeroes the three loads and sets check_mode back to 0, although it was 2 just
        // before.
        EXPECT_EQ(project::read_project_file(fixture(c.file)), "");
        expect_variant(case_input.m_support_add, Kind::int16, 0, "m_support_add");
        expect_variant(case_input.m_field_add, Kind::int16, 0, "m_field_add");
        EXPECT_EQ(case_input.v_add, 0.0f);
        EXPECT_EQ(case_options.check_mode, 0);
        expect_variant(case_input.p1, Kind::single, -0.05f, "p1");
    }
}

// Each version needs a count of lines and names the field on its last one. Traced from the table:
// 220 and up need 57 lines, 196 to 219 need 60, 191 to 195 need 59, 170 to 190 need 58, 160 to 169
// need 57, and anything lower, -1 too, needs 56.
TEST_F(ProjectFile, LinesNeededByVersion)
{
    struct Case {
        int version;
        size_t lines;
        const char* last_field;
    };
    const Case cases[] = {
        {231, 57, "only_point2"}, {230, 57, "only_point2"}, {220, 57, "only_point2"},
        {219, 60, "only_point2"}, {196, 60, "only_point2"}, {195, 59, "web_reduction"},
        {191, 59, "web_reduction"}, {190, 58, "web_reduction"}, {170, 58, "web_reduction"},
        {169, 57, "wsd"},         {160, 57, "wsd"},         {159, 56, "mcf"},
        {-1, 56, "mcf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Every line "1" (a valid value of every kind), p1 on line 42 0.05.
        std::vector<std::string> lines(c.lines, "1");
        lines[0] = std::to_string(c.version);
        lines[41] = "0.05";
        ProjectRecord r = parse(crlf_text(lines));
        expect_variant(r.in.p1, Kind::single, c.version < 220 ? -0.05f : 0.05f, "p1");
        // The "1" on the overhang line is read only above version 190; below, girder_a is an int16
        // 0.
        expect_variant(r.g.girder_a, Kind::int16, c.version > 190 ? 1 : 0, "girder_a");
        EXPECT_EQ(r.op.wsd, c.version >= 160 ? 1 : 0);
        EXPECT_EQ(r.op.web_reduction, c.version >= 170 ? 1 : 0);
        EXPECT_EQ(r.op.only_point2, c.version >= 196 ? 1 : 0);
        expect_variant(r.in.mcs, Kind::int16, 1, "mcs");
        EXPECT_EQ(r.in.mcf, 1.0f);

        // Later lines are ignored, whatever they hold.
        auto longer = lines;
        // The extra lines would each fail as a field, so taking them unchanged shows they are
        // never parsed.
        longer.insert(longer.end(), {"junk", "", "1,5"});
        EXPECT_TRUE(project::same_file_fields(parse(crlf_text(longer)), r));

        auto shorter = lines;
        shorter.pop_back();
        EXPECT_EQ(read_error(crlf_text(shorter)), "line " + std::to_string(c.lines) + " (" + c.last_field +
                                                      "): the file ends before this line");
    }
}

TEST_F(ProjectFile, LineKinds)
{
    struct Case {
        int line;
        std::string text;
        std::string error;  // "" when taken
        std::function<void(const ProjectRecord&)> expect = {};
    };
    // Built with an explicit length so the NUL in the middle is kept in the string.
    const std::string nul("a\0b", 3);
    const Case cases[] = {
        // integers round half to even within 16 bits
        {4, " 3 ", "", [](auto& r) { EXPECT_EQ(r.in.plate_material, 3); }},
        {4, "2.5", "", [](auto& r) { EXPECT_EQ(r.in.plate_material, 2); }},
        {4, "3.5", "", [](auto& r) { EXPECT_EQ(r.in.plate_material, 4); }},
        {4, "", "line 4 (plate_material): empty"},
        {4, "40000", "line 4 (plate_material): beyond the range of a 16-bit integer"},
        {4, "2 3", "line 4 (plate_material): not a number"},
        // flags: rounded, then any nonzero value is 1
        {6, "-0.4", "", [](auto& r) { EXPECT_EQ(r.op.girder_sniped, 0); }},
        {6, "0.5", "", [](auto& r) { EXPECT_EQ(r.op.girder_sniped, 0); }},
        {6, "1.5", "", [](auto& r) { EXPECT_EQ(r.op.girder_sniped, 1); }},
        {6, "-7", "", [](auto& r) { EXPECT_EQ(r.op.girder_sniped, 1); }},
        // singles: "." the only decimal sign, nothing after the number
        {24, "\t1.25 ", "", [](auto& r) { EXPECT_EQ(r.in.gm, 1.25f); }},
        {24, "+1.5E0", "", [](auto& r) { EXPECT_EQ(r.in.gm, 1.5f); }},
        {24, "1,15", "line 24 (gm): not a number"},
        {24, "", "line 24 (gm): empty"},
        {27, "abc", "line 27 (fys): not a number"},
        {27, "355 MPa", "line 27 (fys): not a number"},
        {27, "inf", "line 27 (fys): not a number"},
        {27, "nan", "line 27 (fys): not a number"},
        {27, "0x10", "line 27 (fys): not a number"},
        {27, "1E", "line 27 (fys): not a number"},
        {27, "\"355\"", "line 27 (fys): not a number"},
        {26, "1E39", "line 26 (fyp): beyond the range of a single"},
        {26, "-3.5E38", "line 26 (fyp): beyond the range of a single"},
        {26, "1E-50", "", [](auto& r) { EXPECT_EQ(r.in.fyp, 0.0f); }},
        // variants
        {29, "", "", [](auto& r) { EXPECT_TRUE(r.in.s1.is_empty()); }},
        {29, "  ", "", [](auto& r) { EXPECT_TRUE(r.in.s1.is_empty()); }},
        {29, "600.0", "", [](auto& r) { expect_variant(r.in.s1, Kind::int16, 600, "s1"); }},
        {29, "-32768", "", [](auto& r) { expect_variant(r.in.s1, Kind::int16, -32768, "s1"); }},
        {29, "40000", "", [](auto& r) { expect_variant(r.in.s1, Kind::single, 40000, "s1"); }},
        // whole as a single: written back as a whole number, it must read as the same kind
        {29, "2E-100", "", [](auto& r) { expect_variant(r.in.s1, Kind::int16, 0, "s1"); }},
        {29, "600.00001", "", [](auto& r) { expect_variant(r.in.s1, Kind::int16, 600, "s1"); }},
        {29, "32767.9999", "", [](auto& r) { expect_variant(r.in.s1, Kind::single, 32768, "s1"); }},
        {29, "612.3", "", [](auto& r) { expect_variant(r.in.s1, Kind::single, 612.3f, "s1"); }},
        {29, "\"612.3\"", "", [](auto& r) { expect_variant(r.in.s1, Kind::single, 612.3f, "s1"); }},
        {29, "\" 600 \"", "", [](auto& r) { expect_variant(r.in.s1, Kind::int16, 600, "s1"); }},
        {29, "\"abc\"", "line 29 (s1): not a number"},
        {29, "\"\"", "line 29 (s1): not a number"},
        {29, "\"600", "line 29 (s1): not a number"},
        {29, "1E39", "line 29 (s1): beyond the range of a single"},
        {29, "1E400", "line 29 (s1): beyond the range of a single"},
        // text lines, whole and as they stand
        {2, " , \"x\" , ", "", [](auto& r) { EXPECT_EQ(r.in.proj, " , \"x\" , "); }},
        {2, nul, "line 2 (proj): a NUL byte"},
        {3, std::string(32767, 'x'), "", [](auto& r) { EXPECT_EQ(r.in.ident.size(), 32767u); }},
        {3, std::string(32768, 'x'), "line 3 (ident): longer than 32767 characters"},
        {1, "abc", "line 1 (format version): not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.text.substr(0, 20));
        // One line of the default file replaced; either the exact error or, when the text is
        // taken, the expectation run on the parsed record.
        std::string text = default_with({{c.line, c.text}});
        EXPECT_EQ(read_error(text), c.error);
        // Cases that expect an error have no expectation to run.
        if (c.error.empty() && c.expect)
            c.expect(parse(text));
    }
}

// Every finding for ".tlvn" and every project fixture must survive the round trip against a record
// of the current case.
TEST_F(ProjectFile, InputsTheFuzzerFoundStayFixed)
{
    // The findings of the project target, then the files it starts from.
    std::vector<fs::path> inputs = fuzz_check::findings(".tlvn");
    const std::vector<fs::path> fixtures = fuzz_check::files_in(std::string(KORVA_TEST_DATA) + "project", ".tlvn");
    // Without fixtures a wrong data path would leave only the findings and could pass with nothing
    // read.
    ASSERT_FALSE(fixtures.empty());
    inputs.insert(inputs.end(), fixtures.begin(), fixtures.end());
    for (const fs::path& p : inputs)
        EXPECT_TRUE(survives_round_trip(bytes_of(p), project::record_of_case())) << p;
}

TEST_F(ProjectFile, AFailedReadChangesNothing)
{
    // The hand-worked default file; every case below cuts or changes it, or is empty.
    const std::string good = bytes_of(fixture("default_case.tlvn"));
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"empty file", "", "line 1 (format version): the file ends before this line"},
        {"one line", good.substr(0, 5), "line 2 (proj): the file ends before this line"},
        {"cut after line 30", good.substr(0, good.find("2000\r\n")),
         "line 31 (l2): the file ends before this line"},
        {"cut inside line 56", good.substr(0, good.size() - 4), "line 57 (only_point2): the file ends before this line"},
        {"abc", default_with({{27, "abc"}}), "line 27 (fys): not a number"},
        {"decimal comma", default_with({{24, "1,15"}}), "line 24 (gm): not a number"},
        {"40000 as integer", default_with({{5, "40000"}}), "line 5 (girder_material): beyond the range of a 16-bit integer"},
        {"1E39 as single", default_with({{28, "1E39"}}), "line 28 (e): beyond the range of a single"},
        {"NUL", default_with({{3, std::string("Te\0st", 5)}}), "line 3 (ident): a NUL byte"},
        {"long line", default_with({{2, std::string(40000, 'P')}}), "line 2 (proj): longer than 32767 characters"},
        {"girder type 9", default_with({{14, "9"}}), "line 14 (girder_type): type 9 is not a girder type (0 to 8)"},
        {"stiffener type -1", default_with({{19, "-1"}}),
         "line 19 (stiff_type): type -1 is not a stiffener type (0 to 9)"},
        {"material beyond the table", default_with({{4, "10"}}),
         "line 4 (plate_material): row 10 is beyond the material table (rows 0 to 9)"},
    };
    // A case unlike the file's, with values the file does not hold.
    case_input.proj = "Kept";
    case_input.l1 = 2999.5f;
    case_options.check_mode = 2;
    girder_profile.girder_lb_h = 444.5f;
    girder_profile.girder_type = 1;
    case_input.m_support_add = 5.5f;
    app_settings.current_file = "before.tlvn";
    // The text of the case before any read, compared after each failed one.
    const std::string before = project::project_text(project::record_of_case());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = put("damaged.tlvn", c.bytes);
        // Every damaged file must throw a ReadError with exactly the message given.
        try {
            project::read_project_file(path);
            ADD_FAILURE() << "read without error";
        } catch (const project::ReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // check_mode, girder_lb_h and m_support_add are checked on their own as well, next to the
        // whole text.
        EXPECT_EQ(project::project_text(project::record_of_case()), before);
        EXPECT_EQ(case_options.check_mode, 2);
        EXPECT_EQ(girder_profile.girder_lb_h.dbl(), 444.5);
        EXPECT_EQ(case_input.m_support_add.dbl(), 5.5);
        EXPECT_EQ(app_settings.current_file, "before.tlvn");
        // No caption and no new current file after a failed read.
        EXPECT_EQ(captions(), 0);
    }
    // Without a material table no material row is within one.
    material_table = MaterialTable();
    EXPECT_EQ(read_error(good), "line 4 (plate_material): no material table was read");
    try {
        // A missing file gives num::RuntimeError with err_file_not_found, not a ReadError.
        project::read_project_file((dir / "missing.tlvn").string());
        ADD_FAILURE() << "a missing file was read";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_file_not_found);
    }
    try {
        // A folder gives err_path_access and is not read as a file.
        project::read_project_file(dir.string());
        ADD_FAILURE() << "a folder was read";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_path_access);
    }
    EXPECT_EQ(app_settings.current_file, "before.tlvn");
}

TEST_F(ProjectFile, AWholeReadSetsTheCurrentFileAndKeepsWhatTheFileDoesNotHold)
{
    // Values the current layout does not hold, set before the read to see whether they are kept.
    girder_profile.girder_usp_a = 77.5f;
    stiffener_profile.stiff_usp_a = 33.5f;
    case_options.print_mode = 2;
    case_input.m_field_add = 4.5f;
    // A trapezoid girder and a trapezoid stiffener.
    std::string path = put("trapezoids.tlvn", default_with({{14, "8"}, {19, "8"}, {43, "510"}, {44, "310.5"},
                                                            {45, "8.5"}, {48, "190"}, {49, "80"}, {50, "6.5"}}));
    EXPECT_EQ(project::read_project_file(path), "");
    EXPECT_EQ(app_settings.current_file, path);
    EXPECT_EQ(captions(), 1);
    const GirderProfile& g = girder_profile;
    const StiffenerProfile& s = stiffener_profile;
    expect_variant(g.girder_usp_h, Kind::int16, 510, "girder_usp_h");
    expect_variant(g.girder_usp_b, Kind::single, 310.5, "girder_usp_b");
    expect_variant(g.girder_usp_tw, Kind::single, 8.5, "girder_usp_tw");
    // The overhang is not in the file and keeps the 77.5 set before.
    expect_variant(g.girder_usp_a, Kind::single, 77.5, "girder_usp_a");
    expect_variant(s.stiff_usp_h, Kind::int16, 190, "stiff_usp_h");
    EXPECT_EQ(s.stiff_usp_tw, 6.5f);
    expect_variant(s.stiff_usp_a, Kind::single, 33.5, "stiff_usp_a");
    EXPECT_EQ(case_options.print_mode, 2);
    // The field load is zeroed by the read, unlike print_mode, which keeps its 2.
    expect_variant(case_input.m_field_add, Kind::int16, 0, "m_field_add");
}

TEST_F(ProjectFile, BuiltUpInputsTakeTheWorkingDimensions)
{
    struct Case {
        // Each case picks a girder type and a stiffener type; its check looks at the built-up
        // inputs that go with them.
        int16_t girder_type, stiff_type;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {1, 1,
         [] {
             const GirderProfile& g = girder_profile;
             expect_variant(g.girder_lb_h, Kind::int16, 650, "girder_lb_h");
             expect_variant(g.girder_lb_tf, Kind::single, 21.5, "girder_lb_tf");
             expect_variant(g.girder_lb_a, Kind::single, 3.5, "girder_lb_a");
             expect_variant(stiffener_profile.stiff_lb_b, Kind::int16, 95, "stiff_lb_b");
             EXPECT_EQ(stiffener_profile.stiff_lb_tf, 15.5f);
         }},
        {3, 3,
         [] {
             expect_variant(girder_profile.girder_tb_b, Kind::int16, 210, "girder_tb_b");
             expect_variant(girder_profile.girder_tb_tw, Kind::single, 13.5, "girder_tb_tw");
             EXPECT_EQ(stiffener_profile.stiff_tb_tf, 15.5f);
         }},
        {5, 5,
         [] {
             expect_variant(girder_profile.girder_fb_h, Kind::int16, 650, "girder_fb_h");
             expect_variant(girder_profile.girder_fb_tw, Kind::single, 13.5, "girder_fb_tw");
             EXPECT_EQ(stiffener_profile.stiff_fb_tw, 9.5f);
         }},
        {7, 7,
         [] {
             expect_variant(girder_profile.girder_rhs_b, Kind::int16, 210, "girder_rhs_b");
             expect_variant(stiffener_profile.stiff_rhs_h, Kind::int16, 220, "stiff_rhs_h");
             EXPECT_EQ(stiffener_profile.stiff_rhs_tw, 9.5f);
         }},
        {3, 9,
         [] {
             expect_variant(stiffener_profile.stiff_ib_b, Kind::int16, 95, "stiff_ib_b");
             expect_variant(stiffener_profile.stiff_ib_tw, Kind::single, 9.5, "stiff_ib_tw");
             EXPECT_EQ(stiffener_profile.stiff_ib_tf, 15.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stiff_type);
        fresh_project_case();
        std::string path = put("built_up.tlvn", default_with({{14, std::to_string(c.girder_type)},
                                                              {19, std::to_string(c.stiff_type)},
                                                              {43, "650"}, {44, "210"}, {45, "13.5"}, {46, "21.5"},
                                                              {47, "3.5"}, {48, "220"}, {49, "95"}, {50, "9.5"},
                                                              {51, "15.5"}}));
        EXPECT_EQ(project::read_project_file(path), "");
        c.expect();
    }

    // A version-190 file has no overhang: the built-up L girder gets a = 0.
    girder_profile.girder_lb_a = 25;
    // A version-190 file needs 58 lines; every line "1" is a valid value of every kind.
    std::vector<std::string> lines(58, "1");
    lines[0] = "190";
    lines[13] = "1";    // girder_type: L built up
    lines[45] = "300";  // girder_h, after the three loads
    std::string path = put("v190_l.tlvn", crlf_text(lines));
    EXPECT_EQ(project::read_project_file(path), "");
    expect_variant(girder_profile.girder_lb_h, Kind::int16, 300, "girder_lb_h");
    expect_variant(girder_profile.girder_lb_a, Kind::int16, 0, "girder_lb_a");
}

TEST_F(ProjectFile, TableRowsAreFoundAgainFromTheDimensions)
{
    ProfileTables& pt = profile_tables;
    // Small tables built here so that each lookup case can be traced by hand.
    pt = ProfileTables();
    pt.l_table[0] = {0, 200, 90, 9, 14};
    pt.l_table[1] = {0, 250, 90, 10, 15};
    pt.l_table[2] = {0, 200, 90, 9, 14};   // a later duplicate of row 0
    pt.l_table[3] = {0, 300, 100, 11, 16};
    pt.l_table[4] = {0, 300, 100, 11, 18};  // differs from row 3 in tf only
    pt.l_table_last = 4;
    pt.t_table[0] = {0, 150, 150, 7.1f, 10.7f};
    pt.t_table[1] = {0, 180, 180, 8.6f, 12.2f};
    pt.t_table_last = 1;
    pt.flat_table[0] = {0, 100, 10};
    pt.flat_table[1] = {0, 120, 10};
    pt.flat_table_last = 1;
    pt.bulb_table[0] = {0, 200, 10, 28, 7, 2840};
    pt.bulb_table[1] = {0, 240, 10, 32, 8, 3370};
    pt.bulb_table_last = 1;

    // Member pointers pick the row field to check; nullptr means the case checks no row, as in the
    // error cases.
    struct Case {
        const char* name;
        std::map<int, std::string> lines;
        int16_t GirderProfile::*girder_row;
        int16_t girder_expected;
        int16_t StiffenerProfile::*stiff_row;
        int16_t stiff_expected;
        std::string note_or_error;
    };
    // Lines: 14 girder_type, 15-18 its rows (bulb, L, T, flat), 19 stiff_type,
    // 20-23 its rows, 43-46 girder H B tw tf, 48-51 stiffener H B tw tf.
    auto girder_l = [](const char* h, const char* b, const char* tw, const char* tf, const char* row) {
        return std::map<int, std::string>{{14, "0"}, {16, row}, {43, h}, {44, b}, {45, tw}, {46, tf}, {19, "5"}};
    };
    // Traced: 200x90x9x14 matches rows 0 and 2 and the later one, 2, is taken; 300x100x11x16 gives
    // row 3; with tf 17 the row becomes 4 and no note is given; 123x45x6x7 keeps the file's row 1
    // and adds a note.
    const Case cases[] = {
        {"later duplicate", girder_l("200", "90", "9", "14", "0"), &GirderProfile::girder_l_row, 2, nullptr, 0, ""},
        {"tf twin", girder_l("300", "100", "11", "16", "0"), &GirderProfile::girder_l_row, 3, nullptr, 0, ""},
        {"no tf match", girder_l("300", "100", "11", "17", "0"), &GirderProfile::girder_l_row, 4, nullptr, 0, ""},
        {"no match", girder_l("123", "45", "6", "7", "1"), &GirderProfile::girder_l_row, 1, nullptr, 0,
         "Girder profile 123x45x6x7 of the file is not in the table; 250x90x10x15 is used instead"},
        {"no match, row beyond", girder_l("123", "45", "6", "7", "40"), nullptr, 0, nullptr, 0,
         "line 16 (girder_l_row): row 40 is beyond the L table (rows 0 to 4)"},
        {"T girder and L stiffener each by its own dimensions",
         {{14, "2"}, {17, "0"}, {43, "180"}, {44, "180"}, {45, "8.6"}, {46, "12.2"},
          {19, "0"}, {21, "0"}, {48, "250"}, {49, "90"}, {50, "10"}, {51, "15"}},
         &GirderProfile::girder_t_row, 1, &StiffenerProfile::stiff_l_row, 1, ""},
        {"flat bar girder, bulb flat stiffener",
         {{14, "4"}, {18, "0"}, {43, "120"}, {45, "10"}, {19, "6"}, {20, "0"}, {48, "240"}, {50, "10"}},
         &GirderProfile::girder_flat_row, 1, &StiffenerProfile::stiff_bulb_row, 1, ""},
        {"stiffener not in the T table",
         {{14, "3"}, {19, "2"}, {22, "0"}, {48, "150"}, {49, "150"}, {50, "7.1"}, {51, "10"}},
         nullptr, 0, &StiffenerProfile::stiff_t_row, 0,
         "Stiffener profile 150x150x7.1x10 of the file is not in the table; 150x150x7.1x10.7 is used instead"},
        {"stiffener bulb row beyond", {{14, "3"}, {19, "6"}, {20, "12"}, {48, "1"}}, nullptr, 0, nullptr, 0,
         "line 20 (stiff_bulb_row): row 12 is beyond the bulb flat table (rows 0 to 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRecord r = parse(default_with(c.lines));
        std::string got;
        try {
            // A note is returned and an error is thrown; either one ends up in got for the
            // comparison.
            got = project::check_project_record(r);
        } catch (const project::ReadError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.note_or_error);
        if (c.girder_row) {
            EXPECT_EQ(r.g.*c.girder_row, c.girder_expected);
        }
        if (c.stiff_row) {
            EXPECT_EQ(r.s.*c.stiff_row, c.stiff_expected);
        }
    }

    // Both profiles missing: a note of two lines, and the read goes through.
    std::string path = put("both.tlvn", default_with({{14, "6"}, {15, "0"}, {43, "999"}, {19, "4"}, {23, "1"}, {48, "77"}}));
    EXPECT_EQ(project::read_project_file(path),
              "Girder profile 999x12 of the file is not in the table; 200x10 is used instead\n"
              "Stiffener profile 77x9 of the file is not in the table; 120x10 is used instead");
    // The rows named in the file stand after the read, and the current file is set, as for a read
    // without notes.
    EXPECT_EQ(girder_profile.girder_bulb_row, 0);
    EXPECT_EQ(stiffener_profile.stiff_flat_row, 1);
    EXPECT_EQ(app_settings.current_file, path);
}
