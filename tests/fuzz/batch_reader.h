// What the fuzz target of the batch reader alone asks for any bytes as a batch
// file, in a form a test of a finding can ask again. Nothing is loaded or
// calculated. Sound: every error raised is a standard one with a reason; a
// file that does not read leaves the table as it was; a file that reads
// leaves a table of its own lines only: each line's text is the first field
// of the file's line, the table ends at the first End line and holds nothing
// after it, and the same file read in a fresh program gives the same table,
// so nothing of the earlier read stays behind.
#pragma once

#include <cctype>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text_file.h"
#include "files/batch_file.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/fuzz/sound_outcome.h"

namespace fuzz_check {

class BatchReaderCheck {
public:
    using Reader = void (*)(const std::string& path);

    // The table first holds the earlier file, read by the reader; after each
    // file that reads, it holds that one's.
    explicit BatchReaderCheck(std::string_view earlier, Reader read = batch::read_batch_file) : read_(read)
    {
        batch_table = BatchTable();
        read_(scratch_file("earlier.korvi", earlier));
        before_ = batch_table;
    }

    // Empty when sound; otherwise what is wrong.
    std::string fault(std::string_view bytes)
    {
        const std::string path = scratch_file("in.korvi", bytes);
        try {
            read_(path);
        } catch (const std::exception& e) {
            if (!(batch_table == before_))
                return "a file that did not read changed the table";
            return reason_of(e, "the reader");
        } catch (...) {
            return "an error that is no standard exception from the reader";
        }
        std::string fault = lines_fault(bytes, path);
        if (!fault.empty())
            return fault;
        BatchTable after = std::move(batch_table);
        batch_table = BatchTable();
        batch_table.batch_selected = after.batch_selected;
        try {
            read_(path);
        } catch (const std::exception& e) {
            return std::string("the file did not read in a fresh program: ") + e.what();
        }
        if (!(batch_table == after))
            return "the table holds something of the earlier file";
        before_ = std::move(after);
        return {};
    }

private:
    Reader read_;
    BatchTable before_;  // the table as it stands before each read

    // The first field of a line of the file as the program holds it: blanks
    // at both ends trimmed, up to its first tab.
    static std::string first_field(const std::string& line)
    {
        std::string s = text_file::latin1_to_utf8(line);
        const size_t a = s.find_first_not_of(' ');
        s = a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
        return s.substr(0, s.find('\t'));
    }

    static bool end_line(const std::string& first)
    {
        if (first.size() != 3)
            return false;
        std::string lower;
        for (char c : first)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower == "end";
    }

    // Whether the table read holds only the file's lines.
    static std::string lines_fault(std::string_view bytes, const std::string& path)
    {
        const std::vector<std::string> file = text_file::split_lines(bytes);
        const size_t count = static_cast<size_t>(batch_table.batch_line_count);
        const std::vector<BatchLine>& lines = batch_table.lines;
        if (batch_table.batch_line_count < 0 || count >= file.size() || count >= lines.size())
            return "the table counts " + std::to_string(batch_table.batch_line_count) + " lines, the file has " +
                   std::to_string(file.size()) + " and the table " + std::to_string(lines.size());
        for (size_t g = 0; g <= count; ++g) {
            const std::string first = first_field(file[g]);
            const BatchLine& line = lines[g];
            const std::string where = "line " + std::to_string(g + 1) + ": ";
            if (line.batch_text != first)
                return where + "the table holds '" + line.batch_text + "', the file '" + first + "'";
            if (end_line(first) != (g == count))
                return where + (g == count ? "the table ends at a line that is no End line" : "an End line inside the table");
            if (line.batch_is_comment != (g < count && first.rfind('%', 0) == 0))
                return where + "a comment that is none, or one that is not kept as one";
        }
        BatchLine end;
        end.batch_text = lines[count].batch_text;
        if (!(lines[count] == end))
            return "the End line holds more than its text";
        const BatchLine empty;
        for (size_t g = count + 1; g < lines.size(); ++g)
            if (!(lines[g] == empty))
                return "line " + std::to_string(g + 1) + ", after the End line, holds something";
        if (batch_table.batch_source != path)
            return "the table names '" + batch_table.batch_source + "' as its file";
        return {};
    }
};

}  // namespace fuzz_check
