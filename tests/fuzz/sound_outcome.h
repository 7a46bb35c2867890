// What the fuzz targets accept as a row of the batch result file: only what
// a result may hold (every column of numbers a number, " - " for one not
// calculated, "inf" only for an unbounded usage factor: NaN, a blank or a
// stray word there would pass for a result). A row written "Calc OK" is a
// whole result, signs included: every resistance and every section value
// the file writes above 0, the shear usage factor not below 0 (Vsd is a
// magnitude), and no NaN in any column but the file's own texts; a negative
// resistance would give a usage factor that passes for green. The row test
// serves the rows the batch writes and the row of the case after a
// recalculation that went through.
#pragma once

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/batch_file.h"
#include "tests/fuzz/error_reason.h"

namespace fuzz_check {

// A number as the patterns and the general form write it, "." as the
// decimal sign; a pattern may end in blanks.
inline bool written_number(std::string_view s)
{
    size_t i = 0, n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    auto digits = [&] {
        size_t start = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        return i - start;
    };
    if (i < n && s[i] == '-')
        ++i;
    size_t whole = digits();
    size_t fraction = 0;
    if (i < n && s[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole + fraction == 0)
        return false;
    if (i < n && s[i] == 'E') {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

// The cells of a row of the result file, split at its tabs.
inline std::vector<std::string> cells_of(const std::string& row)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t p; (p = row.find('\t', start)) != std::string::npos; start = p + 1)
        cells.push_back(row.substr(start, p - start));
    cells.push_back(row.substr(start));
    return cells;
}

// Whether a written number may stand for a value above 0. A fixed pattern
// writes a positive value below its last digit as zero, without a sign (a
// 2500 x 0.5 flat bar's Ms1Rd is "0.0"), so only a value written below zero
// is not above it there; E-notation rounds no value to zero.
inline bool written_above_zero(std::string_view s)
{
    if (!written_number(s) || s[0] == '-')
        return false;
    const size_t e = s.find('E');
    return e == std::string_view::npos || s.substr(0, e).find_first_of("123456789") != std::string_view::npos;
}

// The first column of the row that holds what no result may, as
// "key: 'text'", or that the row has not the header's columns; empty when
// the row is sound.
inline std::string unsound_column(const std::string& row)
{
    // The columns of words: texts of the file, yes/no, methods, profiles.
    static const std::set<std::string> words = {
        "Project:", "Identification:", "Design-method:", "z*-optimize:", "Effective width of plate:",
        "Cont Girder:", "Rec lk/m-values:", "Stiffener cont through girder:", "Webreduction Vsd>0.5*Vrd:",
        "Only control point 2:", "Girder", "Stiffener", "Yield", "Comment"};
    // The texts the file gave, which may spell anything.
    static const std::set<std::string> file_texts = {"Project:", "Identification:"};
    // The resistances, the point-1 moment resistances a sniped girder does
    // not write, and the section values of the file's last columns.
    static const std::set<std::string> resistances = {"NRd1",   "NRd2",  "NksRd1", "NksRd2", "NkpRd1",
                                                      "NkpRd2", "Ne",    "Ms1Rd",  "Ms2Rd",  "Mst1Rd",
                                                      "Mst2Rd", "Mp1Rd", "Mp2Rd"};
    static const std::set<std::string> point1_moments = {"Ms1Rd", "Mst1Rd", "Mp1Rd"};
    static const std::set<std::string> section_values = {" le_yield", "Ae_yield", "Iy_yield", "Wyp_yield",
                                                         "Wyg_yield"};
    static const std::vector<std::string> keys = cells_of(batch::result_header());
    const std::vector<std::string> cells = cells_of(row);
    if (cells.size() != keys.size())
        return "the row has " + std::to_string(cells.size()) + " columns, the header " +
               std::to_string(keys.size());
    auto cell_of = [&](const std::string& key) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return cells[i];
        return std::string();
    };
    const bool calc_ok = cell_of("Comment") == "Calc OK";
    const bool sniped = cell_of("Cont Girder:") == "No";
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        const std::string& cell = cells[i];
        const std::string shown = key + ": '" + cell + "'";
        bool usage_factor = key.rfind("UF", 0) == 0;
        if (!words.count(key) && cell != " - " && !written_number(cell) && !(usage_factor && cell == "inf"))
            return shown;
        if (!calc_ok)
            continue;
        std::string lower = cell;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!file_texts.count(key) && lower.find("nan") != std::string::npos)
            return shown + ", NaN in a Calc OK row";
        if (sniped && point1_moments.count(key)) {
            if (cell != " - ")
                return shown + ", a value a sniped girder does not have";
        } else if ((resistances.count(key) || section_values.count(key)) && !written_above_zero(cell)) {
            return shown + ", not above 0 in a Calc OK row";
        }
        if (key == "UFlv " && cell != "inf" && !(written_number(cell) && cell[0] != '-'))
            return shown + ", no usage factor at or above 0 in a Calc OK row";
    }
    return {};
}

}  // namespace fuzz_check
