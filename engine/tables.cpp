#include "engine/tables.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/numeric.h"
#include "engine/state.h"
#include "engine/text_file.h"

namespace tables {

MaterialTable material_table;
ProfileTables profile_tables;

namespace {

std::string data_path(const char* file)
{
    std::string folder = app_settings.data_folder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + file;
}

// The whole file as it is on disk; a file that cannot be opened is missing (53).
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        num::raise(num::err_file_not_found, path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> split_fields(const std::string& line, char sep)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t pos = line.find(sep, start);
        fields.push_back(line.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
    return fields;
}

// Numbers separated by commas, blanks or line ends, "." as decimal sign.
// A comma is a hard separator (two in a row give an empty field, read as 0);
// blanks and line ends only separate.
class NumberStream {
public:
    explicit NumberStream(std::string text) : text_(std::move(text)) {}

    // True when only blanks and line ends are left.
    bool at_end()
    {
        skip_soft();
        return pos_ >= text_.size();
    }

    float next(const std::string& path)
    {
        if (at_end())
            num::raise(num::err_input_past_end, path);
        size_t start = pos_;
        while (pos_ < text_.size() && !is_soft(text_[pos_]) && text_[pos_] != ',')
            ++pos_;
        std::string token = text_.substr(start, pos_ - start);
        // Eat the separator that ends this number: blanks, then one comma.
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == ',')
            ++pos_;
        return to_number(token, path);
    }

private:
    std::string text_;
    size_t pos_ = 0;

    static bool is_soft(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }
    void skip_soft()
    {
        while (pos_ < text_.size() && is_soft(text_[pos_]))
            ++pos_;
    }

    // The whole token must be a number: a stray word is a mismatch (13), never a silent 0.
    static float to_number(const std::string& token, const std::string& path)
    {
        if (token.empty())
            return 0;
        const char* first = token.data();
        const char* last = token.data() + token.size();
        if (*first == '+')
            ++first;
        double value = 0;
        auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (ec != std::errc() || end != last)
            num::raise(num::err_type_mismatch, "'" + token + "' in " + path);
        return num::to_single(value);
    }
};

// Reads rows of `columns` numbers into columns 1..columns of a fresh table,
// then replaces the table and its last-row index only when all went well.
template <size_t Rows, size_t Cols>
void read_profile_file(const char* file, size_t columns, std::array<std::array<float, Cols>, Rows>& table,
                       int16_t& last)
{
    std::string path = data_path(file);
    NumberStream numbers(read_file(path));
    std::array<std::array<float, Cols>, Rows> fresh{};
    size_t row = 0;
    while (!numbers.at_end()) {
        if (row >= Rows)
            num::raise(num::err_subscript, std::string("more than ") + std::to_string(Rows) + " rows in " + path);
        for (size_t col = 1; col <= columns; ++col)
            fresh[row][col] = numbers.next(path);
        ++row;
    }
    table = fresh;
    last = static_cast<int16_t>(static_cast<int>(row) - 1);
}

// The band of the thickness: the first that holds, fy7 when none does.
float yield_by_band(const std::array<float, 16>& v, double thickness)
{
    for (int k = 0; k < 6; ++k) {
        double lower = k == 0 ? -1e300 : v[2 * k];
        double upper = v[2 * k + 2];
        if ((k == 0 || thickness > lower) && thickness <= upper)
            return v[2 * k + 1];
    }
    return v[13];
}

}  // namespace

void read_material_table()
{
    std::string path = data_path("ZeltorMat.csv");
    std::vector<std::string> lines = text_file::split_lines(read_file(path));
    if (lines.size() < 3)
        num::raise(num::err_input_past_end, path);

    MaterialTable fresh;
    int i = 0;
    for (size_t l = 3; l < lines.size(); ++l) {
        if (i > 20)
            num::raise(num::err_subscript, "more than 21 materials in " + path);
        std::vector<std::string> f = split_fields(lines[l], ';');
        if (f.size() < 15)
            num::raise(num::err_subscript, "line " + std::to_string(l + 1) + " of " + path +
                                               " has fewer than 15 fields");
        fresh.mat_names_plate[i] = text_file::latin1_to_utf8(f[0]) + " / " + text_file::latin1_to_utf8(f[1]);
        fresh.mat_values_plate[i][1] = num::to_single(num::convert_number(f[2]));
        fresh.mat_values_plate[i][2] = num::to_single(num::convert_number(f[3]));
        for (int col = 3; col <= 13; ++col)
            fresh.mat_values_plate[i][col] = input::parse_number(f[col + 1]);  // fields 5 to 15
        ++i;
    }
    fresh.mat_last_plate = static_cast<int16_t>(i - 1);
    fresh.mat_last_girder = static_cast<int16_t>(i - 1);
    for (int j = 0; j < i; ++j) {
        fresh.mat_names_girder[j] = fresh.mat_names_plate[j];
        for (int col = 1; col <= 13; ++col)
            fresh.mat_values_girder[j][col] = fresh.mat_values_plate[j][col];
    }
    material_table = fresh;
}

void read_bulb_table()
{
    read_profile_file("bfprof.dat", 5, profile_tables.bulb_table, profile_tables.bulb_table_last);
}

void read_l_table()
{
    read_profile_file("lprof.dat", 4, profile_tables.l_table, profile_tables.l_table_last);
}

void read_t_table()
{
    read_profile_file("tprof.dat", 4, profile_tables.t_table, profile_tables.t_table_last);
}

void read_flat_table()
{
    read_profile_file("fprof.dat", 2, profile_tables.flat_table, profile_tables.flat_table_last);
}

void set_plate_yield(int16_t row)
{
    const MaterialTable& m = material_table;
    if (row < m.mat_last_plate) {
        num::check_index(row, 0, 20);
        case_input.fyp = yield_by_band(m.mat_values_plate[row], case_input.t.dbl());
    }
    controls::set_text("ifyp", num::format(double(case_input.fyp), "#000"));
}

void set_girder_yield(int16_t row)
{
    const MaterialTable& m = material_table;
    if (row < m.mat_last_girder) {
        num::check_index(row, 0, 20);
        case_input.fys = yield_by_band(m.mat_values_girder[row], num::dbl(girder_section.girder_t_max));
    }
    controls::set_text("ifys", num::format(double(case_input.fys), "#000"));
}

}  // namespace tables
