// What the fuzz targets accept as an outcome: an error with a reason, and a
// row of the batch result file that holds only what a result may be (every
// column of numbers a number, " - " for one not calculated, "inf" only for
// an unbounded usage factor: NaN, a blank or a stray word there would pass
// for a result). The row test serves the rows the batch writes and the row of
// the case after a recalculation that went through.
#pragma once

#include <cctype>
#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "files/batch_file.h"

namespace fuzz_check {

// Empty when the error has a reason; otherwise what is wrong.
inline std::string reason_of(const std::exception& e, const std::string& where)
{
    return *e.what() ? std::string() : "an error without a reason from " + where;
}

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
    const std::string header = batch::result_header();
    size_t h = 0, r = 0;
    int column = 0;
    for (;;) {
        size_t he = header.find('\t', h), re = row.find('\t', r);
        std::string key = header.substr(h, he == std::string::npos ? std::string::npos : he - h);
        std::string cell = row.substr(r, re == std::string::npos ? std::string::npos : re - r);
        ++column;
        if ((he == std::string::npos) != (re == std::string::npos))
            return "column " + std::to_string(column) + " of 72: the row has " +
                   (re == std::string::npos ? "fewer" : "more") + " columns";
        bool usage_factor = key.rfind("UF", 0) == 0;
        if (!words.count(key) && cell != " - " && !written_number(cell) && !(usage_factor && cell == "inf"))
            return key + ": '" + cell + "'";
        if (he == std::string::npos)
            return {};
        h = he + 1;
        r = re + 1;
    }
}

}  // namespace fuzz_check
