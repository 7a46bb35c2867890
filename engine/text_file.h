// Text at the file boundary: files are single-byte Latin-1 with CR LF, LF or
// CR line ends; inside the program every text is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text_file {

// Latin-1 bytes as UTF-8.
std::string latin1_to_utf8(std::string_view s);
// UTF-8 as Latin-1 bytes; a character that Latin-1 lacks, or a byte that is
// no UTF-8, becomes "?".
std::string utf8_to_latin1(std::string_view s);

// The lines of a text, ended by CR LF, LF or CR; a last line without its end
// counts, an end at the very end opens no further line.
std::vector<std::string> split_lines(std::string_view text);

}  // namespace text_file
