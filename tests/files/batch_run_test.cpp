// Many batch lines as one command: the window is filled once at the end and
// each calculation message is shown once; the result file's name; the
// reader's limits on what it reads.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "files/batch_run.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/test_files.h"

namespace fs = std::filesystem;

namespace {

// A continuous built-up T girder with a built-up flat bar stiffener; L1 and
// L2 are fields 23 and 24, Lp field 26.
std::string girder_line(const std::string& ident, const std::string& lp = "12000")
{
    std::vector<std::string> f = {"Proj", ident, "0", "1", "355", "355", "210000", "1.15", "0", "0", "0", "0",
                                  "6000", "12", "24", "0", "0", "0", "TG", "600x200x12x20", "0", "FB", "200x10",
                                  "3000", "2000", "6000", lp, "3000", "600", "20", "-100", "-100", "-30", "40",
                                  "0.05"};
    std::string s;
    for (size_t i = 0; i < f.size(); ++i)
        s += (i ? "\t" : "") + f[i];
    return s;
}

class BatchRun : public CaseTest {
protected:
    fs::path dir;
    controls::ScopedRecorder rec;
    // What the windows were asked: fills of the main window, result lists.
    int asked(std::initializer_list<const char*> calls) const
    {
        int n = 0;
        for (const std::string& c : rec.rec.window_calls)
            for (const char* want : calls)
                n += c == want;
        return n;
    }
    int fills() const { return asked({"fill"}); }
    int lists() const { return asked({"buckling", "yield", "buckling+yield"}); }

    void SetUp() override
    {
        CaseTest::SetUp();
        read_delivered_tables();
        batch_table = BatchTable();
        dir = fs::temp_directory_path() / ("korva_run_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::vector<std::string>& lines)
    {
        std::string t;
        for (auto& l : lines)
            t += l + "\r\n";
        std::string p = (dir / "in.korvi").string();
        std::ofstream(p, std::ios::binary) << t;
        return p;
    }
};

}  // namespace

TEST_F(BatchRun, FiftyLinesFillTheWindowOnceWithTheLastLine)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 50; ++i)
        lines.push_back(girder_line("G" + std::to_string(i), i % 10 == 0 ? "4000" : "12000"));
    lines.push_back("End");
    batch::read_batch_file(file(lines));
    std::string out = (dir / "in.korvo").string();
    size_t writes_during = 99;
    batch_run::hold_window = [&](bool holding) {
        if (!holding)
            writes_during = rec.rec.calls.size();
    };
    batch_run::Outcome result = batch_run::run([&] { batch::write_batch_results(out); });
    batch_run::hold_window = nullptr;
    EXPECT_FALSE(result.error);
    EXPECT_EQ(writes_during, 0u);  // no control write while the lines ran
    EXPECT_EQ(fills(), 1);
    EXPECT_EQ(lists(), 1);
    EXPECT_TRUE(rec.rec.messages.empty());  // held for the caller
    // Lines 10, 20, ... 50 have Lp = 4000 < L1 + L2 = 5000: one message.
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text, " Lp >= (L1+L2),Program corrects the value  \nlines 10, 20, 30, 40 and 50");
    EXPECT_EQ(result.messages[0].icon, controls::Icon::warning);
    EXPECT_EQ(&controls::windows(), static_cast<controls::Windows*>(&rec.rec));  // put back

    // The same end state as loading the last line alone.
    CaseInput after = case_input;
    float u = check_results.u;
    reset_project_defaults();
    batch::load_batch_girder(49);
    EXPECT_EQ(after.ident, "G50");
    EXPECT_EQ(after.ident, case_input.ident);
    EXPECT_EQ(after.lpp, 5000);  // corrected to L1 + L2
    EXPECT_EQ(after.lpp, case_input.lpp);
    EXPECT_EQ(u, check_results.u);
}

// The start-up batch calculates its first girder line twice (loaded first,
// then written with the others): the line is named once. A comment line
// before it counts as a line of the file.
TEST_F(BatchRun, MessagesNameTheLinesOfTheFile)
{
    const std::string in = file({"% girders", girder_line("G1", "4000"), girder_line("G2"), "End"});
    const std::string out = (dir / "in.korvo").string();
    batch_run::StartUpLines got;
    batch_run::Outcome result = batch_run::run([&] { batch_run::start_up_lines(in, out, got); });
    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text, " Lp >= (L1+L2),Program corrects the value  \nline 2");
    EXPECT_FALSE(batch::line_loading);  // put back
}

TEST(LineNumbers, AtMostTenThenHowManyMore)
{
    auto range = [](int from, int to) {
        std::set<int> s;
        for (int i = from; i <= to; ++i)
            s.insert(i);
        return s;
    };
    const std::pair<std::set<int>, const char*> cases[] = {
        {{}, ""},
        {{4}, "line 4"},
        {{2, 9}, "lines 2 and 9"},
        {{9, 2, 5}, "lines 2, 5 and 9"},
        {range(1, 10), "lines 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10"},
        {range(1, 11), "lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 1 more"},
        {range(3, 43), "lines 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 and 31 more"},
    };
    for (const auto& [lines, text] : cases)
        EXPECT_EQ(batch_run::line_numbers(lines), text) << text;
}

TEST_F(BatchRun, AnErrorStillRestoresAndRefills)
{
    batch::read_batch_file(file({girder_line("G1"), "End"}));
    batch_run::Outcome result = batch_run::run([] { num::raise(num::err_path_access, "full disk"); });
    ASSERT_TRUE(result.error);
    EXPECT_EQ(fills(), 1);
    EXPECT_EQ(lists(), 1);
    EXPECT_EQ(controls::installed, &rec.rec);
}

void loading_before_the_run(int16_t) {}

// A window side that fails to hold its window ends the run with its error;
// the loader's hook is the one of before, not the finished run's.
TEST_F(BatchRun, AFailureBeforeTheLinesPutsTheLoadersHookBack)
{
    batch::line_loading = loading_before_the_run;
    batch_run::hold_window = [](bool holding) {
        if (holding)
            num::raise(num::err_invalid_call, "no window");
    };
    EXPECT_THROW(batch_run::run([] {}), num::RuntimeError);
    batch_run::hold_window = nullptr;
    auto* hook = batch::line_loading.target<void (*)(int16_t)>();
    EXPECT_TRUE(hook && *hook == loading_before_the_run);
    batch::line_loading = nullptr;
}

TEST(ResultPath, FromTheBatchSource)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/d/a.korvi", "/d/a.korvo"},         {"/d/a.KORVI", "/d/a.korvo"},
        {"/d/a.txt", "/d/a.txt.korvo"},       {"/d/a", "/d/a.korvo"},
        {"/d/a.korvo", "/d/a.korvo.korvo"},   {"New File", "New File.korvo"},
        {"/d/dummy.korvi", "/d/dummy.korvo"}, {"korvi", "korvi.korvo"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(batch_run::result_path(in), out) << in;
}

TEST_F(BatchRun, ReaderTakesOnlyARegularFileOfBoundedLines)
{
    batch::read_batch_file(file({girder_line("Kept"), "End"}));
    std::string fifo = (dir / "pipe.korvi").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Neither blocks: a FIFO or a folder fails at once.
    EXPECT_EQ(error_of([&] { batch::read_batch_file(fifo); }), num::err_path_access);
    EXPECT_EQ(error_of([&] { batch::read_batch_file(dir.string()); }), num::err_path_access);
    EXPECT_EQ(error_of([&] { batch::read_batch_file((dir / "none.korvi").string()); }), num::err_file_not_found);

    std::string longest(65536, 'x');
    longest[0] = '%';
    batch::read_batch_file(file({longest, "End"}));
    EXPECT_EQ(batch_table.lines[0].batch_text.size(), 65536u);
    try {
        batch::read_batch_file(file({"%c", longest + "x", "End"}));
        ADD_FAILURE() << "read";
    } catch (const num::RuntimeError& e) {
        EXPECT_EQ(e.number(), num::err_subscript);
        EXPECT_STREQ(e.what(), "line 2: Subscript out of range: the line is longer than 65536 characters");
    }

    // 10,001 lines without "End", then a huge tail that is never read.
    std::vector<std::string> many(10001, "%c");
    many.push_back(std::string(200000, 'y'));
    try {
        batch::read_batch_file(file(many));
        ADD_FAILURE() << "read";
    } catch (const num::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "line 10001: Subscript out of range: more than 10000 lines before \"End\"");
    }
    EXPECT_EQ(batch_table.lines[0].batch_text.size(), 65536u);  // the last complete file stands
}
