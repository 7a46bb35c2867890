/*
 * Writes a file whole or not at all. The bytes go into a newly created file in the target's
 * folder, and that file is renamed over the target only after the write, flush, close and size
 * checks all pass. save runs both ends itself, while create_beside and replace split them for a
 * writer that fills the file by name in between. Each failure after the new file exists removes it
 * before raising through fail, which does not return.
 */
#include "files/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/numeric.h"

namespace fs = std::filesystem;

namespace whole_file {

namespace {

[[noreturn]] void fail(const std::string& path, const char* why)
{
    num::raise(num::err_path_access, std::string(why) + " " + path);
}

// A new file beside the target that no one else has: created exclusively,
// under a fresh random name until one is free.
std::FILE* open_beside(const std::string& path, std::string& tmp)
{
    // Seeded once per process and shared by every call.
    static std::mt19937_64 random{std::random_device{}()};
    size_t slash = path.rfind('/');
    // Only '/' is looked for. A path without one puts the new file in the current folder.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(random()));
        tmp = folder + ".korva_g-" + tag + ".tmp";
        // The "x" mode makes fopen fail when the name exists, so an existing file is never
        // truncated.
        if (std::FILE* f = std::fopen(tmp.c_str(), "wbx"))
            return f;
        std::error_code ec;
        // A failed open on a name that does not exist means the folder refuses, so other names are
        // not tried. After 100 taken names it gives up as well.
        if (!fs::exists(tmp, ec))
            return nullptr;  // not taken, so the folder itself refuses
    }
    return nullptr;
}

[[noreturn]] void discard(const std::string& tmp, const std::string& path, const char* why)
{
    std::remove(tmp.c_str());
    fail(path, why);
}

}  // namespace

std::string create_beside(const std::string& target)
{
    std::string tmp;
    std::FILE* f = open_beside(target, tmp);
    if (!f)
        fail(target, "can't create a file beside");
    if (std::fclose(f) != 0)
        discard(tmp, target, "can't create a file beside");
    return tmp;
}

void replace(const std::string& target, const std::string& tmp)
{
    std::error_code ec;
    fs::file_status status = fs::status(target, ec);
    bool replacing = fs::exists(status);
    // A failed status leaves replacing false, and the target is then treated as new.
    if (replacing && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        discard(tmp, target, "can't replace the read-only file");
    // The replacement keeps the permissions of the file it replaces.
    if (replacing)
        fs::permissions(tmp, status.permissions(), ec);
    if (std::rename(tmp.c_str(), target.c_str()) != 0)
        discard(tmp, target, "can't replace");
}

void save(const std::string& path, std::string_view bytes)
{
    std::string tmp;
    std::FILE* f = open_beside(path, tmp);
    if (!f)
        fail(path, "can't create a file beside");

    size_t n = bytes.size();
    // Example: with fail_after_bytes 10 and 25 bytes, only 10 are written, and ok is false because
    // n differs from the size.
    if (fail_after_bytes >= 0 && static_cast<unsigned long long>(fail_after_bytes) < n)
        n = static_cast<size_t>(fail_after_bytes);
    bool ok = std::fwrite(bytes.data(), 1, n, f) == n && n == bytes.size();
    // Each call sits left of the &&, so it runs even after an earlier failure. The file is
    // therefore always closed before discard removes it.
    ok = std::fflush(f) == 0 && ok;
    ok = !std::ferror(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    // The size on disk is checked against the bytes asked for, not against n.
    ok = ok && fs::file_size(tmp, ec) == bytes.size() && !ec;
    if (!ok)
        discard(tmp, path, "can't write");
    replace(path, tmp);
}

}  // namespace whole_file
