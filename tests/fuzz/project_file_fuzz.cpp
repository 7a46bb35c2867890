// libFuzzer target of the project file reader: any bytes are either refused
// with the reader's own error or taken, and then survive a save and an open
// unchanged. Any other outcome is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/state.h"
#include "tests/common/delivered_tables.h"
#include "tests/fuzz/project_round_trip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    read_delivered_tables();
    reset_project_defaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!survives_round_trip(bytes, project::record_of_case()))
        std::abort();
    return 0;
}
