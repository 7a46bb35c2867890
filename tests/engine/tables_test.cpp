/*
 * Exercises the readers of the material and profile tables, the yield lookups built on the
 * material table, and the tables delivered with the program. DataFolder gives each test its own
 * temporary folder and points app_settings.data_folder at it, and a reader then finds its file
 * there by a fixed name. error_of turns a num::RuntimeError into its error number, so error cases
 * read as plain comparisons. A repeated rule is that a failed read leaves the table from the last
 * good read in place. The delivered tables are also checked for values that are plausible in
 * engineering terms.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "tests/common/controls_recording.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/fuzz/findings.h"
#include "tests/fuzz/table_read.h"

namespace fs = std::filesystem;

namespace {

// A data folder of its own for one test; the readers take fixed file names,
// so a fixture is copied in under the name the reader wants.
class DataFolder {
public:
    // The folder name joins the process id and the test name, so parallel runs and different tests
    // never share it. Leftovers are removed before the folder is created. data_folder gets a
    // trailing slash because callers add a file name to it directly.
    DataFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("korva_tables_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        app_settings.data_folder = dir_.string() + "/";
    }
    // data_folder still names the removed folder after this runs. The next DataFolder overwrites
    // it.
    ~DataFolder() { fs::remove_all(dir_); }

    void put(const std::string& name, const std::string& content)
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before a reader opens it. Binary mode keeps the CR bytes as written.
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    void fixture(const std::string& fixture, const std::string& name)
    {
        // KORVA_TEST_DATA is joined to the fixture name without a separator, so it must end in
        // one.
        put(name, slurp(std::string(KORVA_TEST_DATA) + fixture));
    }
    static std::string slurp(const std::string& path)
    {
        // A path that cannot be opened gives an empty string, not an exception.
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    fs::path dir_;
};

// Returns 0 when f returns normally. Exceptions of any other type pass through and fail the test.
int error_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const num::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

std::string material_line(int i)
{
    // Builds 15 fields: the name, the text x, then 13 numbers that alternate yield stress and
    // thickness limit, starting and ending with a stress.
    return "M" + std::to_string(i) + ";x;355;16;345;40;335;63;325;80;315;100;295;150;285\n";
}

std::string replace_all(std::string s, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text. So when "\n" becomes "\r\n" at p, searching
    // again from p + 2 skips the newline just written.
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

using ReadMaterialTable = CaseTest;
using SetYield = CaseTest;
using ReadProfileTables = CaseTest;

}  // namespace

// ---- Material table ----

TEST_F(ReadMaterialTable, RowsNamesAndValues)
{
    DataFolder data;
    data.fixture("tables_mat_basic.csv", "ZeltorMat.csv");
    tables::read_material_table();
    const MaterialTable& m = material_table;

    // mat_last_plate is the index of the last row. So 3 means rows 0 to 3, with the user-defined
    // row last and row 4 left empty.
    EXPECT_EQ(m.mat_last_plate, 3);
    EXPECT_EQ(m.mat_last_girder, 3);
    EXPECT_EQ(m.mat_names_plate[0], "S355 / EN");
    EXPECT_EQ(m.mat_names_plate[1], "St\xc3\xa5l / falling limits");  // Latin-1 å kept as UTF-8
    EXPECT_EQ(m.mat_names_plate[3], "User defined / own");
    // Column k holds field k + 2 of the line, so column 1 is the first yield stress and column 13
    // the last one.
    EXPECT_EQ(m.mat_values_plate[0][1], 355);
    EXPECT_EQ(m.mat_values_plate[0][2], 16);
    EXPECT_EQ(m.mat_values_plate[0][12], 150);
    EXPECT_EQ(m.mat_values_plate[0][13], 285);
    // Fields 5 to 15 take "," or "." as decimal sign; fields after the 15th are ignored.
    EXPECT_EQ(m.mat_values_plate[2][3], 345.5f);
    EXPECT_EQ(m.mat_values_plate[2][5], 335.5f);
    EXPECT_EQ(m.mat_values_plate[2][14], 0);
    EXPECT_EQ(m.mat_values_plate[3][13], 13);
    // The girder table is an exact copy of the plate table, names and all 16 columns.
    for (int j = 0; j <= 3; ++j) {
        EXPECT_EQ(m.mat_names_girder[j], m.mat_names_plate[j]);
        for (int col = 0; col <= 15; ++col)
            EXPECT_EQ(m.mat_values_girder[j][col], m.mat_values_plate[j][col]) << j << "," << col;
    }
    EXPECT_EQ(m.mat_names_plate[4], "");
}

TEST_F(ReadMaterialTable, EveryLineEndGivesTheSameTable)
{
    DataFolder data;
    std::string lf = DataFolder::slurp(std::string(KORVA_TEST_DATA) + "tables_mat_basic.csv");
    // Each variant must produce the same table as the LF text, whether its lines end in CR LF or
    // CR, or it has no final line end.
    std::map<std::string, std::string> variants = {
        {"CR LF", replace_all(lf, "\n", "\r\n")},
        {"CR", replace_all(lf, "\n", "\r")},
        {"no final end", lf.substr(0, lf.size() - 1)},
    };
    data.put("ZeltorMat.csv", lf);
    tables::read_material_table();
    const MaterialTable expected = material_table;
    for (const auto& [name, text] : variants) {
        // The table is cleared before each read, so a read that stores nothing shows up as a
        // mismatch instead of passing on stale data.
        material_table = MaterialTable{};
        data.put("ZeltorMat.csv", text);
        tables::read_material_table();
        EXPECT_EQ(material_table.mat_last_plate, expected.mat_last_plate) << name;
        EXPECT_EQ(material_table.mat_names_plate, expected.mat_names_plate) << name;
        EXPECT_EQ(material_table.mat_values_plate, expected.mat_values_plate) << name;
    }
}

TEST_F(ReadMaterialTable, Errors)
{
    // Three header lines come before the material rows. With only two, the reader runs past the
    // end of the file.
    std::string header = "h1\nh2\nh3\n";
    std::string rows21, rows22;
    // 21 material lines (rows 0 to 20) is the most the table takes. The 22nd line gives a
    // subscript error.
    for (int i = 0; i < 21; ++i)
        rows21 += material_line(i);
    rows22 = rows21 + material_line(21);

    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        int error;
    } cases[] = {
        {"missing file", "", num::err_file_not_found},
        {"line of 14 fields", DataFolder::slurp(std::string(KORVA_TEST_DATA) + "tables_mat_short_line.csv"),
         num::err_subscript},
        {"22 materials", header + rows22, num::err_subscript},
        {"field 3 no number", DataFolder::slurp(std::string(KORVA_TEST_DATA) + "tables_mat_bad_number.csv"),
         num::err_type_mismatch},
        {"only two header lines", DataFolder::slurp(std::string(KORVA_TEST_DATA) + "tables_mat_two_lines.csv"),
         num::err_input_past_end},
        {"a blank line among the materials", header + material_line(0) + "\n" + material_line(1),
         num::err_subscript},
        {"21 materials", header + rows21, 0},
    };
    for (const Case& c : cases) {
        DataFolder data;
        // A good table first: a failed read must leave it whole.
        data.fixture("tables_mat_basic.csv", "ZeltorMat.csv");
        tables::read_material_table();
        // The file is removed so that the missing-file case has no file at all.
        fs::remove(app_settings.data_folder + "ZeltorMat.csv");
        if (!c.content.empty())
            data.put("ZeltorMat.csv", c.content);
        EXPECT_EQ(error_of(tables::read_material_table), c.error) << c.name;
        if (c.error != 0) {
            EXPECT_EQ(material_table.mat_last_plate, 3) << c.name;
            EXPECT_EQ(material_table.mat_names_plate[0], "S355 / EN") << c.name;
        } else {
            // 21 lines are read as rows 0 to 20.
            EXPECT_EQ(material_table.mat_last_plate, 20) << c.name;
        }
    }
}

// ---- Yield lookup ----

TEST_F(SetYield, ThicknessBandsAtAndJustAboveEachLimit)
{
    DataFolder data;
    data.fixture("tables_mat_basic.csv", "ZeltorMat.csv");
    tables::read_material_table();
    // The recorder captures text written to controls. ifyp and ifys hold the last text written to
    // each box.
    controls::ScopedRecorder rec;

    // Row 0 of the fixture: 355 to 16, 345 to 40, 335 to 63, 325 to 80,
    // 315 to 100, 295 to 150, 285 above.
    struct Case {
        double t;
        float fy;
    } cases[] = {{5, 355},    {16, 355},   {16.1, 345}, {40, 345},  {40.1, 335},  {63, 335},
                 {63.1, 325}, {80, 325},   {80.1, 315}, {100, 315}, {100.1, 295}, {150, 295},
                 {150.1, 285}, {400, 285}};
    for (const Case& c : cases) {
        case_input.t = float(c.t);
        // A preset of -1 shows whether the lookup wrote a value at all.
        case_input.fyp = -1;
        tables::set_plate_yield(0);
        EXPECT_EQ(case_input.fyp, c.fy) << "t = " << c.t;

        // The girder's lookup gives the same value for the same thickness.
        girder_section.girder_t_max = float(c.t);
        case_input.fys = -1;
        tables::set_girder_yield(0);
        EXPECT_EQ(case_input.fys, c.fy) << "t_max = " << c.t;
    }
    // The last case, t = 400, leaves 285 in both boxes.
    EXPECT_EQ(rec.rec.texts["ifyp"], "285");
    EXPECT_EQ(rec.rec.texts["ifys"], "285");
}

TEST_F(SetYield, LimitsThatDoNotRiseAreTestedInOrder)
{
    DataFolder data;
    data.fixture("tables_mat_basic.csv", "ZeltorMat.csv");
    tables::read_material_table();
    // Row 1: 300 to 16, 200 to 10, 100 to 12, 90 to 14, 80 to 15, 70 to 15.5, else 10.
    // t = 11 is within the first band; t = 17 lies in none of them (16 < 17 <= 10
    // fails, and so on), so it gets fy7 although every limit is below it.
    case_input.t = int16_t(11);
    tables::set_plate_yield(1);
    EXPECT_EQ(case_input.fyp, 300);
    case_input.t = int16_t(17);
    tables::set_plate_yield(1);
    EXPECT_EQ(case_input.fyp, 10);
}

TEST_F(SetYield, UserDefinedRowKeepsTheTypedValueAndRewritesTheBox)
{
    DataFolder data;
    data.fixture("tables_mat_basic.csv", "ZeltorMat.csv");
    tables::read_material_table();
    controls::ScopedRecorder rec;

    case_input.t = int16_t(20);
    // Row 3 is the user-defined row, so the typed value stays. The box shows it rounded to a whole
    // number with at least three digits: 95 gives "095" and 1234.6 gives "1235".
    case_input.fyp = 95;
    tables::set_plate_yield(3);
    EXPECT_EQ(case_input.fyp, 95);
    EXPECT_EQ(rec.rec.texts["ifyp"], "095");

    girder_section.girder_t_max = 20;
    case_input.fys = 1234.6f;
    tables::set_girder_yield(3);
    EXPECT_EQ(case_input.fys, 1234.6f);
    EXPECT_EQ(rec.rec.texts["ifys"], "1235");
}

TEST_F(SetYield, OneMaterialLineIsOnlyTheUserDefinedRow)
{
    DataFolder data;
    data.fixture("tables_mat_one_row.csv", "ZeltorMat.csv");
    tables::read_material_table();
    // With a single material line, row 0 is both the last row and the user-defined one, so the
    // typed 250 stays.
    EXPECT_EQ(material_table.mat_last_plate, 0);
    case_input.t = int16_t(20);
    case_input.fyp = 250;
    tables::set_plate_yield(0);
    EXPECT_EQ(case_input.fyp, 250);
}

TEST_F(SetYield, NegativeRowIsASubscriptError)
{
    DataFolder data;
    data.fixture("tables_mat_basic.csv", "ZeltorMat.csv");
    tables::read_material_table();
    // A negative row is rejected with a subscript error by both lookups.
    EXPECT_EQ(error_of([] { tables::set_plate_yield(-1); }), num::err_subscript);
    EXPECT_EQ(error_of([] { tables::set_girder_yield(-1); }), num::err_subscript);
}

// ---- Profile tables ----

TEST_F(ReadProfileTables, ThreeRowsAndTheRestZero)
{
    DataFolder data;
    data.fixture("tables_l_three_rows.dat", "lprof.dat");
    tables::read_l_table();
    const ProfileTables& p = profile_tables;
    // Three rows are read, so the last index is 2. Column 0 stays 0, and every row after the read
    // ones, up to row 40, stays all zero.
    EXPECT_EQ(p.l_table_last, 2);
    EXPECT_EQ(p.l_table[0], (std::array<float, 5>{0, 200, 90, 9, 14}));
    EXPECT_EQ(p.l_table[2], (std::array<float, 5>{0, 400, 100, 11.5f, 16}));
    EXPECT_EQ(p.l_table[3], (std::array<float, 5>{}));
    EXPECT_EQ(p.l_table[40], (std::array<float, 5>{}));
}

TEST_F(ReadProfileTables, RowsSpreadOverLinesGiveTheSameTable)
{
    DataFolder data;
    data.fixture("tables_l_three_rows.dat", "lprof.dat");
    tables::read_l_table();
    // This copy of the one-row-per-line table is the reference for the spread-out file.
    auto one_per_line = profile_tables.l_table;
    // Blanks, commas, CR LF, CR, LF and an empty line, no final line end.
    data.fixture("tables_l_spread.dat", "lprof.dat");
    tables::read_l_table();
    EXPECT_EQ(profile_tables.l_table_last, 2);
    EXPECT_EQ(profile_tables.l_table, one_per_line);
}

TEST_F(ReadProfileTables, EmptyFileHasNoRows)
{
    DataFolder data;
    data.fixture("tables_empty.dat", "fprof.dat");
    tables::read_flat_table();
    // An empty file is not an error. It gives last index -1, meaning no rows.
    EXPECT_EQ(profile_tables.flat_table_last, -1);
}

TEST_F(ReadProfileTables, EachReaderItsFileItsColumnsItsLimit)
{
    // Each entry gives a file name, its reader, the numbers per row, the row capacity of the
    // table, and where the reader stores the last row index.
    struct Reader {
        const char* file;
        void (*read)();
        int columns;
        int rows;  // rows the table holds
        const int16_t* last;
    } readers[] = {
        {"bfprof.dat", tables::read_bulb_table, 5, 61, &profile_tables.bulb_table_last},
        {"lprof.dat", tables::read_l_table, 4, 41, &profile_tables.l_table_last},
        {"tprof.dat", tables::read_t_table, 4, 41, &profile_tables.t_table_last},
        {"fprof.dat", tables::read_flat_table, 2, 41, &profile_tables.flat_table_last},
    };
    // Row r holds r + 1 in every column, separated by commas and ended by CR LF. So in a full
    // table, the last row holds the row count.
    auto rows_of = [](int n, int columns) {
        std::string s;
        for (int r = 0; r < n; ++r) {
            for (int c = 1; c <= columns; ++c)
                s += std::to_string(r + 1) + (c < columns ? "," : "\r\n");
        }
        return s;
    };
    for (const Reader& r : readers) {
        DataFolder data;
        // The folder is still empty here, so every reader first reports file not found.
        EXPECT_EQ(error_of(r.read), num::err_file_not_found) << r.file;

        data.put(r.file, rows_of(r.rows, r.columns));
        EXPECT_EQ(error_of(r.read), 0) << r.file;
        // A table read to capacity ends at rows - 1. For example, the 61 bulb rows give last index
        // 60.
        EXPECT_EQ(*r.last, r.rows - 1) << r.file;

        // One row too many, then a file ending inside its second row: the
        // table read before stays as it was.
        data.put(r.file, rows_of(r.rows + 1, r.columns));
        EXPECT_EQ(error_of(r.read), num::err_subscript) << r.file;
        // One full row is followed by a lone 7 that starts the second row, so the reader runs past
        // the end of the input.
        data.put(r.file, rows_of(1, r.columns) + "7");
        EXPECT_EQ(error_of(r.read), num::err_input_past_end) << r.file;
        // Both failed reads leave the last index from the full read.
        EXPECT_EQ(*r.last, r.rows - 1) << r.file;
    }
    // Row 60, column 5 holds 61. This shows that columns count from 1 and that the full read
    // survived the failed reads after it.
    EXPECT_EQ(profile_tables.bulb_table[60][5], 61);
    EXPECT_EQ(profile_tables.flat_table[40][2], 41);
}

TEST_F(ReadProfileTables, FileEndingInsideARowOrAWordIsAnError)
{
    DataFolder data;
    data.fixture("tables_l_ends_in_row.dat", "lprof.dat");
    EXPECT_EQ(error_of(tables::read_l_table), num::err_input_past_end);
    data.fixture("tables_l_bad_number.dat", "lprof.dat");
    // A field that is not a number gives a type mismatch, not a past-end error.
    EXPECT_EQ(error_of(tables::read_l_table), num::err_type_mismatch);
}

// ---- The tables delivered with the program ----

class DeliveredTables : public CaseTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, and then the delivered tables are read, so each test starts
        // from the tables as shipped.
        CaseTest::SetUp();
        read_delivered_tables();
    }
};

// The findings of the table targets, each through its target's reader, then
// the files the targets start from through each reader of their kind: every
// file is refused with a reason, leaving every table as it was, or read.
TEST_F(DeliveredTables, InputsTheFuzzerFoundStayFixed)
{
    for (const fuzz_check::TableFinding& f : fuzz_check::table_findings()) {
        ASSERT_TRUE(f.reader) << f.file;
        EXPECT_EQ(fuzz_check::table_read(*f.reader, DataFolder::slurp(f.file.string())).fault, "") << f.file;
    }
    for (const fuzz_check::TableReader& reader : fuzz_check::table_readers) {
        const fuzz_check::TableRead delivered =
            fuzz_check::table_read(reader, DataFolder::slurp(std::string(KORVA_DELIVERED_DATA) + reader.file));
        // The file delivered with the program must actually be read, not just refused with a
        // reason.
        EXPECT_TRUE(delivered.read) << reader.file << ": " << delivered.fault;
        // Every test fixture with this reader's extension is fed to it. At least one must exist,
        // or the loop would check nothing.
        const auto fixtures = fuzz_check::files_in(KORVA_TEST_DATA, fs::path(reader.file).extension().string());
        EXPECT_FALSE(fixtures.empty()) << reader.file;
        for (const fs::path& p : fixtures)
            EXPECT_EQ(fuzz_check::table_read(reader, DataFolder::slurp(p.string())).fault, "") << reader.file << ", " << p;
    }
}

TEST_F(DeliveredTables, MaterialsWithTheDefaultRowAndTheUserDefinedLast)
{
    const MaterialTable& m = material_table;
    // There must be at least three rows, because row 2 must be the S355 row.
    ASSERT_GE(m.mat_last_plate, 2);
    EXPECT_EQ(m.mat_names_plate[2].rfind("S355 / ", 0), 0u) << m.mat_names_plate[2];
    EXPECT_EQ(m.mat_names_plate[m.mat_last_plate].rfind("User defined", 0), 0u);
    // S355 after EN 10025-2, band by band.
    const float s355[] = {355, 16, 345, 40, 335, 63, 325, 80, 315, 100, 295, 150, 285};
    for (int col = 1; col <= 13; ++col)
        EXPECT_EQ(m.mat_values_plate[2][col], s355[col - 1]) << col;

    std::map<std::string, float> hull = {{"A / ", 235}, {"AH32 / ", 315}, {"AH36 / ", 355}, {"AH40 / ", 390}};
    int found = 0;
    // The loop stops before the last row, so the user-defined row is exempt from these checks.
    for (int j = 0; j < m.mat_last_plate; ++j) {
        const auto& v = m.mat_values_plate[j];
        for (const auto& [prefix, fy] : hull) {
            if (m.mat_names_plate[j].rfind(prefix, 0) == 0) {
                ++found;
                // The odd columns 1 to 13 hold the yield stresses, and each of these grades has
                // the same stress in every band.
                for (int col = 1; col <= 13; col += 2)
                    EXPECT_EQ(v[col], fy) << m.mat_names_plate[j];
            }
        }
        // Limits rise, yield stresses never rise with the thickness.
        for (int k = 2; k <= 10; k += 2)
            EXPECT_LT(v[k], v[k + 2]) << m.mat_names_plate[j];
        for (int k = 1; k <= 11; k += 2)
            EXPECT_GE(v[k], v[k + 2]) << m.mat_names_plate[j];
        EXPECT_GT(v[13], 0) << m.mat_names_plate[j];
    }
    // The four prefixes must match four rows in all.
    EXPECT_EQ(found, 4);
}

TEST_F(DeliveredTables, DefaultRowsExist)
{
    const ProfileTables& p = profile_tables;
    EXPECT_GE(p.bulb_table_last, 16);  // girder row 16, stiffener row 12
    EXPECT_GE(p.l_table_last, 4);      // girder row 4, stiffener row 0
    EXPECT_GE(p.t_table_last, 0);
    EXPECT_GE(p.flat_table_last, 0);
    // The default stiffener is a common ship's angle, thicker in its flange.
    EXPECT_EQ(p.l_table[0], (std::array<float, 5>{0, 200, 90, 9, 14}));
}

TEST_F(DeliveredTables, EveryRowIsConsistent)
{
    const ProfileTables& p = profile_tables;
    auto angle_or_tee = [](const std::array<float, 5>& r, const std::string& what) {
        // Columns 1 to 4 of an angle or tee row must all be positive.
        for (int c = 1; c <= 4; ++c)
            EXPECT_GT(r[c], 0) << what;
        EXPECT_LT(r[4], r[1]) << what;  // the flange within the height
        EXPECT_LT(r[3], r[2]) << what;  // the web within the flange
    };
    for (int i = 0; i <= p.l_table_last; ++i)
        angle_or_tee(p.l_table[i], "L row " + std::to_string(i));
    for (int i = 0; i <= p.t_table_last; ++i)
        angle_or_tee(p.t_table[i], "T row " + std::to_string(i));
    // A flat row needs a positive column 2 and a column 1 larger than it.
    for (int i = 0; i <= p.flat_table_last; ++i) {
        EXPECT_GT(p.flat_table[i][2], 0) << i;
        EXPECT_GT(p.flat_table[i][1], p.flat_table[i][2]) << i;
    }

    // Bulb flats: the equivalent angle's flange B = tw + c - 0.45 r must be
    // wider than the web, and the bulb's area beyond the web, A - H tw, must
    // fit its width c (a bulb of width c holds between 0.35 c^2 and 0.75 c^2).
    // Of one height, every thickness has the same bulb: its area beyond the
    // web agrees within 3 %.
    std::map<float, double> bulb_of_height;
    for (int i = 0; i <= p.bulb_table_last; ++i) {
        const auto& r = p.bulb_table[i];
        std::string what = "bulb row " + std::to_string(i);
        for (int c = 1; c <= 5; ++c)
            EXPECT_GT(r[c], 0) << what;
        // Worked example: h = 200, tw = 10 and a = 2300 give a bulb area of 300. With c = 25, the
        // bounds are 218.75 and 468.75, so the row passes.
        double h = r[1], tw = r[2], c = r[3], rr = r[4], a = r[5];
        EXPECT_GT(tw + c - 0.45 * rr, tw) << what;
        double bulb = a - h * tw;
        EXPECT_GT(bulb, 0.35 * c * c) << what;
        EXPECT_LT(bulb, 0.75 * c * c) << what;
        // The first row of each height sets the reference area. Each later row of that height must
        // lie within 3 % of it.
        auto [it, first] = bulb_of_height.emplace(r[1], bulb);
        if (!first) {
            EXPECT_NEAR(bulb, it->second, 0.03 * it->second) << what;
        }
        if (i > 0) {
            // Heights never fall from row to row, so the table runs from 60 up to 430.
            EXPECT_GE(r[1], p.bulb_table[i - 1][1]) << what;
        }
    }
    EXPECT_EQ(p.bulb_table[0][1], 60);
    EXPECT_EQ(p.bulb_table[p.bulb_table_last][1], 430);
}
