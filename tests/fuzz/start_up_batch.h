// What the fuzz target asks of the start-up batch for any bytes as its input
// file, in a form a test of a finding can ask again. The bytes are read as the
// batch file; when they read, the first girder line is loaded and then every
// line is loaded, calculated and written to the result file, as one batch
// run, as the start-up does. Sound: every error raised is a standard one with
// a reason, and a file that read gives a result file of the header and one
// row per line, a girder line's row holding only what a result may.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "engine/text_file.h"
#include "files/batch_file.h"
#include "files/batch_run.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/fuzz/sound_outcome.h"

namespace fuzz_check {

// Empty when sound; otherwise what is wrong.
inline std::string start_up_batch_fault(std::string_view bytes)
{
    const std::string input = scratch_file("in.korvi", bytes);
    const std::string output = (scratch_folder() / "in.korvo").string();
    std::filesystem::remove(output);
    // A fresh program, whose tables stay as they were read.
    clear_case_state();
    input::probe_decimal_separator('.');
    reset_project_defaults();
    controls::ScopedRecorder recorder;

    batch_run::StartUpLines batch;
    batch_run::Outcome out = batch_run::run([&] { batch_run::start_up_lines(input, output, batch); });
    const bool read = batch.read;
    std::string unreasoned;
    if (batch.first_line_failure && batch.first_line_failure->empty())
        unreasoned = "an error without a reason from the first line's load";
    if (out.error) {
        try {
            std::rethrow_exception(out.error);
        } catch (const std::exception& e) {
            if (unreasoned.empty())
                unreasoned = reason_of(e, read ? "the result file's writer" : "the reader");
        } catch (...) {
            return "an error that is no standard exception";
        }
    }
    if (!unreasoned.empty() || !read)
        return unreasoned;

    const std::string text = bytes_in(output);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    if (start != text.size())
        return "the result file does not end in a line end";
    const int count = batch_table.batch_line_count;
    if (lines.size() != static_cast<size_t>(count) + 1 || lines[0] != batch::result_header())
        return "the result file has not the header and one row per line";
    for (int g = 0; g < count; ++g) {
        const BatchLine& line = batch_table.lines[static_cast<size_t>(g)];
        const std::string& row = lines[static_cast<size_t>(g) + 1];
        std::string fault = line.batch_is_comment
                                ? (row == text_file::utf8_to_latin1(line.batch_text) ? "" : "a comment changed")
                                : unsound_column(row);
        if (!fault.empty())
            return "line " + std::to_string(g + 1) + ": " + fault;
    }
    return {};
}

}  // namespace fuzz_check
