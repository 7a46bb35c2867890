// The menu tree, the buttons and the right-click Profile menu of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>
#include <type_traits>

#include "display/chart.h"
#include "display/more_results.h"
#include "tests/common/controls_recording.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "tests/common/case_fixture.h"
#include "tests/gui/found.h"

namespace {

// Receives what would go to the desktop's default application.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open, in the order received; the help test checks how many arrived and
    // which one came first.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the string "open" given to setUrlHandler and calls it in
    // place of launching an application, so it has to stay declared as a slot.
    void open(const QUrl& url) { urls << url; }
};

// The window's own control of that name, or a stand-in of kind T.
template <class T>
QWidget* stand_in(QWidget* parent, const char* name, const char* text = "")
{
    // The search covers the whole window, not just parent, so a control the window already has
    // under that name is returned unchanged, with its own parent, text and layout, and nothing new
    // is created.
    if (auto* existing = parent->window()->findChild<QWidget*>(name))
        return existing;
    // Otherwise a new T becomes a child of parent, so deleting the window in TearDown frees it as
    // well.
    auto* w = new T(parent);
    w->setObjectName(name);
    // Only labels and buttons have setText; the compile-time test keeps the call out of kinds such
    // as QComboBox, QTreeWidget or QGroupBox, which would not compile with it.
    if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QAbstractButton, T>)
        w->setText(*text ? text : name);
    // With a layout each new control gets its own area below the earlier ones, which the
    // right-click test relies on to hit the intended control; without one it would sit at the
    // parent's top-left corner.
    if (parent->layout())
        parent->layout()->addWidget(w);
    return w;
}

// Returns the window's control of that name or a new group box; a new box is given a vertical
// layout and its name as title so children added by stand_in are laid out inside it.
QWidget* frame(QWidget* parent, const char* name)
{
    QWidget* g = stand_in<QGroupBox>(parent, name);
    // A found control that is not a group box, or one that already has a layout, is returned
    // untouched.
    if (auto* box = qobject_cast<QGroupBox*>(g); box && !box->layout()) {
        new QVBoxLayout(box);
        box->setTitle(name);
    }
    return g;
}

// Clears the command hooks these tests assign, so each test starts with none provided and no
// lambda capturing an ended test's locals can be called later.
void reset_commands()
{
    menus::show_girder_dialog = nullptr;
    menus::show_stiffener_dialog = nullptr;
    menus::show_bracket = nullptr;
    menus::file_new = nullptr;
    menus::file_open = nullptr;
    menus::file_save = nullptr;
    menus::file_save_as = nullptr;
    menus::open_recent_file = nullptr;
    menus::show_database = nullptr;
    menus::print_report_copies = nullptr;
}

// Repeats until activePopupWidget returns null, so nested menus opened by one click are all
// closed.
void close_popups()
{
    while (QWidget* p = QApplication::activePopupWidget())
        p->close();
}

// A main window with the controls these tests need; where the window has a
// control of that name already, that one is used.
class MenusTest : public CaseTest {
protected:
    // Hooks are cleared before the window exists; build, called later by each test, enables items
    // and buttons according to the hooks set at that moment.
    void SetUp() override
    {
        CaseTest::SetUp();
        reset_commands();
        // The fixture owns the window and deletes it in TearDown.
        window = new KorvaG;
        QWidget* central = window->centralWidget();
        // A central widget with a vertical layout is ensured so that frame and stand_in have a
        // place to add controls.
        if (!central) {
            central = new QWidget;
            window->setCentralWidget(central);
        }
        if (!central->layout())
            new QVBoxLayout(central);
        // The grouping matches the right-click cases: in fr1 most controls carry the Profile menu
        // while cbofyp, opt_wsd, cmd_uf and Label23 do not, and the frames fr23 and fr_err do not
        // either.
        QWidget* fr1 = frame(central, "fr1");
        stand_in<QLineEdit>(fr1, "iproj");
        stand_in<QLabel>(fr1, "Label1", "Project name:");
        stand_in<QComboBox>(fr1, "cbofyp");
        stand_in<QLabel>(fr1, "Label23", "a label that does not carry it");
        stand_in<QLabel>(fr1, "Label8", "another static label");
        QWidget* fr11 = frame(fr1, "fr11");
        stand_in<QRadioButton>(fr11, "opt_wsd");
        stand_in<QPushButton>(fr11, "cmd_uf");
        // stand_in returns a QWidget*, so the cast gives null if the window's own sstabcont is not
        // a tab widget; a page is added only to an empty tab widget, leaving existing pages as
        // they are.
        auto* tab = qobject_cast<QTabWidget*>(stand_in<QTabWidget>(fr1, "sstabcont"));
        if (tab && tab->count() == 0) {
            auto* page = new QWidget;
            new QVBoxLayout(page);
            tab->addTab(page, "Continuous girder");
            stand_in<QPushButton>(page, "glasses5");
        }
        QWidget* fr13 = frame(fr1, "fr13");
        stand_in<QRadioButton>(fr13, "owidthyes");
        stand_in<QPushButton>(fr13, "glasses3");
        QWidget* fr21 = frame(central, "fr21");
        stand_in<QLineEdit>(fr21, "ilg");
        stand_in<QPushButton>(fr21, "glasses4");
        QWidget* fr22 = frame(central, "fr22");
        stand_in<QPushButton>(fr22, "glasses2");
        stand_in<QPushButton>(fr22, "Command3");
        QWidget* fr31 = frame(central, "fr31");
        stand_in<QPushButton>(fr31, "cmdpic_gird");
        stand_in<QPushButton>(fr31, "cmdpic_stiff");
        stand_in<QLabel>(fr31, "girderprof", "T 600x200");
        // The minimum size of 80 by 40 pixels gives the figure label an area wide enough to click
        // on.
        stand_in<QLabel>(fr31, "pic21", "panel figure")->setMinimumSize(80, 40);
        QWidget* fr23 = frame(central, "fr23");
        stand_in<QCheckBox>(fr23, "z_chbox");
        stand_in<QCheckBox>(fr23, "shear_chbox");
        stand_in<QPushButton>(fr23, "chart1");
        stand_in<QPushButton>(fr23, "CmdResult");
        stand_in<QPushButton>(fr23, "bracket_pic");
        QWidget* fr3 = frame(central, "fr3");
        stand_in<QTreeWidget>(fr3, "ListView1");
        QWidget* fr_err = frame(central, "fr_err");
        stand_in<QLabel>(fr_err, "lab_err", "error");
    }

    // Popups and the chart and more-results windows are closed before the main window is deleted;
    // hooks are cleared last so no later test sees this test's lambdas.
    void TearDown() override
    {
        close_popups();
        usage_chart::close();
        more_results::close();
        delete window;
        reset_commands();
    }

    // Builds the menus and connects the buttons of the fixture.
    void build()
    {
        // build_menus creates the menu bar and its actions on the window, then connect_buttons
        // wires the fixture's buttons, both reading the hooks already set.
        menus::build_menus(*window);
        menus::connect_buttons(*window);
    }

    void show()
    {
        // The size leaves room for every frame, and the exposure wait lets mouse clicks reach
        // controls and popups open.
        window->resize(900, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Looks actions up by object name anywhere under the window, menus included.
    QAction* item(const char* name) { return found(window->findChild<QAction*>(name), name); }
    template <class T = QWidget>
    T* control(const char* name)
    {
        return found(window->findChild<T*>(name), name);
    }
    // Only visible top-level widgets count, so a hidden window is skipped; returns null when none
    // matches.
    QWidget* top_window(const char* name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }

    KorvaG* window = nullptr;
};

// One expected action: its object name, its text including the & mnemonic marker, and its enabled
// state.
struct MenuItem {
    const char* name;
    const char* caption;
    bool enabled_alone;  // enabled before the other parts of the program provide their commands
};

TEST_F(MenusTest, MenuTreeHasEveryItemWithItsCaptionAndPlace)
{
    // All hooks are null here, so items that wait for a command are expected disabled.
    build();
    const MenuItem items[] = {
        {"mnufile", "&File", true},     {"mnunew", "&New", false},         {"mnuopen", "&Open", false},
        {"mnusave", "&Save", false},    {"mnusaveas", "Save &As", false},  {"mnurecentfile0", "", false},  // hidden, so not enabled either
        {"spacer", "", true},          {"mnuexit", "&Exit", true},        {"mnuprofile", "&Profile", true},
        {"mnugirder", "Girder Profile", true}, {"mnustiffener", "&Stiffener profile", true},
        {"mnudb", "&Database", false},  {"mnuprint", "&Print", true},      {"mnuprbu", "Buckling", false},
        {"mnupryi", "Yield", false},    {"mnuprbuyi", "Buckling/Yield", false}, {"mnuhelp", "&Help", true},
        {"mnuTheory", "Theory Manual", true}, {"mnuDatabaseDoc", "Database File", true}, {"line", "", true},
        {"mnuabout", "&About KORVA-G", true},
        {"mnugirderl", "&L-table", false}, {"mnugirderlb", "L-built-up", false},
        {"mnugirdert", "&T-table", false}, {"mnugirdertb", "T-built-up", false},
        {"mnugirderf", "&Flatbar-table", false}, {"mnugirderfb", "Flatbar-built-up", false},
        {"mnugirderhp", "&Bulb Flat", false}, {"mnugirderrhs", "&RHS", false},
        {"mnugirderusp", "&Trapez-profile", false},
        {"mnustiffenerl", "&L-table", false}, {"mnustiffenerlb", "L-built-up", false},
        {"mnustiffenert", "&T-table", false}, {"mnustiffenertb", "T-built-up", false},
        {"mnustiffenrf", "&Flatbar-table", false}, {"mnustiffenerfb", "Flatbar-built-up", false},
        {"mnustiffenerhp", "&Bulb Flat", false}, {"mnustiffenerrhs", "&RHS", false},
        {"mnustiffenerusp", "&Trapez-profile", false}, {"mnustiffenerib", "I-built-up", false},
    };
    // ASSERT_NE ends the test at the first missing name, so text and state are compared only on
    // actions that exist.
    for (const auto& it : items) {
        QAction* a = item(it.name);
        ASSERT_NE(a, nullptr) << it.name;
        EXPECT_EQ(a->text(), it.caption) << it.name;
        EXPECT_EQ(a->isEnabled(), it.enabled_alone) << it.name;
    }
    // The order of the bar and of the File menu.
    QStringList bar;
    // Each bar entry is expected to carry its menu's object name, in bar order.
    for (QAction* a : window->menuBar()->actions())
        bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"mnufile", "mnuprofile", "mnudb", "mnuprint", "mnuhelp"}));
    QStringList file;
    // The File menu holds five recent-file slots, 0 to 4, between Save As and the spacer.
    for (QAction* a : found(window->findChild<QMenu*>("mnufile"), "mnufile")->actions())
        file << a->objectName();
    EXPECT_EQ(file, QStringList({"mnunew", "mnuopen", "mnusave", "mnusaveas", "mnurecentfile0", "mnurecentfile1",
                                 "mnurecentfile2", "mnurecentfile3", "mnurecentfile4", "spacer", "mnuexit"}));
    // Slots 0 to 4 exist and stay hidden until shown; index 5 lies past the last slot and must
    // give null.
    for (int k = 0; k <= 4; ++k) {
        ASSERT_NE(menus::recent_file_item(*window, k), nullptr);
        EXPECT_FALSE(menus::recent_file_item(*window, k)->isVisible()) << k;
    }
    EXPECT_EQ(menus::recent_file_item(*window, 5), nullptr);
    // Separators are plain lines: no text is drawn beside them.
    for (const char* name : {"mnurecentfile0", "spacer", "line"}) {
        // Includes mnurecentfile0, which is a separator itself, not a file entry.
        EXPECT_TRUE(item(name)->isSeparator()) << name;
        EXPECT_TRUE(item(name)->text().isEmpty()) << name;
    }
    // The submenus of Profile in their order, nine and ten items.
    EXPECT_EQ(found(window->findChild<QMenu*>("mnugirder"), "mnugirder")->actions().size(), 9);
    EXPECT_EQ(found(window->findChild<QMenu*>("mnustiffener"), "mnustiffener")->actions().size(), 10);
    // A second build adds nothing.
    menus::build_menus(*window);
    EXPECT_EQ(window->findChildren<QMenu*>("mnufile").size(), 1);
    EXPECT_EQ(window->menuBar()->actions().size(), 5);
}

TEST_F(MenusTest, ButtonsOfLaterWindowsAreDisabledUntilTheirCommandIsThere)
{
    build();
    // These three have null hooks at this point and start disabled; the rest below are expected
    // enabled without any hook.
    for (const char* name : {"cmdpic_gird", "cmdpic_stiff", "bracket_pic"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    for (const char* name : {"CmdResult", "cmd_uf", "glasses2", "glasses3", "glasses4", "glasses5"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;

    // The lambdas capture these counters by reference; TearDown clears the hooks before the
    // counters go out of scope.
    int girder = 0, stiffener = 0, bracket = 0;
    menus::show_girder_dialog = [&] { ++girder; };
    menus::show_stiffener_dialog = [&] { ++stiffener; };
    menus::show_bracket = [&] { ++bracket; };
    // enable_commands checks the hooks again after build and enables the three buttons now
    // provided.
    menus::enable_commands(*window);
    for (const char* name : {"cmdpic_gird", "cmdpic_stiff", "bracket_pic"}) {
        EXPECT_TRUE(control(name)->isEnabled()) << name;
        // One click each, leaving girder, stiffener and bracket at 1.
        control<QAbstractButton>(name)->click();
    }
    // Connecting again does not double the handlers.
    menus::connect_buttons(*window);
    control<QAbstractButton>("cmdpic_gird")->click();
    EXPECT_EQ(girder, 2);
    EXPECT_EQ(stiffener, 1);
    EXPECT_EQ(bracket, 1);
}

TEST_F(MenusTest, ResultButtonsOpenMoreResultsAndTheChart)
{
    build();
    show();
    // The visible top-level named detailedresult is compared with more_results::window() to make
    // sure it is that very window.
    control<QAbstractButton>("CmdResult")->click();
    ASSERT_NE(top_window("detailedresult"), nullptr);
    EXPECT_EQ(top_window("detailedresult"), more_results::window());
    control("chart1")->setEnabled(true);  // the result display's to decide
    // Same check for the chart window against usage_chart::window().
    control<QAbstractButton>("chart1")->click();
    ASSERT_NE(top_window("chart"), nullptr);
    EXPECT_EQ(top_window("chart"), usage_chart::window());
}

TEST_F(MenusTest, GirderItemsSetTheTypeOpenTheDialogAndShowOrHideTheLgt0Button)
{
    std::vector<int16_t> opened;
    // Records girder_type at the moment the dialog would open; it is set before build so the
    // girder items start enabled.
    menus::show_girder_dialog = [&] { opened.push_back(girder_profile.girder_type); };
    build();
    struct Case {
        const char* item;
        int16_t type;
        bool glasses4;
    };
    // Codes 0 to 8 follow item order; glasses4 shows for codes 0, 1, 2, 3 and 6 and hides for
    // flatbar, RHS and trapez (4, 5, 7, 8).
    const Case cases[] = {
        {"mnugirderl", 0, true},  {"mnugirderlb", 1, true},   {"mnugirdert", 2, true},
        {"mnugirdertb", 3, true}, {"mnugirderf", 4, false},   {"mnugirderfb", 5, false},
        {"mnugirderhp", 6, true}, {"mnugirderrhs", 7, false}, {"mnugirderusp", 8, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(item(c.item)->isEnabled());
        // trigger runs the handler synchronously, so the checks below see its effects at once.
        item(c.item)->trigger();
        EXPECT_EQ(girder_profile.girder_type, c.type) << c.item;
        EXPECT_EQ(opened.back(), c.type) << c.item;  // the type is set before its dialog shows
        // isHidden reflects an explicit hide, not whether the window is on screen, so this works
        // without show().
        EXPECT_EQ(control("glasses4")->isHidden(), !c.glasses4) << c.item;
    }
    EXPECT_EQ(opened.size(), 9u);
}

TEST_F(MenusTest, StiffenerItemsSetTheTypeAndLeaveTheLgt0Button)
{
    std::vector<int16_t> opened;
    menus::show_stiffener_dialog = [&] { opened.push_back(stiffener_profile.stiff_type); };
    build();
    const char* names[] = {"mnustiffenerl",  "mnustiffenerlb",  "mnustiffenert",   "mnustiffenertb",
                           "mnustiffenrf",   "mnustiffenerfb",  "mnustiffenerhp",  "mnustiffenerrhs",
                           "mnustiffenerusp", "mnustiffenerib"};
    // Hiding glasses4 first lets the loop prove that no stiffener item shows it again.
    control("glasses4")->hide();
    // The code doubles as array index: names[4], "mnustiffenrf", must set stiff_type to 4.
    for (int16_t code = 0; code < 10; ++code) {
        item(names[code])->trigger();
        EXPECT_EQ(stiffener_profile.stiff_type, code) << names[code];
        EXPECT_EQ(opened.back(), code);
        EXPECT_TRUE(control("glasses4")->isHidden());
    }
    EXPECT_EQ(girder_profile.girder_type, 3);  // the default built-up T stays
}

TEST_F(MenusTest, PrintItemsSetTheReportKindBeforeThePrinterDialog)
{
    std::vector<int16_t> seen;
    bool cancel = false;
    // Records print_mode as the printer step sees it; with cancel set it throws as a cancelled
    // dialog does.
    menus::print_report_copies = [&] {
        seen.push_back(case_options.print_mode);
        if (cancel)
            throw std::runtime_error("cancelled");  // a cancelled printer dialog raises
    };
    build();
    item("mnupryi")->trigger();
    item("mnuprbuyi")->trigger();
    item("mnuprbu")->trigger();
    // Yield gives 1, Buckling/Yield 2 and Buckling 0, in trigger order.
    EXPECT_EQ(seen, (std::vector<int16_t>{1, 2, 0}));
    cancel = true;
    item("mnuprbuyi")->trigger();  // the guard ends it quietly
    // The mode set before the throw remains 2, and the exception does not leave trigger, since the
    // test would fail if it did.
    EXPECT_EQ(case_options.print_mode, 2);
}

TEST_F(MenusTest, FileAndDatabaseItemsRunTheirCommands)
{
    std::vector<std::string> ran;
    menus::file_new = [&] { ran.push_back("new"); };
    menus::file_open = [&] { ran.push_back("open"); };
    menus::file_save = [&] { ran.push_back("save"); };
    menus::file_save_as = [&] { ran.push_back("save as"); };
    // The hook receives the slot index, so slot 3 records "recent 3".
    menus::open_recent_file = [&](int k) { ran.push_back("recent " + std::to_string(k)); };
    menus::show_database = [&] { ran.push_back("database"); };
    build();
    menus::recent_file_item(*window, 3)->setVisible(true);  // as the recent-file list shows it
    // ran must match the list in this same order, one entry per trigger.
    for (const char* name : {"mnunew", "mnuopen", "mnusave", "mnusaveas", "mnurecentfile3", "mnudb"}) {
        // Each of these hooks was set before build, so its item starts enabled.
        ASSERT_TRUE(item(name)->isEnabled()) << name;
        item(name)->trigger();
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"new", "open", "save", "save as", "recent 3", "database"}));
}

TEST_F(MenusTest, ExitClosesTheMainWindow)
{
    build();
    show();
    item("mnuexit")->trigger();
    // Exit closes the window; it is still deleted in TearDown.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenusTest, AboutAndInformationButtonsOpenTheirWindows)
{
    build();
    show();
    item("mnuabout")->trigger();
    ASSERT_NE(top_window("about"), nullptr);
    // The about window is parented to the main window, so deleting the main window in TearDown
    // deletes it too.
    EXPECT_EQ(found(top_window("about"), "about")->parentWidget(), window);
    const std::pair<const char*, const char*> buttons[] = {
        {"cmd_uf", "InfoUF"},       {"glasses2", "InfoSTRESS"}, {"glasses3", "InfoMETHOD"},
        {"glasses4", "Infolgt"},    {"glasses5", "Infomoment"},
    };
    // Each button must open its named information window as a visible top-level parented to the
    // main window, while windows opened by earlier buttons stay open.
    for (const auto& [button, popup] : buttons) {
        control<QAbstractButton>(button)->click();
        QWidget* w = top_window(popup);
        ASSERT_NE(w, nullptr) << popup;
        EXPECT_EQ(w->parentWidget(), window) << popup;
    }
}

TEST_F(MenusTest, HelpDocumentOpensWithTheDesktopOrNamesTheMissingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // app_folder points at an empty temporary folder, so there is no Help folder at first.
    app_settings.app_folder = dir.path().toStdString();
    UrlCatcher catcher;
    // File URLs go to catcher.open instead of the desktop.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    // The recorder collects the messages the program would display.
    controls::ScopedRecorder recorder;
    build();

    item("mnuTheory")->trigger();  // not delivered: a message naming the file
    ASSERT_EQ(recorder.rec.messages.size(), 1u);
    // The message is "can't find file - " followed by app_folder, then /Help/ and the document's
    // file name.
    EXPECT_EQ(recorder.rec.messages[0], "can't find file - " + dir.path().toStdString() +
                                            "/Help/KORVA-G Theory Manual.pdf");
    EXPECT_TRUE(catcher.urls.isEmpty());

    // Creating an empty file is enough here: what changes between the two triggers is only that
    // the file exists.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Help"));
    QFile doc(dir.path() + "/Help/KORVA-G Database File.pdf");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    item("mnuDatabaseDoc")->trigger();
    // The handler is removed before the assertions, so a failing ASSERT cannot leave the catcher
    // registered after it is destroyed.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(dir.path() + "/Help/KORVA-G Database File.pdf"));
    // Still one message: a document that is found adds none.
    EXPECT_EQ(recorder.rec.messages.size(), 1u);
}

TEST_F(MenusTest, RightClickOpensTheProfileMenuOnlyOverTheControlsThatCarryIt)
{
    build();
    show();
    QMenu* profile = window->findChild<QMenu*>("mnuprofile");
    ASSERT_NE(profile, nullptr);
    struct Case {
        const char* control;
        bool opens;
    };
    const Case cases[] = {
        // listed: frames, the tab control, boxes, options, check boxes, buttons, figure, list, labels
        {"fr1", true},        {"fr11", true},      {"sstabcont", true},  {"iproj", true},
        {"ilg", true},        {"owidthyes", true}, {"z_chbox", true},    {"cmdpic_gird", true},
        {"glasses2", true},   {"glasses3", true},  {"pic21", true},      {"ListView1", true},
        {"Label1", true},     {"girderprof", true}, {"Label8", true},    // any other static label
        // not carrying it, also where they lie in a frame that does
        {"cbofyp", false},    {"opt_wsd", false},  {"chart1", false},    {"CmdResult", false},
        {"bracket_pic", false}, {"cmd_uf", false}, {"glasses4", false},  {"glasses5", false},
        {"Command3", false},  {"shear_chbox", false}, {"Label23", false}, {"lab_err", false},
        {"fr23", false},      {"fr_err", false},
    };
    for (const auto& c : cases) {
        QWidget* w = control(c.control);
        ASSERT_NE(w, nullptr) << c.control;
        // The predicate is checked directly and then by a real click, so both have to agree.
        EXPECT_EQ(menus::carries_profile_menu(w), c.opens) << c.control;
        // A frame is clicked on its bare border area, away from its children.
        QPoint at = qobject_cast<QGroupBox*>(w) || qobject_cast<QTabWidget*>(w) ? QPoint(w->width() - 3, w->height() - 3)
                                                                                  : w->rect().center();
        // Group boxes and the tab widget are clicked 3 pixels inside their bottom-right corner,
        // where no child lies; a 200 by 100 frame is hit at (197, 97), other controls at their
        // centre.
        QTest::mouseClick(w, Qt::RightButton, {}, at);
        // The popup must be the Profile menu itself, the same QMenu the bar uses.
        EXPECT_EQ(QApplication::activePopupWidget() == profile, c.opens) << c.control;
        // Closing after every case lets the next one start with no popup open.
        close_popups();
    }
    // The window itself, a bare area of its central widget, and a tab page.
    EXPECT_TRUE(menus::carries_profile_menu(window));
    EXPECT_TRUE(menus::carries_profile_menu(window->centralWidget()));
    EXPECT_TRUE(menus::carries_profile_menu(control<QTabWidget>("sstabcont")->widget(0)));
    EXPECT_FALSE(menus::carries_profile_menu(window->menuBar()));

    // Only the right button opens it.
    QTest::mouseClick(control("Label1"), Qt::LeftButton);
    QTest::mouseClick(control("iproj"), Qt::MiddleButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MenusTest, ProfileMenuChosenFromTheRightClickActsAsInTheMenuBar)
{
    int opened = 0;
    menus::show_girder_dialog = [&] { ++opened; };
    build();
    show();
    // iproj carries the menu, so this right-click opens it.
    QTest::mouseClick(control("iproj"), Qt::RightButton);
    QMenu* profile = window->findChild<QMenu*>("mnuprofile");
    ASSERT_EQ(QApplication::activePopupWidget(), profile);
    // Its submenus are those of the menu bar.
    EXPECT_EQ(profile->actions().size(), 2);
    EXPECT_EQ(profile->actions()[0]->objectName(), "mnugirder");
    // The shared RHS action behaves as it does from the bar: type 7, one dialog, glasses4 hidden.
    item("mnugirderrhs")->trigger();
    close_popups();
    EXPECT_EQ(girder_profile.girder_type, 7);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(control("glasses4")->isHidden());
}

}  // namespace

#include "menus_test.moc"
