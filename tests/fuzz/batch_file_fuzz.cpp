// libFuzzer target of the batch file reader and the result file writer: any
// bytes as the start-up batch's input file are refused with a reason, or read
// and written line by line with a sound row for each. Any other outcome is a
// finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/common/delivered_tables.h"
#include "tests/fuzz/start_up_batch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    read_delivered_tables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fault =
        fuzz_check::start_up_batch_fault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "batch_file_fuzz: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
