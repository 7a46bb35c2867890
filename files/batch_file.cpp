#include "files/batch_file.h"

namespace batch {

void read_batch_file(const std::string&) {}
void load_batch_girder(int16_t) {}
void write_batch_results(const std::string&) {}

}  // namespace batch
