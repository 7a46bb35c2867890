#include "files/batch_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "engine/text_file.h"
#include "files/current_file.h"
#include "files/file_dims.h"
#include "files/whole_file.h"

BatchTable batch_table;

namespace batch {

namespace {

using namespace profile_kinds;

constexpr int girder_fields = 35;

// Blanks at both ends go; tabs stay.
std::string trim_blanks(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    if (s.empty())
        return out;  // an empty line has no field 0
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            break;
        start = p + 1;
    }
    return out;
}

bool equals_no_case(const std::string& a, const char* b)
{
    size_t n = std::char_traits<char>::length(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Runs what reads one line of the file (from 1, comment lines counted): a
// refusal from it names the line first, as a batch run names a line that
// fails, and keeps its error number, by which the callers tell errors apart.
template <class Read>
auto in_line(size_t line, const Read& read)
{
    try {
        return read();
    } catch (const num::RuntimeError& e) {
        throw num::RuntimeError(e.number(), "line " + std::to_string(line) + ": " + e.what());
    }
}

// The lines of a text file; CR LF, LF and CR all end a line. Only a regular
// file is read (a folder, FIFO or device would block or mean nothing), at
// most as many lines as the table can hold, none longer than a line may be.
// The file is Latin-1; the program's texts are UTF-8 from here on.
std::vector<std::string> read_lines(const std::string& path)
{
    constexpr size_t max_line = 65536;
    constexpr size_t max_lines = BatchTable::max_index + 1;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        num::raise(num::err_file_not_found, path);
    if (!std::filesystem::is_regular_file(status))
        num::raise(num::err_path_access, "not a regular file: " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        num::raise(num::err_file_not_found, path);
    std::vector<std::string> lines;
    std::string cur;
    bool open = false;  // a line has begun
    std::istreambuf_iterator<char> it(in), end;
    while (it != end && lines.size() < max_lines) {
        char c = *it++;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && it != end && *it == '\n')
                ++it;
            lines.push_back(text_file::latin1_to_utf8(cur));
            cur.clear();
            open = false;
        } else {
            if (cur.size() == max_line)
                in_line(lines.size() + 1, [&] {
                    num::raise(num::err_subscript,
                               "the line is longer than " + std::to_string(max_line) + " characters");
                });
            cur += c;
            open = true;
        }
    }
    if (open && lines.size() < max_lines)
        lines.push_back(text_file::latin1_to_utf8(cur));
    return lines;
}

float number(const std::string& field)
{
    std::string copy = field;
    return input::parse_number(copy);
}

// Flags are stored as 0 or 1 the moment they are read.
int16_t flag(const std::string& field)
{
    return num::to_int16(number(field)) != 0 ? 1 : 0;
}

std::vector<float> dimensions(const std::string& field, size_t needed)
{
    std::vector<std::string> pieces = split(field, 'x');
    if (pieces.size() < needed)
        num::raise(num::err_subscript, "the dimensions '" + field + "' have fewer than " +
                                           std::to_string(needed) + " numbers");
    std::vector<float> out;
    for (size_t i = 0; i < needed; ++i)
        out.push_back(number(pieces[i]));
    return out;
}

// The fields of one of the two profiles of a line: its type, table rows and
// dimensions by the working dimension they stand for (a only for the girder).
struct ProfileFields {
    int16_t BatchLine::*type;
    int16_t BatchLine::*l_row;
    int16_t BatchLine::*bulb_row;
    float BatchLine::*h;
    float BatchLine::*b;
    float BatchLine::*tw;
    float BatchLine::*tf;
    float BatchLine::*c;
    float BatchLine::*a;
    std::string BatchLine::*code;
    std::string BatchLine::*dims;
    bool BatchLine::*resolved;

    float BatchLine::*dim(Dim d) const
    {
        switch (d) {
        case Dim::h: return h;
        case Dim::b: return b;
        case Dim::tw: return tw;
        case Dim::tf: return tf;
        case Dim::c: return c;
        case Dim::a: return a;
        case Dim::r: break;
        }
        return nullptr;
    }
};

constexpr ProfileFields girder_fields_of_line{
    &BatchLine::batch_girder_type, &BatchLine::batch_girder_l_row, &BatchLine::batch_girder_bulb_row,
    &BatchLine::batch_girder_h,    &BatchLine::batch_girder_b,     &BatchLine::batch_girder_tw,
    &BatchLine::batch_girder_tf,   &BatchLine::batch_girder_usp_a, &BatchLine::batch_girder_lb_a,
    &BatchLine::girder_code,       &BatchLine::girder_dims,        &BatchLine::girder_resolved};

constexpr ProfileFields stiffener_fields_of_line{
    &BatchLine::batch_stiff_type, &BatchLine::batch_stiff_l_row, &BatchLine::batch_stiff_bulb_row,
    &BatchLine::batch_stiff_h,    &BatchLine::batch_stiff_b,     &BatchLine::batch_stiff_tw,
    &BatchLine::batch_stiff_tf,   &BatchLine::batch_stiff_usp_a, nullptr,
    &BatchLine::stiff_code,       &BatchLine::stiff_dims,        &BatchLine::stiff_resolved};

// The kind whose batch code this is; null for none.
template <class Profile, size_t N>
const Kind<Profile>* kind_of_code(const Kind<Profile> (&kinds)[N], const std::string& code)
{
    for (const Kind<Profile>& k : kinds)
        if (k.batch_code && code == k.batch_code)
            return &k;
    return nullptr;
}

// Reads a profile code and its dimension field into the line. Returns
// whether the code is one whose class-4 field the line carries.
template <class Profile>
bool read_profile(BatchLine& line, const Kind<Profile>* kind, const ProfileFields& p, const char* what,
                  const std::string& code, const std::string& field)
{
    line.*p.code = code;
    line.*p.dims = field;
    auto fail = [&](const std::string& why) {
        if (line.batch_error.empty())
            line.batch_error = why;
    };
    if (!kind) {
        fail(std::string("unknown ") + what + " profile code '" + code + "'");
        return false;
    }
    auto d = dimensions(field, static_cast<size_t>(kind->batch_dims.count));
    line.*p.type = kind->code;
    size_t i = 0;
    for (Dim dim : kind->batch_dims)
        line.*p.dim(dim) = d[i++];
    const float h = line.*p.h, b = line.*p.b, tw = line.*p.tw;
    int row = 0;
    if (kind->table == Table::l) {
        row = find_l_profile_index(h, b, tw);
        line.*p.l_row = static_cast<int16_t>(row < 0 ? 0 : row);
        if (row < 0)
            fail("no L profile " + file_dims::joined({h, b, tw}) + " in the table");
    } else if (kind->table == Table::bulb) {
        row = find_bulb_profile_index(h, tw);
        line.*p.bulb_row = static_cast<int16_t>(row < 0 ? 0 : row);
        if (row < 0)
            fail("no bulb flat " + file_dims::joined({h, tw}) + " in the table");
    }
    line.*p.resolved = row >= 0;
    return kind->class4_flag;
}

void read_girder_line(BatchLine& line, const std::vector<std::string>& f)
{
    if (f.size() < girder_fields)
        num::raise(num::err_subscript, "a girder line has " + std::to_string(f.size()) +
                                           " fields, " + std::to_string(girder_fields) + " are needed");
    line.batch_is_comment = false;
    line.batch_text = f[0];
    line.batch_ident = f[1];
    line.batch_wsd = flag(f[2]);
    line.batch_ufa = number(f[3]);
    line.batch_fyp = number(f[4]);
    line.batch_fys = number(f[5]);
    line.batch_e = number(f[6]);
    line.batch_gm = number(f[7]);
    line.batch_optimize_zstar = flag(f[8]);
    line.batch_effwidth_method = flag(f[9]);
    int16_t sniped = flag(f[10]);
    line.batch_girder_sniped = sniped;
    int16_t own = flag(f[11]);
    if (sniped == 0)
        line.batch_cont_user_values = own;
    else
        line.batch_sniped_user_values = own;
    if (own == 1) {
        line.batch_lk = number(f[12]);
        if (sniped == 0) {
            line.batch_mcs = number(f[13]);
            line.batch_mcf = number(f[14]);
        } else {
            line.batch_msf = number(f[14]);
        }
    }
    line.batch_stiffener_continuous = flag(f[15]);
    line.batch_web_reduction = flag(f[16]);
    line.batch_only_point2 = flag(f[17]);
    line.batch_girder_lb_a = 0;
    // A code without a class-4 field takes local web buckling into account,
    // whatever the line before it said.
    const bool class4 =
        read_profile(line, kind_of_code(girder_kinds, f[18]), girder_fields_of_line, "girder", f[18], f[19]);
    line.batch_class4_web_ignored = class4 ? flag(f[20]) : int16_t(0);
    read_profile(line, kind_of_code(stiffener_kinds, f[21]), stiffener_fields_of_line, "stiffener", f[21], f[22]);
    line.batch_l1 = number(f[23]);
    line.batch_l2 = number(f[24]);
    line.batch_lg = number(f[25]);
    line.batch_lpp = number(f[26]);
    line.batch_lt = number(f[27]);
    line.batch_s1 = number(f[28]);
    line.batch_t = number(f[29]);
    line.batch_sigx1 = number(f[30]);
    line.batch_sigx3 = number(f[31]);
    line.batch_sigy1 = number(f[32]);
    line.batch_tau1 = number(f[33]);
    line.batch_p1 = number(f[34]);
}

// Reads line g (from 0) of the file into the table; whether it is the "End"
// line, which the table holds too.
bool read_line(BatchTable& table, const std::string& text, size_t g)
{
    std::vector<std::string> f = split(trim_blanks(text), '\t');
    if (f.empty())
        num::raise(num::err_subscript, "the line is empty");
    BatchLine& line = table.lines.emplace_back();
    line.batch_text = f[0];
    if (equals_no_case(f[0], "End"))
        return true;
    // The table's last line, max_index, may only be "End": at most 10000
    // lines stand before it.
    if (g == static_cast<size_t>(BatchTable::max_index))
        num::raise(num::err_subscript, "more than 10000 lines before \"End\"");
    if (!f[0].empty() && f[0][0] == '%')
        line.batch_is_comment = true;
    else
        read_girder_line(line, f);
    return false;
}

// The profile of a line into the case: the table row of a table kind, the
// built-up inputs of the others.
template <class Profile>
void copy_profile(const BatchLine& line, const Kind<Profile>* kind, const ProfileFields& from, Profile& to)
{
    if (!kind)
        return;
    if (kind->table == Table::l)
        to.*kind->row = line.*from.l_row;
    else if (kind->table == Table::bulb)
        to.*kind->row = line.*from.bulb_row;
    for (const Input<Profile>& in : kind->inputs)
        in.field.set(to, line.*from.dim(in.dim));
}

// ---- the result file ----

const std::string dash = " - ";

// A number with its pattern; an unbounded usage factor is written "inf".
std::string fmt(double v, const char* pattern)
{
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    return num::format(v, pattern);
}
std::string fmt(const Variant& v, const char* pattern) { return fmt(v.dbl(), pattern); }

std::string yes_no(bool yes) { return yes ? "Yes" : "No"; }

// The result text of a profile: its kind's code and dimensions; none for a
// kind without a code.
template <class Profile>
std::string profile_text(const Kind<Profile>* kind, const Profile& p)
{
    return kind && kind->text_prefix ? dimension_text(kind->text_prefix, kind->text_dims, p) : std::string();
}

// A failed line's profile: its normal text when the file's code and
// dimensions were resolved, else the code and dimensions as the file gave them.
template <class Profile>
std::string failed_profile_text(const BatchLine& b, const Kind<Profile>* kind, const ProfileFields& from)
{
    if (kind && b.*from.resolved) {
        try {
            Profile p;
            copy_profile(b, kind, from, p);
            copy_working_dimensions(*kind, p);
            return profile_text(kind, p);
        } catch (const std::exception&) {
            // a row no longer in the table: the file's text below
        }
    }
    return b.*from.code + b.*from.dims;
}

// A calculated line's columns read the case as its load and calculation
// left it; a sniped girder has " - " where only a continuous one has values.
bool sniped() { return case_options.girder_sniped != 0; }
std::string continuous(const std::string& v) { return sniped() ? dash : v; }
bool recommended() { return sniped() ? case_options.sniped_user_values == 0 : case_options.cont_user_values == 0; }

// A failed line's columns read the line as the file gave it.
using Line = const BatchLine&;
using Why = const std::string&;
bool sniped(Line b) { return b.batch_girder_sniped != 0; }
bool own_values(Line b)
{
    return (sniped(b) ? b.batch_sniped_user_values : num::to_int16(b.batch_cont_user_values)) != 0;
}

// One column of the result file: its key in the header, its text for a
// calculated line, and its text for a line that could not be calculated
// (null: " - ").
struct Column {
    const char* key;
    std::string (*calculated)();
    std::string (*failed)(Line line, Why reason);
};

const CaseInput& in() { return case_input; }
const CaseOptions& op() { return case_options; }
const CheckResults& r() { return check_results; }
const GirderSection& gs() { return girder_section; }

// clang-format off
const Column columns[] = {
    {"Project:", [] { return in().proj; }, [](Line b, Why) { return b.batch_text; }},
    {"Identification:", [] { return in().ident; }, [](Line b, Why) { return b.batch_ident; }},
    {"Design-method:", [] { return std::string(op().wsd != 0 ? "WSD" : "LRFD"); },
     [](Line b, Why) { return std::string(b.batch_wsd != 0 ? "WSD" : "LRFD"); }},
    {"Allow/Basic Usage Factor", [] { return fmt(in().ufa, "0.##"); }, [](Line b, Why) { return fmt(b.batch_ufa, "0.##"); }},
    {"Material-plate:", [] { return fmt(in().fyp, "0.##"); }, [](Line b, Why) { return fmt(b.batch_fyp, "0.##"); }},
    {"Material-stiff:", [] { return fmt(in().fys, "0.00"); }, [](Line b, Why) { return fmt(b.batch_fys, "0.00"); }},
    {"E-modulus:", [] { return fmt(in().e, "0.00E+0"); }, [](Line b, Why) { return fmt(b.batch_e, "0.00E+0"); }},
    {"Materialfactor:", [] { return fmt(in().gm, "0.00"); }, [](Line b, Why) { return fmt(b.batch_gm, "0.00"); }},
    {"z*-optimize:", [] { return yes_no(op().optimize_zstar != 0); },
     [](Line b, Why) { return yes_no(b.batch_optimize_zstar != 0); }},
    {"Effective width of plate:", [] { return std::string(op().effwidth_method != 0 ? "Method 2" : "Method 1"); },
     [](Line b, Why) { return std::string(b.batch_effwidth_method != 0 ? "Method 2" : "Method 1"); }},
    {"Cont Girder:", [] { return yes_no(!sniped()); }, [](Line b, Why) { return yes_no(!sniped(b)); }},
    {"Rec lk/m-values:", [] { return yes_no(recommended()); }, [](Line b, Why) { return yes_no(!own_values(b)); }},
    // Lk and the moment factors of a failed line are inputs only when the line gives its own.
    {" Lk", [] { return fmt(r().lk, "0"); }, [](Line b, Why) { return own_values(b) ? fmt(b.batch_lk, "0") : dash; }},
    {" ms", [] { return continuous(fmt(in().mcs, "0.0")); },
     [](Line b, Why) { return own_values(b) && !sniped(b) ? fmt(b.batch_mcs, "0.0") : dash; }},
    {" mf", [] { return fmt(sniped() ? in().msf : in().mcf, "0.0"); },
     [](Line b, Why) { return own_values(b) ? fmt(sniped(b) ? b.batch_msf : b.batch_mcf, "0.0") : dash; }},
    {"Stiffener cont through girder:", [] { return yes_no(op().stiffener_continuous != 0); },
     [](Line b, Why) { return yes_no(b.batch_stiffener_continuous != 0); }},
    {"Webreduction Vsd>0.5*Vrd:", [] { return yes_no(op().web_reduction != 0); },
     [](Line b, Why) { return yes_no(b.batch_web_reduction != 0); }},
    {"Only control point 2:", [] { return continuous(yes_no(op().only_point2 == 1)); },
     [](Line b, Why) { return sniped(b) ? dash : yes_no(b.batch_only_point2 == 1); }},
    {"Girder", [] { return profile_text(girder_kind(girder_profile.girder_type), girder_profile); },
     [](Line b, Why) { return failed_profile_text(b, girder_kind(b.batch_girder_type), girder_fields_of_line); }},
    {"Stiffener", [] { return profile_text(stiffener_kind(stiffener_profile.stiff_type), stiffener_profile); },
     [](Line b, Why) { return failed_profile_text(b, stiffener_kind(b.batch_stiff_type), stiffener_fields_of_line); }},
    // The twelve geometry and stress inputs as plain numbers.
    {"L1", [] { return num::general(in().l1); }, [](Line b, Why) { return num::general(b.batch_l1, true); }},
    {"L2", [] { return num::general(in().l2); }, [](Line b, Why) { return num::general(b.batch_l2, true); }},
    {"Lg", [] { return num::general(in().lg); }, [](Line b, Why) { return num::general(b.batch_lg, true); }},
    {"Lp", [] { return num::general(in().lpp); }, [](Line b, Why) { return num::general(b.batch_lpp, true); }},
    {"Lt", [] { return num::general(in().lt); }, [](Line b, Why) { return num::general(b.batch_lt, true); }},
    {"s", [] { return num::general(in().s1); }, [](Line b, Why) { return num::general(b.batch_s1, true); }},
    {"t", [] { return num::general(in().t); }, [](Line b, Why) { return num::general(b.batch_t, true); }},
    {"Sigx1", [] { return num::general(in().sigx1); }, [](Line b, Why) { return num::general(b.batch_sigx1, true); }},
    {"Sigx3", [] { return num::general(in().sigx3, true); }, [](Line b, Why) { return num::general(b.batch_sigx3, true); }},
    {"Sigy", [] { return num::general(in().sigy1); }, [](Line b, Why) { return num::general(b.batch_sigy1, true); }},
    {"Tau", [] { return num::general(in().tau1, true); }, [](Line b, Why) { return num::general(b.batch_tau1, true); }},
    {"pd", [] { return num::general(in().p1); }, [](Line b, Why) { return num::general(b.batch_p1, true); }},
    // The results: " - " for a failed line.
    {"le", [] { return fmt(r().le, "00.0"); }, nullptr},
    {"p0", [] { return fmt(r().p0, "0.000"); }, nullptr},
    {"z*", [] { return fmt(Variant(1000) * gs().zstar, "0.0"); }, nullptr},
    {"Sigxs", [] { return fmt(r().sigxs, "00.0"); }, nullptr},
    {"NSd", [] { return fmt(r().nsd, "00.0"); }, nullptr},
    {"NRd1", [] { return fmt(r().nrd1, "00.0"); }, nullptr},
    {"NRd2", [] { return fmt(r().nrd2, "00.0"); }, nullptr},
    {"NksRd1", [] { return fmt(r().nksrd1, "0.0"); }, nullptr},
    {"NksRd2", [] { return fmt(r().nksrd2, "0.0"); }, nullptr},
    {"NkpRd1", [] { return fmt(r().nkprd1, "0.0"); }, nullptr},
    {"NkpRd2", [] { return fmt(r().nkprd2, "0.0"); }, nullptr},
    {"Ne", [] { return fmt(r().ne, "0.0"); }, nullptr},
    {"M1Sdmax", [] { return continuous(fmt(r().m1sdmax, "0.0")); }, nullptr},
    {"M1Sdmin", [] { return continuous(fmt(r().m1sdmin, "0.0")); }, nullptr},
    {"M2Sdmax", [] { return fmt(r().m2sdmax, "0.0"); }, nullptr},
    {"M2Sdmin", [] { return fmt(r().m2sdmin, "0.0"); }, nullptr},
    {"Ms1Rd", [] { return continuous(fmt(r().ms1rd, "0.0")); }, nullptr},
    {"Ms2Rd", [] { return fmt(r().ms2rd, "0.0"); }, nullptr},
    {"Mst1Rd", [] { return continuous(fmt(r().mst1rd, "0.0")); }, nullptr},
    {"Mst2Rd", [] { return fmt(r().mst2rd, "0.0"); }, nullptr},
    {"Mp1Rd", [] { return continuous(fmt(r().mp1rd, "0.0")); }, nullptr},
    {"Mp2Rd", [] { return fmt(r().mp2rd, "0.0"); }, nullptr},
    {"u", [] { return fmt(r().u, "0.000"); }, nullptr},
    {"UF1g", [] { return continuous(fmt(r().uf1g, "0.00")); }, nullptr},
    {"UF1p", [] { return continuous(fmt(r().uf1p, "0.00")); }, nullptr},
    {"UF2g", [] { return fmt(r().uf2g, "0.00"); }, nullptr},
    {"UF2p", [] { return fmt(r().uf2p, "0.00"); }, nullptr},
    {"UFlv ", [] { return fmt(r().uflv, "0.00"); }, nullptr},
    {"Yield", [] { return std::string(" Yield"); }, [](Line, Why) { return std::string(" Yield"); }},
    {"UFyp", [] { return fmt(r().ufyp, "0.00"); }, nullptr},
    {"UFyg", [] { return fmt(r().ufyg, "0.00"); }, nullptr},
    {"UFzp", [] { return fmt(r().ufzp, "0.00"); }, nullptr},
    {"UFzg", [] { return fmt(r().ufzg, "0.00"); }, nullptr},
    {"UFaw", [] { return fmt(r().ufaw, "0.00"); }, nullptr},
    {"Comment", [] { return comment_of(calc_error_message); },
     [](Line, Why reason) { return "Calc Error, " + reason; }},
    {" le_yield", [] { return fmt(r().le_yield, "0.0 "); }, nullptr},
    {"Ae_yield", [] { return fmt(gs().ae_yield, "0.00#E+0"); }, nullptr},
    {"Iy_yield", [] { return fmt(gs().iy_yield, "0.00#E+0"); }, nullptr},
    {"Wyp_yield", [] { return fmt(gs().wyp_yield, "0.00#E+0"); }, nullptr},
    {"Wyg_yield", [] { return fmt(gs().wyg_yield, "0.00#E+0"); }, nullptr},
};
// clang-format on
static_assert(std::size(columns) == 72, "the result file has 72 columns");

std::string join_row(const std::vector<std::string>& cols)
{
    std::string s;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i)
            s += '\t';
        s += cols[i];
    }
    return s;
}

}  // namespace

int first_girder_line()
{
    for (int g = 0; g < batch_table.batch_line_count; ++g)
        if (!batch_table.lines[static_cast<size_t>(g)].batch_is_comment)
            return g;
    return -1;
}

int find_l_profile_index(float h, float b, float tw)
{
    int found = -1;
    const ProfileTables& p = profile_tables;
    for (int i = 0; i <= p.l_table_last; ++i)
        if (p.l_table[i][1] == h && p.l_table[i][2] == b && p.l_table[i][3] == tw)
            found = i;
    return found;
}

int find_bulb_profile_index(float h, float tw)
{
    int found = -1;
    const ProfileTables& p = profile_tables;
    for (int i = 0; i <= p.bulb_table_last; ++i)
        if (p.bulb_table[i][1] == h && p.bulb_table[i][2] == tw)
            found = i;
    return found;
}

void read_batch_file(const std::string& path)
{
    std::vector<std::string> lines = read_lines(path);
    // A fresh table: nothing of an earlier file leaks into a line, and a
    // failed read leaves the last complete file as it was.
    BatchTable fresh;
    fresh.batch_selected = batch_table.batch_selected;
    for (size_t g = 0;; ++g) {
        if (g >= lines.size())
            num::raise(num::err_input_past_end, "the file ends before its \"End\" line");
        if (in_line(g + 1, [&] { return read_line(fresh, lines[g], g); })) {
            fresh.batch_line_count = static_cast<int16_t>(g);
            fresh.batch_source = path;
            batch_table = std::move(fresh);
            return;
        }
    }
}

void load_batch_girder(int16_t index)
{
    num::check_index(index, 0, BatchTable::max_index);
    if (line_loading)
        line_loading(index);
    static const BatchLine empty;
    const BatchLine& b = static_cast<size_t>(index) < batch_table.lines.size()
                             ? batch_table.lines[static_cast<size_t>(index)] : empty;
    // A line whose profile cannot be resolved is refused whole: the case
    // keeps the girder it had rather than taking the line with another profile.
    if (!b.batch_error.empty())
        throw num::RuntimeError(num::err_invalid_call, b.batch_error);
    // The case comes from the batch file now: Save asks for a name rather
    // than write the line over the project that was open before.
    set_current_file(batch_table.batch_source, false);
    CaseInput& in = case_input;
    CaseOptions& op = case_options;
    in.proj = b.batch_text;
    in.ident = b.batch_ident;
    op.wsd = b.batch_wsd;
    in.fyp = b.batch_fyp;
    in.fys = b.batch_fys;
    in.e = b.batch_e;
    in.gm = b.batch_gm;
    in.ufa = b.batch_ufa;
    op.optimize_zstar = num::to_int16(b.batch_optimize_zstar);
    op.effwidth_method = num::to_int16(b.batch_effwidth_method);
    op.girder_sniped = num::to_int16(b.batch_girder_sniped);
    op.cont_user_values = num::to_int16(b.batch_cont_user_values);
    op.sniped_user_values = b.batch_sniped_user_values;
    op.stiffener_continuous = b.batch_stiffener_continuous;
    op.web_reduction = b.batch_web_reduction;
    op.only_point2 = b.batch_only_point2;
    in.l1 = b.batch_l1;
    in.l2 = b.batch_l2;
    in.lg = b.batch_lg;
    in.lpp = b.batch_lpp;
    in.lt = b.batch_lt;
    in.s1 = b.batch_s1;
    in.t = b.batch_t;
    in.plate_material = material_table.mat_last_plate;
    in.girder_material = material_table.mat_last_girder;
    in.sigx1 = b.batch_sigx1;
    in.sigx3 = b.batch_sigx3;
    in.sigy1 = b.batch_sigy1;
    in.tau1 = b.batch_tau1;
    in.p1 = b.batch_p1;
    in.m_support_add = int16_t(0);
    in.m_field_add = int16_t(0);
    in.v_add = 0;
    if (op.girder_sniped != 0) {
        if (op.sniped_user_values != 0) {
            in.lks = b.batch_lk;
            in.msf = b.batch_msf;
        }
        in.mcs = int16_t(0);
    } else if (op.cont_user_values == 1) {
        in.lkc = b.batch_lk;
        in.mcf = b.batch_mcf;
        in.mcs = b.batch_mcs;
    }

    GirderProfile& g = girder_profile;
    g.girder_type = b.batch_girder_type;
    // 0 for every code that carries no class-4 field (the reader sets it so).
    op.class4_web_ignored = b.batch_class4_web_ignored;
    copy_profile(b, girder_kind(g.girder_type), girder_fields_of_line, g);

    StiffenerProfile& s = stiffener_profile;
    s.stiff_type = b.batch_stiff_type;
    copy_profile(b, stiffener_kind(s.stiff_type), stiffener_fields_of_line, s);

    // The window shows the line first, so that what the calculation writes
    // (results, recommended values, a corrected length, a failure) is the
    // last word on screen. The fill changes nothing of the case.
    controls::windows().fill_main_window();
    try {
        sections::calc_girder_profile(g.girder_type);
        sections::calc_stiffener_section(s.stiff_type);
    } catch (const std::exception& e) {
        recalc::show_failure(e.what());
        throw;
    }
    recalc::recalculate_all();
}

std::string result_header()
{
    std::vector<std::string> c;
    for (const Column& col : columns)
        c.emplace_back(col.key);
    return join_row(c);
}

std::string result_row()
{
    std::vector<std::string> c;
    for (const Column& col : columns)
        c.push_back(col.calculated());
    return join_row(c);
}

std::string comment_of(const std::string& message)
{
    if (message.empty())
        return "Calc OK";
    // Method 1's message when Sigy leaves no root for the plate.
    if (message.rfind("Cy neg root for plate", 0) == 0)
        return "Calc Error, Sigy-stress too high";
    return "Calc Error, " + message;
}

std::string failed_row(const BatchLine& b, const std::string& reason)
{
    std::vector<std::string> c;
    for (const Column& col : columns)
        c.push_back(col.failed ? col.failed(b, reason) : dash);
    return join_row(c);
}

void write_batch_results(const std::string& path)
{
    bool written = false;
    write_batch_results(path, written);
}

void write_batch_results(const std::string& path, bool& written)
{
    batch_table.batch_selected = 0;
    std::string text = result_header() + "\r\n";
    bool failed = false;
    int first_number = 0;
    std::string first_what;
    for (int g = 0; g < batch_table.batch_line_count; ++g) {
        if (line_progress)
            line_progress(g + 1, batch_table.batch_line_count);
        const BatchLine& line = batch_table.lines[static_cast<size_t>(g)];
        if (line.batch_is_comment) {
            text += line.batch_text + "\r\n";
            continue;
        }
        // The row is written from the state this line's own load and
        // calculation left, or as failed with the reason.
        try {
            load_batch_girder(static_cast<int16_t>(g));
            text += result_row() + "\r\n";
        } catch (const std::exception& e) {
            text += failed_row(line, e.what()) + "\r\n";
            if (!failed) {
                failed = true;
                auto* runtime = dynamic_cast<const num::RuntimeError*>(&e);
                first_number = runtime ? runtime->number() : 0;
                first_what = "line " + std::to_string(g + 1) + ": " + e.what();
            }
        }
    }
    whole_file::save(path, text_file::utf8_to_latin1(text));
    written = true;
    if (failed)
        throw num::RuntimeError(first_number, first_what);
}

}  // namespace batch
