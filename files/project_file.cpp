#include "files/project_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/profile_kinds.h"
#include "engine/tables.h"
#include "engine/text_file.h"
#include "files/current_file.h"
#include "files/file_dims.h"
#include "files/whole_file.h"

namespace project {

ReadError::ReadError(int number, int line, const std::string& field, const std::string& reason)
    : num::RuntimeError(number, "line " + std::to_string(line) + " (" + field + "): " + reason),
      line_(line),
      field_(field)
{
}

namespace {

// ---- The layout ----

using Field = std::variant<std::string CaseInput::*, int16_t CaseInput::*, float CaseInput::*,
                           Variant CaseInput::*, int16_t CaseOptions::*, int16_t GirderProfile::*,
                           Variant GirderProfile::*, int16_t StiffenerProfile::*, Variant StiffenerProfile::*>;

// A flag is stored as 0 or 1 the moment it is read, whatever the file holds.
enum class Read { value, flag };

constexpr Read flag = Read::flag;
constexpr Read value = Read::value;
constexpr int low = -32768, high = 32767;  // the versions a 16-bit line can give

// One line after the version: the field it holds and the versions that hold it.
struct Line {
    const char* name;
    Field field;
    Read read = value;
    int from = low;
    int to = high;
};

using In = CaseInput;
using Op = CaseOptions;
using G = GirderProfile;
using S = StiffenerProfile;

// Lines 2 on, in the file's order. Integers are int16_t fields, numbers float
// (single) or Variant fields, the two names text.
const Line layout[] = {
    {"proj", &In::proj},
    {"ident", &In::ident},
    {"plate_material", &In::plate_material},
    {"girder_material", &In::girder_material},
    {"girder_sniped", &Op::girder_sniped, flag},
    {"cont_user_values", &Op::cont_user_values, flag},
    {"sniped_user_values", &Op::sniped_user_values, flag},
    {"stiffener_continuous", &Op::stiffener_continuous, flag},
    {"reserved_option", &Op::reserved_option, flag},
    {"optimize_zstar", &Op::optimize_zstar, flag},
    {"class4_web_ignored", &Op::class4_web_ignored, flag},
    {"effwidth_method", &Op::effwidth_method, flag},
    {"girder_type", &G::girder_type},
    {"girder_bulb_row", &G::girder_bulb_row},
    {"girder_l_row", &G::girder_l_row},
    {"girder_t_row", &G::girder_t_row},
    {"girder_flat_row", &G::girder_flat_row},
    {"stiff_type", &S::stiff_type},
    {"stiff_bulb_row", &S::stiff_bulb_row},
    {"stiff_l_row", &S::stiff_l_row},
    {"stiff_t_row", &S::stiff_t_row},
    {"stiff_flat_row", &S::stiff_flat_row},
    {"gm", &In::gm},
    {"ufa", &In::ufa},
    {"fyp", &In::fyp},
    {"fys", &In::fys},
    {"e", &In::e},
    {"s1", &In::s1},
    {"l1", &In::l1},
    {"l2", &In::l2},
    {"lks", &In::lks},
    {"lkc", &In::lkc},
    {"lt", &In::lt},
    {"lg", &In::lg},
    {"lpp", &In::lpp},
    {"t", &In::t},
    {"sigx1", &In::sigx1},
    {"sigx3", &In::sigx3},
    {"sigy1", &In::sigy1},
    {"tau1", &In::tau1},
    {"p1", &In::p1},
    // Older files carried additional loads here; they are read, then set to 0.
    {"m_support_add", &In::m_support_add, value, low, 219},
    {"m_field_add", &In::m_field_add, value, low, 219},
    {"v_add", &In::v_add, value, low, 219},
    {"girder_h", &G::girder_h},
    {"girder_b", &G::girder_b},
    {"girder_tw", &G::girder_tw},
    {"girder_tf", &G::girder_tf},
    {"girder_a", &G::girder_a, value, 191, high},
    {"stiff_h", &S::stiff_h},
    {"stiff_b", &S::stiff_b},
    {"stiff_tw", &S::stiff_tw},
    {"stiff_tf", &S::stiff_tf},
    {"mcs", &In::mcs},
    {"msf", &In::msf},
    {"mcf", &In::mcf},
    {"wsd", &Op::wsd, flag, 160, high},
    {"web_reduction", &Op::web_reduction, flag, 170, high},
    {"only_point2", &Op::only_point2, flag, 196, high},
};

const char* const version_name = "format version";

bool holds(const Line& l, int version) { return version >= l.from && version <= l.to; }

// The field of a line in a record, whichever of its parts it lies in.
template <class R, class Rec, class T>
auto& at(R& r, T Rec::*m)
{
    if constexpr (std::is_same_v<Rec, CaseInput>)
        return r.in.*m;
    else if constexpr (std::is_same_v<Rec, CaseOptions>)
        return r.op.*m;
    else if constexpr (std::is_same_v<Rec, GirderProfile>)
        return r.g.*m;
    else
        return r.s.*m;
}

// The line of a field in a file of the current version (1 is the version).
int line_of(std::string_view name)
{
    int n = 1;
    for (const Line& l : layout) {
        if (holds(l, current_version))
            ++n;
        if (l.name == name)
            return n;
    }
    return 0;
}

// ---- Numbers ----

enum class Problem { none, not_a_number, out_of_range };

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number in plain or E form with "." as the decimal sign, nothing else
// around it. The value is of the kind asked for; a magnitude too small for it
// reads as 0, one too large is out of range.
template <class T>
Problem scan_number(std::string_view s, T& out)
{
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    // The power of ten of the first significant digit tells, for a value
    // beyond its kind, whether it was too small or too large.
    long order = 0;
    bool significant = false;
    long digits = 0;
    for (; i < n && is_digit(s[i]); ++i) {
        if (significant)
            ++order;
        else if (s[i] != '0')
            significant = true;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        for (long k = 1; i < n && is_digit(s[i]); ++i, ++k, ++digits)
            if (!significant && s[i] != '0') {
                significant = true;
                order = -k;
            }
    }
    if (digits == 0)
        return Problem::not_a_number;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = i < n && s[i] == '-';
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i >= n || !is_digit(s[i]))
            return Problem::not_a_number;
        long exponent = 0;
        for (; i < n && is_digit(s[i]); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
        order += negative ? -exponent : exponent;
    }
    if (i != n)
        return Problem::not_a_number;

    // from_chars takes no "+" and never looks at the locale.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + n, out, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (order >= 0)
            return Problem::out_of_range;
        out = s[0] == '-' ? -T(0) : T(0);
        return Problem::none;
    }
    if (ec != std::errc() || end != s.data() + n || !std::isfinite(out))
        return Problem::not_a_number;
    return Problem::none;
}

// ---- Reading ----

class Reader {
public:
    Reader(std::string_view bytes) : lines_(text_file::split_lines(bytes)) {}

    int16_t version()
    {
        int16_t v = 0;
        read_integer(v, next(version_name), Read::value);
        return v;
    }

    void read(const Line& l, ProjectRecord& r)
    {
        std::string_view text = next(l.name);
        std::visit([&](auto m) { store(at(r, m), text, l.read); }, l.field);
    }

private:
    std::vector<std::string> lines_;
    size_t at_ = 0;
    const char* name_ = "";

    [[noreturn]] void fail(int number, const std::string& reason) const
    {
        throw ReadError(number, static_cast<int>(at_), name_, reason);
    }

    // The next line, whole; one the file lacks, or that no box could hold, is an error.
    std::string_view next(const char* name)
    {
        name_ = name;
        ++at_;
        if (at_ > lines_.size())
            fail(num::err_input_past_end, "the file ends before this line");
        const std::string& line = lines_[at_ - 1];
        if (line.find('\0') != std::string::npos)
            fail(num::err_type_mismatch, "a NUL byte");
        if (line.size() > 32767)
            fail(num::err_type_mismatch, "longer than 32767 characters");
        return line;
    }

    void store(std::string& field, std::string_view text, Read) { field = text_file::latin1_to_utf8(text); }

    void store(int16_t& field, std::string_view text, Read read) { read_integer(field, text, read); }

    void store(float& field, std::string_view text, Read)
    {
        text = trim(text);
        if (text.empty())
            fail(num::err_type_mismatch, "empty");
        field = single(text);
    }

    // Empty is nothing; a whole number within 16 bits is held as the defaults
    // are, any other number as a typed value is (a single); a number may stand
    // in quotes.
    void store(Variant& field, std::string_view text, Read)
    {
        text = trim(text);
        if (text.empty()) {
            field = Variant();
            return;
        }
        if (text.front() == '"') {
            if (text.size() < 2 || text.back() != '"')
                fail(num::err_type_mismatch, "not a number");
            text = trim(text.substr(1, text.size() - 2));
        }
        // Whole as a single, so that what is written back reads as the same kind.
        float f = single(text);
        if (f == std::nearbyint(f) && f >= -32768.0f && f <= 32767.0f)
            field = Variant(static_cast<int16_t>(f));
        else
            field = Variant(f);
    }

    // Whole numbers round half to even within 16 bits.
    void read_integer(int16_t& field, std::string_view text, Read read)
    {
        text = trim(text);
        if (text.empty())
            fail(num::err_type_mismatch, "empty");
        double d = 0;
        if (!scan(text, d))
            fail(num::err_overflow, "beyond the range of a 16-bit integer");
        double r = std::nearbyint(d);
        if (r < -32768.0 || r > 32767.0)
            fail(num::err_overflow, "beyond the range of a 16-bit integer");
        field = static_cast<int16_t>(r);
        if (read == Read::flag)
            field = field != 0 ? 1 : 0;
    }

    float single(std::string_view text)
    {
        float f = 0;
        if (Problem p = scan_number(text, f); p != Problem::none)
            fail(p == Problem::out_of_range ? num::err_overflow : num::err_type_mismatch,
                 p == Problem::out_of_range ? "beyond the range of a single" : "not a number");
        return f;
    }

    // False for a number beyond the range of a double; no number at all is an error.
    bool scan(std::string_view text, double& d)
    {
        Problem p = scan_number(text, d);
        if (p == Problem::not_a_number)
            fail(num::err_type_mismatch, "not a number");
        return p == Problem::none;
    }
};

// The value a line holds where the file's version has no such line.
template <class T>
void set_absent(T& field)
{
    if constexpr (std::is_same_v<T, Variant>)
        field = Variant(int16_t(0));
    else
        field = T{};
}

// ---- Writing ----

template <class T>
std::string number_text(T x)
{
    // Plain digits for everyday magnitudes; an exponent only far from them.
    double m = std::fabs(static_cast<double>(x));
    bool exponent = (m != 0 && m < 1e-5) || m >= 1e15;
    char buf[128];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x,
                                   exponent ? std::chars_format::scientific : std::chars_format::fixed);
    std::string s(buf, ec == std::errc() ? end : buf);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

// Lines 2 and 3 in the file's code page; a line break in a name would shift
// every later line, and a NUL would make the file unreadable.
std::string text_line(const std::string& s)
{
    std::string out = text_file::utf8_to_latin1(s);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return out;
}

std::string value_text(const std::string& s) { return text_line(s); }
std::string value_text(int16_t v) { return std::to_string(v); }
std::string value_text(float v) { return number_text(v); }
std::string value_text(const Variant& v)
{
    using K = Variant::Kind;
    switch (v.kind()) {
    case K::empty: return {};
    case K::text: return '"' + text_line(v.text()) + '"';
    case K::int16:
    case K::int32: return std::to_string(static_cast<long long>(v.dbl()));
    case K::single: return number_text(static_cast<float>(v.dbl()));
    case K::dbl: return number_text(v.dbl());
    }
    return {};
}

bool same(const std::string& a, const std::string& b) { return a == b; }
bool same(int16_t a, int16_t b) { return a == b; }
bool same(float a, float b) { return a == b; }
bool same(const Variant& a, const Variant& b)
{
    if (a.kind() != b.kind())
        return false;
    return a.is_text() ? a.text() == b.text() : a.dbl() == b.dbl();
}

// ---- Re-finding the rows ----

// The compared columns of the rows read of a profile table: 1 to n (H, B,
// tw, tf of the L and T tables; H, tw of the flat bar and bulb flat tables).
using Rows = std::vector<std::vector<float>>;

// The rows read of a table, each its first n columns after the row's number.
Rows rows_of(profile_kinds::Table table, int n)
{
    Rows rows;
    for (int i = 0; i <= profile_kinds::table_last_row(table); ++i) {
        std::vector<float>& row = rows.emplace_back();
        for (int c = 1; c <= n; ++c)
            row.push_back(profile_kinds::table_cell(table, i, c));
    }
    return rows;
}

// The last row whose first `count` columns equal the dimensions, or -1.
int last_match(const Rows& rows, const std::vector<float>& dims, size_t count)
{
    int found = -1;
    for (size_t row = 0; row < rows.size(); ++row)
        if (std::equal(dims.begin(), dims.begin() + static_cast<long>(count), rows[row].begin()))
            found = static_cast<int>(row);
    return found;
}

// The row of a table profile from its working dimensions (as singles, as the
// tables hold them): the last row that matches them all; for the L table,
// whose flange thickness the older rule did not compare, the last match of
// H, B and tw when no row matches tf too. With no match the file's row stays
// and the note says which profile is used instead.
void refind(const char* whose, int16_t& row, const std::string& row_field, const char* table, const Rows& rows,
            const std::vector<float>& dims, std::string& note)
{
    int found = last_match(rows, dims, dims.size());
    if (found < 0 && std::string_view(table) == "L")
        found = last_match(rows, dims, 3);
    if (found >= 0) {
        row = static_cast<int16_t>(found);
        return;
    }
    int last = static_cast<int>(rows.size()) - 1;
    if (row < 0 || row > last)
        throw ReadError(num::err_subscript, line_of(row_field), row_field,
                        "row " + std::to_string(row) + " is beyond the " + table + " table" +
                            (last < 0 ? " (no rows read)" : " (rows 0 to " + std::to_string(last) + ")"));
    if (!note.empty())
        note += '\n';
    note += std::string(whose) + " profile " + file_dims::joined(dims) + " of the file is not in the table; " +
            file_dims::joined(rows[static_cast<size_t>(row)]) + " is used instead";
}

// A profile table as the rows are re-found in it: its name in the messages,
// the end of its row fields' names, its rows and the working dimensions they
// are compared by.
struct TableRows {
    const char* name;
    const char* row_suffix;
    Rows rows;
    profile_kinds::Dims dims;
};

TableRows table_rows(profile_kinds::Table table)
{
    using profile_kinds::Table;
    using D = profile_kinds::Dim;
    const profile_kinds::Dims hbtt{D::h, D::b, D::tw, D::tf}, htw{D::h, D::tw};
    switch (table) {
    case Table::l: return {"L", "_l_row", rows_of(table, 4), hbtt};
    case Table::t: return {"T", "_t_row", rows_of(table, 4), hbtt};
    case Table::flat: return {"flat bar", "_flat_row", rows_of(table, 2), htw};
    case Table::bulb: return {"bulb flat", "_bulb_row", rows_of(table, 2), htw};
    case Table::none: break;
    }
    return {};
}

// The kind of a type read from the file; none is an error.
template <class ProfileRecord, size_t N>
const profile_kinds::Kind<ProfileRecord>& kind_of(const profile_kinds::Kind<ProfileRecord> (&kinds)[N],
                                                  int16_t type, const char* field, const char* what)
{
    const profile_kinds::Kind<ProfileRecord>* kind = profile_kinds::find_kind(kinds, type);
    if (!kind)
        throw ReadError(num::err_subscript, line_of(field), field,
                        "type " + std::to_string(type) + " is not a " + what + " type (0 to " +
                            std::to_string(kinds[N - 1].code) + ")");
    return *kind;
}

// A built-up profile's inputs from its working dimensions; the trapezoid's
// offset a is not in the file and keeps its value. Inputs held in single
// precision take the value as a single.
template <class ProfileRecord>
void built_up_inputs(const profile_kinds::Kind<ProfileRecord>& kind, ProfileRecord& p)
{
    for (const profile_kinds::Input<ProfileRecord>& in : kind.inputs)
        if (in.dim != profile_kinds::Dim::c)
            in.field.copy_from(p, profile_kinds::working_field<ProfileRecord>(in.dim));
}

// A profile of the file settled by its working dimensions: a kind from a
// table (L, T, flat bar, bulb flat) re-finds its row, a built-up kind takes
// its inputs. whose is "Girder" or "Stiffener", prefix begins its row
// fields' names.
template <class ProfileRecord>
void settle_profile(const char* whose, const char* prefix, const profile_kinds::Kind<ProfileRecord>& kind,
                    ProfileRecord& p, std::string& note)
{
    if (kind.table == profile_kinds::Table::none) {
        built_up_inputs(kind, p);
        return;
    }
    TableRows t = table_rows(kind.table);
    std::vector<float> dims;
    for (profile_kinds::Dim d : t.dims)
        dims.push_back(profile_kinds::working_field<ProfileRecord>(d).get(p).sgl());
    refind(whose, p.*kind.row, prefix + std::string(t.row_suffix), t.name, t.rows, dims, note);
}

void check_material(int16_t row, const char* field, int16_t last)
{
    if (last < 0)
        throw ReadError(num::err_subscript, line_of(field), field, "no material table was read");
    if (row < 0 || row > last)
        throw ReadError(num::err_subscript, line_of(field), field,
                        "row " + std::to_string(row) + " is beyond the material table (rows 0 to " +
                            std::to_string(last) + ")");
}

// ---- Files ----

std::string file_bytes(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st))
        num::raise(num::err_file_not_found, path);
    std::ifstream in(path, std::ios::binary);
    if (!in || fs::is_directory(st))
        num::raise(num::err_path_access, "can't read " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        num::raise(num::err_path_access, "can't read " + path);
    return bytes;
}

}  // namespace

ProjectRecord record_of_case() { return {case_input, case_options, girder_profile, stiffener_profile}; }

ProjectRecord parse_project_text(std::string_view bytes, ProjectRecord r)
{
    Reader reader(bytes);
    int16_t version = reader.version();
    for (const Line& l : layout) {
        if (holds(l, version))
            reader.read(l, r);
        else
            std::visit([&](auto m) { set_absent(at(r, m)); }, l.field);
    }
    if (version < 220)
        r.in.p1 = -r.in.p1;
    return r;
}

std::string check_project_record(ProjectRecord& r)
{
    check_material(r.in.plate_material, "plate_material", material_table.mat_last_plate);
    check_material(r.in.girder_material, "girder_material", material_table.mat_last_girder);
    const auto& girder_kind = kind_of(profile_kinds::girder_kinds, r.g.girder_type, "girder_type", "girder");
    const auto& stiffener_kind =
        kind_of(profile_kinds::stiffener_kinds, r.s.stiff_type, "stiff_type", "stiffener");

    std::string note;
    settle_profile("Girder", "girder", girder_kind, r.g, note);
    settle_profile("Stiffener", "stiff", stiffener_kind, r.s, note);

    r.op.check_mode = 0;
    r.in.m_support_add = int16_t(0);
    r.in.m_field_add = int16_t(0);
    r.in.v_add = 0;
    return note;
}

std::string project_text(const ProjectRecord& r)
{
    std::string text = std::to_string(current_version) + "\r\n";
    for (const Line& l : layout)
        if (holds(l, current_version))
            std::visit([&](auto m) { text += value_text(at(r, m)) + "\r\n"; }, l.field);
    return text;
}

bool same_file_fields(const ProjectRecord& a, const ProjectRecord& b)
{
    for (const Line& l : layout)
        if (holds(l, current_version) && !std::visit([&](auto m) { return same(at(a, m), at(b, m)); }, l.field))
            return false;
    return true;
}

std::string project_file_path(const std::string& path)
{
    size_t slash = path.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::string name = path.substr(start);
    const std::string_view from = name.find(".jx") != std::string::npos ? ".jx" : ".mub", to = ".tlvn";
    for (size_t p = 0; (p = name.find(from, p)) != std::string::npos; p += to.size())
        name.replace(p, from.size(), to);
    return path.substr(0, start) + name;
}

std::string read_project_file(const std::string& path)
{
    ProjectRecord r = parse_project_text(file_bytes(path), record_of_case());
    std::string note = check_project_record(r);
    case_input = r.in;
    case_options = r.op;
    girder_profile = r.g;
    stiffener_profile = r.s;
    set_current_file(path, true);
    return note;
}

std::string write_project_file(const std::string& path)
{
    std::string target = project_file_path(path);
    whole_file::save(target, project_text(record_of_case()));
    set_current_file(target, true);
    return target;
}

}  // namespace project
