#include "report/report_page.h"

#include <QString>

#include "engine/numeric.h"
#include "engine/state.h"
#include "platform/base/program_locale.h"
#include "platform/base/text.h"
#include "report/report_body.h"

namespace report {

namespace {

const char* const sample_text = "SmGasdfghjklpoiuytre";  // 20 characters
const char* const line_sample = "KORVA-G";
constexpr double smallest_size = 6;  // points: a text too wide is not made smaller than this

size_t size_index(double size)
{
    int16_t i = num::to_int16(size);
    num::check_index(i, 0, 15);
    return static_cast<size_t>(i);
}

std::u32string wide(const std::string& s) { return text::qt(s).toStdU32String(); }
std::string narrow(const std::u32string& s) { return text::utf8(QString::fromStdU32String(s)); }

// How a text too wide for its room even at the smallest size is cut.
enum class Cut { end, path };

// The longest cut of prefix + text that fits the room at the surface's size:
// the end of the text replaced by "...", or for a path its middle, so that
// the file name stays whole as long as it can.
std::string cut_to_fit(const surface::Surface& s, const std::string& prefix, const std::string& text, double room,
                       Cut how)
{
    const std::u32string t = wide(text);
    auto fits = [&](const std::string& candidate) { return s.text_width(candidate) <= room; };
    auto head = [&](size_t n) { return narrow(t.substr(0, n)); };
    auto tail = [&](size_t from) { return narrow(t.substr(from)); };
    if (how == Cut::path) {
        size_t slash = t.find_last_of(U"/");
        size_t name_from = slash == std::u32string::npos ? 0 : slash;
        for (size_t n = name_from; n-- > 0;) {
            std::string c = prefix + head(n) + "..." + tail(name_from);
            if (fits(c))
                return c;
        }
        // Not even the whole name fits: keep what fits of its end.
        for (size_t from = name_from; from < t.size(); ++from) {
            std::string c = prefix + "..." + tail(from);
            if (fits(c))
                return c;
        }
        return prefix + "...";
    }
    for (size_t n = t.size(); n-- > 0;) {
        std::string c = prefix + head(n) + "...";
        if (fits(c))
            return c;
    }
    return prefix + "...";
}

// Prints prefix + text at (x, y) at size points. A text wider than its room,
// which ends at right, is printed at the largest size down to 6 points (in
// half points) that fits, else at 6 points cut to fit. The size is set back
// afterwards, so the fonts of the page stay as laid out.
void print_fitted(surface::Surface& s, const std::string& prefix, const std::string& text, double x, double y,
                  double size, double right, bool end_line, Cut how = Cut::end)
{
    std::string whole = prefix + text;
    const double room = right - x;
    if (s.font_size() != size)
        s.set_font_size(size);
    double used = size;
    if (s.text_width(whole) > room) {
        do {
            used = std::max(smallest_size, used - 0.5);
            s.set_font_size(used);
        } while (used > smallest_size && s.text_width(whole) > room);
        if (s.text_width(whole) > room)
            whole = cut_to_fit(s, prefix, text, room, how);
    }
    s.set_position(x, y);
    s.print(whole, end_line);
    if (used != size)
        s.set_font_size(size);
}

// The header box at the top of the page, on the 11-pt grid.
void print_header(surface::Surface& s, const Grid& grid)
{
    const double c = grid.columns(11);
    const double m = grid_margin(grid, 11);
    const double base = app_settings.base_font_size;  // 11
    const double small = base - 3;                     // 8
    const QDateTime now = header_clock();              // once, so date and time agree

    // The frame: one printer pixel on every copy, whatever the printer held.
    s.set_foreground(surface::black);
    s.set_draw_width(1);
    s.box_size(m, 2, 0.85 * c, 4.8);
    s.line(m, 3.4, m + 37, 3.4);
    s.line(m + 37, 4, 0.95 * c, 4);
    s.line(m + 80, 4.9, 0.95 * c, 4.9);
    s.line(m, 5.8, 0.95 * c, 5.8);
    s.line(m + 37, 2, m + 37, 5.8);
    s.line(m + 80, 4, m + 80, 5.8);
    s.line(m + 88, 2, m + 88, 4);

    // Each text keeps half a column clear of the edge of its cell.
    const double title_edge = m + 37 - 0.5;
    const double project_edge = m + 88 - 0.5;
    const double ident_edge = m + 80 - 0.5;
    const double frame_edge = m + 0.85 * c - 0.5;

    s.set_font_bold(true);
    s.set_foreground(static_cast<surface::Colour>(app_settings.title_colour));
    print_fitted(s, "", "KORVA-G", m + 0.5, 2, 15, title_edge, true);
    s.set_foreground(surface::black);
    s.set_font_bold(false);
    print_fitted(s, "", rule_set_line(case_options.print_mode, case_options.wsd), m + 0.5, 3.5, small, title_edge,
                 true);
    // On the line below, where the line end left the position.
    print_fitted(s, "", "Version 2.3.0", m + 0.5, s.current_y(), small, title_edge, true);

    print_fitted(s, "", "Project: ", m + 37.5, 2.1, small, project_edge, false);
    print_fitted(s, "", characters(case_input.proj, 0, 45), m + 43, 2.1, small, project_edge, false);
    print_fitted(s, "", characters(case_input.proj, 45, 60), m + 43, 3, small, project_edge, true);
    print_fitted(s, "", "Identification: ", m + 37.5, 4.1, small, ident_edge, false);
    print_fitted(s, "", characters(case_input.ident, 0, 38), m + 47, 4.1, small, ident_edge, false);
    print_fitted(s, "", characters(case_input.ident, 38, 60), m + 47, 5, small, ident_edge, true);

    print_fitted(s, "", "Page:", m + 88.5, 2.1, small, frame_edge, false);
    print_fitted(s, "", "1/1", m + 88.5, 2.9, base - 2, frame_edge, false);
    std::string date = text::utf8(program_locale::locale().toString(now.date(), QLocale::ShortFormat));
    print_fitted(s, "Date: ", date, m + 80.5, 4.1, small, frame_edge, true);
    print_fitted(s, "", time_text(now.time()), m + 80.5, 5, small, frame_edge, true);
    // The path as held: on this platform another case names another file.
    print_fitted(s, "File: ", app_settings.current_file, m + 0.5, 5.9, small, frame_edge, true, Cut::path);
}

}  // namespace

float Grid::columns(double size) const { return chars_per_line[size_index(size)]; }
float Grid::lines(double size) const { return lines_per_page[size_index(size)]; }

void set_grid(surface::Surface& s, const Grid& grid, double size)
{
    s.set_scale(0, 0, grid.columns(size), grid.lines(size));
}

int16_t grid_margin(const Grid& grid, double size) { return num::to_int16(0.1 * double(grid.columns(size))); }

Grid measure_grid(surface::Surface& s, const Page& page)
{
    s.set_scale(0, 0, page.printable_width, page.printable_height);  // twips
    // Plain "arial" whatever the page before left: every copy measures alike.
    s.set_font_name("arial");
    s.set_font_bold(false);
    s.set_font_italic(false);
    s.set_font_underline(false);
    Grid grid;
    for (int size : {11, 10, 9, 8}) {
        app_settings.base_font_size = static_cast<float>(size);
        s.set_font_size(size);
        size_t i = size_index(app_settings.base_font_size);
        grid.chars_per_line[i] = num::to_int16(num::div(page.paper_width, s.text_width(sample_text)) * 20);
        grid.lines_per_page[i] = num::to_int16(num::div(page.paper_height, s.text_height(line_sample)));
    }
    return grid;
}

std::string rule_set_line(int16_t print_mode, int16_t wsd)
{
    switch (print_mode) {
    case 0: return "Girder check based on KOR-RP-C201";
    case 1: return wsd == 0 ? "Girder check based on KORVA-OS-C101" : "Girder check based on KORVA-OS-C201";
    default:
        return wsd == 0 ? "Girder check based on KOR-RP-C201/OS-C101" : "Girder Check based on KOR-RP-C201/OS-C201";
    }
}

std::string time_text(const QTime& t)
{
    // Minutes in two digits: "9:5" would read as another time.
    return text::utf8(QStringLiteral("Time: %1:%2").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0')));
}

std::string characters(const std::string& text, int from, int count)
{
    std::u32string t = wide(text);
    if (from < 0 || static_cast<size_t>(from) >= t.size() || count <= 0)
        return {};
    return narrow(t.substr(static_cast<size_t>(from), static_cast<size_t>(count)));
}

void print_report(surface::Surface& s, const Page& page, bool dry)
{
    // Set-up and grid.
    app_settings.print_draw_width = 4;
    const Grid grid = measure_grid(s, page);
    app_settings.base_font_size = 11;
    set_grid(s, grid, 11);
    s.set_fill_style(surface::FillStyle::transparent);

    print_header(s, grid);

    // The body's grid, margin, line width and variables.
    app_settings.base_font_size = 10;
    set_grid(s, grid, 10);
    Body body;
    body.page = page;
    body.grid = grid;
    body.dry = dry;
    body.report_margin = grid_margin(grid, 10);
    s.set_draw_width(app_settings.print_draw_width);
    const double m = body.report_margin;
    body.line_left = 2 + 6;
    body.line_right = 8;
    body.body_top = 8;
    body.col_left = m;
    body.col_right = m + 48;
    body.col_girder = m + 39;
    body.col_section = m + 67;
    // The first heading of the input echo begins here; the size stays at the
    // 8 points of the header's last text.
    s.set_position(body.col_left, 8);
    s.set_font_italic(true);
    s.set_font_bold(true);
    s.set_font_underline(true);
    if (page_body)
        page_body(s, body);
}

void print_body(surface::Surface& s, Body& body)
{
    print_input_echo(s, body);
    print_girder_block(s, body);  // with the result blocks of the kind
    print_figures(s, body);
}

}  // namespace report
