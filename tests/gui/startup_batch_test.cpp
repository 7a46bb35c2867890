// The start-up batch through the real main window: every row is the result
// of its own line whatever comes before it, a failing line is written with
// its reason and stops nothing, and the window shows no value of a case it
// no longer holds.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <random>

#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "mainwin/fill_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/startup.h"
#include "platform/controls/controls_qt.h"
#include "tests/common/case_fixture.h"
#include "tests/gui/started_program.h"

namespace {

// The lines of a batch file (Latin-1 bytes, CR LF), without the "End" line.
QList<QByteArray> batch_lines(const char* fixture)
{
    QList<QByteArray> lines = read_bytes(QString(KORVA_TEST_DATA) + fixture).split('\n');
    for (QByteArray& l : lines)
        l = l.trimmed();
    lines.removeAll(QByteArray());
    if (!lines.isEmpty() && lines.last() == "End")
        lines.removeLast();
    return lines;
}

QByteArray batch_file(const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\nEnd\r\n"; }

QList<QByteArray> columns(const QByteArray& row) { return row.split('\t'); }

// Everything the main window shows that a case decides: the boxes, the
// options and check boxes, the lists, the profile labels, the result list and
// the error frame.
QStringList screen_of(KorvaG& w)
{
    QStringList s;
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->objectName() != "inptest")
            s << e->objectName() + "=" + e->text() + (e->isEnabled() ? "" : " (off)");
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
            s << b->objectName() + (b->isChecked() ? " on" : " off");
    for (QComboBox* c : w.findChildren<QComboBox*>())
        s << c->objectName() + "=" + QString::number(c->currentIndex());
    for (const char* label : {"girderprof", "stiffenerprof", "lab_err"})
        s << QString(label) + "=" + qobject_cast<QLabel*>(w.control(label))->text();
    s << QString("fr_err ") + (w.control("fr_err")->isHidden() ? "hidden" : "shown");
    auto* list = qobject_cast<QTreeWidget*>(w.control("ListView1"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        s << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
    return s;
}

// What the window shows after the case is shown again from the state, as an
// Open would: fill, then recalculate.
QStringList screen_refreshed(KorvaG& w)
{
    fill::show_input_values();
    fill::show_check_options();
    try {
        recalc::recalculate_all();
    } catch (...) {
    }
    return screen_of(w);
}

using StartUpBatch = CaseTest;

}  // namespace

// Twenty lines of every kind, LRFD and WSD mixed: forward, reversed and
// shuffled, each row is the row of its line alone.
TEST_F(StartUpBatch, EveryRowIsThatOfItsLineAlone)
{
    const QList<QByteArray> all = batch_lines("mixed_lines.korvi");
    ASSERT_EQ(all.size(), 21);  // the comment and twenty girder lines
    const QByteArray comment = all[0];
    const QList<QByteArray> girders = all.mid(1);

    std::vector<QByteArray> alone;
    for (const QByteArray& line : girders) {
        Program p(batch_file({line}));
        QList<QByteArray> rows = p.rows();
        ASSERT_EQ(rows.size(), 1) << line.constData();
        EXPECT_EQ(columns(rows[0]).value(66), "Calc OK") << line.constData();
        EXPECT_TRUE(p.bridge.messages.empty()) << line.constData();
        alone.push_back(rows[0]);
    }

    std::vector<int> order(girders.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::vector<int> reversed(order.rbegin(), order.rend());
    std::vector<int> shuffled = order;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(14));
    for (const auto& [name, permutation] :
         {std::pair{"forward", order}, std::pair{"reversed", reversed}, std::pair{"shuffled", shuffled}}) {
        SCOPED_TRACE(name);
        QList<QByteArray> lines{comment};
        for (int i : permutation)
            lines << girders[i];
        Program p(batch_file(lines));
        QList<QByteArray> rows = p.rows();
        ASSERT_EQ(rows.size(), 21);
        EXPECT_EQ(rows[0], comment);
        for (size_t k = 0; k < permutation.size(); ++k)
            EXPECT_EQ(rows[static_cast<qsizetype>(k + 1)], alone[static_cast<size_t>(permutation[k])])
                << girders[permutation[k]].left(40).constData();
        // The window holds the last line, and shows nothing that a refill
        // and a recalculation of that state would not show.
        EXPECT_EQ(case_input.proj, columns(alone[static_cast<size_t>(permutation.back())])[0].toStdString());
        EXPECT_EQ(screen_of(*p.window), screen_refreshed(*p.window));
    }

    // By hand: NRd1 = (fyp t le + fys Ag) / gm, and le does not depend on the
    // format, so the WSD line with gm 1.3 has 1.15/1.3 of the LRFD line's
    // NRd1 (gm 1.15, the same girder). A WSD line worked with gm 1.0 would
    // have 1.15 times it.
    const double lrfd = columns(alone[0])[37].toDouble();
    const double wsd = columns(alone[1])[37].toDouble();
    EXPECT_NEAR(wsd * 1.3, lrfd * 1.15, 0.1);
    EXPECT_EQ(columns(alone[1])[7], "1.30");
    EXPECT_EQ(columns(alone[3])[7], "1.50");
}

// A first line that fails writes every line all the same: the failing one
// with its reason, the others with their own numbers.
TEST_F(StartUpBatch, AFailingLineIsWrittenWithItsReasonAndStopsNothing)
{
    const QList<QByteArray> mixed = batch_lines("mixed_lines.korvi");
    const QByteArray lrfd = mixed[1], wsd = mixed[2];
    std::vector<QByteArray> alone;
    for (const QByteArray& line : {lrfd, wsd}) {
        Program p(batch_file({line}));
        alone.push_back(p.rows().value(0));
    }
    auto with = [&](int field, const QByteArray& value) {
        QList<QByteArray> f = lrfd.split('\t');
        f[field] = value;
        f[0] = "Failing";
        return f.join('\t');
    };
    QByteArray bulb_table = read_bytes(QString(KORVA_DELIVERED_DATA) + "bfprof.dat");
    bulb_table.replace("240,10,34,10,3060\r\n", "");
    QByteArray materials = read_bytes(QString(KORVA_DELIVERED_DATA) + "ZeltorMat.csv");
    // A row of the user-defined material's name with no yield stresses before it.
    materials.replace("User defined;fy typed;", "User defined;fy typed;0;16;0;40;0;63;0;80;0;100;0;150;0\r\nUser defined;fy typed;");

    struct Case {
        const char* name;
        QByteArray first;
        const char* table;
        QByteArray table_bytes;
        const char* reason;  // in the comment of the first row; null: it calculates
    };
    QList<QByteArray> bulb_stiffener = lrfd.split('\t');
    bulb_stiffener[0] = "Failing";
    bulb_stiffener[21] = "BF";
    bulb_stiffener[22] = "240x10";
    const Case cases[] = {
        {"unknown code", with(18, "XY"), nullptr, {}, "unknown girder profile code 'XY'"},
        {"plate thickness 0", with(29, "0"), nullptr, {}, "Division by zero"},
        {"stiffener missing from a damaged table", bulb_stiffener.join('\t'), "bfprof.dat", bulb_table,
         "no bulb flat 240x10 in the table"},
        {"two materials of one name", with(0, "Failing"), "ZeltorMat.csv", materials, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p(batch_file({c.first, lrfd, wsd}), DataFolder{c.table, c.table_bytes, {}, false});
        QList<QByteArray> rows = p.rows();
        ASSERT_EQ(rows.size(), 3);
        // A failed line is a row of the result file, which the run script names.
        EXPECT_TRUE(p.batch.written);
        QList<QByteArray> first = columns(rows[0]);
        ASSERT_EQ(first.size(), 72);
        EXPECT_EQ(first[0], "Failing");
        if (c.reason) {
            EXPECT_EQ(first[66], QByteArray("Calc Error, ") + c.reason);
            for (int col : {33, 38, 56, 72})
                EXPECT_EQ(first[col - 1], " - ") << col;
            // Method 1 may have said "Error in calculation" of its own; the
            // start-up batch says once that a line failed.
            ASSERT_FALSE(p.bridge.messages.empty());
            EXPECT_EQ(p.bridge.messages.back().rfind("Error in databasefile\nline ", 0), 0u) << p.bridge.messages.back();
            EXPECT_EQ(std::count_if(p.bridge.messages.begin(), p.bridge.messages.end(),
                                    [](const std::string& m) { return m.rfind("Error in databasefile", 0) == 0; }),
                      1);
        } else {
            EXPECT_EQ(first[66], "Calc OK");
            EXPECT_TRUE(p.bridge.messages.empty());
        }
        if (std::string(c.name) != "stiffener missing from a damaged table") {
            // The other lines do not use the damaged table: their own numbers.
            EXPECT_EQ(rows[1], alone[0]);
            EXPECT_EQ(rows[2], alone[1]);
        } else {
            EXPECT_EQ(columns(rows[1])[66], "Calc OK");
        }
        EXPECT_EQ(screen_of(*p.window), screen_refreshed(*p.window));
    }
}

// The lines of the start-up batch that the geometry correction and the
// section rules settle: corrected once, Lp = 3000 + 2000 = 5000 and
// Lg = 2 x 600 = 1200 (the row is that of the line written so); a girder
// without web (hw = 15 - 20 mm) fails with the reason.
TEST_F(StartUpBatch, CorrectedGeometryAndAGirderWithoutWeb)
{
    const QByteArray lrfd = batch_lines("mixed_lines.korvi")[1];
    auto with = [&](std::initializer_list<std::pair<int, const char*>> fields) {
        QList<QByteArray> f = lrfd.split('\t');
        f[0] = "Changed";
        for (auto [i, v] : fields)
            f[i] = v;
        return f.join('\t');
    };
    const QByteArray both = with({{23, "3000"}, {24, "2000"}, {25, "1000"}, {26, "4000"}, {27, "800"}, {28, "600"}});
    const QByteArray corrected = with({{23, "3000"}, {24, "2000"}, {25, "1200"}, {26, "5000"}, {27, "800"}, {28, "600"}});
    const QByteArray no_web = with({{18, "TG"}, {19, "15x200x12x20"}});
    QByteArray alone_lrfd, alone_corrected;
    {
        Program p(batch_file({lrfd, corrected}));
        alone_lrfd = p.rows().value(0);
        alone_corrected = p.rows().value(1);
        ASSERT_EQ(columns(alone_corrected).value(66), "Calc OK");
    }

    Program p(batch_file({both, no_web, lrfd, both}));
    QList<QByteArray> rows = p.rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], alone_corrected);
    EXPECT_EQ(columns(rows[0]).value(22), "1200");
    EXPECT_EQ(columns(rows[0]).value(23), "5000");
    QList<QByteArray> failed = columns(rows[1]);
    EXPECT_EQ(failed.value(66), "Calc Error, Girder section: web height <= 0");
    EXPECT_EQ(failed.value(18), "TG15x200x12.0x20.0");
    for (int col : {33, 38, 56, 62})
        EXPECT_EQ(failed.value(col - 1), " - ") << col;
    EXPECT_EQ(rows[2], alone_lrfd);
    EXPECT_EQ(rows[3], alone_corrected);

    // Both corrections are said, the one of Lp first.
    auto said = [&](const std::string& text) {
        return std::find_if(p.bridge.messages.begin(), p.bridge.messages.end(),
                            [&](const std::string& m) { return m.rfind(text, 0) == 0; }) -
               p.bridge.messages.begin();
    };
    const auto lp = said(" Lp >= (L1+L2),Program corrects the value  ");
    const auto lg = said(" Lg >= 2*s, Program corrects the value  ");
    ASSERT_LT(lp, static_cast<long>(p.bridge.messages.size()));
    ASSERT_LT(lg, static_cast<long>(p.bridge.messages.size()));
    EXPECT_LT(lp, lg);
    // The window holds the last line with both lengths corrected.
    KorvaG& w = *p.window;
    EXPECT_EQ(w.box("ilpp")->text(), "5000");
    EXPECT_EQ(w.box("ilg")->text(), "1200");
    EXPECT_TRUE(w.control("fr_err")->isHidden());
    EXPECT_EQ(screen_of(w), screen_refreshed(w));
}

// The last line fails in its calculation: the window shows that line's
// inputs and its failure, and none of the previous line's results.
TEST_F(StartUpBatch, AFailedLastLineLeavesNoValueOfThePreviousOne)
{
    const QList<QByteArray> mixed = batch_lines("mixed_lines.korvi");
    QList<QByteArray> f = mixed[1].split('\t');
    f[0] = "Thin";
    f[25] = "8000";  // Lg
    f[29] = "0";     // t
    Program p(batch_file({mixed[1], f.join('\t')}));
    KorvaG& w = *p.window;
    EXPECT_EQ(w.box("iproj")->text(), "Thin");
    EXPECT_EQ(w.box("ilg")->text(), "8000");
    EXPECT_EQ(w.box("it")->text(), "0.0");
    EXPECT_FALSE(w.control("fr_err")->isHidden());
    EXPECT_TRUE(qobject_cast<QLabel*>(w.control("lab_err"))->text().startsWith("Calculation failed: "));
    // The recommended buckling length is this line's span; no usage factor,
    // no explanation line and no Lgt0 of the line before.
    EXPECT_EQ(w.box("ilkc")->text(), "8000");
    auto* list = qobject_cast<QTreeWidget*>(w.control("ListView1"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QString line = list->topLevelItem(i)->text(0);
        EXPECT_TRUE(list->topLevelItem(i)->text(1).isEmpty()) << line.toStdString();
        EXPECT_FALSE(line.contains("p0 =")) << line.toStdString();
        EXPECT_FALSE(line.contains(" mm ")) << line.toStdString();
    }
    EXPECT_EQ(screen_of(w), screen_refreshed(w));
}

// Latin-1 bytes of a table and of a batch file show as their letters and
// are written back as the same bytes; the window never changes them.
TEST_F(StartUpBatch, TextsShowTheirLettersAndKeepTheirBytes)
{
    QByteArray materials = read_bytes(QString(KORVA_DELIVERED_DATA) + "ZeltorMat.csv");
    materials.replace("S235;EN 10025-2;", "Bj\xf8rn;EN 10025-2;");
    QList<QByteArray> f = batch_lines("mixed_lines.korvi")[1].split('\t');
    f[0] = "Br\xfc" "cke";
    f[1] = "Bj\xf8rnafjord";
    Program p(batch_file({"% Tr\xf8ndelag", f.join('\t')}), DataFolder{"ZeltorMat.csv", materials, {}, false});
    KorvaG& w = *p.window;
    EXPECT_EQ(w.list("cbofyp")->itemText(0), QString::fromUtf8("Bj\xc3\xb8rn / EN 10025-2"));
    EXPECT_EQ(w.box("iproj")->text(), QString::fromUtf8("Br\xc3\xbc" "cke"));
    EXPECT_EQ(w.box("iident")->text(), QString::fromUtf8("Bj\xc3\xb8rnafjord"));
    QList<QByteArray> rows = p.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], "% Tr\xf8ndelag");
    EXPECT_EQ(columns(rows[1])[0], "Br\xfc" "cke");
    EXPECT_EQ(columns(rows[1])[1], "Bj\xf8rnafjord");
    // Two refills by the options leave the names as they are.
    w.option("opt_wsd")->click();
    w.option("opt_lrfd")->click();
    EXPECT_EQ(w.box("iident")->text(), QString::fromUtf8("Bj\xc3\xb8rnafjord"));
    EXPECT_EQ(case_input.ident, "Bj\xc3\xb8rnafjord");
}

// A result file that cannot be written is named; a batch file that cannot
// be read leaves the old result file whole. The run script's note names the
// result file only when this start wrote it, else gives the message why not.
TEST_F(StartUpBatch, AResultFileThatCannotBeWrittenIsNamed)
{
    const QByteArray dummy = batch_file({batch_lines("mixed_lines.korvi")[1]});
    {
        Program written(dummy);
        EXPECT_TRUE(written.batch.written);
        EXPECT_EQ(startup::result_note(written.batch),
                  "Results of the start-up batch: " + written.result_path().toStdString());
    }
    DataFolder folder;
    folder.result_is_folder = true;  // the name is taken by a folder
    Program p(dummy, folder);
    const std::string cannot_save = "can't save file - " + app_settings.data_folder + "dummy.korvo";
    EXPECT_EQ(p.bridge.messages, std::vector<std::string>{cannot_save});
    EXPECT_FALSE(p.batch.written);
    EXPECT_EQ(startup::result_note(p.batch), "The start-up batch wrote no result file (" + cannot_save + ")");
    EXPECT_TRUE(QFileInfo(p.result_path()).isDir());
    // The five tables, dummy.korvi and the folder: no file of the failed save is left.
    EXPECT_EQ(QDir(p.home.path("data/korva_g")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 7);

    DataFolder old;
    old.old_result = "the result of an earlier run\r\n";
    Program q("not a batch file\r\n", old);
    ASSERT_EQ(q.bridge.messages.size(), 1u);
    EXPECT_EQ(q.bridge.messages[0].rfind("Error in databasefile\n", 0), 0u) << q.bridge.messages[0];
    EXPECT_EQ(read_bytes(q.result_path()), old.old_result);
    // The old file is no result of this start.
    const std::string& shown = q.bridge.messages[0];
    EXPECT_FALSE(q.batch.written);
    EXPECT_EQ(startup::result_note(q.batch), "The start-up batch wrote no result file (Error in databasefile: " +
                                                 shown.substr(shown.find('\n') + 1) + ")");
    // The program goes on with the default case.
    EXPECT_EQ(q.window->box("ilg")->text(), "6000");
}
