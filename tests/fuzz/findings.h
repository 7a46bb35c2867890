// The files a reader's test asks its fuzz check about again: the findings
// tools/fuzz keeps in KORVA_FUZZ_FINDINGS (each named by its target, with
// the extension of the file the target reads), and the ordinary fixtures the
// targets start from, so that the test asks about files also while no
// finding is kept.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/table_read.h"

namespace fuzz_check {

// The files of a folder with that extension (".korvi"), sorted; none for a
// folder that is not there.
inline std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder, const std::string& ext)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ext)
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

inline std::vector<std::filesystem::path> findings(const std::string& ext)
{
    return files_in(KORVA_FUZZ_FINDINGS, ext);
}

// The target that found a finding: its name up to the first "-".
inline std::string target_of(const std::filesystem::path& finding)
{
    const std::string name = finding.filename().string();
    return name.substr(0, name.find('-'));
}

// The findings of the table targets, each with the reader of the target
// that found it; null for a finding named by no table target.
struct TableFinding {
    const TableReader* reader;
    std::filesystem::path file;
};
inline std::vector<TableFinding> table_findings()
{
    std::vector<TableFinding> found;
    for (const char* ext : {".csv", ".dat"})
        for (const std::filesystem::path& p : findings(ext))
            found.push_back({table_reader_of(target_of(p)), p});
    return found;
}

}  // namespace fuzz_check
