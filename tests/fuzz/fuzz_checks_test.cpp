// The checks of the fuzz targets in the normal build: each asked about a file
// it must pass, and the row and reader checks about the faults they are
// there to find, so that a check that breaks or no longer finds its fault
// breaks this build, not only the fuzz build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_file.h"
#include "files/batch_file.h"
#include "files/project_file.h"
#include "tests/common/case_fixture.h"
#include "tests/common/controls_recording.h"
#include "tests/common/delivered_tables.h"
#include "tests/fuzz/batch_reader.h"
#include "tests/fuzz/findings.h"
#include "tests/fuzz/project_round_trip.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/fuzz/sound_outcome.h"
#include "tests/fuzz/start_up_batch.h"
#include "tests/fuzz/table_use.h"

namespace {

std::string fixture(const std::string& name) { return bytes_in(std::string(KORVA_TEST_DATA) + name); }
std::string delivered(const std::string& name) { return bytes_in(std::string(KORVA_DELIVERED_DATA) + name); }

// The rows the program writes for a batch file, its header and comments left out.
std::vector<std::string> written_girder_rows(const std::string& bytes)
{
    controls::ScopedRecorder recorder;
    batch::read_batch_file(scratch_file("rows.korvi", bytes));
    const std::string out = (scratch_folder() / "rows.korvo").string();
    batch::write_batch_results(out);
    std::vector<std::string> rows;
    for (const std::string& row : text_file::split_lines(bytes_in(out)))
        if (row.find('\t') != std::string::npos && row != batch::result_header())
            rows.push_back(row);
    return rows;
}

// The row with the cell under that key replaced.
std::string with_cell(const std::string& row, const std::string& key, const std::string& text)
{
    const std::vector<std::string> keys = fuzz_check::cells_of(batch::result_header());
    std::vector<std::string> cells = fuzz_check::cells_of(row);
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i)
        out += (i ? "\t" : "") + (keys.at(i) == key ? text : cells[i]);
    return out;
}

class FuzzChecks : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        read_delivered_tables();
    }
};

}  // namespace

// The start-up case, and a continuous and a sniped girder: written "Calc OK",
// so every check of a result ran on them.
TEST_F(FuzzChecks, RowsTheProgramWritesAreSound)
{
    std::vector<std::string> rows = written_girder_rows(delivered("dummy.korvi"));
    for (const std::string& row : written_girder_rows(fixture("comment_cont_sniped.korvi")))
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::string& row : rows) {
        EXPECT_NE(row.find("\tCalc OK\t"), std::string::npos) << row;
        EXPECT_EQ(fuzz_check::unsound_column(row), "") << row;
    }
}

TEST_F(FuzzChecks, RowCheckFindsWhatNoResultMayHold)
{
    const std::vector<std::string> both = written_girder_rows(fixture("comment_cont_sniped.korvi"));
    ASSERT_EQ(both.size(), 2u);
    const std::string& continuous = both[0];
    const std::string& sniped = both[1];
    struct Case {
        const char* name;
        const std::string& row;
        const char* key;
        const char* text;
        bool sound;
    };
    const Case cases[] = {
        // What the program would write without its own checks of resistances and sections.
        {"gm < 0", continuous, "NRd1", "-17450.8", false},
        {"a built-up T 5x200x12x20", continuous, "UFlv ", "-11.69", false},
        {"a section value of exactly 0", continuous, "Iy_yield", "0.00E+0", false},
        {"a continuous girder without its point-1 moment resistance", continuous, "Mp1Rd", " - ", false},
        {"a sniped girder with a point-1 moment resistance", sniped, "Mst1Rd", "1100.5", false},
        {"a sniped girder's resistance at point 2", sniped, "Mst2Rd", "-1.0", false},
        {"NaN in a profile", continuous, "Girder", "TGNaNx200x12.0x20.0", false},
        // A tiny positive resistance, below the last digit of its pattern.
        {"a resistance written as 0", continuous, "Ms2Rd", "0.0", true},
        {"the file's own text holding nan", continuous, "Project:", "Banana", true},
        {"no shear", continuous, "UFlv ", "0.00", true},
    };
    for (const Case& c : cases) {
        const std::string row = with_cell(c.row, c.key, c.text);
        ASSERT_NE(row, c.row) << c.name;
        const std::string fault = fuzz_check::unsound_column(row);
        if (c.sound)
            EXPECT_EQ(fault, "") << c.name;
        else
            EXPECT_EQ(fault.rfind(std::string(c.key) + ": '" + c.text + "'", 0), 0u) << c.name << ": " << fault;
    }
    // The same cells in a failed line's row are no result: only the words are asked about.
    const std::string failed = with_cell(with_cell(continuous, "Comment", "Calc Error, x"), "Iy_yield", " - ");
    EXPECT_EQ(fuzz_check::unsound_column(failed), "");
    EXPECT_EQ(fuzz_check::unsound_column(failed + "\tmore"), "the row has 73 columns, the header 72");
}

// The whole batch run, the reader alone and the project round trip, each on a
// file its target starts from.
TEST_F(FuzzChecks, EachCheckPassesASeed)
{
    EXPECT_EQ(fuzz_check::start_up_batch_fault(delivered("dummy.korvi")), "");
    fuzz_check::BatchReaderCheck reader(delivered("dummy.korvi"));
    EXPECT_EQ(reader.fault(fixture("every_profile_code.korvi")), "");
    const BatchTable read = batch_table;
    EXPECT_EQ(reader.fault(fixture("no_end.korvi")), "");
    EXPECT_TRUE(batch_table == read);
    fresh_case();
    read_delivered_tables();
    EXPECT_TRUE(survives_round_trip(fixture("project/default_case.tlvn"), project::record_of_case()));
}

// The table targets' whole check: on each delivered table, then on the
// findings, each through its target's reader.
TEST_F(FuzzChecks, TablesDeliveredAndFoundAreReadAndUsedSoundly)
{
    for (const fuzz_check::TableReader& reader : fuzz_check::table_readers) {
        EXPECT_EQ(fuzz_check::table_use_fault(reader, delivered(reader.file)), "") << reader.file;
        read_delivered_tables();
    }
    for (const fuzz_check::TableFinding& f : fuzz_check::table_findings()) {
        ASSERT_TRUE(f.reader) << f.file;
        EXPECT_EQ(fuzz_check::table_use_fault(*f.reader, bytes_in(f.file.string())), "") << f.file;
        read_delivered_tables();
    }
}

namespace {

// Readers with the faults the reader check is there to find.
void changes_the_table_then_reads(const std::string& path)
{
    batch_table.batch_line_count = 1234;
    batch::read_batch_file(path);
}

void adds_a_line_after_end(const std::string& path)
{
    batch::read_batch_file(path);
    batch_table.lines.emplace_back().batch_text = "ghost";
}

// As a reader that reads into the table as it stands: a line without own
// values keeps the Lk of the earlier file's line.
void keeps_the_earlier_lk(const std::string& path)
{
    const BatchTable earlier = batch_table;
    batch::read_batch_file(path);
    for (int g = 0; g < batch_table.batch_line_count; ++g) {
        BatchLine& line = batch_table.lines.at(static_cast<size_t>(g));
        if (line.batch_lk == 0 && static_cast<size_t>(g) < earlier.lines.size())
            line.batch_lk = earlier.lines[static_cast<size_t>(g)].batch_lk;
    }
}

}  // namespace

TEST_F(FuzzChecks, ReaderCheckFindsFaultyReaders)
{
    // comment_cont_sniped.korvi: a comment, G1 with recommended values, G2 with its own Lk.
    const std::vector<std::string> lines = text_file::split_lines(fixture("comment_cont_sniped.korvi"));
    ASSERT_EQ(lines.size(), 4u);
    const std::string own_lk = lines[2] + "\r\nEnd\r\n";
    const std::string no_lk = lines[1] + "\r\nEnd\r\n";
    struct Case {
        const char* name;
        fuzz_check::BatchReaderCheck::Reader read;
        std::string input;
        const char* fault;  // the start of what the check says; "" for a sound outcome
    };
    const Case cases[] = {
        {"the reader, a file that reads", batch::read_batch_file, no_lk, ""},
        {"the reader, a file without End", batch::read_batch_file, lines[1], ""},
        {"changes the table, then refuses", changes_the_table_then_reads, lines[1],
         "a file that did not read changed the table"},
        {"a line after the End line", adds_a_line_after_end, no_lk, "line 3, after the End line, holds something"},
        {"an earlier file's Lk", keeps_the_earlier_lk, no_lk, "the table holds something of the earlier file"},
    };
    for (const Case& c : cases) {
        fuzz_check::BatchReaderCheck check(own_lk, c.read);
        const std::string fault = check.fault(c.input);
        if (*c.fault)
            EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.name << ": " << fault;
        else
            EXPECT_EQ(fault, "") << c.name;
    }
}
