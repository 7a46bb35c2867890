#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/numeric.h"
#include "files/whole_file.h"
#include "tests/common/test_files.h"

namespace fs = std::filesystem;

namespace {

class WholeFile : public ::testing::Test {
protected:
    fs::path dir;
    std::string target;

    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("korva_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = (dir / "case.tlvn").string();
    }
    void TearDown() override
    {
        whole_file::fail_after_bytes = -1;
        fs::remove_all(dir);
    }

    static void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

}  // namespace

TEST_F(WholeFile, ReplacesTheTargetAndLeavesNothingElse)
{
    put(target, "old");
    put(dir / "case.tlvn.part", "the user's");  // a name the old writer clobbered
    whole_file::save(target, "new\r\ntext\r\n");
    EXPECT_EQ(bytes_of(target), "new\r\ntext\r\n");
    EXPECT_EQ(bytes_of(dir / "case.tlvn.part"), "the user's");
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"case.tlvn", "case.tlvn.part"}));

    std::string fresh = (dir / "fresh.tlvn").string();
    whole_file::save(fresh, "");
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(bytes_of(fresh), "");
}

TEST_F(WholeFile, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    const std::string text = "0123456789abcdefghij";
    for (long long n : {0LL, 1LL, 10LL, 19LL}) {
        put(target, "old contents");
        whole_file::fail_after_bytes = n;
        EXPECT_EQ(error_of([&] { whole_file::save(target, text); }), num::err_path_access) << n;
        EXPECT_EQ(bytes_of(target), "old contents") << n;
        EXPECT_EQ(names_in(dir), std::vector<std::string>{"case.tlvn"}) << n;
    }
    // A limit that the text does not reach stops nothing.
    whole_file::fail_after_bytes = 20;
    whole_file::save(target, text);
    EXPECT_EQ(bytes_of(target), text);
}

TEST_F(WholeFile, FailuresRaiseTheAccessErrorAndTouchNothing)
{
    std::string missing = (dir / "no_such_folder" / "case.tlvn").string();
    EXPECT_EQ(error_of([&] { whole_file::save(missing, "x"); }), num::err_path_access);
    EXPECT_FALSE(fs::exists(dir / "no_such_folder"));

    // A read-only file is not replaced, though its folder would allow it.
    put(target, "kept");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(error_of([&] { whole_file::save(target, "x"); }), num::err_path_access);
    EXPECT_EQ(bytes_of(target), "kept");

    // A folder of the target's name is not a file to replace.
    fs::create_directories(dir / "folder.tlvn");
    EXPECT_EQ(error_of([&] { whole_file::save((dir / "folder.tlvn").string(), "x"); }), num::err_path_access);
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"case.tlvn", "folder.tlvn"}));
}

TEST_F(WholeFile, TheReplacementKeepsThePermissionsOfTheOldFile)
{
    put(target, "old");
    auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, mode);
    whole_file::save(target, "new");
    EXPECT_EQ(fs::status(target).permissions(), mode);
}

// A writer that fills the new file by its name (the printed report): two at
// once for one target get two files of their own beside it, and a failed
// replacement removes its file and keeps the target.
TEST_F(WholeFile, AFileFilledByNameIsItsWritersOwn)
{
    put(target, "old");
    const std::string first = whole_file::create_beside(target);
    const std::string second = whole_file::create_beside(target);
    EXPECT_NE(first, second);
    for (const std::string& tmp : {first, second}) {
        EXPECT_EQ(fs::path(tmp).parent_path(), dir);
        EXPECT_EQ(bytes_of(tmp), "");
    }
    put(first, "first");
    put(second, "second");
    whole_file::replace(target, second);
    EXPECT_EQ(bytes_of(target), "second");
    EXPECT_EQ(bytes_of(first), "first");

    fs::permissions(target, fs::perms::owner_read);
    EXPECT_EQ(error_of([&] { whole_file::replace(target, first); }), num::err_path_access);
    EXPECT_EQ(bytes_of(target), "second");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"case.tlvn"});
}
