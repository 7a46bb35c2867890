// A folder of this process's own for the files a fuzz target or a test of
// its findings writes, made once and removed at exit: the readers take paths,
// and runs side by side must not share them.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

inline const std::filesystem::path& scratch_folder()
{
    // Never destroyed, so that the removal at exit still has it.
    static const std::filesystem::path* folder = [] {
        std::string name = (std::filesystem::temp_directory_path() / "korva_fuzz_XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("no scratch folder in " + name);
        return new std::filesystem::path(name);
    }();
    static const bool removed_at_exit = std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(*folder, ec);
    }) == 0;
    (void)removed_at_exit;
    return *folder;
}

// The bytes as a file of the scratch folder; its path.
inline std::string scratch_file(const std::string& name, std::string_view bytes)
{
    std::filesystem::path p = scratch_folder() / name;
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

// The bytes of a file; none when it cannot be read.
inline std::string bytes_in(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
