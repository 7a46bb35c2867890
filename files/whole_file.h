// Saving a file whole or not at all: a project file or a batch result never
// replaces its target half-written.
#pragma once

#include <string>
#include <string_view>

namespace whole_file {

// Writes the bytes to a new file of a unique name in the target's folder,
// checks and closes it, then renames it over the target. On any failure the
// new file is removed, the target is left as it was and error 75 is raised
// naming the target. A target without write permission is not replaced.
void save(const std::string& path, std::string_view bytes);

// For tests, which run where permissions do not stop a write: when not
// negative, a save writes at most this many bytes and then fails as a full
// disk would.
inline long long fail_after_bytes = -1;

}  // namespace whole_file
