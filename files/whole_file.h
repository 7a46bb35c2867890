// Saving a file whole or not at all: a project file, a batch result or a
// printed report never replaces its target half-written.
#pragma once

#include <string>
#include <string_view>

namespace whole_file {

// Writes the bytes to a new file of a unique name in the target's folder,
// checks and closes it, then renames it over the target. On any failure the
// new file is removed, the target is left as it was and error 75 is raised
// naming the target. A target without write permission is not replaced.
void save(const std::string& path, std::string_view bytes);

// The two ends of a save, for a file that another writer fills by its name.
// A new empty file of a unique name in the target's folder, created so that
// no other file or writer has it: its path. Raises error 75 naming the target
// when the folder refuses.
std::string create_beside(const std::string& target);
// Puts the complete file tmp in the target's place with the permissions of
// the file it replaces. On failure tmp is removed, the target is left as it
// was and error 75 is raised naming the target; a target without write
// permission is not replaced.
void replace(const std::string& target, const std::string& tmp);

// For tests, which run where permissions do not stop a write: when not
// negative, a save writes at most this many bytes and then fails as a full
// disk would.
inline long long fail_after_bytes = -1;

}  // namespace whole_file
