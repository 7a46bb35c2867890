// Whole pages of calculated cases printed through the print command to a
// PDF and read back with the poppler tools.
//
// A4 portrait at 600 dpi: printable 575.04 x 822.12 points from (10, 10);
// the 10-pt grid is 122 columns by 76 lines, m = 0.1 x 122 = 12.2 -> 12.
#include <gtest/gtest.h>

#include <QColor>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <string>

#include "display/picture_art.h"
#include "tests/common/controls_recording.h"
#include "engine/number_format.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "report/print_command.h"
#include "report/report_body.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/report/page_recorder.h"
#include "tests/report/poppler.h"

namespace {

using poppler::Word;

class ReportPdf : public CaseTest {
protected:
    static void SetUpTestSuite() { pictures_art::draw_all(); }

    void SetUp() override
    {
        CaseTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        read_delivered_tables();
        report::header_clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
    }
    void TearDown() override
    {
        report::seams = report::PrintSeams{};
        report::header_clock = [] { return QDateTime::currentDateTime(); };
    }

    // The case as the program leaves it after a change: recalculated; a
    // calculation that raises is a failed case, as the window keeps it.
    static void calculate()
    {
        try {
            recalc::recalculate_all();
        } catch (...) {
        }
    }

    // One copy of the page to a PDF of that name.
    QString print(const QString& name, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                  QPageSize::PageSizeId size = QPageSize::A4)
    {
        const QString file = dir.filePath(name + ".pdf");
        report::seams.dialog = [=](QPrinter& p, QWidget*) -> std::optional<int> {
            p.setOutputFileName(file);
            p.setPageSize(QPageSize(size));
            p.setPageOrientation(orientation);
            return 1;
        };
        report::print_report_copies(nullptr);
        return file;
    }

    // Pixels of that colour, to a little for the edges of small glyphs.
    static int pixels_of(const QImage& im, const QColor& c)
    {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor p = im.pixelColor(x, y);
                n += std::abs(p.red() - c.red()) <= 12 && std::abs(p.green() - c.green()) <= 12 &&
                     std::abs(p.blue() - c.blue()) <= 12;
            }
        return n;
    }

    // Every word inside the printable area (10 points in on every side) and
    // no two words printed over one another.
    static void expect_whole_and_clear(const QString& pdf, QSizeF sheet)
    {
        const std::vector<Word> all = poppler::words(pdf);
        ASSERT_GT(all.size(), 100u) << pdf.toStdString();
        const QRectF printable(9.5, 9.5, sheet.width() - 19, sheet.height() - 19);
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(printable.contains(all[i].box)) << all[i].text.toStdString();
            for (size_t j = i + 1; j < all.size(); ++j) {
                const QRectF common = all[i].box.intersected(all[j].box);
                EXPECT_FALSE(common.width() > 0.5 && common.height() > 0.5)
                    << all[i].text.toStdString() << " / " << all[j].text.toStdString();
            }
        }
    }

    QTemporaryDir dir;
};

TEST_F(ReportPdf, TheDefaultCaseInEachKind)
{
    calculate();
    const char* both[] = {"Material/Safety Format:", "Youngs modulus", "Allowable Usage Factor:",
                          "Stiffener not continuos through girder (Eq 8.4)", "Continuous girder",
                          "Built-up: T 600x200x12.0x20.0", "Girder property:", "Girder incl. eff. plate:",
                          "Flangeclass:"};
    for (int16_t mode : {0, 1, 2}) {
        case_options.print_mode = mode;
        const QString pdf = print(QString("default%1").arg(mode));
        const QString text = poppler::text_of(pdf);
        for (const char* t : both)
            EXPECT_TRUE(text.contains(t)) << t << " " << mode;
        EXPECT_EQ(text.contains("GIRDER BUCKLING CONTROL:"), mode != 1) << mode;
        EXPECT_EQ(text.contains("GIRDER YIELD CHECK:"), mode != 0) << mode;
        expect_whole_and_clear(pdf, {595, 842});

        // The units of the geometry rows in one column: their values end at
        // one edge in the real font.
        std::vector<double> unit_left;
        for (const Word& w : poppler::words(pdf))
            if (w.text == "mm" && w.box.left() < 297 && w.box.top() > 185 && w.box.top() < 270)
                unit_left.push_back(w.box.left());
        ASSERT_EQ(unit_left.size(), 7u) << mode;  // L1, L2, Lg, Lp, Lt, s, t
        for (double x : unit_left)
            EXPECT_NEAR(x, unit_left.front(), 0.3) << mode;

        // Ratios within their limits in green RGB(0, 128, 0).
        QImage im = poppler::rendered(pdf, 100);
        ASSERT_FALSE(im.isNull());
        EXPECT_GT(pixels_of(im, QColor(0, 128, 0)), 20) << mode;
    }
}

TEST_F(ReportPdf, ToScaleOnA4TheFrameHoldsTheSection)
{
    case_options.figure_not_to_scale = 0;
    calculate();
    const QString pdf = print("to_scale");
    QImage im = poppler::rendered(pdf, 100);
    ASSERT_FALSE(im.isNull());
    // The frame from line 35.5 (the box less its first line) to 45.5, from
    // the margin, 1.1 x 11 lines wide: at 100 dpi left (10 + 575.04 x 12 /
    // 122) / 0.72 = 92.4, top (10 + 822.12 x 35.5 / 76) / 0.72 = 547.2,
    // bottom 697.5, right 92.4 + 1.1 x 822.12 x 11 / 76 / 0.72 = 274.2.
    auto dark = [&](int x, int y) { return qGray(im.pixel(x, y)) < 128; };
    auto dark_near = [&](int x, int y, bool across) {
        for (int d = -1; d <= 1; ++d)
            if (across ? dark(x + d, y) : dark(x, y + d))
                return true;
        return false;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int y = 555; y <= 690; ++y) {
        left += dark_near(92, y, true);
        right += dark_near(274, y, true);
    }
    for (int x = 100; x <= 265; ++x) {
        top += dark_near(x, 547, false);
        bottom += dark_near(x, 697, false);
    }
    EXPECT_GT(left, 130);
    EXPECT_GT(right, 130);
    EXPECT_GT(top, 160);
    EXPECT_GT(bottom, 160);
    // The section inside it: dark pixels well inside the frame.
    int inside = 0;
    for (int y = 560; y <= 685; ++y)
        for (int x = 100; x <= 265; ++x)
            inside += dark(x, y);
    EXPECT_GT(inside, 100);
    expect_whole_and_clear(pdf, {595, 842});
}

TEST_F(ReportPdf, ToScaleOnA4LandscapeTheWholePage)
{
    case_options.figure_not_to_scale = 0;
    calculate();
    for (int16_t mode : {0, 1, 2}) {
        case_options.print_mode = mode;
        const QString pdf = print(QString("landscape%1").arg(mode), QPageLayout::Landscape);
        EXPECT_TRUE(poppler::pdfinfo_field(pdf, "Page size").startsWith("842 x 595")) << mode;
        expect_whole_and_clear(pdf, {842, 595});
        const QString text = poppler::text_of(pdf);
        EXPECT_TRUE(text.contains("Girder:")) << mode;
        EXPECT_TRUE(text.contains("Recommended maximum distance") || mode == 1) << mode;
        EXPECT_TRUE(text.contains("Web area at support") || mode == 0) << mode;
    }
}

TEST_F(ReportPdf, AClass4WebInBucklingYieldOnLetter)
{
    girder_profile.girder_tb_h = int16_t(900);
    girder_profile.girder_tb_tw = int16_t(8);
    calculate();
    ASSERT_EQ(girder_section.webclass1, Variant(4));
    case_options.print_mode = 2;
    const QString pdf = print("class4", QPageLayout::Portrait, QPageSize::Letter);
    const QString text = poppler::text_of(pdf);
    for (const char* t : {"Plate in compression:", "Plate in tension:", "Local buckling of web taken into account",
                          "according to Eurocode 3/NS3472", "Web area at support"})
        EXPECT_TRUE(text.contains(t)) << t;
    expect_whole_and_clear(pdf, {612, 792});
}

TEST_F(ReportPdf, ASnipedWsdGirder)
{
    case_options.girder_sniped = 1;
    case_options.wsd = 1;
    case_input.gm = 1.0f;
    case_input.ufa = 0.8;
    calculate();
    case_options.print_mode = 2;
    controls::ScopedRecorder bridge;
    const QString pdf = print("sniped_wsd");
    const QString text = poppler::text_of(pdf);
    for (const char* t : {"Girder Check based on KOR-RP-C201/OS-C201", "Sniped girder", "(2 = field",
                          "(check at point 2, plate(p) and girder(g)).", "KORVA-OS-C201,Ch.2, Sec.5, [3.6]:",
                          "ref KOR OS C201, sec 6, C400"})
        EXPECT_TRUE(text.contains(t)) << t;
    EXPECT_FALSE(text.contains("Support"));
    expect_whole_and_clear(pdf, {595, 842});
    // The page once dry and once for real: the z* controls turned off once.
    std::map<std::string, int> turned_off;
    for (const auto& call : bridge.rec.calls)
        if (call.what == "enabled" && call.value == "0")
            ++turned_off[call.control];
    EXPECT_EQ(turned_off, (std::map<std::string, int>{{"chart1", 1}, {"z_chbox", 1}}));
}

TEST_F(ReportPdf, AnInfiniteFactorPrintsTheInfinitySignInRed)
{
    // A built-up flat bar 200 x 10 over 12 m: NSd passes Ne.
    girder_profile.girder_type = 5;
    girder_profile.girder_fb_h = int16_t(200);
    girder_profile.girder_fb_tw = int16_t(10);
    case_input.lg = int16_t(12000);
    calculate();
    ASSERT_FALSE(calc_failed);
    ASSERT_GT(check_results.nsd, check_results.ne);
    const QString pdf = print("infinite");
    const QString text = poppler::text_of(pdf);
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u221e < 1.00"))) << text.toStdString();
    // The flat bar has no Lgt0: the line without a value.
    EXPECT_TRUE(text.contains(QRegularExpression("lateral torsional buckling = +\\(Eq 8.31\\)")));
    QImage im = poppler::rendered(pdf, 200);
    EXPECT_GT(pixels_of(im, QColor(128, 0, 0)), 40);
    expect_whole_and_clear(pdf, {595, 842});
}

TEST_F(ReportPdf, AFailedCalculationPrintsNoValueOfTheCaseBefore)
{
    calculate();  // the default case first: its values must not reappear
    girder_profile.girder_type = 0;
    girder_profile.girder_l_row = 99;
    case_options.figure_not_to_scale = 0;
    calculate();
    ASSERT_TRUE(calc_failed);
    for (int16_t mode : {0, 1, 2}) {
        case_options.print_mode = mode;
        const QString pdf = print(QString("failed%1").arg(mode));
        const QString text = poppler::text_of(pdf);
        EXPECT_EQ(text.count("Calculation failed: Subscript out of range"), mode == 2 ? 2 : 1) << mode;
        for (const char* stale : {"Wep", "Webclass", "kg/m", "z* =", "Effective width Le", "Recommended maximum",
                                  "Local buckling"})
            EXPECT_FALSE(text.contains(stale)) << stale << " " << mode;
        EXPECT_TRUE(text.contains("Girder property:")) << mode;
        EXPECT_TRUE(text.contains("Girder incl. eff. plate:")) << mode;
        QImage im = poppler::rendered(pdf, 100);
        EXPECT_GT(pixels_of(im, QColor(255, 0, 0)), 20) << mode;
        expect_whole_and_clear(pdf, {595, 842});
    }

    // On the recorder: Lk as its box shows it (the sections failed after the
    // recommended Lk = Lg = 6000 was settled), the girder's kind without the
    // last profile's dimensions.
    report_test::PageRecorder rec;
    report::print_report(rec, {11910, 16845, 11910, 16845});
    std::vector<std::string> lk_row, girder_line;
    for (const report_test::Text& t : rec.body_texts()) {
        if (t.y == 9 && t.x >= 60)
            lk_row.push_back(t.text);
        if (t.y == 34.5 && t.x < 54)
            girder_line.push_back(t.text);
    }
    EXPECT_EQ(lk_row, (std::vector<std::string>{"Buckling length", "Lk", "=", "6000 mm"}));
    EXPECT_EQ(girder_line, (std::vector<std::string>{"Girder:", "  L "}));
}

// A built-up T without web (H 5 < tf 20) prints the failure and the girder's
// input dimensions, and nothing computed from them.
TEST_F(ReportPdf, AGirderWithoutWebPrintsItsDimensionsAndTheFailure)
{
    calculate();
    girder_profile.girder_type = 3;
    girder_profile.girder_tb_h = 5.0f;
    calculate();
    ASSERT_TRUE(calc_failed);
    const QString pdf = print("no_web");
    if (const QByteArray keep = qgetenv("KORVA_FIGURE_DIR"); !keep.isEmpty())
        poppler::rendered(pdf, 100).save(QString::fromLocal8Bit(keep) + "/report-no-web.png");
    const QString text = poppler::text_of(pdf);
    EXPECT_EQ(text.count("Calculation failed: Girder section: web height <= 0"), 1);
    EXPECT_TRUE(text.contains("Built-up: T 05x200x12.0x20.0"));
    // Each dimension on its own row of the property column: "20.0 mm" alone
    // would also be found on the plate thickness line.
    const std::pair<const char*, const char*> dimensions[] = {
        {"H", "05 mm"}, {"B", "200 mm"}, {"tw", "12.0 mm"}, {"tf", "20.0 mm"}};
    for (const auto& [label, value] : dimensions) {
        const QRegularExpression row(QString("(^|\\s)%1\\s+=\\s+(\\S+ mm)").arg(label));
        QStringList values;
        for (const QString& line : text.split('\n'))
            if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
                values << m.captured(2);
        EXPECT_EQ(values.join(" | ").toStdString(), value) << label;  // one row, its value
    }
    for (const char* stale : {"kg/m", "mm4", "Webclass", "UF1g"})
        EXPECT_FALSE(text.contains(stale)) << stale;
    expect_whole_and_clear(pdf, {595, 842});
}

}  // namespace

// The reported case: a TG 1200x200x8x20 with Method 2 (Le 805 mm < H) drawn
// to scale. Its marks stay below the profile text, and no two words meet.
TEST_F(ReportPdf, ToScaleADeepSectionStaysClearOfTheProfileText)
{
    girder_profile.girder_tb_h = int16_t(1200);
    girder_profile.girder_tb_tw = int16_t(8);
    case_options.effwidth_method = 1;
    case_options.figure_not_to_scale = 0;
    sections::calc_girder_profile(girder_profile.girder_type);
    calculate();
    ASSERT_LT(figure_data.fig_width, figure_data.fig_height.dbl());
    for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        const QString pdf = print(QString("deep%1").arg(int(size)), QPageLayout::Portrait, size);
        const QSizeF sheet = size == QPageSize::A4 ? QSizeF(595, 842) : QSizeF(612, 792);
        expect_whole_and_clear(pdf, sheet);
        const std::vector<Word> words = poppler::words(pdf);
        const Word* profile = nullptr;
        for (const Word& w : words)
            if (w.text == "1200x200x8.0x20.0")
                profile = &w;
        ASSERT_TRUE(profile);
        // The figure's four labels under the profile text (the property
        // column's "H" stands right of it).
        int below = 0;
        for (const Word& w : words)
            if (w.text == "Z" || w.text == "Y" || w.text == "Le" || w.text == "H")
                below += w.box.top() >= profile->box.bottom() && w.box.top() < profile->box.bottom() + 150 &&
                         w.box.left() < profile->box.right();
        EXPECT_EQ(below, 4) << int(size);
    }
}

// A built-up flat bar 2500 x 0.5 is a result with huge factors (its
// torsional buckling strength is next to nothing) and a negative one, in
// Buckling/Yield. In the real font every word of the result blocks ends
// inside the rules, which end half a margin before the 10-pt grid's edge:
// 10 + 575.04 x (122 - 6) / 122 = 556.76 points.
TEST_F(ReportPdf, ALongRatioEndsInsideTheRules)
{
    girder_profile.girder_type = 5;
    girder_profile.girder_fb_h = int16_t(2500);
    girder_profile.girder_fb_tw = 0.5;
    case_options.print_mode = 2;
    calculate();
    ASSERT_FALSE(calc_failed) << calc_error_message;
    ASSERT_GE(row_uf1g.ratio.size(), 8u) << row_uf1g.ratio;  // in the thousands at least
    ASSERT_EQ(row_uf1p.ratio.rfind('-', 0), 0u) << row_uf1p.ratio;
    const QString pdf = print("long_ratio");
    if (const QByteArray keep = qgetenv("KORVA_FIGURE_DIR"); !keep.isEmpty())
        poppler::rendered(pdf, 150).save(QString::fromLocal8Bit(keep) + "/report-long-ratio.png");
    const std::vector<Word> words = poppler::words(pdf);
    double blocks_top = -1;
    for (const Word& w : words)
        if (w.text == "BUCKLING")
            blocks_top = w.box.top();
    ASSERT_GT(blocks_top, 0);
    int in_blocks = 0;
    for (const Word& w : words)
        if (w.box.top() >= blocks_top - 0.5) {
            ++in_blocks;
            EXPECT_LE(w.box.right(), 556.76) << w.text.toStdString();
        }
    EXPECT_GT(in_blocks, 100);
    const QString text = poppler::text_of(pdf);
    // The ratios and references as the rows hold them.
    for (const ResultRow* row : {&row_uf1g, &row_uf1p})
        EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(QString::fromStdString(row->ratio)) +
                                                     " +< 1.00 \\(Eq 7.5[01]\\)")))
            << row->ratio;
    expect_whole_and_clear(pdf, {595, 842});
}
