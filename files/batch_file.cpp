#include "files/batch_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/hooks.h"
#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/numeric.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "engine/text_file.h"
#include "files/whole_file.h"

BatchTable batch_table;

namespace batch {

namespace {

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
                num::raise(num::err_subscript, "line " + std::to_string(lines.size() + 1) + " is longer than " +
                                                   std::to_string(max_line) + " characters");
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

std::string dims_text(const std::vector<float>& d)
{
    std::string s;
    for (size_t i = 0; i < d.size(); ++i)
        s += (i ? "x" : "") + num::general(d[i], true);
    return s;
}

// The fields of one of the two profiles of a line.
struct ProfileFields {
    bool girder;
    int16_t& type;
    float &h, &b, &tw, &tf, &usp_a;
    int16_t &l_row, &bulb_row;
};

// Reads a profile code and its dimension field. Returns whether the code is
// one whose class-4 field the line carries.
bool read_profile(BatchLine& line, ProfileFields p, const std::string& code, const std::string& field)
{
    auto fail = [&](const std::string& why) {
        if (line.batch_error.empty())
            line.batch_error = why;
    };
    if (code == "LR" || code == "LW" || code == "TG" || (code == "IG" && !p.girder)) {
        // H x B x tw x tf, and the overhang a of a built-up L girder
        bool overhang = code == "LW" && p.girder;
        auto d = dimensions(field, overhang ? 5 : 4);
        p.type = code == "LR" ? 0 : code == "LW" ? 1 : code == "TG" ? 3 : 9;
        p.h = d[0];
        p.b = d[1];
        p.tw = d[2];
        p.tf = d[3];
        if (overhang)
            line.batch_girder_lb_a = d[4];
        if (code == "LR") {
            int row = find_l_profile_index(d[0], d[1], d[2]);
            p.l_row = static_cast<int16_t>(row < 0 ? 0 : row);
            if (row < 0)
                fail("no L profile " + dims_text({d[0], d[1], d[2]}) + " in the table");
        }
        return p.girder && code != "IG";
    }
    if (code == "FB" || code == "BF") {
        auto d = dimensions(field, 2);
        p.type = code == "FB" ? 5 : 6;
        p.h = d[0];
        p.tw = d[1];
        if (code == "BF") {
            int row = find_bulb_profile_index(d[0], d[1]);
            p.bulb_row = static_cast<int16_t>(row < 0 ? 0 : row);
            if (row < 0)
                fail("no bulb flat " + dims_text(d) + " in the table");
        }
    } else if (code == "RHS") {
        auto d = dimensions(field, 3);
        p.type = 7;
        p.h = d[0];
        p.b = d[1];
        p.tw = d[2];
    } else if (code == "TPZ") {
        auto d = dimensions(field, 4);
        p.type = 8;
        p.h = d[0];
        p.b = d[1];
        p.usp_a = d[2];
        p.tw = d[3];
    } else {
        fail(std::string("unknown ") + (p.girder ? "girder" : "stiffener") + " profile code '" + code + "'");
    }
    return false;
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
    line.girder_code = f[18];
    line.girder_dims = f[19];
    ProfileFields girder{true, line.batch_girder_type, line.batch_girder_h, line.batch_girder_b,
                         line.batch_girder_tw, line.batch_girder_tf, line.batch_girder_usp_a,
                         line.batch_girder_l_row, line.batch_girder_bulb_row};
    // A code without a class-4 field takes local web buckling into account,
    // whatever the line before it said.
    line.batch_class4_web_ignored = read_profile(line, girder, f[18], f[19]) ? flag(f[20]) : int16_t(0);
    line.stiff_code = f[21];
    line.stiff_dims = f[22];
    ProfileFields stiffener{false, line.batch_stiff_type, line.batch_stiff_h, line.batch_stiff_b,
                            line.batch_stiff_tw, line.batch_stiff_tf, line.batch_stiff_usp_a,
                            line.batch_stiff_l_row, line.batch_stiff_bulb_row};
    read_profile(line, stiffener, f[21], f[22]);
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

// ---- the result file ----

const char* const header_keys[72] = {
    "Project:", "Identification:", "Design-method:", "Allow/Basic Usage Factor", "Material-plate:",
    "Material-stiff:", "E-modulus:", "Materialfactor:", "z*-optimize:", "Effective width of plate:",
    "Cont Girder:", "Rec lk/m-values:", " Lk", " ms", " mf", "Stiffener cont through girder:",
    "Webreduction Vsd>0.5*Vrd:", "Only control point 2:", "Girder", "Stiffener", "L1", "L2", "Lg",
    "Lp", "Lt", "s", "t", "Sigx1", "Sigx3", "Sigy", "Tau", "pd", "le", "p0", "z*", "Sigxs", "NSd",
    "NRd1", "NRd2", "NksRd1", "NksRd2", "NkpRd1", "NkpRd2", "Ne", "M1Sdmax", "M1Sdmin", "M2Sdmax",
    "M2Sdmin", "Ms1Rd", "Ms2Rd", "Mst1Rd", "Mst2Rd", "Mp1Rd", "Mp2Rd", "u", "UF1g", "UF1p", "UF2g",
    "UF2p", "UFlv ", "Yield", "UFyp", "UFyg", "UFzp", "UFzg", "UFaw", "Comment", " le_yield",
    "Ae_yield", "Iy_yield", "Wyp_yield", "Wyg_yield",
};

const std::string dash = " - ";

// A number with its pattern; an unbounded usage factor is written "inf".
std::string fmt(double v, const char* pattern)
{
    if (std::isinf(v))
        return v > 0 ? "inf" : "-inf";
    return num::format(v, pattern);
}
std::string fmt(const Variant& v, const char* pattern) { return fmt(v.dbl(), pattern); }

const char* yes_no(bool yes) { return yes ? "Yes" : "No"; }

// The code and the dimensions joined by "x"; the built-up L of a girder
// carries its overhang a, that of a stiffener has none.
std::string profile_text(int type, const Variant& h, const Variant& b, const Variant& tw,
                         const Variant& tf, const Variant* a)
{
    auto H = [&] { return num::format(h, "00"); };
    auto B = [&] { return num::format(b, "00"); };
    auto TW = [&] { return num::format(tw, "0.0"); };
    auto TF = [&] { return num::format(tf, "#0.0"); };
    switch (type) {
    case 0: return "LR" + H() + "x" + B() + "x" + TW() + "x" + TF();
    case 1: return "LW" + H() + "x" + B() + "x" + TW() + "x" + TF() + (a ? "x" + num::format(*a, "#0.0") : "");
    case 3: return "TG" + H() + "x" + B() + "x" + TW() + "x" + TF();
    case 5: return "FB" + H() + "x" + TW();
    case 6: return "BF " + H() + "x" + TW();
    case 7: return "RHS" + H() + "x" + B() + "x" + TW();
    case 8: return "TPZ" + H() + "x" + B() + "x" + TW();
    case 9: return "IG" + H() + "x" + B() + "x" + TW() + "x" + TF();
    default: return "";  // the table T and flat bar have no batch code
    }
}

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
        if (g > static_cast<size_t>(BatchTable::max_index))
            num::raise(num::err_subscript, "more than 10000 lines before \"End\"");
        if (g >= lines.size())
            num::raise(num::err_input_past_end, "the file ends before its \"End\" line");
        std::vector<std::string> f = split(trim_blanks(lines[g]), '\t');
        if (f.empty())
            num::raise(num::err_subscript, "line " + std::to_string(g + 1) + " is empty");
        BatchLine& line = fresh.lines[g];
        line.batch_text = f[0];
        if (equals_no_case(f[0], "End")) {
            fresh.batch_line_count = static_cast<int16_t>(g);
            batch_table = std::move(fresh);
            return;
        }
        if (!f[0].empty() && f[0][0] == '%')
            line.batch_is_comment = true;
        else
            read_girder_line(line, f);
    }
}

void load_batch_girder(int16_t index)
{
    num::check_index(index, 0, BatchTable::max_index);
    const BatchLine& b = batch_table.lines[static_cast<size_t>(index)];
    // A line whose profile cannot be resolved is refused whole: the case
    // keeps the girder it had rather than taking the line with another profile.
    if (!b.batch_error.empty())
        throw num::RuntimeError(num::err_invalid_call, b.batch_error);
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
    switch (g.girder_type) {
    case 0: g.girder_l_row = b.batch_girder_l_row; break;
    case 1:
        g.girder_lb_h = b.batch_girder_h;
        g.girder_lb_b = b.batch_girder_b;
        g.girder_lb_tw = b.batch_girder_tw;
        g.girder_lb_tf = b.batch_girder_tf;
        g.girder_lb_a = b.batch_girder_lb_a;
        break;
    case 3:
        g.girder_tb_h = b.batch_girder_h;
        g.girder_tb_b = b.batch_girder_b;
        g.girder_tb_tw = b.batch_girder_tw;
        g.girder_tb_tf = b.batch_girder_tf;
        break;
    case 5:
        g.girder_fb_h = b.batch_girder_h;
        g.girder_fb_tw = b.batch_girder_tw;
        break;
    case 6: g.girder_bulb_row = b.batch_girder_bulb_row; break;
    case 7:
        g.girder_rhs_h = b.batch_girder_h;
        g.girder_rhs_b = b.batch_girder_b;
        g.girder_rhs_tw = b.batch_girder_tw;
        break;
    case 8:
        g.girder_usp_h = b.batch_girder_h;
        g.girder_usp_b = b.batch_girder_b;
        g.girder_usp_a = b.batch_girder_usp_a;
        g.girder_usp_tw = b.batch_girder_tw;
        break;
    default: break;
    }

    StiffenerProfile& s = stiffener_profile;
    s.stiff_type = b.batch_stiff_type;
    switch (s.stiff_type) {
    case 0: s.stiff_l_row = b.batch_stiff_l_row; break;
    case 1:
        s.stiff_lb_h = b.batch_stiff_h;
        s.stiff_lb_b = b.batch_stiff_b;
        s.stiff_lb_tw = b.batch_stiff_tw;
        s.stiff_lb_tf = b.batch_stiff_tf;
        break;
    case 3:
        s.stiff_tb_h = b.batch_stiff_h;
        s.stiff_tb_b = b.batch_stiff_b;
        s.stiff_tb_tw = b.batch_stiff_tw;
        s.stiff_tb_tf = b.batch_stiff_tf;
        break;
    case 5:
        s.stiff_fb_h = b.batch_stiff_h;
        s.stiff_fb_tw = b.batch_stiff_tw;
        break;
    case 6: s.stiff_bulb_row = b.batch_stiff_bulb_row; break;
    case 7:
        s.stiff_rhs_h = b.batch_stiff_h;
        s.stiff_rhs_b = b.batch_stiff_b;
        s.stiff_rhs_tw = b.batch_stiff_tw;
        break;
    case 8:
        s.stiff_usp_h = b.batch_stiff_h;
        s.stiff_usp_b = b.batch_stiff_b;
        s.stiff_usp_a = b.batch_stiff_usp_a;
        s.stiff_usp_tw = b.batch_stiff_tw;
        break;
    case 9:
        s.stiff_ib_h = b.batch_stiff_h;
        s.stiff_ib_b = b.batch_stiff_b;
        s.stiff_ib_tw = b.batch_stiff_tw;
        s.stiff_ib_tf = b.batch_stiff_tf;
        break;
    default: break;
    }

    // The window shows the line first, so that what the calculation writes
    // (results, recommended values, a corrected length, a failure) is the
    // last word on screen. The fill changes nothing of the case.
    hooks::call(hooks::fill_main_window);
    try {
        sections::calc_girder_profile(g.girder_type);
        sections::calc_stiffener_section(s.stiff_type);
    } catch (const std::exception& e) {
        recalc::show_failure(e.what());
        throw;
    }
    recalc::recalculate_all();
}

std::string result_header() { return join_row(std::vector<std::string>(header_keys, header_keys + 72)); }

std::string result_row()
{
    const CaseInput& in = case_input;
    const CaseOptions& op = case_options;
    const GirderProfile& g = girder_profile;
    const StiffenerProfile& s = stiffener_profile;
    const GirderSection& gs = girder_section;
    const CheckResults& r = check_results;
    bool sniped = op.girder_sniped != 0;
    auto cont = [&](const std::string& v) { return sniped ? dash : v; };
    bool own = sniped ? op.sniped_user_values == 0 : op.cont_user_values == 0;

    std::vector<std::string> c;
    c.push_back(in.proj);
    c.push_back(in.ident);
    c.push_back(op.wsd != 0 ? "WSD" : "LRFD");
    c.push_back(fmt(in.ufa, "0.##"));
    c.push_back(fmt(in.fyp, "0.##"));
    c.push_back(fmt(in.fys, "0.00"));
    c.push_back(fmt(in.e, "0.00E+0"));
    c.push_back(fmt(in.gm, "0.00"));
    c.push_back(yes_no(op.optimize_zstar != 0));
    c.push_back(op.effwidth_method != 0 ? "Method 2" : "Method 1");
    c.push_back(yes_no(!sniped));
    c.push_back(yes_no(own));
    c.push_back(fmt(r.lk, "0"));
    c.push_back(cont(fmt(in.mcs, "0.0")));
    c.push_back(fmt(sniped ? in.msf : in.mcf, "0.0"));
    c.push_back(yes_no(op.stiffener_continuous != 0));
    c.push_back(yes_no(op.web_reduction != 0));
    c.push_back(cont(yes_no(op.only_point2 == 1)));
    // The girder has no type 9; the stiffener's I is written like the others.
    c.push_back(g.girder_type == 9 ? std::string()
                                   : profile_text(g.girder_type, g.girder_h, g.girder_b, g.girder_tw,
                                                  g.girder_tf, &g.girder_a));
    c.push_back(profile_text(s.stiff_type, s.stiff_h, s.stiff_b, s.stiff_tw, s.stiff_tf, nullptr));
    for (const Variant* v : {&in.l1, &in.l2, &in.lg, &in.lpp, &in.lt, &in.s1, &in.t, &in.sigx1})
        c.push_back(num::general(*v));
    c.push_back(num::general(in.sigx3, true));
    c.push_back(num::general(in.sigy1));
    c.push_back(num::general(in.tau1, true));
    c.push_back(num::general(in.p1));
    c.push_back(fmt(r.le, "00.0"));
    c.push_back(fmt(r.p0, "0.000"));
    c.push_back(fmt(Variant(1000) * gs.zstar, "0.0"));
    c.push_back(fmt(r.sigxs, "00.0"));
    c.push_back(fmt(r.nsd, "00.0"));
    c.push_back(fmt(r.nrd1, "00.0"));
    c.push_back(fmt(r.nrd2, "00.0"));
    c.push_back(fmt(r.nksrd1, "0.0"));
    c.push_back(fmt(r.nksrd2, "0.0"));
    c.push_back(fmt(r.nkprd1, "0.0"));
    c.push_back(fmt(r.nkprd2, "0.0"));
    c.push_back(fmt(r.ne, "0.0"));
    c.push_back(cont(fmt(r.m1sdmax, "0.0")));
    c.push_back(cont(fmt(r.m1sdmin, "0.0")));
    c.push_back(fmt(r.m2sdmax, "0.0"));
    c.push_back(fmt(r.m2sdmin, "0.0"));
    c.push_back(cont(fmt(r.ms1rd, "0.0")));
    c.push_back(fmt(r.ms2rd, "0.0"));
    c.push_back(cont(fmt(r.mst1rd, "0.0")));
    c.push_back(fmt(r.mst2rd, "0.0"));
    c.push_back(cont(fmt(r.mp1rd, "0.0")));
    c.push_back(fmt(r.mp2rd, "0.0"));
    c.push_back(fmt(r.u, "0.000"));
    c.push_back(cont(fmt(r.uf1g, "0.00")));
    c.push_back(cont(fmt(r.uf1p, "0.00")));
    c.push_back(fmt(r.uf2g, "0.00"));
    c.push_back(fmt(r.uf2p, "0.00"));
    c.push_back(fmt(r.uflv, "0.00"));
    c.push_back(" Yield");
    c.push_back(fmt(r.ufyp, "0.00"));
    c.push_back(fmt(r.ufyg, "0.00"));
    c.push_back(fmt(r.ufzp, "0.00"));
    c.push_back(fmt(r.ufzg, "0.00"));
    c.push_back(fmt(r.ufaw, "0.00"));
    c.push_back(comment_of(calc_error_message));
    c.push_back(fmt(r.le_yield, "0.0 "));
    c.push_back(fmt(gs.ae_yield, "0.00#E+0"));
    c.push_back(fmt(gs.iy_yield, "0.00#E+0"));
    c.push_back(fmt(gs.wyp_yield, "0.00#E+0"));
    c.push_back(fmt(gs.wyg_yield, "0.00#E+0"));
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
    bool sniped = b.batch_girder_sniped != 0;
    int16_t own_flag = sniped ? b.batch_sniped_user_values : num::to_int16(b.batch_cont_user_values);
    bool own = own_flag != 0;
    std::vector<std::string> c;
    c.push_back(b.batch_text);
    c.push_back(b.batch_ident);
    c.push_back(b.batch_wsd != 0 ? "WSD" : "LRFD");
    c.push_back(fmt(b.batch_ufa, "0.##"));
    c.push_back(fmt(b.batch_fyp, "0.##"));
    c.push_back(fmt(b.batch_fys, "0.00"));
    c.push_back(fmt(b.batch_e, "0.00E+0"));
    c.push_back(fmt(b.batch_gm, "0.00"));
    c.push_back(yes_no(b.batch_optimize_zstar != 0));
    c.push_back(b.batch_effwidth_method != 0 ? "Method 2" : "Method 1");
    c.push_back(yes_no(!sniped));
    c.push_back(yes_no(!own));
    // Lk and the moment factors are inputs only when the line gives its own.
    c.push_back(own ? fmt(b.batch_lk, "0") : dash);
    c.push_back(own && !sniped ? fmt(b.batch_mcs, "0.0") : dash);
    c.push_back(own ? fmt(sniped ? b.batch_msf : b.batch_mcf, "0.0") : dash);
    c.push_back(yes_no(b.batch_stiffener_continuous != 0));
    c.push_back(yes_no(b.batch_web_reduction != 0));
    c.push_back(sniped ? dash : yes_no(b.batch_only_point2 == 1));
    c.push_back(b.girder_code + b.girder_dims);
    c.push_back(b.stiff_code + b.stiff_dims);
    for (float v : {b.batch_l1, b.batch_l2, b.batch_lg, b.batch_lpp, b.batch_lt, b.batch_s1, b.batch_t,
                    b.batch_sigx1, b.batch_sigx3, b.batch_sigy1, b.batch_tau1, b.batch_p1})
        c.push_back(num::general(v, true));
    for (int col = 33; col <= 72; ++col) {
        if (col == 61)
            c.push_back(" Yield");
        else if (col == 67)
            c.push_back("Calc Error, " + reason);
        else
            c.push_back(dash);
    }
    return join_row(c);
}

void write_batch_results(const std::string& path)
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
    if (failed)
        throw num::RuntimeError(first_number, first_what);
}

}  // namespace batch
