// The batch input file (*.korvi), the loader of one of its lines, and the
// batch result file (*.korvo).
#pragma once

#include <cstdint>
#include <string>

namespace batch {

// Reads a batch input file into the batch table; errors go to the caller.
void read_batch_file(const std::string& path);
// Copies one girder line into the case, recalculates and fills the main window.
void load_batch_girder(int16_t index);
// Loads and calculates every line and writes the result file.
void write_batch_results(const std::string& path);

}  // namespace batch
