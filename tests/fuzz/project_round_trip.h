// What the fuzz target asks of the project file reader for any bytes, and
// the test of its findings asks again: refused with the reader's own error,
// or taken and then written and read back to the same record, note and text.
// Any other error goes to the caller.
#pragma once

#include <string>
#include <string_view>

#include "files/project_file.h"

inline bool survives_round_trip(std::string_view bytes, const project::ProjectRecord& base)
{
    project::ProjectRecord record;
    std::string note;
    try {
        record = project::parse_project_text(bytes, base);
        note = project::check_project_record(record);
    } catch (const project::ReadError&) {
        return true;
    }
    std::string text = project::project_text(record);
    project::ProjectRecord again = project::parse_project_text(text, base);
    return project::check_project_record(again) == note && project::same_file_fields(record, again) &&
           project::project_text(again) == text;
}
