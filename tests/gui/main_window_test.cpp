// The main window: start-up, filling from the state, options and check
// boxes, the input boxes as widgets, activation and the recent-file menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>
#include <fstream>
#include <functional>

#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/batch_file.h"
#include "files/database_window.h"
#include "files/project_file.h"
#include "files/recent_files.h"
#include "mainwin/fill_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/materials.h"
#include "mainwin/menus.h"
#include "mainwin/startup.h"
#include "platform/controls/control_change.h"
#include "platform/base/data_folder.h"
#include "platform/windows/owned_window.h"
#include "report/print_command.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/state_snapshot.h"
#include "tests/gui/focus_taking_bridge.h"
#include "tests/gui/found.h"
#include "tests/gui/started_program.h"
#include "tests/gui/window_controls.h"

namespace {

QString text_of(KorvaG& w, const char* name) { return box(w, name)->text(); }

// What the user's typing leaves in a box: its text, changed since the program wrote it.
void type_into(KorvaG& w, const char* name, const char* text)
{
    box(w, name)->setText(text);
    box(w, name)->setModified(true);
}

// A window filled with the default case, calculated from the delivered tables.
struct DefaultWindow {
    controls::ScopedRecorder rec;
    KorvaG w;
    DefaultWindow()
    {
        fresh_case();
        read_tables_keeping_folder();
        tables::set_plate_yield(case_input.plate_material);
        tables::set_girder_yield(case_input.girder_material);
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        fill::show_input_values();
        fill::show_check_options();
        rec.rec.clear();
    }
};

struct RowsSnapshot {
    std::vector<std::string> rows;
    static RowsSnapshot take()
    {
        RowsSnapshot s;
        for (ResultRow* r : result_rows())
            s.rows.push_back(r->text1 + "|" + r->text2 + "|" + r->ratio + "|" + r->reference + "|" + r->note + "|" +
                             std::to_string(r->colour));
        s.rows.push_back(calc_error_message);
        return s;
    }
};

}  // namespace

// ---- Start-up ----

using StartUp = CaseTest;
using MainWindow = CaseTest;
using FillWindow = CaseTest;
using Options = CaseTest;
using InputBoxWidgets = CaseTest;
using Activation = CaseTest;
using RecentFiles = CaseTest;
using MaterialLists = CaseTest;
using ResultListOnScreen = CaseTest;

TEST_F(StartUp, CopiesMissingDeliveredFilesAndLeavesOthersAlone)
{
    TempHome home;
    QString delivered = home.path("from");
    QDir().mkpath(delivered);
    for (const char* name : {"lprof.dat", "fprof.dat"}) {
        QFile f(delivered + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("delivered");
    }
    QString folder = home.path("data/korva_g");
    QDir().mkpath(folder);
    {
        QFile own(folder + "/lprof.dat");
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("the user's own");
    }
    std::string path = data_folder::prepare(delivered);
    EXPECT_EQ(path, folder.toStdString() + "/");
    EXPECT_EQ(lines_of(folder + "/lprof.dat"), QStringList{"the user's own"});
    EXPECT_EQ(lines_of(folder + "/fprof.dat"), QStringList{"delivered"});
}

TEST_F(StartUp, RunsTheStartUpBatchSoTheLastGirderLineIsLoaded)
{
    TempHome home;
    controls::ScopedRecorder rec;
    QString delivered = make_delivered(home, "startup_dummy.korvi");
    KorvaG w;
    startup::run(w, delivered);

    EXPECT_EQ(app_settings.data_folder, home.path("data/korva_g").toStdString() + "/");
    EXPECT_TRUE(QFile::exists(home.path("data/korva_g/dummy.korvi")));

    for (const std::string& m : rec.rec.messages)
        EXPECT_NE(m, "Error in databasefile");
    // The second girder line of the fixture.
    EXPECT_EQ(case_input.proj, "Project B");
    EXPECT_EQ(case_input.ident, "Id2");
    EXPECT_EQ(case_input.lg.dbl(), 4000);
    EXPECT_EQ(text_of(w, "ilg"), "4000");
    EXPECT_EQ(text_of(w, "iproj"), "Project B");
    EXPECT_EQ(case_options.wsd, 1);
    EXPECT_TRUE(option(w, "opt_wsd")->isChecked());
    EXPECT_EQ(case_options.girder_sniped, 1);
    EXPECT_EQ(w.tabs()->currentIndex(), 1);
    if (materials::last_row(true) >= 0) {
        EXPECT_EQ(case_input.plate_material, materials::last_row(true));
        EXPECT_EQ(case_input.girder_material, materials::last_row(false));
    }
    // Header, the comment line and one row per girder line.
    QStringList out = lines_of(home.path("data/korva_g/dummy.korvo"));
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0].split('\t').size(), 72);
    EXPECT_EQ(out[1], "% start-up batch of the window tests");
    EXPECT_TRUE(out[2].startsWith("Project A\t"));
    EXPECT_TRUE(out[3].startsWith("Project B\t"));
    // The case came from the start-up's batch file, not from a project.
    EXPECT_EQ(w.windowTitle(), "KORVA-G: " + home.path("data/korva_g/dummy.korvi"));
    EXPECT_FALSE(app_settings.current_file_from_project);
}

TEST_F(StartUp, WithoutTheBatchFileShowsTheMessageAndTheDefaultCase)
{
    TempHome home;
    controls::ScopedRecorder rec;
    KorvaG w;
    startup::run(w, make_delivered(home, nullptr));

    // The default case of a new project.
    EXPECT_EQ(text_of(w, "iproj"), "Project");
    EXPECT_EQ(text_of(w, "ilg"), "6000");
    EXPECT_EQ(text_of(w, "it"), "20.0");
    EXPECT_EQ(text_of(w, "ip1"), "0.050");
    EXPECT_EQ(text_of(w, "ie"), "2.10E+5");
    EXPECT_TRUE(option(w, "opt_lrfd")->isChecked());
    EXPECT_TRUE(option(w, "optbuckling")->isChecked());
    EXPECT_TRUE(option(w, "owidthyes")->isChecked());
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_EQ(w.windowTitle(), "KORVA-G: New File");
    // Shown once the window is, never before it.
    EXPECT_TRUE(rec.rec.messages.empty());
    w.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(rec.rec.messages.empty());
    EXPECT_EQ(rec.rec.messages.back().rfind("Error in databasefile\n", 0), 0u) << rec.rec.messages.back();
}

TEST_F(StartUp, ABadStartUpFileIsReportedAfterTheWindowShowsAndTheProgramGoesOn)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "Path/File access error: not a regular file: "},
        {"10,001 lines",
         [](const std::string& p) {
             std::ofstream f(p, std::ios::binary);
             for (int i = 0; i < 10001; ++i)
                 f << "%c\r\n";
             f << "End\r\n";
         },
         "line 10001: Subscript out of range: more than 10000 lines before \"End\""},
    };
    for (const Case& c : cases) {
        TempHome home;
        controls::ScopedRecorder rec;
        QDir().mkpath(home.path("data/korva_g"));
        std::string dummy = home.path("data/korva_g/dummy.korvi").toStdString();
        c.make(dummy);
        KorvaG w;
        startup::run(w, make_delivered(home, nullptr));
        EXPECT_TRUE(rec.rec.messages.empty()) << c.what;
        w.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(rec.rec.messages.size(), 1u) << c.what;
        EXPECT_EQ(rec.rec.messages[0].rfind(std::string("Error in databasefile\n") + c.reason, 0), 0u)
            << rec.rec.messages[0];
        EXPECT_EQ(app_settings.current_file, "New File") << c.what;
        EXPECT_TRUE(w.updatesEnabled()) << c.what;
        // The program is usable: the database window opens.
        w.findChild<QAction*>("mnudb")->trigger();
        EXPECT_NE(database_window::window(), nullptr) << c.what;
        owned::close_all_quietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartUp, AProjectWrittenOrReadNamesItselfInTheCaption)
{
    TempHome home;
    controls::ScopedRecorder rec;
    KorvaG w;
    startup::run(w, make_delivered(home, nullptr));
    std::string written = project::write_project_file(home.path("case.jx").toStdString());
    EXPECT_EQ(w.windowTitle(), QString::fromStdString("KORVA-G: " + written));
    app_settings.current_file = "New File";
    w.update_caption();
    project::read_project_file(written);
    EXPECT_EQ(w.windowTitle(), QString::fromStdString("KORVA-G: " + written));
}

TEST_F(StartUp, AMissingTableIsNamedAndTheProgramGoesOn)
{
    TempHome home;
    controls::ScopedRecorder rec;
    QString empty = home.path("nothing");
    QDir().mkpath(empty);
    KorvaG w;
    startup::run(w, empty);
    EXPECT_EQ(text_of(w, "ilg"), "6000");
    std::string folder = app_settings.data_folder;
    for (const char* table : startup::table_files) {
        std::string expected = "can't find file - " + folder + table;
        EXPECT_NE(std::find(rec.rec.messages.begin(), rec.rec.messages.end(), expected), rec.rec.messages.end())
            << expected;
    }
}

TEST_F(StartUp, TableMessages)
{
    EXPECT_EQ(startup::table_message("/d/lprof.dat", 53), "can't find file - /d/lprof.dat");
    EXPECT_EQ(startup::table_message("/d/lprof.dat", 9), "Error in Database File - /d/lprof.dat");
}

TEST_F(MainWindow, NamesAndSize)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    EXPECT_EQ(w.objectName(), "korva_g");
    for (const char* name : {"fr1", "fr11", "fr12", "fr13", "fr1c", "fr1s", "fr2", "fr21", "fr22", "fr_err", "fr31",
                             "fr23", "fr3", "Frame3", "Frame4", "sstabcont", "pic21", "Line3", "ListView1", "lab_err",
                             "girderprof", "stiffenerprof", "cmdpic_gird", "cmdpic_stiff", "chart1", "CmdResult",
                             "bracket_pic", "cmd_uf", "glasses2", "glasses3", "glasses4", "glasses5", "glasses6",
                             "Command3", "inptest", "text_uf", "text_gm", "prof", "olk", "Label1"})
        EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name;
    w.size_and_lay_out();
    // Frames in pixels at the window's resolution, from the twips of the layout.
    int dpi = w.dpi();
    EXPECT_EQ(control(w, "fr2")->width(), qRound(8978.4 * dpi / 1440));
    EXPECT_EQ(control(w, "fr3")->y(), qRound(7125.0 * dpi / 1440));
    EXPECT_FALSE(control(w, "inptest")->isVisibleTo(&w));
    // Every control of a frame lies inside it, and the frames inside the
    // client area (one pixel of rounding allowed).
    for (QWidget* c : w.findChildren<QWidget*>()) {
        QWidget* parent = c->parentWidget();
        if (c->objectName().isEmpty() || !parent || c->isHidden())
            continue;
        if (!qobject_cast<QGroupBox*>(parent) && parent->objectName() != "client")
            continue;
        // The client area is the window below its menu bar.
        QRect area = qobject_cast<QGroupBox*>(parent)
                         ? parent->rect()
                         : QRect(0, 0, w.width(), w.height() - w.menuBar()->sizeHint().height());
        QRect inside = area.adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(inside.contains(c->geometry())) << c->objectName().toStdString() << " in "
                                                    << parent->objectName().toStdString();
    }
    for (int k = 0; k <= 4; ++k) {
        QAction* item = w.findChild<QAction*>(recent::item_name(k));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isVisible());
    }
}

// ---- Filling the window ----

TEST_F(FillWindow, ShowsTheDefaultCase)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    struct {
        const char* box;
        const char* text;
    } shown[] = {
        {"iproj", "Project"}, {"iident", "Test"}, {"ie", "2.10E+5"},  {"igm", "1.15"},    {"iufa", "1.00"},
        {"ilkc", "6000"},     {"imcs", "12.0"},   {"imcf", "24.0"},   {"ilks", "6000"},   {"imsf", "8.0"},
        {"is1", "600"},       {"il1", "3000"},    {"il2", "2000"},    {"ilt", "3000"},    {"ilg", "6000"},
        {"ilpp", "12000"},    {"it", "20.0"},     {"isigx1", "-100.0"}, {"isigx3", "-100.0"}, {"isigy1", "-30.0"},
        {"itau1", "40.0"},    {"ip1", "0.050"},
    };
    for (auto& s : shown)
        EXPECT_EQ(text_of(w, s.box), s.text) << s.box;
    EXPECT_EQ(found(qobject_cast<QLabel*>(w.control("text_uf")), "text_uf")->text(),
              "Allowable Usage Factor, UF =");
    EXPECT_TRUE(control(w, "cmd_uf")->isHidden());
    EXPECT_FALSE(control(w, "glasses3")->isHidden());
    for (const char* name : {"ilkc", "imcs", "imcf"})
        EXPECT_FALSE(control(w, name)->isEnabled()) << name;
    // The yield boxes with "#000": a yield stress of 50 shows as 050.
    case_input.fyp = 50;
    fill::show_input_values();
    EXPECT_EQ(text_of(w, "ifyp"), "050");
}

// A locale given to Qt with "," as its decimal sign (German, which this
// machine's C library need not have): every box shows it, the greyed boxes of
// the recommended values included, after start-up and after a recalculation
// that rewrites them, and so do the ratios of the result list.
TEST_F(FillWindow, EveryBoxShowsTheDecimalCommaOfTheLocale)
{
    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Program p(read_bytes(QString(KORVA_DELIVERED_DATA) + "dummy.korvi"));
    QLocale::setDefault(system);
    KorvaG& w = *p.window;
    // The start-up line: the default case with the user's yield stress 345,
    // each value in its box's pattern.
    struct Shown {
        const char* box;
        const char* text;
    };
    const std::vector<Shown> start = {
        {"igm", "1,15"},      {"iufa", "1,00"},     {"ifyp", "345"},      {"ifys", "345"},     {"ie", "2,10E+5"},
        {"ilkc", "6000"},     {"imcs", "12,0"},     {"imcf", "24,0"},     {"ilks", "6000"},    {"imsf", "8,0"},
        {"il1", "3000"},      {"il2", "2000"},      {"ilg", "6000"},      {"ilpp", "12000"},   {"ilt", "3000"},
        {"is1", "600"},       {"it", "20,0"},       {"isigx1", "-100,0"}, {"isigx3", "-100,0"}, {"isigy1", "-30,0"},
        {"itau1", "40,0"},    {"ip1", "0,050"},
    };
    auto check = [&](const std::vector<Shown>& shown, const char* when) {
        for (const Shown& s : shown)
            EXPECT_EQ(text_of(w, s.box), s.text) << s.box << " " << when;
        for (QLineEdit* e : w.findChildren<QLineEdit*>())
            EXPECT_FALSE(e->text().contains('.')) << e->objectName().toStdString() << " " << when;
    };
    for (const char* greyed : {"ilkc", "imcs", "imcf", "ilks", "imsf"})
        EXPECT_FALSE(control(w, greyed)->isEnabled()) << greyed;
    check(start, "after start-up");

    // A new span: the recommended buckling lengths follow it, the moment
    // factors are written again.
    box(w, "ilg")->setText("7000,4");
    box(w, "ilg")->setModified(true);
    w.box_lost_focus("ilg");
    std::vector<Shown> after = start;
    for (Shown& s : after)
        if (std::string(s.box) == "ilg" || std::string(s.box) == "ilkc" || std::string(s.box) == "ilks")
            s.text = "7000";
    check(after, "after a recalculation");
    // The governing buckling factor of the default case, 0.68.
    auto* list = found(qobject_cast<QTreeWidget*>(w.control("ListView1")), "ListView1");
    QStringList ratios;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->text(1).isEmpty())
            ratios << list->topLevelItem(i)->text(1);
    EXPECT_FALSE(ratios.isEmpty());
    for (const QString& r : ratios)
        EXPECT_TRUE(r.contains(',') && !r.contains('.')) << r.toStdString();
    input::probe_decimal_separator('.');
}

// The locale Qt reads from the environment, as the program starts without a
// default of its own: the boxes show its decimal sign. The suite runs this
// once more with LANG and LC_ALL German (tests/gui/CMakeLists.txt), which this
// machine's C library need not know; KORVA_EXPECT_DECIMAL_SIGN then says the
// environment took effect.
TEST_F(FillWindow, BoxesFollowTheSystemLocale)
{
    const QString sign = QLocale::system().decimalPoint();
    if (qEnvironmentVariableIsSet("KORVA_EXPECT_DECIMAL_SIGN")) {
        ASSERT_EQ(sign, qEnvironmentVariable("KORVA_EXPECT_DECIMAL_SIGN"));
    }
    Program p(read_bytes(QString(KORVA_DELIVERED_DATA) + "dummy.korvi"));
    EXPECT_EQ(text_of(*p.window, "igm"), "1" + sign + "15");
    EXPECT_EQ(text_of(*p.window, "isigx1"), "-100" + sign + "0");
    input::probe_decimal_separator('.');
}

namespace {

// Counts every recalculation, whoever runs it: each ends in a result list.
// The windows installed before it still get every call.
struct RecalcCounter : controls::ForwardingWindows {
    int count = 0;
    controls::ScopedWindows scope{this};

    RecalcCounter() : ForwardingWindows(controls::windows()) {}
    void show_buckling_results() override { ++count, inner_.show_buckling_results(); }
    void show_yield_results() override { ++count, inner_.show_yield_results(); }
    void show_buckling_yield_results() override { ++count, inner_.show_buckling_yield_results(); }
};

}  // namespace

// Every option and flag at each value it can take, and the fields the fill
// shows in a form other than the state's (gm, a double ufa): after the fill
// the state is what it was, and nothing was recalculated.
TEST_F(FillWindow, IsPassive)
{
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"WSD with its own gm and a double n0", [] { case_options.wsd = 1; case_input.gm = 1.3f; case_input.ufa = 0.8; }},
        {"LRFD with gm 1.5", [] { case_options.wsd = 0; case_input.gm = 1.5f; }},
        {"sniped, recommended", [] { case_options.girder_sniped = 1; case_options.sniped_user_values = 0; }},
        {"sniped, own values", [] { case_options.girder_sniped = 1; case_options.sniped_user_values = 1; }},
        {"continuous, own values, sniped flag set",
         [] { case_options.cont_user_values = 1; case_options.sniped_user_values = 1; }},
        {"continuous, recommended, sniped flag set", [] { case_options.sniped_user_values = 1; }},
        {"Method 2", [] { case_options.effwidth_method = 1; }},
        {"Yield", [] { case_options.check_mode = 1; }},
        {"Buckling + Yield", [] { case_options.check_mode = 2; }},
        {"stiffener continuous", [] { case_options.stiffener_continuous = 1; }},
        {"web reduction and only point 2", [] { case_options.web_reduction = 1; case_options.only_point2 = 1; }},
        {"z* optimised", [] { case_options.optimize_zstar = 1; }},
        {"plate from the table, typed fyp differs", [] { case_input.plate_material = 0; case_input.fyp = 999; }},
        {"user-defined materials",
         [] {
             case_input.plate_material = material_table.mat_last_plate;
             case_input.girder_material = material_table.mat_last_girder;
             case_input.fys = 50;
         }},
        {"a material row beyond the lists", [] { case_input.girder_material = 40; }},
        {"project texts", [] { case_input.proj = "Bj\xc3\xb8rnafjord"; case_input.ident = "St\xc3\xa5l 12"; }},
    };
    // The window shows the default case, or every option the other way, so
    // that one of the two fills changes each control the case sets.
    auto show_opposite = [] {
        CaseOptions& o = case_options;
        o.wsd = o.girder_sniped = o.cont_user_values = o.sniped_user_values = o.effwidth_method = 1;
        o.stiffener_continuous = o.web_reduction = o.only_point2 = 1;
        o.check_mode = 2;
        case_input.plate_material = case_input.girder_material = material_table.mat_last_plate;
        fill::show_input_values();
        fill::show_check_options();
    };
    for (const Case& c : cases) {
        for (bool opposite : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (opposite ? ", window the other way" : ""));
            DefaultWindow d;
            if (opposite)
                show_opposite();
            reset_project_defaults();
            recalc::recalculate_all();
            c.set();

            RecalcCounter counter;
            const int window_recalcs = d.w.recalculations();
            const std::string before = snapshot::case_state();
            fill::show_input_values();
            fill::show_check_options();
            EXPECT_EQ(snapshot::case_state(), before);
            EXPECT_EQ(counter.count, 0);
            EXPECT_EQ(d.w.recalculations(), window_recalcs);
        }
    }
}

TEST_F(FillWindow, ShowsTheStateAsItIs)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    case_options.wsd = 1;
    case_input.gm = 1.25f;
    case_input.ufa = 0.9;
    fill::show_input_values();
    EXPECT_TRUE(option(w, "opt_wsd")->isChecked());
    EXPECT_FALSE(option(w, "opt_lrfd")->isChecked());
    EXPECT_EQ(text_of(w, "igm"), "1.25");
    EXPECT_EQ(text_of(w, "iufa"), "0.90");
    EXPECT_EQ(found(qobject_cast<QLabel*>(w.control("text_uf")), "text_uf")->text(), "Basic Usage Factor, n0 =");
    EXPECT_FALSE(control(w, "cmd_uf")->isHidden());

    // Both supports show their own flag, whichever tab is the girder's; the
    // boxes of each are enabled by their flag.
    struct Support {
        int16_t sniped, cont_own, sniped_own;
        int tab;
        const char* cont_option;
        const char* sniped_option;
    };
    const Support supports[] = {
        {0, 0, 1, 0, "Optcontyes", "optsnipedno"},
        {0, 1, 0, 0, "optcontno", "optsnipedyes"},
        {1, 1, 0, 1, "optcontno", "optsnipedyes"},
        {1, 0, 1, 1, "Optcontyes", "optsnipedno"},
    };
    for (const Support& s : supports) {
        SCOPED_TRACE(std::to_string(s.sniped) + std::to_string(s.cont_own) + std::to_string(s.sniped_own));
        case_options.girder_sniped = s.sniped;
        case_options.cont_user_values = s.cont_own;
        case_options.sniped_user_values = s.sniped_own;
        fill::show_input_values();
        EXPECT_EQ(w.tabs()->currentIndex(), s.tab);
        EXPECT_TRUE(w.option(s.cont_option)->isChecked());
        EXPECT_TRUE(w.option(s.sniped_option)->isChecked());
        for (const char* name : {"ilkc", "imcs", "imcf"})
            EXPECT_EQ(control(w, name)->isEnabled(), s.cont_own == 1) << name;
        for (const char* name : {"ilks", "imsf"})
            EXPECT_EQ(control(w, name)->isEnabled(), s.sniped_own == 1) << name;
        EXPECT_EQ(case_options.sniped_user_values, s.sniped_own);
    }

    // Every check mode selects its own option.
    const char* modes[] = {"optbuckling", "optyield", "Option1"};
    for (int16_t mode : {1, 2, 0, 2}) {
        case_options.check_mode = mode;
        fill::show_input_values();
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(w.option(modes[m])->isChecked(), m == mode) << mode << " " << modes[m];
    }

    // Only 1 ticks the stiffener box; any nonzero flag ticks the other two.
    case_options.stiffener_continuous = 2;
    case_options.web_reduction = 2;
    case_options.only_point2 = -1;
    fill::show_input_values();
    fill::show_check_options();
    EXPECT_FALSE(check(w, "stiff_chbox")->isChecked());
    EXPECT_TRUE(check(w, "shear_chbox")->isChecked());
    EXPECT_TRUE(check(w, "yield_chbox")->isChecked());

    case_options.effwidth_method = 1;
    fill::show_input_values();
    EXPECT_TRUE(option(w, "owidthno")->isChecked());
    EXPECT_FALSE(option(w, "owidthyes")->isChecked());
    EXPECT_TRUE(control(w, "glasses3")->isHidden());
}

// A click is still a click: the option's own material factor and its
// recalculation, after a fill that set the other option quietly.
TEST_F(FillWindow, AUsersClickAfterAFillRunsTheHandler)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    case_options.wsd = 1;
    case_input.gm = 1.3f;
    fill::show_input_values();
    int before = w.recalculations();
    option(w, "opt_lrfd")->click();
    EXPECT_EQ(case_options.wsd, 0);
    EXPECT_EQ(case_input.gm, 1.15f);
    EXPECT_EQ(text_of(w, "igm"), "1.15");
    EXPECT_EQ(w.recalculations(), before + 1);
}

// Two rows of one name in an edited table: the row of the state is shown,
// not the first of that name.
TEST_F(FillWindow, SelectsMaterialRowsByIndex)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    ASSERT_GE(material_table.mat_last_plate, 3);
    material_table.mat_names_plate[3] = material_table.mat_names_plate[2];
    material_table.mat_names_girder[3] = material_table.mat_names_girder[2];
    case_input.plate_material = 3;
    case_input.girder_material = 3;
    const std::string before = snapshot::case_state();
    fill::show_input_values();
    EXPECT_EQ(list(w, "cbofyp")->currentIndex(), 3);
    EXPECT_EQ(list(w, "cbofys")->currentIndex(), 3);
    EXPECT_EQ(snapshot::case_state(), before);
    read_tables_keeping_folder();
}

TEST_F(FillWindow, ProjectNameKeepsItsLettersThroughEveryRefill)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    const QString name = QString::fromUtf8("Bj\xc3\xb8rnafjord");
    box(w, "iproj")->setText(name);
    w.box_lost_focus("iproj");
    EXPECT_EQ(case_input.proj, "Bj\xc3\xb8rnafjord");
    option(w, "opt_wsd")->click();
    option(w, "opt_lrfd")->click();
    EXPECT_EQ(box(w, "iproj")->text(), name);
    EXPECT_EQ(case_input.proj, "Bj\xc3\xb8rnafjord");
}

// ---- Options and check boxes ----

TEST_F(Options, EachOptionStoresItsFieldsAndRecalculatesOnce)
{
    struct Case {
        const char* control;
        std::function<void(KorvaG&)> check;
    };
    const Case cases[] = {
        {"opt_wsd", [](KorvaG& w) {
             EXPECT_EQ(case_options.wsd, 1);
             EXPECT_EQ(case_input.gm, 1.0f);
             EXPECT_EQ(text_of(w, "igm"), "1.00");
         }},
        {"optyield", [](KorvaG& w) {
             EXPECT_EQ(case_options.check_mode, 1);
             EXPECT_FALSE(control(w, "z_chbox")->isEnabled());
             EXPECT_FALSE(control(w, "chart1")->isEnabled());
         }},
        {"Option1", [](KorvaG&) { EXPECT_EQ(case_options.check_mode, 2); }},
        {"owidthno", [](KorvaG& w) {
             EXPECT_EQ(case_options.effwidth_method, 1);
             EXPECT_TRUE(control(w, "glasses3")->isHidden());
         }},
        {"optcontno", [](KorvaG& w) {
             EXPECT_EQ(case_options.cont_user_values, 1);
             for (const char* name : {"ilkc", "imcs", "imcf"})
                 EXPECT_TRUE(control(w, name)->isEnabled()) << name;
         }},
        {"optsnipedno", [](KorvaG& w) {
             EXPECT_EQ(case_options.sniped_user_values, 1);
             EXPECT_TRUE(control(w, "ilks")->isEnabled());
             EXPECT_TRUE(control(w, "imsf")->isEnabled());
         }},
        {"stiff_chbox", [](KorvaG&) { EXPECT_EQ(case_options.stiffener_continuous, 1); }},
        {"shear_chbox", [](KorvaG&) { EXPECT_EQ(case_options.web_reduction, 1); }},
        {"yield_chbox", [](KorvaG&) { EXPECT_EQ(case_options.only_point2, 1); }},
        {"z_chbox", [](KorvaG&) { EXPECT_EQ(case_options.optimize_zstar, 1); }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.control);
        DefaultWindow d;
        KorvaG& w = d.w;
        int before = w.recalculations();
        auto* button = w.findChild<QAbstractButton*>(tc.control);
        ASSERT_NE(button, nullptr);
        button->setEnabled(true);
        button->click();
        tc.check(w);
        EXPECT_GE(w.recalculations(), before + 1);
        // The results on screen are those of one recalculation of the new state.
        RowsSnapshot after_click = RowsSnapshot::take();
        recalc::recalculate_all();
        EXPECT_EQ(after_click.rows, RowsSnapshot::take().rows);
    }
}

TEST_F(Options, SafetyFormatSetsTheMaterialFactorAndKeepsUfa)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    case_input.gm = 1.25f;
    case_input.ufa = 0.75;
    option(w, "opt_wsd")->click();
    EXPECT_EQ(case_input.gm, 1.0f);
    EXPECT_EQ(text_of(w, "igm"), "1.00");
    EXPECT_EQ(case_input.ufa.sgl(), 0.75f);
    option(w, "opt_lrfd")->click();
    EXPECT_EQ(case_input.gm, 1.15f);
    EXPECT_EQ(text_of(w, "igm"), "1.15");
    EXPECT_EQ(case_input.ufa.sgl(), 0.75f);
    // A click on the option that is already selected changes nothing.
    int before = w.recalculations();
    option(w, "opt_lrfd")->click();
    EXPECT_EQ(w.recalculations(), before);
}

TEST_F(Options, SnipedTabSelectsTheOptionOfItsFlag)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    case_options.sniped_user_values = 1;
    int before = w.recalculations();
    w.tabs()->setCurrentIndex(1);
    EXPECT_EQ(case_options.girder_sniped, 1);
    EXPECT_TRUE(option(w, "optsnipedno")->isChecked());
    EXPECT_TRUE(control(w, "ilks")->isEnabled());
    EXPECT_TRUE(control(w, "imsf")->isEnabled());
    EXPECT_GE(w.recalculations(), before + 1);
    w.tabs()->setCurrentIndex(0);
    EXPECT_EQ(case_options.girder_sniped, 0);
    EXPECT_TRUE(option(w, "Optcontyes")->isChecked());
}

TEST_F(Options, OptimizeZStarClosesTheChart)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    QWidget chart;
    chart.setObjectName("chart");
    for (bool tick : {true, false}) {
        chart.show();
        control_change::set_check(check(w, "z_chbox"), tick);
        EXPECT_FALSE(chart.isVisible());
        EXPECT_EQ(case_options.optimize_zstar, tick ? 1 : 0);
    }
}

// ---- Input boxes as widgets ----

TEST_F(InputBoxWidgets, RejectedValueIsShownButNotUsed)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    int before = w.recalculations();
    type_into(w, "ilg", "40");
    w.box_lost_focus("ilg");
    EXPECT_EQ(d.rec.rec.messages, std::vector<std::string>{" Lg >= 50 "});
    EXPECT_EQ(case_input.lg.dbl(), 6000);
    EXPECT_EQ(text_of(w, "ilg"), "40");
    EXPECT_EQ(w.recalculations(), before + 1);

    // "valid only": no recalculation until the box holds an accepted value.
    type_into(w, "igm", "2500");
    w.box_lost_focus("igm");
    EXPECT_EQ(case_input.gm, 1.15f);
    EXPECT_EQ(w.recalculations(), before + 1);
    type_into(w, "igm", "1.2");
    w.box_lost_focus("igm");
    EXPECT_EQ(case_input.gm, 1.2f);
    EXPECT_EQ(text_of(w, "igm"), "1.20");
    EXPECT_EQ(w.recalculations(), before + 2);
}

TEST_F(InputBoxWidgets, ABoxNotChangedSinceItWasFilledIsNotReadAgain)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    // A file's Lg = 6000.4 shows as 6000; leaving the box untouched keeps it.
    case_input.lg = 6000.4f;
    fill::show_input_values();
    ASSERT_EQ(text_of(w, "ilg"), "6000");
    int before = w.recalculations();
    w.box_got_focus("ilg");
    w.box_lost_focus("ilg");
    EXPECT_EQ(case_input.lg.sgl(), 6000.4f);
    EXPECT_EQ(w.recalculations(), before);
    EXPECT_EQ(box(w, "ilg")->palette().color(QPalette::Base), QColor(255, 255, 255));

    // A rejected value stays changed: leaving again gives the message again.
    type_into(w, "ilg", "40");
    w.box_lost_focus("ilg");
    w.box_lost_focus("ilg");
    EXPECT_EQ(d.rec.rec.messages, (std::vector<std::string>{" Lg >= 50 ", " Lg >= 50 "}));
    EXPECT_EQ(case_input.lg.sgl(), 6000.4f);
}

TEST_F(InputBoxWidgets, TextThatIsNoNumber)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    input::probe_decimal_separator(',');
    int before = w.recalculations();
    type_into(w, "il1", "12 mm");
    w.box_lost_focus("il1");
    input::probe_decimal_separator('.');
    EXPECT_EQ(d.rec.rec.messages, std::vector<std::string>{"Input string mismatch "});
    EXPECT_EQ(case_input.l1.dbl(), 3000);
    EXPECT_EQ(text_of(w, "il1"), "12 mm");
    EXPECT_EQ(box(w, "il1")->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(w.recalculations(), before);
}

TEST_F(InputBoxWidgets, ProjectTextsAreOnlyStored)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    int before = w.recalculations();
    type_into(w, "iproj", "Deck girder");
    w.box_lost_focus("iproj");
    type_into(w, "iident", "Frame 12");
    w.box_lost_focus("iident");
    EXPECT_EQ(case_input.proj, "Deck girder");
    EXPECT_EQ(case_input.ident, "Frame 12");
    EXPECT_EQ(w.recalculations(), before);
}

TEST_F(InputBoxWidgets, PlusMinusTurnsTheSignOfThePressure)
{
    DefaultWindow d;
    KorvaG& w = d.w;
    int before = w.recalculations();
    auto* button = found(qobject_cast<QPushButton*>(w.control("Command3")), "Command3");
    button->click();
    EXPECT_EQ(text_of(w, "ip1"), "-0.050");
    button->click();
    EXPECT_EQ(text_of(w, "ip1"), "0.050");
    EXPECT_EQ(case_input.p1.kind(), Variant::Kind::dbl);
    EXPECT_EQ(case_input.p1.dbl(), 0.05);
    EXPECT_EQ(w.recalculations(), before + 2);
}

namespace {

struct ShownWindow {
    FocusTakingBridge bridge;
    controls::ScopedBridge scope{&bridge};
    KorvaG w;
    bool active = false;
    ShownWindow()
    {
        fresh_case();
        read_tables_keeping_folder();
        sections::calc_girder_profile(girder_profile.girder_type);
        sections::calc_stiffener_section(stiffener_profile.stiff_type);
        fill::show_input_values();
        bridge.clear();
        w.show();
        w.activateWindow();
        active = QTest::qWaitForWindowActive(&w, 2000);
    }
};

}  // namespace

TEST_F(InputBoxWidgets, TheProgramsOwnMessageBoxDoesNotCommitAgain)
{
    ShownWindow s;
    ASSERT_TRUE(s.active) << "the window is active";
    KorvaG& w = s.w;
    QLineEdit* il1 = box(w, "il1");
    il1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(il1->hasFocus());
    type_into(w, "il1", "30");
    int before = w.recalculations();
    QTest::keyClick(il1, Qt::Key_Return);  // commits il1 by moving on to il2
    QApplication::processEvents();
    EXPECT_EQ(s.bridge.messages, std::vector<std::string>{" l1 >= 50 "});
    EXPECT_EQ(w.recalculations(), before + 1);
    EXPECT_TRUE(il1->hasFocus());
    EXPECT_EQ(case_input.l1.dbl(), 3000);
}

TEST_F(InputBoxWidgets, AValueBeyondASingleIsRefusedAndKeepsTheFocus)
{
    ShownWindow s;
    ASSERT_TRUE(s.active) << "the window is active";
    KorvaG& w = s.w;
    const struct {
        const char* box;
        const char* typed;
    } cases[] = {{"igm", "4e38"}, {"ie", "1e39"}, {"il1", "1e100"}, {"isigx1", "1e308"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.box);
        QLineEdit* e = box(w, tc.box);
        const QString before_text = e->text();
        const std::string before_case = snapshot::case_state();
        e->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(e->hasFocus());
        type_into(w, tc.box, tc.typed);
        s.bridge.clear();
        int before = w.recalculations();
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(s.bridge.messages, std::vector<std::string>{"Overflow"});
        EXPECT_TRUE(e->hasFocus());
        EXPECT_EQ(e->text(), tc.typed);
        EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 192));
        EXPECT_EQ(w.recalculations(), before);
        EXPECT_EQ(snapshot::case_state(), before_case);
        // A command that reads the case (Save As, Print) ends at the message.
        s.bridge.clear();
        EXPECT_FALSE(w.commit_typed_input());
        EXPECT_EQ(s.bridge.messages, std::vector<std::string>{"Overflow"});

        e->setText(before_text);  // as the user types the value back
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_FALSE(e->hasFocus());
    }
}

TEST_F(InputBoxWidgets, EnterMovesOnAndStoresTheProjectName)
{
    ShownWindow s;
    ASSERT_TRUE(s.active) << "the window is active";
    KorvaG& w = s.w;
    box(w, "iproj")->setFocus();
    QApplication::processEvents();
    box(w, "iproj")->setText("Hatch");
    QTest::keyClick(box(w, "iproj"), Qt::Key_Return);
    EXPECT_EQ(case_input.proj, "Hatch");
    EXPECT_TRUE(box(w, "iident")->hasFocus());
    EXPECT_EQ(text_of(w, "iproj"), "Hatch");  // no character was inserted
    // The two text boxes take the highlight only, by Enter as by Tab.
    box(w, "iident")->setText("Frame 4");
    EXPECT_EQ(box(w, "iident")->palette().color(QPalette::Base), QColor(255, 255, 192));
    QTest::keyClick(w.box("iident"), Qt::Key_Backtab);
    EXPECT_TRUE(box(w, "iproj")->hasFocus());
    EXPECT_EQ(box(w, "iproj")->selectedText(), "");
    QTest::keyClick(w.box("iproj"), Qt::Key_Return);
    EXPECT_TRUE(box(w, "iident")->hasFocus());
    EXPECT_EQ(box(w, "iident")->selectedText(), "");
    EXPECT_EQ(box(w, "iident")->palette().color(QPalette::Base), QColor(255, 255, 192));

    // Up from L1 goes round to psd; the box reached is highlighted and selected.
    box(w, "il1")->setFocus();
    QApplication::processEvents();
    QTest::keyClick(box(w, "il1"), Qt::Key_Up);
    EXPECT_TRUE(box(w, "ip1")->hasFocus());
    EXPECT_EQ(box(w, "ip1")->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(box(w, "ip1")->selectedText(), "0.050");
    EXPECT_EQ(box(w, "il1")->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(InputBoxWidgets, AClickOnAButtonCommitsTheBoxFirst)
{
    ShownWindow s;
    ASSERT_TRUE(s.active) << "the window is active";
    KorvaG& w = s.w;
    box(w, "ip1")->setFocus();
    QApplication::processEvents();
    type_into(w, "ip1", "0.2");
    QTest::mouseClick(control(w, "Command3"), Qt::LeftButton);
    EXPECT_EQ(case_input.p1.sgl(), -0.2f);
    EXPECT_EQ(text_of(w, "ip1"), "-0.200");
}

TEST_F(InputBoxWidgets, PrintingCommitsWhatIsTypedButNotLeft)
{
    ShownWindow s;
    ASSERT_TRUE(s.active) << "the window is active";
    KorvaG& w = s.w;
    startup::install_print_command(w);
    std::vector<std::string> seen;
    report::seams.dialog = [&](QPrinter&, QWidget* owner) -> std::optional<int> {
        EXPECT_EQ(owner, &w);
        seen.push_back(case_input.proj + "|" + case_input.ident + "|" + std::to_string(case_input.lg.dbl()));
        return std::nullopt;
    };
    QAction* print = w.findChild<QAction*>("mnuprbu");
    ASSERT_TRUE(print->isEnabled());
    box(w, "iproj")->setText("Typed name");  // neither box is left
    box(w, "iident")->setText("Frame 7");
    box(w, "ilg")->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box(w, "ilg")->hasFocus());
    type_into(w, "ilg", "7000");
    print->trigger();
    EXPECT_EQ(seen, std::vector<std::string>{"Typed name|Frame 7|7000.000000"});
    EXPECT_TRUE(s.bridge.messages.empty());

    // A value that its box rejects shows the box's message, and the command ends.
    type_into(w, "ilg", "40");
    print->trigger();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(s.bridge.messages, std::vector<std::string>{" Lg >= 50 "});
    EXPECT_EQ(case_input.lg.dbl(), 7000);
    report::seams = report::PrintSeams{};
    menus::print_report_copies = nullptr;
}

// ---- Activation ----

TEST_F(Activation, RecalculatesWhenTheProgramsActiveWindowChanges)
{
    ShownWindow s;
    ASSERT_TRUE(s.active) << "the window is active";
    KorvaG& w = s.w;
    EXPECT_GE(w.recalculations(), 1);  // the first activation

    QWidget dialog;
    dialog.setObjectName("girderl");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 2000));
    int before = w.recalculations();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
    EXPECT_EQ(w.recalculations(), before + 1);

    // A message box that closes is no activation.
    before = w.recalculations();
    QDialog box;
    box.setModal(true);
    box.show();
    box.activateWindow();
    (void)QTest::qWaitForWindowActive(&box, 2000);
    box.close();
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w, 2000);
    QApplication::processEvents();
    EXPECT_EQ(w.recalculations(), before);

    // Another program in between (no window of ours has the focus) is none either.
    emit qApp->focusWindowChanged(nullptr);
    emit qApp->focusWindowChanged(w.windowHandle());
    EXPECT_EQ(w.recalculations(), before);
}

// ---- Recent files ----

TEST_F(RecentFiles, MenuShowsTheStoredList)
{
    TempHome home;
    DefaultWindow d;
    KorvaG& w = d.w;
    auto item = [&](int k) { return found(w.findChild<QAction*>(recent::item_name(k)), "recent file item"); };

    // An empty store shows nothing.
    recent::load_recent_file_menu();
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(item(k)->isVisible()) << k;

    {
        QSettings s("korva_g", "korva_g");
        s.setValue("Recent Files/RecentFile1", "/p/deck girder.tlvn");
        s.setValue("Recent Files/RecentFile2", "/p/b.tlvn");
    }
    recent::load_recent_file_menu();
    EXPECT_TRUE(item(0)->isVisible());
    EXPECT_EQ(item(1)->text(), "1. /p/deck girder.tlvn");
    EXPECT_EQ(item(2)->text(), "2. /p/b.tlvn");
    EXPECT_TRUE(item(2)->isVisible());
    EXPECT_FALSE(item(3)->isVisible());

    // More values than entries: four are shown, the rest ignored.
    {
        QSettings s("korva_g", "korva_g");
        for (int k = 3; k <= 5; ++k)
            s.setValue(QString("Recent Files/RecentFile%1").arg(k), QString("/p/%1.tlvn").arg(k));
    }
    recent::load_recent_file_menu();
    EXPECT_EQ(item(4)->text(), "4. /p/4.tlvn");
}

TEST_F(RecentFiles, AnEmptyFirstValueChangesNothing)
{
    TempHome home;
    DefaultWindow d;
    {
        QSettings s("korva_g", "korva_g");
        s.setValue("Recent Files/RecentFile1", "");
        s.setValue("Recent Files/RecentFile2", "/p/b.tlvn");
    }
    recent::load_recent_file_menu();
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(found(d.w.findChild<QAction*>(recent::item_name(k)), "recent file item")->isVisible()) << k;
}

TEST_F(MainWindow, CaptionNamesTheCurrentFile)
{
    KorvaG w;
    EXPECT_EQ(w.objectName(), "korva_g");
    EXPECT_EQ(w.windowTitle(), "KORVA-G: New File");
    app_settings.current_file = "/home/u/a.tlvn";
    w.update_caption();
    EXPECT_EQ(w.windowTitle(), "KORVA-G: /home/u/a.tlvn");
}

// ---- Material lists ----

TEST_F(MaterialLists, TableRowsAndTheUserDefinedRow)
{
    // The delivered table; at t = 20 mm S355 gives 345 MPa, S235 225 MPa
    // (the band 16 < t <= 40).
    DefaultWindow d;
    KorvaG& w = d.w;
    const int last = material_table.mat_last_plate;
    ASSERT_GE(last, 2);
    QComboBox* plate = list(w, "cbofyp");
    EXPECT_EQ(plate->count(), last + 1);
    EXPECT_EQ(list(w, "cbofys")->count(), last + 1);
    EXPECT_EQ(plate->currentIndex(), 2);
    EXPECT_EQ(plate->currentText().toStdString(), material_table.mat_names_plate[2]);
    EXPECT_EQ(case_input.fyp, 345);
    EXPECT_FALSE(box(w, "ifyp")->isEnabled());

    // The user-defined row: the typed value stays and can be typed.
    int before = w.recalculations();
    plate->setCurrentIndex(last);
    EXPECT_EQ(case_input.plate_material, last);
    EXPECT_TRUE(box(w, "ifyp")->isEnabled());
    EXPECT_EQ(case_input.fyp, 345);
    EXPECT_EQ(w.recalculations(), before + 1);

    plate->setCurrentIndex(0);
    EXPECT_EQ(case_input.plate_material, 0);
    EXPECT_FALSE(box(w, "ifyp")->isEnabled());
    EXPECT_EQ(case_input.fyp, 225);
    EXPECT_EQ(d.rec.rec.texts["ifyp"], "225");

    list(w, "cbofys")->setCurrentIndex(last);
    EXPECT_EQ(case_input.girder_material, last);
    EXPECT_TRUE(box(w, "ifys")->isEnabled());

    // Filling shows the stored value; the recalculation that follows every
    // fill looks a table row up again, the user-defined row keeps its value.
    case_input.plate_material = 2;
    case_input.fyp = 999;
    fill::show_input_values();
    EXPECT_EQ(case_input.fyp, 999);
    EXPECT_FALSE(box(w, "ifyp")->isEnabled());
    recalc::recalculate_all();
    EXPECT_EQ(case_input.fyp, 345);
    EXPECT_EQ(d.rec.rec.texts["ifyp"], "345");
    case_input.plate_material = static_cast<int16_t>(last);
    case_input.fyp = 50;
    fill::show_input_values();
    EXPECT_EQ(case_input.fyp, 50);
    EXPECT_TRUE(box(w, "ifyp")->isEnabled());
    EXPECT_EQ(text_of(w, "ifyp"), "050");
}

// ---- texts cut short by their column ----

TEST_F(ResultListOnScreen, ALineItsColumnCutsShortShowsItsWholeTextAsTooltip)
{
    ShownProgram p;
    ASSERT_TRUE(p.exposed);
    KorvaG& w = *p.window;
    ASSERT_EQ(case_options.check_mode, 0);  // Buckling
    auto* list = qobject_cast<QTreeWidget*>(w.control("ListView1"));
    ASSERT_NE(list, nullptr);
    QTreeWidgetItem* uf1p = nullptr;
    QTreeWidgetItem* shear = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(0).startsWith("UF1p"))
            uf1p = item;
        if (item->text(0).startsWith("Shear control"))
            shear = item;
    }
    ASSERT_TRUE(uf1p && shear);
    // The formula with its numbers is wider than the column the list gives it.
    const int control_px = list->header()->sectionSize(0);
    ASSERT_GT(QFontMetrics(uf1p->font(0)).horizontalAdvance(uf1p->text(0)), control_px);
    EXPECT_EQ(uf1p->toolTip(0), uf1p->text(0));
    // A text that fits its column has none: the shear line, the heading, the
    // ratio and the reference.
    ASSERT_LT(QFontMetrics(shear->font(0)).horizontalAdvance(shear->text(0)), control_px - 20);
    EXPECT_EQ(shear->toolTip(0), "");
    EXPECT_EQ(list->topLevelItem(0)->toolTip(0), "");
    EXPECT_EQ(uf1p->toolTip(1), "");
    EXPECT_EQ(uf1p->toolTip(2), "");

    // The user widens the column: the whole line shows, the tooltip goes;
    // narrowed again it comes back.
    list->header()->resizeSection(0, 3000);
    EXPECT_EQ(uf1p->toolTip(0), "");
    list->header()->resizeSection(0, control_px);
    EXPECT_EQ(uf1p->toolTip(0), uf1p->text(0));
    // A ratio column too narrow for its ratio says it as well.
    list->header()->resizeSection(1, 10);
    EXPECT_EQ(uf1p->toolTip(1), uf1p->text(1));
}

// The Tab key in reading order: each frame top to bottom, a button right
// after the box it stands beside, the options of a group together.
const char* const tab_order[] = {
    "iproj", "iident",
    // Safety format: the UF pop-up's button stands between gm and UF.
    "opt_lrfd", "opt_wsd", "igm", "iufa", "cmd_uf",
    // Material: a row at a time.
    "cbofyp", "ifyp", "cbofys", "ifys", "ie",
    // The supports' tabs; the moment pop-up's buttons beside km1 and km2.
    "sstabcont", "Optcontyes", "optcontno", "ilkc", "imcs", "glasses5", "imcf",
    "optsnipedyes", "optsnipedno", "ilks", "imsf", "glasses6",
    "owidthyes", "owidthno", "glasses3",
    // Geometry, the Lgt0 pop-up beside Lt; stresses, their pop-up beside
    // Sigx1 and "+/-" beside psd.
    "il1", "il2", "ilg", "ilpp", "ilt", "glasses4", "is1", "it",
    "isigx1", "glasses2", "isigx3", "isigy1", "itau1", "ip1", "Command3",
    "cmdpic_gird", "cmdpic_stiff", "stiff_chbox",
    // Check modes and their boxes left to right, then the buttons beside them.
    "optbuckling", "optyield", "Option1", "z_chbox", "yield_chbox", "shear_chbox",
    "bracket_pic", "chart1", "CmdResult",
    "ListView1",
};

TEST_F(MainWindow, TabKeyFollowsTheReadingOrder)
{
    ShownWindow s;
    KorvaG& w = s.w;
    const std::vector<std::string> expected(std::begin(tab_order), std::end(tab_order));
    // The window's focus chain, of its own controls that Tab can reach
    // (the hidden box of the decimal-sign probe aside).
    auto own_control = [&w](QWidget* x) {
        return x && w.control(x->objectName()) == x && x->objectName() != "inptest";
    };
    QWidget* first = w.control("iproj");
    std::vector<std::string> chain;
    QWidget* x = first;
    do {
        if (own_control(x) && (x->focusPolicy() & Qt::TabFocus))
            chain.push_back(x->objectName().toStdString());
        x = x->nextInFocusChain();
    } while (x != first);
    EXPECT_EQ(chain, expected);

    ASSERT_TRUE(s.active) << "the window is active";
    // The key itself, in the default case: every control that can take the
    // focus now (shown, enabled, the chosen option of a group), round to the
    // first again.
    std::vector<std::string> reachable;
    for (const char* name : tab_order) {
        QWidget* c = w.control(name);
        auto* option = qobject_cast<QRadioButton*>(c);
        if (c->isVisible() && c->isEnabled() && (!option || option->isChecked()))
            reachable.push_back(name);
    }
    reachable.push_back("iproj");
    first->setFocus();
    QApplication::processEvents();
    std::vector<std::string> walked = {"iproj"};
    for (size_t i = 0; i < 2 * expected.size() && walked.size() < reachable.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        if (now == w.tabs()->tabBar())
            now = w.tabs();  // the tabs take the focus on their bar
        if (own_control(now))
            walked.push_back(now->objectName().toStdString());
    }
    EXPECT_EQ(walked, reachable);
}
