#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/batch_file.h"
#include "files/whole_file.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/test_files.h"
#include "tests/fuzz/batch_reader.h"
#include "tests/fuzz/findings.h"
#include "tests/fuzz/start_up_batch.h"

namespace fs = std::filesystem;

namespace {

// A girder line of 35 fields: a continuous built-up T girder, a built-up
// flat bar stiffener, recommended values. Fields are replaced by index.
std::vector<std::string> girder_fields()
{
    return {"Proj", "Id", "0", "1", "355", "355", "210000", "1.15", "0", "0", "0", "0", "6000", "12",
            "24", "0", "0", "0", "TG", "600x200x12x20", "0", "FB", "200x10", "3000", "2000", "6000",
            "12000", "3000", "600", "20", "-100", "-100", "-30", "40", "0.05"};
}

std::string join(const std::vector<std::string>& f)
{
    std::string s;
    for (size_t i = 0; i < f.size(); ++i)
        s += (i ? "\t" : "") + f[i];
    return s;
}

std::vector<std::string> split_tabs(const std::string& s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '\t') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::vector<std::string> file_lines(const std::string& path) { return crlf_lines(bytes_of(path)); }

class Batch : public CaseTest {
protected:
    fs::path dir;

    void SetUp() override
    {
        CaseTest::SetUp();
        batch_table = BatchTable();
        dir = fs::temp_directory_path() / ("korva_batch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // A small L table: two rows of equal H, B and tw, so the later one is found.
        profile_tables.l_table[0] = {0, 100, 75, 7, 7};
        profile_tables.l_table[1] = {0, 200, 90, 9, 14};
        profile_tables.l_table[2] = {0, 200, 90, 9, 16};
        profile_tables.l_table_last = 2;
        profile_tables.bulb_table[0] = {0, 200, 10, 28, 7, 2840};
        profile_tables.bulb_table[1] = {0, 240, 10, 32, 8, 3370};
        profile_tables.bulb_table_last = 1;
        material_table.mat_last_plate = 3;
        material_table.mat_last_girder = 3;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text)
    {
        std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::string file(const std::vector<std::string>& lines)
    {
        std::string t;
        for (auto& l : lines)
            t += l + "\r\n";
        return write("in.korvi", t);
    }
    // The result row of a girder line calculated alone, written to alone.korvo
    // and read back: a line after a failed one must be written as this.
    std::string row_alone(const std::string& line)
    {
        batch::read_batch_file(file({line, "End"}));
        const std::string path = (dir / "alone.korvo").string();
        batch::write_batch_results(path);
        const std::string row = file_lines(path).at(1);
        EXPECT_EQ(split_tabs(row).at(66), "Calc OK");
        return row;
    }
};

}  // namespace

// Every file the reader refuses gives its whole message: one that belongs
// to a line names that line of the file, comment lines counted.
TEST_F(Batch, ReaderTable)
{
    auto with = [](std::initializer_list<std::pair<int, const char*>> changes) {
        auto f = girder_fields();
        for (auto [i, v] : changes)
            f[static_cast<size_t>(i)] = v;
        return join(f);
    };
    auto g = join(girder_fields());
    auto f40 = girder_fields();
    for (int i = 0; i < 5; ++i)
        f40.push_back("junk");
    std::vector<std::string> many(10001, "%c");
    many.push_back("End");
    auto fixture = [](const char* name) { return std::string(KORVA_TEST_DATA) + name; };
    const std::string missing = (dir / "missing.korvi").string();

    struct Case {
        const char* name;
        std::vector<std::string> lines;  // the file, or none for the file at path
        std::string path;
        int error;            // 0: the read succeeds
        int line_count;       // batch_line_count after a successful read
        std::string message;  // the whole text of a refusal
    };
    const Case cases[] = {
        {"End first", {"End"}, "", 0, 0, ""},
        {"END in capitals", {g, "END"}, "", 0, 1, ""},
        {"end after blanks", {g, "   end"}, "", 0, 1, ""},
        {"End with more fields", {g, "End\tx\ty"}, "", 0, 1, ""},
        {"nothing after End is read", {"End", "garbage"}, "", 0, 0, ""},
        {"a girder line after End is not read", {g, "End", g}, "", 0, 1, ""},
        {"comment of one word", {"%note", g, "End"}, "", 0, 2, ""},
        {"percent inside a field is a girder line", {with({{0, "A%b"}}), "End"}, "", 0, 1, ""},
        {"40 fields", {join(f40), "End"}, "", 0, 1, ""},
        {"empty line between girders", {g, "", g, "End"}, "", num::err_subscript, 0,
         "line 2: Subscript out of range: the line is empty"},
        {"blank line", {"%c", g, "   ", "End"}, "", num::err_subscript, 0,
         "line 3: Subscript out of range: the line is empty"},
        {"34 fields", {}, fixture("line_3_of_34_fields.korvi"), num::err_subscript, 0,
         "line 3: Subscript out of range: a girder line has 34 fields, 35 are needed"},
        {"dimension field with capital X", {}, fixture("line_4_capital_x.korvi"), num::err_subscript, 0,
         "line 4: Subscript out of range: the dimensions '600X200x12x20' have fewer than 4 numbers"},
        {"table dimensions all in capital X", {with({{18, "LR"}, {19, "200X90X9X14"}}), "End"}, "",
         num::err_subscript, 0,
         "line 1: Subscript out of range: the dimensions '200X90X9X14' have fewer than 4 numbers"},
        {"flag beyond 16 bits", {}, fixture("line_2_flag_40000.korvi"), num::err_overflow, 0, "line 2: Overflow"},
        {"10,001 lines before End", many, "", num::err_subscript, 0,
         "line 10001: Subscript out of range: more than 10000 lines before \"End\""},
        {"no End line", {g}, "", num::err_input_past_end, 0,
         "Input past end of file: the file ends before its \"End\" line"},
        {"missing file", {}, missing, num::err_file_not_found, 0, "File not found: " + missing},
    };
    for (const Case& c : cases) {
        batch_table = BatchTable();
        batch_table.batch_line_count = 77;
        std::string p = c.lines.empty() ? c.path : file(c.lines);
        int error = 0;
        std::string message;
        try {
            batch::read_batch_file(p);
        } catch (const num::RuntimeError& e) {
            error = e.number();
            message = e.what();
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(batch_table.batch_line_count, c.error ? 77 : c.line_count) << c.name;
        // The lines up to End and End itself, nothing after it.
        if (!c.error) {
            EXPECT_EQ(batch_table.lines.size(), static_cast<size_t>(c.line_count) + 1) << c.name;
        }
    }
}

TEST_F(Batch, CommentAndGirderLinesAreStoredAsRead)
{
    batch::read_batch_file(file({"%note\tmore", join(girder_fields()), "End"}));
    EXPECT_TRUE(batch_table.lines[0].batch_is_comment);
    EXPECT_EQ(batch_table.lines[0].batch_text, "%note");
    const BatchLine& l = batch_table.lines[1];
    EXPECT_FALSE(l.batch_is_comment);
    EXPECT_EQ(l.batch_text, "Proj");
    EXPECT_EQ(l.batch_girder_type, 3);
    EXPECT_EQ(l.batch_girder_h, 600);
    EXPECT_EQ(l.batch_girder_tf, 20);
    EXPECT_EQ(l.batch_stiff_type, 5);
    EXPECT_EQ(l.batch_stiff_tw, 10);
    EXPECT_EQ(l.batch_gm, 1.15f);
    EXPECT_EQ(l.batch_p1, 0.05f);
    EXPECT_TRUE(l.batch_error.empty());
}

TEST_F(Batch, LineEndsCrLfLfAndCrReadAlike)
{
    for (const char* name : {"comment_cont_sniped.korvi", "lf_only.korvi", "cr_only.korvi"}) {
        batch_table = BatchTable();
        batch::read_batch_file(std::string(KORVA_TEST_DATA) + name);
        EXPECT_EQ(batch_table.batch_line_count, 3) << name;
        EXPECT_EQ(batch_table.lines[0].batch_text, "% batch of three") << name;
        EXPECT_EQ(batch_table.lines[2].batch_text, "G2") << name;
        EXPECT_EQ(batch_table.lines[2].batch_stiff_type, 9) << name;
    }
    EXPECT_EQ(error_of([] { batch::read_batch_file(std::string(KORVA_TEST_DATA) + "no_end.korvi"); }),
              num::err_input_past_end);
}

// The findings of both batch targets, then the files they start from, through
// the checks of the reader alone and of the whole batch run.
TEST_F(Batch, InputsTheFuzzerFoundStayFixed)
{
    read_delivered_tables();
    std::vector<fs::path> inputs = fuzz_check::findings(".korvi");
    for (const char* folder : {KORVA_TEST_DATA, KORVA_DELIVERED_DATA}) {
        const std::vector<fs::path> fixtures = fuzz_check::files_in(folder, ".korvi");
        ASSERT_FALSE(fixtures.empty()) << folder;
        inputs.insert(inputs.end(), fixtures.begin(), fixtures.end());
    }
    fuzz_check::BatchReaderCheck reader(bytes_of(std::string(KORVA_DELIVERED_DATA) + "dummy.korvi"));
    for (const fs::path& p : inputs) {
        const std::string bytes = bytes_of(p);
        EXPECT_EQ(reader.fault(bytes), "") << p;
        EXPECT_EQ(fuzz_check::start_up_batch_fault(bytes), "") << p;
    }
}

TEST_F(Batch, TenThousandLinesButNotOneMore)
{
    std::vector<std::string> lines(10000, "%c");
    lines.push_back("End");
    batch::read_batch_file(file(lines));
    EXPECT_EQ(batch_table.batch_line_count, 10000);
    lines.insert(lines.begin(), "%c");
    EXPECT_EQ(error_of([&] { batch::read_batch_file(file(lines)); }), num::err_subscript);
    EXPECT_EQ(batch_table.batch_line_count, 10000);  // the last complete file stands
}

TEST_F(Batch, OwnValuesFieldGoesToTheSupportOfTheLine)
{
    auto cont = girder_fields();
    cont[11] = "1";
    cont[12] = "5500";
    cont[13] = "10";
    cont[14] = "20";
    auto cont_rec = girder_fields();
    cont_rec[12] = cont_rec[13] = cont_rec[14] = "junk";  // not read
    auto sniped = girder_fields();
    sniped[10] = "1";
    sniped[11] = "1";
    sniped[12] = "4000";
    sniped[13] = "99";  // not read for a sniped girder
    sniped[14] = "9";
    batch::read_batch_file(file({join(cont), join(cont_rec), join(sniped), "End"}));
    const BatchLine& c = batch_table.lines[0];
    EXPECT_EQ(c.batch_cont_user_values, 1);
    EXPECT_EQ(c.batch_sniped_user_values, 0);
    EXPECT_EQ(c.batch_lk, 5500);
    EXPECT_EQ(c.batch_mcs, 10);
    EXPECT_EQ(c.batch_mcf, 20);
    const BatchLine& r = batch_table.lines[1];
    EXPECT_EQ(r.batch_cont_user_values, 0);
    EXPECT_EQ(r.batch_lk, 0);
    const BatchLine& s = batch_table.lines[2];
    EXPECT_EQ(s.batch_girder_sniped, 1);
    EXPECT_EQ(s.batch_sniped_user_values, 1);
    EXPECT_EQ(s.batch_cont_user_values, 0);
    EXPECT_EQ(s.batch_lk, 4000);
    EXPECT_EQ(s.batch_mcs, 0);
    EXPECT_EQ(s.batch_msf, 9);
}

TEST_F(Batch, FlagsAreZeroOrOneAsTheyAreRead)
{
    auto f = girder_fields();
    f[2] = "2";     // WSD
    f[10] = "-3";   // sniped
    f[15] = "0.4";  // rounds to 0
    f[16] = "1.5";  // rounds to 2, stored as 1
    f[17] = "2.5";  // rounds to 2 (half to even), stored as 1
    f[20] = "7";
    batch::read_batch_file(file({join(f), "End"}));
    const BatchLine& l = batch_table.lines[0];
    EXPECT_EQ(l.batch_wsd, 1);
    EXPECT_EQ(l.batch_girder_sniped, 1);
    EXPECT_EQ(l.batch_stiffener_continuous, 0);
    EXPECT_EQ(l.batch_web_reduction, 1);
    EXPECT_EQ(l.batch_only_point2, 1);
    EXPECT_EQ(l.batch_class4_web_ignored, 1);
}

TEST_F(Batch, ProfileCodesAndRowFinders)
{
    auto f = [](const char* gcode, const char* gdims, const char* scode, const char* sdims) {
        auto v = girder_fields();
        v[18] = gcode;
        v[19] = gdims;
        v[21] = scode;
        v[22] = sdims;
        return join(v);
    };
    batch::read_batch_file(file({
        f("LR", "200x90x9x14", "BF", "240x10"),       // two L rows match: the later (2)
        f("LR", "123x45x6x7", "FB", "200x10"),        // no L row
        f("lr", "200x90x9x14", "FB", "200x10"),       // lower case: no code
        f("TPZ", "400x200x50x10", "IG", "200x90x9x12"),
        f("LW", "600x200x12x20x5", "XX", "1x2"),      // unknown stiffener code
        "End",
    }));
    const auto& L = batch_table.lines;
    EXPECT_EQ(L[0].batch_girder_type, 0);
    EXPECT_EQ(L[0].batch_girder_l_row, 2);
    EXPECT_EQ(L[0].batch_stiff_type, 6);
    EXPECT_EQ(L[0].batch_stiff_bulb_row, 1);
    EXPECT_TRUE(L[0].batch_error.empty());
    EXPECT_EQ(L[1].batch_girder_l_row, 0);
    EXPECT_NE(L[1].batch_error.find("123x45x6"), std::string::npos) << L[1].batch_error;
    EXPECT_NE(L[2].batch_error.find("'lr'"), std::string::npos) << L[2].batch_error;
    EXPECT_EQ(L[3].batch_girder_type, 8);
    EXPECT_EQ(L[3].batch_girder_usp_a, 50);
    EXPECT_EQ(L[3].batch_girder_tw, 10);
    EXPECT_EQ(L[3].batch_stiff_type, 9);
    EXPECT_EQ(L[4].batch_girder_lb_a, 5);
    EXPECT_NE(L[4].batch_error.find("'XX'"), std::string::npos) << L[4].batch_error;

    // A line that could not be resolved is not loaded.
    int err = error_of([] { batch::load_batch_girder(1); });
    EXPECT_NE(err, 0);
}

TEST_F(Batch, EveryReadStartsFromAnEmptyTable)
{
    auto lw = girder_fields();
    lw[18] = "LW";
    lw[19] = "600x200x12x20x9";
    batch::read_batch_file(file({join(lw), "End"}));
    EXPECT_EQ(batch_table.lines[0].batch_girder_lb_a, 9);
    auto unknown = girder_fields();
    unknown[18] = "QQ";
    batch::read_batch_file(file({join(unknown), "End"}));
    // Nothing of the first file's line stays behind the unknown code.
    EXPECT_EQ(batch_table.lines[0].batch_girder_type, 0);
    EXPECT_EQ(batch_table.lines[0].batch_girder_h, 0);
    EXPECT_FALSE(batch_table.lines[0].batch_error.empty());
}

TEST_F(Batch, LoaderCopiesTheLineIntoTheCase)
{
    auto tpz = girder_fields();
    tpz[2] = "1";
    tpz[18] = "TPZ";
    tpz[19] = "400x200x50x10";
    tpz[4] = "300";
    batch::read_batch_file(file({join(girder_fields()), join(tpz), "End"}));
    batch::load_batch_girder(0);
    EXPECT_EQ(case_options.wsd, 0);
    EXPECT_EQ(case_input.plate_material, 3);
    EXPECT_EQ(case_input.girder_material, 3);
    batch::load_batch_girder(1);
    EXPECT_EQ(case_options.wsd, 1);
    EXPECT_EQ(girder_profile.girder_type, 8);
    EXPECT_EQ(girder_profile.girder_usp_a.dbl(), 50);
    EXPECT_EQ(case_input.fyp, 300);
    EXPECT_EQ(case_input.lg.kind(), num::Variant::Kind::single);
    EXPECT_EQ(case_input.m_support_add.dbl(), 0);
}

TEST_F(Batch, HeaderLine)
{
    const std::string expected =
        "Project:\tIdentification:\tDesign-method:\tAllow/Basic Usage Factor\tMaterial-plate:\t"
        "Material-stiff:\tE-modulus:\tMaterialfactor:\tz*-optimize:\tEffective width of plate:\t"
        "Cont Girder:\tRec lk/m-values:\t Lk\t ms\t mf\tStiffener cont through girder:\t"
        "Webreduction Vsd>0.5*Vrd:\tOnly control point 2:\tGirder\tStiffener\tL1\tL2\tLg\tLp\tLt\ts\tt\t"
        "Sigx1\tSigx3\tSigy\tTau\tpd\tle\tp0\tz*\tSigxs\tNSd\tNRd1\tNRd2\tNksRd1\tNksRd2\tNkpRd1\t"
        "NkpRd2\tNe\tM1Sdmax\tM1Sdmin\tM2Sdmax\tM2Sdmin\tMs1Rd\tMs2Rd\tMst1Rd\tMst2Rd\tMp1Rd\tMp2Rd\t"
        "u\tUF1g\tUF1p\tUF2g\tUF2p\tUFlv \tYield\tUFyp\tUFyg\tUFzp\tUFzg\tUFaw\tComment\t le_yield\t"
        "Ae_yield\tIy_yield\tWyp_yield\tWyg_yield";
    EXPECT_EQ(batch::result_header(), expected);
    EXPECT_EQ(split_tabs(expected).size(), 72u);
}

TEST_F(Batch, ResultFileOfACommentAContinuousAndASnipedGirder)
{
    batch::read_batch_file(std::string(KORVA_TEST_DATA) + "comment_cont_sniped.korvi");
    std::string out = (dir / "out.korvo").string();
    batch::write_batch_results(out);
    auto lines = file_lines(out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], batch::result_header());
    EXPECT_EQ(lines[1], "% batch of three");
    auto c = split_tabs(lines[2]);
    auto s = split_tabs(lines[3]);
    ASSERT_EQ(c.size(), 72u);
    ASSERT_EQ(s.size(), 72u);
    // Columns that follow from the inputs alone.
    EXPECT_EQ(c[0], "G1");
    EXPECT_EQ(c[2], "LRFD");
    EXPECT_EQ(c[3], "1.");  // "0.##" always writes the decimal sign
    EXPECT_EQ(c[4], "355.");
    EXPECT_EQ(c[5], "355.00");
    EXPECT_EQ(c[6], "2.10E+5");
    EXPECT_EQ(c[7], "1.15");
    EXPECT_EQ(c[8], "No");
    EXPECT_EQ(c[9], "Method 1");
    EXPECT_EQ(c[10], "Yes");
    EXPECT_EQ(c[11], "Yes");
    EXPECT_EQ(c[18], "TG600x200x12.0x20.0");
    EXPECT_EQ(c[19], "FB200x10.0");
    EXPECT_EQ(c[20], "3000");
    EXPECT_EQ(c[31], "0.05");
    EXPECT_EQ(c[60], " Yield");
    EXPECT_EQ(s[0], "G2");
    EXPECT_EQ(s[2], "WSD");
    EXPECT_EQ(s[3], "0.8");
    EXPECT_EQ(s[10], "No");
    EXPECT_EQ(s[11], "No");  // own values
    EXPECT_EQ(s[12], "5000");
    EXPECT_EQ(s[14], "8.0");
    EXPECT_EQ(s[18], "LW600x200x12.0x20.0x5.0");
    EXPECT_EQ(s[19], "IG200x90x9.0x12.0");
    EXPECT_EQ(s[28], "-90");
    // A sniped girder has dashes where only a continuous one has values.
    for (int col : {14, 18, 45, 46, 49, 51, 53, 56, 57}) {
        EXPECT_EQ(s[static_cast<size_t>(col - 1)], " - ") << "column " << col;
        EXPECT_NE(c[static_cast<size_t>(col - 1)], " - ") << "column " << col;
    }
    EXPECT_EQ(batch_table.batch_selected, 0);
    EXPECT_EQ(case_input.proj, "G2");  // the case holds the last girder line
}

TEST_F(Batch, AFailingLineDoesNotCutTheFileShort)
{
    auto bad = girder_fields();
    bad[0] = "Bad";
    bad[18] = "LR";
    bad[19] = "123x45x6x7";
    batch::read_batch_file(file({join(girder_fields()), join(bad), "%after", join(girder_fields()), "End"}));
    std::string out = (dir / "out.korvo").string();
    std::ofstream(out) << "old result";
    int err = error_of([&] { batch::write_batch_results(out); });
    EXPECT_NE(err, 0);  // the caller still hears of the failure
    auto lines = file_lines(out);
    ASSERT_EQ(lines.size(), 5u);
    auto b = split_tabs(lines[2]);
    ASSERT_EQ(b.size(), 72u);
    EXPECT_EQ(b[0], "Bad");
    EXPECT_EQ(b[18], "LR123x45x6x7");  // as the file gave it
    EXPECT_EQ(b[32], " - ");
    EXPECT_EQ(b[57], " - ");
    EXPECT_EQ(b[60], " Yield");
    EXPECT_EQ(b[66].rfind("Calc Error, ", 0), 0u) << b[66];
    EXPECT_NE(b[66].find("123x45x6"), std::string::npos) << b[66];
    EXPECT_EQ(lines[3], "%after");
    EXPECT_EQ(split_tabs(lines[4]).size(), 72u);
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"in.korvi", "out.korvo"}));
}

// Sections without web, area or stiffness and resistances not above 0 are
// failed lines with their reason. The line after one is written as when it
// runs alone.
TEST_F(Batch, SectionsWithoutWebAreaOrStiffnessFail)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> fields;
        const char* reason;
        const char* girder_text;  // column 19 of the row
    };
    // hw = H - tf (L, T), H (flat bar), H - 2t (RHS), H - t (trapezoid).
    const Case cases[] = {
        {"T, H 15 < tf 20", {{18, "TG"}, {19, "15x200x12x20"}}, "Girder section: web height <= 0",
         "TG15x200x12.0x20.0"},
        {"T, H 5 < tf 20", {{18, "TG"}, {19, "5x200x12x20"}}, "Girder section: web height <= 0",
         "TG05x200x12.0x20.0"},
        {"L, H 15 < tf 18", {{18, "LW"}, {19, "15x150x12x18x20"}}, "Girder section: web height <= 0",
         "LW15x150x12.0x18.0x20.0"},
        // hw = 0: the web area in Iz divides by zero inside the section routine, whose reason stands.
        {"T, H = tf", {{18, "TG"}, {19, "20x200x12x20"}}, "Division by zero",
         "TG20x200x12.0x20.0"},
        {"flat bar, H < 0", {{18, "FB"}, {19, "-400x20"}}, "Girder section: web height <= 0", "FB-400x20.0"},
        {"RHS, H = 2 t", {{18, "RHS"}, {19, "20x100x10"}}, "Girder section: web height <= 0",
         "RHS20x100x10.0"},
        {"trapezoid, H = t", {{18, "TPZ"}, {19, "10x100x50x10"}}, "Girder section: web height <= 0",
         "TPZ10x100x10.0"},
        // A = 200 x 20 + 580 x (-12) = -2960 mm2.
        {"T, tw < 0", {{18, "TG"}, {19, "600x200x-12x20"}}, "Girder section: area <= 0", "TG600x200x-12.0x20.0"},
        // hw 620, A = -4000 + 7440 = 3440 mm2, zna = (12 x 620^2 / 2 - 4000 x 610) / 3440 = -38.8 mm,
        // Iy = (200 (-20)^3 + 12 x 620^3) / 12 - 4000 x 648.8^2 + 7440 x 348.8^2 = -5.4E+8 mm4.
        {"T, tf < 0", {{18, "TG"}, {19, "600x200x12x-20"}}, "Girder section: Iy <= 0", "TG600x200x12.0x-20.0"},
        // hw 10, web area -10, A = 4000 - 10 = 3990 mm2, zna from the web's free end
        // = (-10 x 5 + 4000 x 20) / 3990 = 20.04 mm, Iy = -10^3 / 12 - 10 x 15.04^2
        // + 200 x 20^3 / 12 + 4000 x 0.04^2 = 1.31E+5 mm4: only the web area tells.
        {"T, tw < 0 under a heavy flange", {{18, "TG"}, {19, "30x200x-1x20"}}, "Girder section: web area <= 0",
         "TG30x200x-1.0x20.0"},
        // As = -200 x 10.
        {"stiffener H < 0", {{21, "FB"}, {22, "-200x10"}}, "Stiffener section: area <= 0", "TG600x200x12.0x20.0"},
        // t = -100: s t^3 / 12 = -5.0E+7 outweighs I0 = 6.7E+6 and As (t/2 + e - zna)^2 = 5.4E+6 mm4.
        {"plate t < 0", {{29, "-100"}}, "Stiffener section: Is <= 0", "TG600x200x12.0x20.0"},
        // psd = 0 takes the full spacings, Le = (3000 - 3001) / 2 < 0; the rest of
        // the yield section is above 0 (worked out in the recalculation's test).
        {"L2 < -L1, psd = 0", {{23, "3000"}, {24, "-3001"}, {34, "0"}}, "Girder with plate: Le <= 0",
         "TG600x200x12.0x20.0"},
        // gm = -1.15: every resistance but Ne is divided by gm, so all of them but
        // Ne are negative and NRd1, the first, fails.
        {"gm < 0", {{7, "-1.15"}}, "Girder check: NRd1 <= 0", "TG600x200x12.0x20.0"},
        {"sniped gm < 0", {{7, "-1.15"}, {10, "1"}}, "Girder check: NRd1 <= 0", "TG600x200x12.0x20.0"},
    };
    const std::string good = join(girder_fields());
    const std::string alone = row_alone(good);

    for (const Case& c : cases) {
        auto f = girder_fields();
        f[0] = "Bad";
        for (auto [i, v] : c.fields)
            f[static_cast<size_t>(i)] = v;
        batch::read_batch_file(file({join(f), good, "End"}));
        std::string out = (dir / "out.korvo").string();
        const int err = error_of([&] { batch::write_batch_results(out); });
        auto lines = file_lines(out);
        ASSERT_EQ(lines.size(), 3u) << c.name;
        auto b = split_tabs(lines[1]);
        ASSERT_EQ(b.size(), 72u) << c.name;
        EXPECT_EQ(b[18], c.girder_text) << c.name;
        EXPECT_EQ(lines[2], alone) << c.name;
        EXPECT_NE(err, 0) << c.name;
        EXPECT_EQ(b[66], std::string("Calc Error, ") + c.reason) << c.name;
        for (int col : {33, 38, 47, 57, 62, 66})
            EXPECT_EQ(b[static_cast<size_t>(col - 1)], " - ") << c.name << " column " << col;
    }
}

// A flat bar 2500 x 0.5 has tiny but positive resistances: a result, its
// usage factors huge and red, and the line after it written as when it runs
// alone.
TEST_F(Batch, ATinyButPositiveResistanceIsAResult)
{
    const std::string good = join(girder_fields());
    const std::string alone = row_alone(good);

    auto flat = girder_fields();
    flat[0] = "Flat";
    flat[18] = "FB";
    flat[19] = "2500x0.5";
    batch::read_batch_file(file({join(flat), good, "End"}));
    const std::string out = (dir / "out.korvo").string();
    EXPECT_EQ(error_of([&] { batch::write_batch_results(out); }), 0);
    auto lines = file_lines(out);
    ASSERT_EQ(lines.size(), 3u);
    auto b = split_tabs(lines[1]);
    ASSERT_EQ(b.size(), 72u);
    EXPECT_EQ(b[18], "FB2500x0.5");
    EXPECT_EQ(b[66], "Calc OK");
    EXPECT_EQ(fuzz_check::unsound_column(lines[1]), "");
    EXPECT_EQ(lines[2], alone);

    // Its case. A = 2500 x 0.5 = 1250 mm2; Iy about its middle
    // = 0.5 x 2500^3 / 12 = 6.5104E+8 mm4. Its elastic torsional strength
    // G (tw / h)^2 (1 + 2 (h / l)^2), G = E / 2.6 = 80769 MPa, is over Lt = 3000
    // 80769 x 4.0E-8 x 2.3889 = 7.718E-3 MPa, over 0.4 Lg = 2400 1.0242E-2 MPa,
    // which lambda = sqrt(355 / 1.0242E-2) = 186.18 and mu = 0.35 (lambda - 0.6)
    // = 64.95 reduce to ft1 = 1.0223E-2 MPa. Ms1Rd = Weg1 ft1 / gm and
    // Mst1Rd = Weg1 fys / gm, so Ms1Rd / Mst1Rd = ft1 / fys = 2.880E-5.
    batch::load_batch_girder(0);
    const CheckResults& r = check_results;
    EXPECT_EQ(girder_section.girder_area.dbl(), 1250);
    EXPECT_NEAR(girder_section.girder_iy.dbl(), 6.5104e8, 1e4);
    EXPECT_NEAR(r.fetg.dbl(), 7.718e-3, 1e-6);
    EXPECT_NEAR(r.ms1rd.dbl() / r.mst1rd.dbl(), 2.880e-5, 1e-8);
    for (double resistance : {double(r.nrd1), r.nrd2.dbl(), r.nksrd1.dbl(), r.nksrd2.dbl(), r.nkprd1.dbl(),
                              r.nkprd2.dbl(), r.ne.dbl(), r.ms1rd.dbl(), r.ms2rd.dbl(), r.mst1rd.dbl(),
                              double(r.mst2rd), r.mp1rd.dbl(), double(r.mp2rd)})
        EXPECT_GT(resistance, 0);
    // The moment resistances next to nothing: the usage factors of both points are red.
    EXPECT_GT(r.uf1g, case_input.ufa);
    EXPECT_EQ(row_uf1g.colour, colour_red);
    EXPECT_EQ(row_uf2g.colour, colour_red);
}

// A failed row writes a resolved profile in its normal text, an unresolved
// one as the file gave it.
TEST_F(Batch, FailedRowProfileTexts)
{
    struct Case {
        const char *girder_code, *girder_dims, *stiff_code, *stiff_dims;
        const char *girder_text, *stiff_text;
    };
    const Case cases[] = {
        {"XX", "1x2", "FB", "200x10", "XX1x2", "FB200x10.0"},
        {"TG", "600x200x12x20", "ZZ", "3x4", "TG600x200x12.0x20.0", "ZZ3x4"},
        // Resolved to the later of the two table rows 200x90x9: tf 16, not the 14 the file gave.
        {"LR", "200x90x9x14", "BF", "141x7", "LR200x90x9.0x16.0", "BF141x7"},
        {"LR", "123x45x6x7", "BF", "240x10", "LR123x45x6x7", "BF 240x10.0"},
        // Resolved, then failed in the calculation.
        {"FB", "-400x20", "FB", "200x10", "FB-400x20.0", "FB200x10.0"},
    };
    for (const Case& c : cases) {
        auto f = girder_fields();
        f[18] = c.girder_code;
        f[19] = c.girder_dims;
        f[21] = c.stiff_code;
        f[22] = c.stiff_dims;
        batch::read_batch_file(file({join(f), "End"}));
        std::string out = (dir / "out.korvo").string();
        EXPECT_NE(error_of([&] { batch::write_batch_results(out); }), 0) << c.girder_text;
        auto b = split_tabs(file_lines(out).at(1));
        ASSERT_EQ(b.size(), 72u);
        EXPECT_EQ(b[18], c.girder_text);
        EXPECT_EQ(b[19], c.stiff_text);
        EXPECT_EQ(b[66].rfind("Calc Error, ", 0), 0u) << b[66];
    }
}

// A failed row writes Lk and the moment factors only where the line gives
// them as its own: km1 never for a sniped girder, which has none.
TEST_F(Batch, FailedRowOwnValueColumns)
{
    struct Case {
        const char *name, *sniped, *own;
        const char *rec, *lk, *ms, *mf;  // columns 12 to 15
    };
    // The fixture's line gives Lk 6000, km1 12 and km2 24.
    const Case cases[] = {
        {"sniped, own values", "1", "1", "No", "6000", " - ", "24.0"},
        {"continuous, own values", "0", "1", "No", "6000", "12.0", "24.0"},
        {"sniped, recommended", "1", "0", "Yes", " - ", " - ", " - "},
    };
    for (const Case& c : cases) {
        auto f = girder_fields();
        f[10] = c.sniped;
        f[11] = c.own;
        f[19] = "15x200x12x20";  // a T whose web height H - tf is below 0
        batch::read_batch_file(file({join(f), "End"}));
        const std::string out = (dir / "out.korvo").string();
        EXPECT_NE(error_of([&] { batch::write_batch_results(out); }), 0) << c.name;
        auto b = split_tabs(file_lines(out).at(1));
        ASSERT_EQ(b.size(), 72u) << c.name;
        EXPECT_EQ(b[66], "Calc Error, Girder section: web height <= 0") << c.name;
        EXPECT_EQ((std::vector<std::string>{b[11], b[12], b[13], b[14]}),
                  (std::vector<std::string>{c.rec, c.lk, c.ms, c.mf}))
            << c.name;
    }
}

// Lp < L1 + L2 and Lg < 2 s in one line: both corrected before the one
// calculation, Lp = 3000 + 2000 = 5000 and Lg = 2 x 600 = 1200, so the row is
// the one of the line written with those values.
TEST_F(Batch, ALineNeedingBothGeometryCorrectionsIsCalculatedCorrected)
{
    controls::ScopedRecorder bridge;
    auto both = girder_fields();
    both[25] = "1000";  // Lg
    both[26] = "4000";  // Lp
    both[27] = "800";   // Lt
    auto corrected = both;
    corrected[25] = "1200";
    corrected[26] = "5000";
    batch::read_batch_file(file({join(both), join(corrected), "End"}));
    std::string out = (dir / "out.korvo").string();
    batch::write_batch_results(out);
    auto lines = file_lines(out);
    ASSERT_EQ(lines.size(), 3u);
    auto b = split_tabs(lines[1]);
    EXPECT_EQ(b[22], "1200");  // Lg
    EXPECT_EQ(b[23], "5000");  // Lp
    EXPECT_EQ(b[66], "Calc OK");
    EXPECT_EQ(lines[1], lines[2]);
    ASSERT_EQ(bridge.rec.messages.size(), 2u);
    EXPECT_EQ(bridge.rec.messages[0], " Lp >= (L1+L2),Program corrects the value  ");
    EXPECT_EQ(bridge.rec.messages[1], " Lg >= 2*s, Program corrects the value  ");
}

TEST_F(Batch, UnwritableTargetLeavesNothingBehind)
{
    batch::read_batch_file(file({join(girder_fields()), "End"}));
    std::string out = (dir / "no_such_folder" / "out.korvo").string();
    EXPECT_NE(error_of([&] { batch::write_batch_results(out); }), 0);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"in.korvi"});
}

TEST_F(Batch, ResultFileLeavesAUsersFilesOfLikeNamesAlone)
{
    batch::read_batch_file(file({join(girder_fields()), "End"}));
    std::string out = (dir / "out.korvo").string();
    for (const char* other : {"out.korvo.part", "out.korvo.tmp", "out.korvo~"})
        write(other, "the user's own");
    batch::write_batch_results(out);
    EXPECT_EQ(file_lines(out).size(), 2u);
    for (const char* other : {"out.korvo.part", "out.korvo.tmp", "out.korvo~"}) {
        EXPECT_EQ(bytes_of(dir / other), "the user's own") << other;
    }
    EXPECT_EQ(names_in(dir).size(), 5u);
}

TEST_F(Batch, UnboundedUsageFactorIsWrittenInf)
{
    check_results.uf2g = HUGE_VALF;
    check_results.uf1g = HUGE_VAL;
    auto c = split_tabs(batch::result_row());
    EXPECT_EQ(c[57], "inf");
    EXPECT_EQ(c[55], "inf");
}

TEST_F(Batch, DeliveredStartUpFileHoldsTheDefaultCase)
{
    app_settings.data_folder = KORVA_DELIVERED_DATA;
    tables::read_material_table();
    tables::read_l_table();
    tables::read_bulb_table();
    batch::read_batch_file(std::string(KORVA_DELIVERED_DATA) + "dummy.korvi");
    ASSERT_EQ(batch_table.batch_line_count, 2);
    EXPECT_TRUE(batch_table.lines[0].batch_is_comment);
    const BatchLine& l = batch_table.lines[1];
    EXPECT_TRUE(l.batch_error.empty()) << l.batch_error;
    EXPECT_EQ(l.batch_stiff_type, 0);
    EXPECT_EQ(l.batch_stiff_l_row, 0);  // the default stiffener row
    EXPECT_EQ(l.batch_girder_type, 3);
    // The default grade gives 345 MPa for the 20 mm plate and the 20 mm flange.
    case_input.t = int16_t(20);
    tables::set_plate_yield(2);
    EXPECT_EQ(l.batch_fyp, case_input.fyp);
}

TEST_F(Batch, FirstGirderLineSkipsComments)
{
    batch::read_batch_file(file({"%a", "%b", join(girder_fields()), join(girder_fields()), "End"}));
    EXPECT_EQ(batch::first_girder_line(), 2);
    batch::read_batch_file(file({"%only comments", "End"}));
    EXPECT_EQ(batch::first_girder_line(), -1);
}

TEST_F(Batch, EveryProfileCodeContinuousAndSniped)
{
    read_delivered_tables();
    struct Code {
        const char* code;
        const char* dims;
        const char* girder_text;  // column 19 when used for the girder, or null
        const char* stiff_text;   // column 20 when used for the stiffener
    };
    // The L and the bulb flat are rows of the delivered tables (200x90x9/14, 140x7).
    const Code codes[] = {
        {"LR", "200x90x9x14", "LR200x90x9.0x14.0", "LR200x90x9.0x14.0"},
        {"LW", "600x200x12x20x5", "LW600x200x12.0x20.0x5.0", nullptr},
        {"LW", "200x90x9x12", nullptr, "LW200x90x9.0x12.0"},
        {"TG", "600x200x12x20", "TG600x200x12.0x20.0", nullptr},
        {"TG", "200x90x9x12", nullptr, "TG200x90x9.0x12.0"},
        {"FB", "600x20", "FB600x20.0", nullptr},
        {"FB", "200x10", nullptr, "FB200x10.0"},
        {"BF", "140x7", "BF 140x7.0", "BF 140x7.0"},
        {"RHS", "600x200x12", "RHS600x200x12.0", nullptr},
        {"RHS", "200x90x9", nullptr, "RHS200x90x9.0"},
        {"TPZ", "600x200x50x12", "TPZ600x200x12.0", nullptr},
        {"TPZ", "200x90x50x9", nullptr, "TPZ200x90x9.0"},
        {"IG", "200x90x9x12", nullptr, "IG200x90x9.0x12.0"},
    };
    std::vector<std::string> lines, girder_want, stiff_want;
    for (const Code& g : codes) {
        if (!g.girder_text)
            continue;
        for (const Code& s : codes) {
            if (!s.stiff_text)
                continue;
            for (const char* sniped : {"0", "1"}) {
                auto f = girder_fields();
                f[10] = sniped;
                f[18] = g.code;
                f[19] = g.dims;
                f[21] = s.code;
                f[22] = s.dims;
                lines.push_back(join(f));
                girder_want.push_back(g.girder_text);
                stiff_want.push_back(s.stiff_text);
            }
        }
    }
    lines.push_back("End");
    batch::read_batch_file(file(lines));
    std::string out = (dir / "every.korvo").string();
    batch::write_batch_results(out);
    auto rows = file_lines(out);
    ASSERT_EQ(rows.size(), girder_want.size() + 1);
    for (size_t i = 0; i < girder_want.size(); ++i) {
        auto c = split_tabs(rows[i + 1]);
        ASSERT_EQ(c.size(), 72u) << "line " << i;
        EXPECT_EQ(c[18], girder_want[i]) << "line " << i;
        EXPECT_EQ(c[19], stiff_want[i]) << "line " << i;
        EXPECT_EQ(c[66], "Calc OK") << "line " << i << " " << c[18] << " " << c[19];
        bool sniped = i % 2 == 1;
        EXPECT_EQ(c[10], sniped ? "No" : "Yes") << "line " << i;
        for (int col : {14, 18, 45, 46, 49, 51, 53, 56, 57})
            EXPECT_EQ(c[static_cast<size_t>(col - 1)] == " - ", sniped) << "line " << i << " column " << col;
        for (int col = 33; col <= 72; ++col) {
            if (col != 61 && col != 67) {
                EXPECT_NE(c[static_cast<size_t>(col - 1)], "") << "line " << i << " column " << col;
            }
        }
    }
}

// A code without a class-4 field leaves the web's local buckling taken into
// account, whatever the line before it said.
TEST_F(Batch, Class4FlagIsTheLinesOwn)
{
    auto lr = girder_fields();
    lr[18] = "LR";
    lr[19] = "200x90x9x14";
    lr[20] = "1";
    auto fb = girder_fields();
    fb[18] = "FB";
    fb[19] = "400x20";
    fb[20] = "1";  // not read for a flat bar
    auto tg = girder_fields();
    tg[20] = "1";
    batch::read_batch_file(file({join(lr), join(fb), join(tg), join(fb), "End"}));
    const int16_t expected[] = {1, 0, 1, 0};
    for (int16_t g = 0; g < 4; ++g) {
        EXPECT_EQ(batch_table.lines[static_cast<size_t>(g)].batch_class4_web_ignored, expected[g]) << g;
        batch::load_batch_girder(g);
        EXPECT_EQ(case_options.class4_web_ignored, expected[g]) << g;
    }
}

// The files are Latin-1, the texts of the program UTF-8: read in, written
// back, the bytes are those of the file.
TEST_F(Batch, TextsKeepTheirLettersThroughReadAndWrite)
{
    auto f = girder_fields();
    f[0] = "Bj\xf8rnafjord";
    f[1] = "Br\xfc" "cke 3";
    batch::read_batch_file(file({"% Tr\xf8ndelag", join(f), "End"}));
    EXPECT_EQ(batch_table.lines[0].batch_text, "% Tr\xc3\xb8ndelag");
    batch::load_batch_girder(1);
    EXPECT_EQ(case_input.proj, "Bj\xc3\xb8rnafjord");
    EXPECT_EQ(case_input.ident, "Br\xc3\xbc" "cke 3");
    std::string out = (dir / "out.korvo").string();
    batch::write_batch_results(out);
    auto lines = file_lines(out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "% Tr\xf8ndelag");
    auto c = split_tabs(lines[2]);
    EXPECT_EQ(c[0], "Bj\xf8rnafjord");
    EXPECT_EQ(c[1], "Br\xfc" "cke 3");
}

TEST_F(Batch, CommentColumn)
{
    struct Case {
        const char* message;
        const char* comment;
    };
    const Case cases[] = {
        {"", "Calc OK"},
        {"Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ", "Calc Error, Sigy-stress too high"},
        {"Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ", "Calc Error, Sigy-stress too high"},
        {"Geometry corrected", "Calc Error, Geometry corrected"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batch::comment_of(c.message), c.comment) << c.message;
}

// A result file that cannot be put in place leaves the old one whole and
// says so with its own error.
TEST_F(Batch, AFailedWriteLeavesTheOldFileWhole)
{
    batch::read_batch_file(file({join(girder_fields()), "End"}));
    std::string out = (dir / "out.korvo").string();
    std::ofstream(out, std::ios::binary) << "old result\r\n";
    whole_file::fail_after_bytes = 100;  // the disk is full after 100 bytes
    const int err = error_of([&] { batch::write_batch_results(out); });
    whole_file::fail_after_bytes = -1;
    EXPECT_EQ(err, num::err_path_access);
    EXPECT_EQ(file_lines(out), std::vector<std::string>{"old result"});

    std::string folder = (dir / "a folder.korvo").string();
    fs::create_directory(folder);
    EXPECT_EQ(error_of([&] { batch::write_batch_results(folder); }), num::err_path_access);
    EXPECT_TRUE(fs::is_directory(folder));
    // Nothing but the old file, the folder and the input is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

namespace {

// Writes the result file of a batch and compares it byte for byte with the
// copy an earlier build wrote: a change of form must not move one character.
// With KORVA_GOLDEN_OUT naming a folder, the new file is also left there, for
// when the output is meant to change.
void expect_golden(const std::string& input, const std::string& golden, const fs::path& dir)
{
    read_delivered_tables();
    batch::read_batch_file(input);
    std::string out = (dir / fs::path(golden).filename()).string();
    error_of([&] { batch::write_batch_results(out); });
    if (const char* keep = std::getenv("KORVA_GOLDEN_OUT"))
        fs::copy_file(out, fs::path(keep) / fs::path(golden).filename(), fs::copy_options::overwrite_existing);
    std::string want = bytes_of(golden), got = bytes_of(out);
    ASSERT_FALSE(want.empty()) << golden;
    if (got == want)
        return;
    std::vector<std::string> w = file_lines(golden), g = file_lines(out);
    for (size_t i = 0; i < std::min(w.size(), g.size()); ++i)
        ASSERT_EQ(g[i], w[i]) << "line " << i + 1 << " of " << golden;
    ASSERT_EQ(g.size(), w.size()) << golden;
    FAIL() << "the bytes differ: " << golden;
}

}  // namespace

TEST_F(Batch, EveryProfileCodeGivesTheGoldenResultFile)
{
    expect_golden(std::string(KORVA_TEST_DATA) + "every_profile_code.korvi",
                  std::string(KORVA_TEST_DATA) + "every_profile_code.korvo", dir);
}

TEST_F(Batch, DeliveredStartUpBatchGivesTheGoldenResultFile)
{
    expect_golden(std::string(KORVA_DELIVERED_DATA) + "dummy.korvi", std::string(KORVA_TEST_DATA) + "dummy.korvo",
                  dir);
}
