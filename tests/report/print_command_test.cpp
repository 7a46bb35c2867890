// The print command through its seams, and the printed PDF read back with
// the poppler tools.
//
// A4 to PDF at 600 dpi: the sheet is 595 x 842 points, the printable area
// 575.04 x 822.12 points inside margins of 10 points (4792 x 6851 pixels).
// With the delivered Arial-metric font the 11-pt grid is 110 columns by 68
// lines, so m = 11 and a cell edge at column x lies at 10 + x * 575.04 / 110
// points, a line y at 10 + y * 822.12 / 68 points.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

#include "tests/common/controls_recording.h"
#include "engine/state.h"
#include "platform/drawing/printer_surface.h"
#include "report/print_command.h"
#include "report/report_page.h"
#include "tests/common/case_fixture.h"
#include "tests/report/poppler.h"

namespace {

using poppler::pdfinfo_field;
using poppler::text_of;
using poppler::Word;
using poppler::words;

class PrintCommand : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        case_input.proj = "Test";
        case_input.ident = "Frame 12";
        app_settings.current_file = "/Home/Engineer/Girder Check.TLVN";
        report::header_clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
        // Every run of the body is seen: a measuring run or the page itself.
        report::page_body = [this](surface::Surface& s, report::Body& b) {
            runs.push_back(b.dry);
            columns10.push_back(b.grid.columns(10));
            if (body)
                body(s, b);
        };
        report::seams.job_begins = [this](QPrinter& p) {
            copies_at_begin.push_back(p.copyCount());
            if (job_file)
                p.setOutputFileName(job_file(static_cast<int>(copies_at_begin.size())));
        };
    }
    void TearDown() override
    {
        report::seams = report::PrintSeams{};
        report::page_body = report::print_body;
        report::header_clock = [] { return QDateTime::currentDateTime(); };
    }

    // The dialog returns n copies, to the file when one is given; nothing for Cancel.
    void dialog(std::optional<int> n, const QString& file = {})
    {
        report::seams.dialog = [this, n, file](QPrinter& p, QWidget*) -> std::optional<int> {
            ++dialogs;
            if (!file.isEmpty())
                p.setOutputFileName(file);
            if (n)
                p.setCopyCount(std::max(1, *n));  // as the dialog sets it
            return n;
        };
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // What the folder holds, hidden files too: no temporary file stays behind.
    std::string names() const
    {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
            .join(", ")
            .toStdString();
    }
    static QByteArray bytes_of(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void put(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    controls::ScopedRecorder rec;
    int dialogs = 0;
    std::vector<bool> runs;
    std::vector<float> columns10;  // C(10) of each run
    std::vector<int> copies_at_begin;
    std::function<void(surface::Surface&, report::Body&)> body;
    std::function<QString(int)> job_file;  // where a printer job is caught
};

TEST_F(PrintCommand, CancelPrintsNothingAndSaysNothing)
{
    case_options.print_mode = 2;
    dialog(std::nullopt, path("cancel.pdf"));
    report::print_report_copies(nullptr);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(copies_at_begin.empty());
    EXPECT_FALSE(QFile::exists(path("cancel.pdf")));
    EXPECT_TRUE(rec.rec.messages.empty());
    EXPECT_EQ(case_options.print_mode, 2);
}

TEST_F(PrintCommand, EachCopyToAPrinterIsAJobOfItsOwn)
{
    dialog(3);
    job_file = [this](int job) { return path(QString("job%1.pdf").arg(job)); };
    report::print_report_copies(nullptr);
    // Each copy measured anew: a dry run, then the page.
    EXPECT_EQ(runs, (std::vector<bool>{true, false, true, false, true, false}));
    // Three jobs, none of which makes copies itself.
    EXPECT_EQ(copies_at_begin, (std::vector<int>{1, 1, 1}));
    for (int job = 1; job <= 3; ++job)
        EXPECT_EQ(pdfinfo_field(path(QString("job%1.pdf").arg(job)), "Pages"), "1") << job;
    EXPECT_TRUE(rec.rec.messages.empty());
}

TEST_F(PrintCommand, NoCopiesPrintNothing)
{
    for (QString file : {QString(), path("none.pdf")}) {
        dialog(0, file);
        report::print_report_copies(nullptr);
        EXPECT_TRUE(runs.empty());
        EXPECT_TRUE(copies_at_begin.empty());
    }
    EXPECT_FALSE(QFile::exists(path("none.pdf")));
    EXPECT_TRUE(rec.rec.messages.empty());
}

TEST_F(PrintCommand, CopiesToAFileAreThePagesOfOnePdf)
{
    dialog(2, path("two.pdf"));
    report::print_report_copies(nullptr);
    EXPECT_EQ(pdfinfo_field(path("two.pdf"), "Pages"), "2");
    EXPECT_EQ(pdfinfo_field(path("two.pdf"), "Title"), "KORVA-G report");
    EXPECT_EQ(copies_at_begin, std::vector<int>{1});
    EXPECT_EQ(runs, (std::vector<bool>{true, false, true, false}));
    // Every run measures the same grid, whatever the page before left in the font.
    EXPECT_EQ(columns10, (std::vector<float>{122, 122, 122, 122}));
    EXPECT_EQ(names(), "two.pdf");
}

// The PDF is written under a name no other file has: a file that happens to
// be called after the target (or a second print's) is left alone, whether
// the print succeeds or fails.
TEST_F(PrintCommand, OtherFilesBesideTheTargetStayWhole)
{
    const QString file = path("r.pdf");
    const QByteArray other = "another file of that name\n";
    put(file + ".part", other);
    dialog(1, file);
    report::print_report_copies(nullptr);
    EXPECT_EQ(pdfinfo_field(file, "Pages"), "1");
    EXPECT_EQ(bytes_of(file + ".part"), other);
    EXPECT_EQ(names(), "r.pdf, r.pdf.part");

    const QByteArray printed = bytes_of(file);
    body = [](surface::Surface&, report::Body& b) {
        if (!b.dry)
            throw std::runtime_error("printer failure");
    };
    report::print_report_copies(nullptr);
    EXPECT_EQ(bytes_of(file), printed);
    EXPECT_EQ(bytes_of(file + ".part"), other);
    EXPECT_EQ(names(), "r.pdf, r.pdf.part");
    EXPECT_TRUE(rec.rec.messages.empty());
}

TEST_F(PrintCommand, HeaderOnAnA4Pdf)
{
    case_options.print_mode = 2;
    case_options.wsd = 0;
    dialog(1, path("a4.pdf"));
    report::print_report_copies(nullptr);
    const QString pdf = path("a4.pdf");
    EXPECT_TRUE(pdfinfo_field(pdf, "Page size").startsWith("595 x 842 pts")) << pdfinfo_field(pdf, "Page size").toStdString();
    QString text = text_of(pdf);
    for (const char* expected : {"KORVA-G", "Girder check based on KOR-RP-C201/OS-C101", "Version 2.3.0",
                                 "Project: Test", "Identification: Frame 12", "Page:", "1/1", "Time: 9:05",
                                 "File: /Home/Engineer/Girder Check.TLVN"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();

    // The program name in the title colour, and nothing else in it: at 100 dpi
    // its text starts at 10 + 11.5 x 5.2276 = 70.1 points = 97 pixels across
    // and 10 + 2 x 12.09 = 34.2 points = 47 pixels down, 15 points high.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, path("a4")}), 0);
    QImage im(path("a4.png"));
    ASSERT_FALSE(im.isNull());
    const QRect title(95, 45, 110, 30);
    int inside = 0, outside = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y) == QColor(0, 85, 152))
                ++(title.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(PrintCommand, LongTextsStayInsideTheirCells)
{
    // Capitals are wide: 45 of them reach past "Page:" at 8 points.
    case_input.proj = std::string(45, 'W') + std::string(60, 'M');
    case_input.ident = "IDENTIFICATION OF THE GIRDER ON FRAME 112 " + std::string(56, 'X');
    app_settings.current_file = "/home/engineer/" + std::string(110, 'P') + "/Girder Check Frame 112.tlvn";
    dialog(1, path("long.pdf"));
    report::print_report_copies(nullptr);

    // The cells by their columns and lines on the 11-pt grid (m = 11, the
    // frame's right edge at 11 + 0.85 x 110 = 104.5).
    auto x = [](double col) { return 10 + col * 575.04 / 110; };
    auto y = [](double line) { return 10 + line * 822.12 / 68; };
    const QRectF cells[] = {
        QRectF(QPointF(x(11), y(2)), QPointF(x(48), y(5.8))),      // title, rule set, version
        QRectF(QPointF(x(48), y(2)), QPointF(x(99), y(4))),        // project
        QRectF(QPointF(x(99), y(2)), QPointF(x(104.5), y(4))),     // page
        QRectF(QPointF(x(48), y(4)), QPointF(x(91), y(5.8))),      // identification
        QRectF(QPointF(x(91), y(4)), QPointF(x(104.5), y(5.8))),   // date and time
        QRectF(QPointF(x(11), y(5.8)), QPointF(x(104.5), y(6.8))), // file
    };
    std::vector<Word> all = words(path("long.pdf"));
    ASSERT_GT(all.size(), 10u);
    for (const Word& w : all) {
        const QRectF* cell = nullptr;
        for (const QRectF& c : cells)
            if (c.contains(w.box.center()))
                cell = &c;
        ASSERT_NE(cell, nullptr) << w.text.toStdString();
        EXPECT_LE(w.box.right(), cell->right()) << w.text.toStdString();
        EXPECT_GE(w.box.left(), cell->left()) << w.text.toStdString();
    }
    // The file line keeps the file name whole.
    EXPECT_TRUE(text_of(path("long.pdf")).contains("Frame 112.tlvn"));
}

TEST_F(PrintCommand, APageThatPassesTheSheetIsPrintedSmaller)
{
    // A body reaching past the right edge (column 130 of 122) and the
    // bottom (line 80 of 76) of A4's 10-pt grid.
    body = [](surface::Surface& s, report::Body&) {
        s.set_position(130, 20);
        s.print("Farright");
        s.set_position(20, 80);
        s.print("Lowest");
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path("probe.pdf"));
    printer.setResolution(600);
    double k = report::fit_factor(printer);
    EXPECT_LT(k, 0.95);
    EXPECT_GT(k, 0.85);

    dialog(1, path("fit.pdf"));
    report::print_report_copies(nullptr);
    std::vector<Word> all = words(path("fit.pdf"));
    const QRectF printable(10, 10, 575.04, 822.12);
    int found = 0;
    for (const Word& w : all) {
        EXPECT_TRUE(printable.contains(w.box)) << w.text.toStdString();
        found += w.text == "Farright" || w.text == "Lowest";
    }
    EXPECT_EQ(found, 2);
}

TEST_F(PrintCommand, TheHeaderFitsA4AndLetterAtFullSize)
{
    for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path("probe.pdf"));
        printer.setResolution(600);
        printer.setPageSize(QPageSize(size));
        EXPECT_EQ(report::fit_factor(printer), 1) << size;
    }
}

TEST_F(PrintCommand, AFileThatCannotBeWrittenIsNamed)
{
    const QString file = path("missing/folder/r.pdf");
    dialog(1, file);
    report::print_report_copies(nullptr);
    EXPECT_EQ(rec.rec.messages, std::vector<std::string>{("can't save file - " + file).toStdString()});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(names(), "");

    // A read-only file is not replaced, though its folder would allow it.
    const QString kept = path("kept.pdf");
    put(kept, "the report printed before\n");
    QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    rec.rec.messages.clear();
    dialog(1, kept);
    report::print_report_copies(nullptr);
    EXPECT_EQ(rec.rec.messages, std::vector<std::string>{("can't save file - " + kept).toStdString()});
    EXPECT_EQ(bytes_of(kept), QByteArray("the report printed before\n"));
    EXPECT_EQ(names(), "kept.pdf");
}

TEST_F(PrintCommand, AnErrorMidPageLeavesTheOldFileWhole)
{
    const QString file = path("old.pdf");
    put(file, "the report printed before\n");
    body = [](surface::Surface&, report::Body& b) {
        if (!b.dry)
            throw std::runtime_error("printer failure");
    };
    dialog(2, file);
    report::print_report_copies(nullptr);
    EXPECT_EQ(bytes_of(file), QByteArray("the report printed before\n"));
    EXPECT_EQ(names(), "old.pdf");
    EXPECT_TRUE(rec.rec.messages.empty());
}

TEST_F(PrintCommand, AnErrorMidPageStartsNoLaterCopy)
{
    body = [](surface::Surface&, report::Body& b) {
        if (!b.dry)
            throw std::runtime_error("printer failure");
    };
    dialog(3);
    job_file = [this](int job) { return path(QString("job%1.pdf").arg(job)); };
    report::print_report_copies(nullptr);
    EXPECT_EQ(copies_at_begin, std::vector<int>{1});
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
    EXPECT_TRUE(rec.rec.messages.empty());
}

}  // namespace
