// libFuzzer target of the batch file reader alone: any bytes as a batch file
// are refused with a reason, leaving the table as it was, or read into a
// table of the file's own lines and nothing else. Nothing is loaded or
// calculated, so the reader gets the inputs the whole batch run is too slow
// for. Any other outcome is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "tests/common/delivered_tables.h"
#include "tests/fuzz/batch_reader.h"

namespace {
std::optional<fuzz_check::BatchReaderCheck> check;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The rows of the L and bulb flat codes are found in the tables.
    read_delivered_tables();
    check.emplace(bytes_in(std::string(KORVA_TEST_DATA) + "every_profile_code.korvi"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fault = check->fault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "batch_reader_fuzz: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
