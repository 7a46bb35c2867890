/*
 * Converts text between single-byte Latin-1 and UTF-8 and splits text into lines; both conversions
 * walk the input once, byte by byte.
 */
#include "engine/text_file.h"

namespace text_file {

std::string latin1_to_utf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (unsigned char ch : s) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            // Each byte above 0x7F becomes two bytes carrying its top two bits and low six bits:
            // 0xE9 gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

std::string utf8_to_latin1(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
        unsigned char lead = byte(i);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // The length of the sequence from its lead byte; 0 for a stray byte.
        size_t len = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        // A sequence cut short by the text's end or by a byte outside 10xxxxxx is stray: only its
        // lead becomes "?" and the scan goes on at the next byte.
        bool whole = len != 0 && i + len <= n;
        for (size_t k = 1; whole && k < len; ++k)
            whole = (byte(i + k) & 0xC0) == 0x80;
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        // The lead keeps its low 7 - len bits: for two bytes 0xFF >> 3 leaves five.
        unsigned code = lead & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k)
            code = (code << 6) | (byte(i + k) & 0x3F);
        // Latin-1 beyond ASCII takes exactly two bytes; a longer form is overlong.
        out += len == 2 && code >= 0x80 && code <= 0xFF ? static_cast<char>(code) : '?';
        i += len;
    }
    return out;
}

std::vector<std::string> split_lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0, n = text.size();
    while (i < n) {
        char ch = text[i++];
        if (ch == '\r' || ch == '\n') {
            // CR LF is one end, so it opens no empty line between.
            if (ch == '\r' && i < n && text[i] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += ch;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace text_file
