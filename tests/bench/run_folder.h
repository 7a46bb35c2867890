// A folder of the run's own in the system's temporary folder, made at the
// first call and removed with everything in it when the run ends, so that
// runs at the same time keep apart and none leaves anything behind.
#pragma once

#include <filesystem>

namespace bench {

std::filesystem::path run_folder();

}  // namespace bench
