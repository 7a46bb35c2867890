#include "display/result_list.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

#include "engine/number_format.h"
#include "engine/state.h"
#include "platform/controls/controls_qt.h"
#include "platform/base/text.h"

namespace result_list {

namespace {

constexpr std::array<double, 3> buckling_widths = {0.79, 0.10, 0.12};
constexpr std::array<double, 3> yield_widths = {0.79, 0.08, 0.12};

// The usage factor behind each row, to check what its ratio claims.
double usage_factor_of(const ResultRow& r)
{
    const CheckResults& c = check_results;
    if (&r == &row_uf1g) return c.uf1g.dbl();
    if (&r == &row_uf1p) return c.uf1p.dbl();
    if (&r == &row_uf2g) return c.uf2g;
    if (&r == &row_uf2p) return c.uf2p.dbl();
    if (&r == &row_uflv) return c.uflv;
    if (&r == &row_ufyp) return c.ufyp.dbl();
    if (&r == &row_ufyg) return c.ufyg.dbl();
    if (&r == &row_ufzp) return c.ufzp.dbl();
    if (&r == &row_ufzg) return c.ufzg.dbl();
    if (&r == &row_ufaw) return c.ufaw;
    return 0;
}

Line heading(std::string text) { return {LineKind::heading, std::move(text), {}, {}, 0}; }
Line explanation(std::string text) { return {LineKind::explanation, std::move(text), {}, {}, 0}; }

Line result(const ResultRow& r)
{
    Ratio shown = ratio_of(r);
    Line line{LineKind::result, r.text1 + r.text2, shown.text, r.reference, shown.colour};
    if (&r == &row_uflv && case_options.web_reduction != 0)
        line.text += "     " + row_uflv.note;
    return line;
}

// A row whose text1 is empty does not apply to the case and is left out.
void add_if_applies(Display& d, const ResultRow& r)
{
    if (!r.text1.empty())
        d.lines.push_back(result(r));
}

// The web area is checked at the support, so not with "Only point 2"; a
// failed case has no row but keeps the heading its inputs give.
bool web_area_checked() { return calc_failed ? case_options.only_point2 == 0 : !row_ufaw.text1.empty(); }

Display start(const std::array<double, 3>& widths)
{
    Display d;
    d.column_fractions = widths;
    return d;
}

std::string buckling_heading()
{
    return std::string("GIRDER BUCKLING CONTROL: ") +
           (case_options.girder_sniped != 0 ? " (2 = field  g = girder, p = plate)"
                                            : " (1 = Support, 2 = field  g = girder, p = plate)");
}

void set_zbox_and_chart_button(Display& d)
{
    if (case_options.girder_sniped == 1) {
        // A sniped girder is never optimised; the box keeps its tick.
        d.zbox_enabled = false;
        d.chart_enabled = false;
        return;
    }
    bool optimised = case_options.optimize_zstar == 1;
    d.zbox_enabled = true;
    d.zbox_checked = optimised;
    d.chart_enabled = optimised;
}

void set_error_frame(Display& d)
{
    if (!calc_error_message.empty())
        d.error_message = calc_error_message;
}

std::string yield_check_points()
{
    return case_options.girder_sniped != 0 ? "(check at point 2, plate(p) and girder(g)). "
                                           : "(check at points 1-2, plate(p) and girder(g)). ";
}

std::string yield_effective_width()
{
    return "Effective width Le = " + num::format(check_results.le_yield, "#0.0") +
           (case_options.wsd != 0 ? " , ref KOR OS C201, sec 6, C400" : " , ref KOR OS C101, sec 5, G400");
}

// Of two rows, the first only when its factor is strictly greater.
const ResultRow& larger(const ResultRow& first, const num::Variant& uf_first, const ResultRow& second,
                        const num::Variant& uf_second)
{
    return uf_first > uf_second ? first : second;
}

}  // namespace

const ResultRow* governing_buckling_row()
{
    const CheckResults& c = check_results;
    if (case_options.only_point2 == 1) {
        const ResultRow& r = larger(row_uf2g, c.uf2g, row_uf2p, c.uf2p);
        return r.text1.empty() ? nullptr : &r;
    }
    // The first of the rows that apply stays; a later one replaces it only
    // when strictly greater, so a tie keeps the first and never hides the line.
    const std::array<std::pair<const ResultRow*, double>, 4> candidates = {{
        {&row_uf1g, c.uf1g.dbl()},
        {&row_uf1p, c.uf1p.dbl()},
        {&row_uf2g, c.uf2g},
        {&row_uf2p, c.uf2p.dbl()},
    }};
    const ResultRow* best = nullptr;
    double best_uf = 0;
    for (const auto& [row, uf] : candidates) {
        if (row->text1.empty())
            continue;
        if (!best || uf > best_uf) {
            best = row;
            best_uf = uf;
        }
    }
    return best;
}

Display buckling_lines()
{
    const CheckResults& c = check_results;
    Display d = start(buckling_widths);
    d.lines.push_back(heading(buckling_heading()));
    set_zbox_and_chart_button(d);

    // A failed case has none of the values of its explanation and Lgt0 lines:
    // its headings stay, the error frame says why.
    if (!calc_failed) {
        std::string expl = "Le = " + num::format(c.le, "#0.0");
        if (c.le != c.le_bending && case_options.effwidth_method == 0)
            expl += " / " + num::format(c.le_bending, "#0.0") + " mm (buckling/bending, ref ch 8.4.2)";
        else
            expl += " mm";
        expl += "    Sigxsd = " + num::format(c.sigxs, "#0.0") + " MPa";
        expl += "    p0 = " + num::format(c.p0, "#0.000") + " MPa";
        // z* is held in m and shown in mm.
        expl += "    z* = " + num::format(num::Variant(1000) * girder_section.zstar, "#0.0") + " mm";
        d.lines.push_back(explanation(expl));
    }

    for (const ResultRow* r : {&row_uf1g, &row_uf1p, &row_uf2g, &row_uf2p, &row_uflv})
        add_if_applies(d, *r);

    if (!calc_failed)
        d.lines.push_back(
            explanation(lgt0_line.lgt0_title + " =  " + lgt0_line.lgt0_text + "  " + lgt0_line.lgt0_reference));
    set_error_frame(d);
    return d;
}

Display yield_lines()
{
    const bool wsd = case_options.wsd != 0;
    const bool sniped = case_options.girder_sniped != 0;
    Display d = start(yield_widths);
    d.lines.push_back(heading("GIRDER YIELD CHECK:"));
    // A failed case has no effective width to explain.
    if (!calc_failed)
        d.lines.push_back(explanation(yield_check_points() + yield_effective_width()));
    add_if_applies(d, row_ufyp);
    add_if_applies(d, row_ufyg);

    if (case_input.p1 != num::Variant(0)) {
        d.lines.push_back(heading(wsd ? "GIRDER SECTION MODULUS CHECK (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:"
                                      : "GIRDER SECTION MODULUS CHECK (KORVA-OS-C101,Ch.2, Sec.4, [7.6]:"));
        if (!calc_failed)
            d.lines.push_back(explanation(
                std::string(sniped ? " (check at point 2, plate(p) and girder(g)) "
                                   : " (check at points 1-3, plate(p) and girder(g)) ") +
                "Effective width Le = " + num::format(check_results.le_yield, "#0.0") +
                " mm calculated according to " +
                (wsd ? "KOR OS C201, sec 6, C400, Np>5" : "KOR OS C101, sec 5, G400, Np>5")));
        add_if_applies(d, row_ufzp);
        add_if_applies(d, row_ufzg);
    }

    if (web_area_checked()) {
        d.lines.push_back(heading(wsd ? "GIRDER WEB AREA: (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:"
                                      : "GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:"));
        add_if_applies(d, row_ufaw);
    }
    return d;
}

Display buckling_yield_lines()
{
    const CheckResults& c = check_results;
    const bool wsd = case_options.wsd != 0;
    const bool sniped = case_options.girder_sniped != 0;
    Display d = start(yield_widths);
    d.lines.push_back(heading(buckling_heading()));
    set_zbox_and_chart_button(d);

    if (const ResultRow* governing = governing_buckling_row())
        d.lines.push_back(result(*governing));
    add_if_applies(d, row_uflv);
    set_error_frame(d);

    // One bold line, whose effective width a failed case does not have.
    d.lines.push_back(
        heading("GIRDER YIELD CHECK:" + yield_check_points() + (calc_failed ? "" : yield_effective_width())));
    // Equal values show the girder side.
    add_if_applies(d, larger(row_ufyp, c.ufyp, row_ufyg, c.ufyg));

    if (case_input.p1 != num::Variant(0)) {
        d.lines.push_back(heading(
            std::string(wsd ? "GIRDER SECTION MODULUS CHECK (KORVA-OS-C201, Ch.2, Sec.5, [5.6]:"
                            : "GIRDER SECTION MODULUS CHECK (KORVA-OS-C101, Ch.2, Sec.4, [7.6]:") +
            (sniped ? " (check at point 2, plate(p) and girder(g))"
                    : " (check at points 1-3, plate(p) and girder(g))")));
        add_if_applies(d, larger(row_ufzp, c.ufzp, row_ufzg, c.ufzg));
    }

    if (web_area_checked()) {
        d.lines.push_back(heading(wsd ? "GIRDER WEB AREA: (KORVA-OS-C201, Ch.2, Sec.5, [3.6]:"
                                      : "GIRDER WEB AREA: (KORVA-OS-C101, Ch.2, Sec.4, [7.6]):"));
        add_if_applies(d, row_ufaw);
    }
    return d;
}

std::array<int, 3> column_widths(const std::array<double, 3>& fractions, int list_width, int ratio_caption_width)
{
    std::array<int, 3> px{};
    for (int i = 0; i < 3; ++i)
        px[i] = static_cast<int>(std::nearbyint(fractions[i] * list_width));
    // The narrow ratio column of the yield lists would cut its caption: it
    // takes what it needs from the long first column.
    const int missing = std::min(ratio_caption_width - px[1], px[0]);
    if (missing > 0) {
        px[1] += missing;
        px[0] -= missing;
    }
    return px;
}

Ratio ratio_of(const ResultRow& r)
{
    Ratio shown{r.ratio, r.colour};
    // A factor without bound is red and reads as such, whatever the row was
    // given; a value that is no number never shows as within its limit.
    double uf = usage_factor_of(r);
    if (std::isinf(uf)) {
        shown.text = uf > 0 ? "\u221e" : "-\u221e";
        shown.colour = colour_red;
    } else if (std::isnan(uf)) {
        shown.colour = colour_red;
    }
    return shown;
}

Rgb palette_colour(int index)
{
    static constexpr Rgb palette[16] = {
        {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
    };
    return index >= 0 && index < 16 ? palette[index] : palette[0];
}

void show_cut_texts(QTreeWidget* list)
{
    const QHeaderView* header = list->header();
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        for (int col = 0; col < list->columnCount(); ++col) {
            // A heading or explanation runs on over the other columns.
            const bool spanned = item->isFirstColumnSpanned();
            const int room = spanned ? header->length() : header->sectionSize(col);
            // The delegate's size holds the text with the margins it is drawn in.
            const bool cut = !(spanned && col > 0) && !item->text(col).isEmpty() &&
                             list->sizeHintForIndex(model->index(row, col)).width() > room;
            item->setToolTip(col, cut ? item->text(col) : QString());
        }
    }
}

void watch_cut_texts(QTreeWidget* list)
{
    QObject::connect(list->header(), &QHeaderView::sectionResized, list, [list] { show_cut_texts(list); });
}

void show(const Display& d)
{
    if (auto* list = qobject_cast<QTreeWidget*>(controls::find_widget("ListView1"))) {
        list->clear();
        const int w = list->width();
        list->setColumnCount(3);
        list->setHeaderLabels({column_captions[0], column_captions[1], column_captions[2]});
        list->setRootIsDecorated(false);
        list->setAllColumnsShowFocus(true);
        list->header()->setStretchLastSection(false);
        list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
        // The caption's text with the margins the header draws around it.
        const QHeaderView* header = list->header();
        const int caption_px = header->fontMetrics().horizontalAdvance(column_captions[1]) +
                               2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
        const std::array<int, 3> widths = column_widths(d.column_fractions, w, caption_px);
        for (int i = 0; i < 3; ++i)
            list->header()->resizeSection(i, widths[i]);

        QFont bold = list->font();
        bold.setBold(true);
        for (const Line& line : d.lines) {
            auto* item = new QTreeWidgetItem(list);
            item->setText(0, text::qt(line.text));
            if (line.kind == LineKind::result) {
                Rgb c = palette_colour(line.colour);
                item->setText(1, text::qt(line.ratio));
                item->setText(2, text::qt(line.reference));
                item->setTextAlignment(1, Qt::AlignCenter);
                item->setFont(1, bold);
                item->setForeground(1, QColor(c.r, c.g, c.b));
            } else {
                // Headings and explanations are long single texts.
                item->setFirstColumnSpanned(true);
                if (line.kind == LineKind::heading)
                    for (int i = 0; i < 3; ++i)
                        item->setFont(i, bold);
            }
        }
        show_cut_texts(list);
    }

    if (auto* box = qobject_cast<QAbstractButton*>(controls::find_widget("z_chbox"))) {
        if (d.zbox_enabled)
            box->setEnabled(*d.zbox_enabled);
        if (d.zbox_checked) {
            // Bringing the box in line with the option is no click: its
            // handler would recalculate inside this refill.
            QSignalBlocker block(box);
            box->setChecked(*d.zbox_checked);
        }
    }
    if (d.chart_enabled)
        if (QWidget* button = controls::find_widget("chart1"))
            button->setEnabled(*d.chart_enabled);

    if (d.error_message) {
        if (auto* label = qobject_cast<QLabel*>(controls::find_widget("lab_err")))
            label->setText(text::qt(*d.error_message));
        if (QWidget* frame = controls::find_widget("fr_err"))
            frame->setVisible(true);
    }
}

void show_buckling_results() { show(buckling_lines()); }
void show_yield_results() { show(yield_lines()); }
void show_buckling_yield_results() { show(buckling_yield_lines()); }

}  // namespace result_list
