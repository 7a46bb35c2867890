// libFuzzer target of one table reader, the one of the target that
// KORVA_FUZZ_TARGET names: any bytes as its file are refused with a reason,
// or read and then used by a calculation that fails with a reason or gives
// sound results; the other tables are the delivered ones. Any other outcome
// is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/common/delivered_tables.h"
#include "tests/fuzz/table_use.h"

namespace {
constexpr const fuzz_check::TableReader* reader = fuzz_check::table_reader_of(KORVA_FUZZ_TARGET);
static_assert(reader, "a table target whose reader is not in the list");
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    read_delivered_tables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string fault =
        fuzz_check::table_use_fault(*reader, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", reader->target, fault.c_str());
        std::abort();
    }
    return 0;
}
