// libFuzzer target of the project file reader: any bytes are either taken as
// a project, and then written and read again to the same record, or refused
// with the reader's own error. Any other outcome is a finding.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/state.h"
#include "engine/tables.h"
#include "files/project_file.h"
#include "tests/common/delivered_tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    read_delivered_tables();
    reset_project_defaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const project::ProjectRecord base = project::record_of_case();
    project::ProjectRecord record;
    std::string note;
    try {
        record = project::parse_project_text(bytes, base);
        note = project::check_project_record(record);
    } catch (const project::ReadError&) {
        return 0;
    }
    // What was taken must survive a save and an open unchanged.
    std::string text = project::project_text(record);
    project::ProjectRecord again = project::parse_project_text(text, base);
    if (project::check_project_record(again) != note || !project::same_file_fields(record, again) ||
        project::project_text(again) != text)
        std::abort();
    return 0;
}
