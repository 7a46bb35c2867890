// The window "database": a batch file opened through an injected dialog, its
// lines browsed in the main window, the result file saved beside it, and
// what each failure leaves.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "files/batch_run.h"
#include "files/database_window.h"
#include "files/whole_file.h"
#include "mainwin/fill_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "platform/windows/owned_window.h"
#include "platform/base/units.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/common/test_files.h"
#include "tests/gui/found.h"
#include "tests/gui/opened_from_main.h"

namespace fs = std::filesystem;

namespace {

// Builds one tab-separated girder line of 35 fields in which only the ident (second field) and the
// girder code (nineteenth field) vary; the tests pass "QQ" as the code to get a line the reader
// refuses.
std::string girder_line(const std::string& ident, const std::string& girder_code = "TG")
{
    std::vector<std::string> f = {"Proj", ident, "0", "1", "355", "355", "210000", "1.15", "0", "0", "0", "0",
                                  "6000", "12", "24", "0", "0", "0", girder_code, "600x200x12x20", "0", "FB",
                                  "200x10", "3000", "2000", "6000", "12000", "3000", "600", "20", "-100", "-100",
                                  "-30", "40", "0.05"};
    std::string s;
    // Each field after the first gets a tab in front, so the line has no leading or trailing tab;
    // write adds the CRLF ending.
    for (size_t i = 0; i < f.size(); ++i)
        s += (i ? "\t" : "") + f[i];
    return s;
}

// The main window filled as the program fills it; the rest of the display
// does nothing, as headless.
struct FillingWindows : controls::NullWindows {
    // Fills the main window's boxes and options after each load, so ident() can read the loaded
    // girder's ident from the "iident" box.
    void fill_main_window() override
    {
        fill::show_input_values();
        fill::show_check_options();
    }
};

class DatabaseWindow : public OpenedFromMain {
protected:
    fs::path dir;
    QString chosen;
    int dialogs = 0;

    // The base SetUp runs first so main exists before install_batch_display is given it;
    // batch_table is reset so a table left by another test cannot leak into this one.
    void SetUp() override
    {
        OpenedFromMain::SetUp();
        batch_table = BatchTable();
        // The process id and the test's name keep the folder apart from other runs and other
        // tests.
        dir = fs::temp_directory_path() / ("korva_db_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // No dialog is ever shown: an empty `chosen` acts as a cancelled dialog, as
        // StartsBlankCentredOnTheMainWindow checks.
        database_window::choose_input_file = [this](const QString&) {
            ++dialogs;
            return chosen;
        };
        database_window::install_batch_display(&main);
    }
    // Every injected hook goes back to its default (no chooser, no hold window, no write failure
    // at -1) so later tests see normal behaviour, then the folder and its files are removed.
    void TearDown() override
    {
        OpenedFromMain::TearDown();
        database_window::choose_input_file = nullptr;
        batch_run::hold_window = nullptr;
        whole_file::fail_after_bytes = -1;
        batch_table = BatchTable();
        fs::remove_all(dir);
    }

    // Every line ends in CRLF, the last one too; binary mode keeps the stream from translating the
    // line ends.
    std::string write(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string t;
        for (auto& l : lines)
            t += l + "\r\n";
        std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << t;
        return p;
    }
    QWidget* open_window()
    {
        found(main.findChild<QAction*>("mnudb"), "mnudb")->trigger();
        return database_window::window();
    }
    // Both the window and the named child go through found, so a missing one fails with its name
    // instead of crashing on null.
    template <class T = QWidget>
    T* child(const char* name)
    {
        return found(found(database_window::window(), "database")->findChild<T*>(name), name);
    }
    QAction* action(const char* name) { return child<QAction>(name); }
    QComboBox* combo() { return child<QComboBox>("cbodatabase"); }
    QString label(const char* name) { return child<QLabel>(name)->text(); }
    // `chosen` must be set before the trigger, because the open action asks the injected chooser
    // for its path.
    void open_file(const std::string& path)
    {
        chosen = QString::fromStdString(path);
        action("mnfileopen")->trigger();
    }
    // The engineer picks an item of the list.
    void pick(int index)
    {
        combo()->setCurrentIndex(index);
        emit combo()->activated(index);
    }
    QString ident() { return main.box("iident")->text(); }
    QStringList items()
    {
        QStringList out;
        for (int i = 0; i < combo()->count(); ++i)
            out << combo()->itemText(i);
        return out;
    }

    // Declared before filling_scope so the scope is built after the object it points at and
    // destroyed before it.
    FillingWindows filling;
    controls::ScopedWindows filling_scope{&filling};
};

}  // namespace

TEST_F(DatabaseWindow, StartsBlankCentredOnTheMainWindow)
{
    // Set to a non-zero value so the check below shows that opening the window resets the
    // selection to 0.
    batch_table.batch_selected = 3;
    QWidget* w = open_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Database ");
    EXPECT_EQ(w->parentWidget(), &main);
    EXPECT_EQ(batch_table.batch_selected, 0);
    EXPECT_EQ(w->width(), units::px(7716));
    // The outer size adds main's frame thickness to the window's client size, on the assumption
    // that both windows get the same decorations.
    QSize outer = w->size() + (main.frameGeometry().size() - main.size());
    EXPECT_EQ(w->pos(), on_screen::centred(main.frameGeometry(), outer));
    EXPECT_EQ(action("mnfileopen")->text(), "&Open Database File");
    EXPECT_EQ(action("mnufilesave")->text(), "&Save Result to File");
    EXPECT_FALSE(action("mnufilesave")->isEnabled());  // no batch read in this run
    EXPECT_EQ(items(), QStringList{" "});
    EXPECT_FALSE(combo()->isEnabled());
    EXPECT_FALSE(combo()->isEditable());
    EXPECT_EQ(label("databasefile"), " ");
    EXPECT_EQ(label("outputfile"), " ");
    EXPECT_EQ(child<QLabel>("Label3")->text(), "Show reults for girder:");
    EXPECT_EQ(child("cbodatabase")->geometry(),
              QRect(units::px(1980), units::px(1170), units::px(3615), units::px(345)));

    // A cancelled dialog changes nothing; "Back to Program" closes.
    chosen.clear();
    action("mnfileopen")->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(items(), QStringList{" "});
    EXPECT_TRUE(rec.rec.messages.empty());
    QTest::mouseClick(child("Command1"), Qt::LeftButton);
    // Runs pending deleteLater calls so that the closed window is really gone before window() is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(database_window::window(), nullptr);
}

// The captions show their whole text in the window's font (Arial 9): at the
// left and top they are laid out at, wider only where the text needs it and
// never over the box beside them. The suite also runs on screens of 120 and
// 144 dpi (tests/gui/CMakeLists.txt), which set KORVA_EXPECT_DPI.
TEST_F(DatabaseWindow, CaptionsShowTheirWholeText)
{
    QWidget* w = open_window();
    // The dpi check runs only on the runs that set the variable; elsewhere the positions are
    // checked at whatever dpi the screen has.
    if (qEnvironmentVariableIsSet("KORVA_EXPECT_DPI")) {
        ASSERT_EQ(units::dpi(w), qEnvironmentVariableIntValue("KORVA_EXPECT_DPI"));
    }
    struct Caption {
        const char* name;
        const char* text;
        int top, width;      // twips
        const char* beside;  // the box to its right, when it must stay clear of it
    };
    const Caption captions[] = {
        {"Label1", "Input file:", 270, 690, "databasefile"},
        {"Label2", "Output file:", 675, 825, "outputfile"},
        {"Label3", "Show reults for girder:", 1215, 1815, nullptr},
    };
    for (const Caption& c : captions) {
        QLabel* label = child<QLabel>(c.name);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->font().pointSize(), 9) << c.name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << c.name;
        EXPECT_EQ(label->pos(), QPoint(units::px(180), units::px(c.top))) << c.name;
        EXPECT_GE(label->width(), units::px(c.width)) << c.name;
        if (c.beside) {
            EXPECT_LE(label->x() + label->width(), child(c.beside)->x()) << c.name;
        }
    }
}

TEST_F(DatabaseWindow, OpenBrowseAndSave)
{
    // Copied into the test folder so the save writes three.korvo there and not beside the shared
    // data file.
    fs::copy_file(std::string(KORVA_TEST_DATA) + "../../files/data/comment_cont_sniped.korvi", dir / "three.korvi");
    std::string in = (dir / "three.korvi").string();
    open_window();
    open_file(in);
    EXPECT_EQ(items(), (QStringList{"% batch of three", "A", "B"}));
    EXPECT_TRUE(combo()->isEnabled());
    // The case and the list on the first girder line, not the comment.
    EXPECT_EQ(combo()->currentIndex(), 1);
    EXPECT_EQ(batch_table.batch_selected, 1);
    EXPECT_EQ(ident(), "A");
    EXPECT_EQ(label("databasefile").toStdString(), in);
    EXPECT_EQ(app_settings.current_file, in);
    EXPECT_FALSE(app_settings.current_file_from_project);
    // The folder is stored with a trailing slash.
    EXPECT_EQ(app_settings.last_folder, dir.string() + "/");
    EXPECT_TRUE(action("mnufilesave")->isEnabled());

    pick(2);
    EXPECT_EQ(batch_table.batch_selected, 2);
    EXPECT_EQ(ident(), "B");
    EXPECT_EQ(case_options.girder_sniped, 1);
    pick(0);  // the comment: the case stays on B
    EXPECT_EQ(batch_table.batch_selected, 0);
    EXPECT_EQ(ident(), "B");
    EXPECT_EQ(case_input.ident, "B");
    EXPECT_TRUE(rec.rec.messages.empty());

    action("mnufilesave")->trigger();
    std::string out = (dir / "three.korvo").string();
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(label("outputfile").toStdString(), out);
    EXPECT_EQ(app_settings.current_file, in);  // the case is still a line of the input file
    EXPECT_EQ(combo()->currentIndex(), 2);
    EXPECT_EQ(batch_table.batch_selected, 2);
    EXPECT_EQ(ident(), "B");
    EXPECT_TRUE(rec.rec.messages.empty());
    EXPECT_TRUE(main.updatesEnabled());
    // Byte for byte what the writer gives for the same table (headless: a
    // window filled between the lines would change the results).
    controls::ScopedWindows headless(nullptr);
    std::string again = (dir / "again.korvo").string();
    batch::write_batch_results(again);
    EXPECT_EQ(bytes_of(out), bytes_of(again));
    // Written without a display, the same table must give exactly the file the window saved.
    EXPECT_EQ(crlf_lines(bytes_of(out)).size(), 4u);
}

TEST_F(DatabaseWindow, FailuresSayWhatAndLeaveWhatStands)
{
    std::string good = write("good.korvi", {"%c", girder_line("OK"), "End"});
    // 10,001 comment lines and no "End" line, one more than the 10,000 lines the reader accepts
    // before "End".
    std::vector<std::string> many(10001, "%c");
    struct Case {
        const char* what;
        std::string path;
        std::string message;   // "" for none
        QStringList items;     // after
        int index;             // after
        bool read;             // the table and labels change
    };
    // The first girder line carries the unknown code "QQ" and is followed by a sound line; unlike
    // the other failures, the file is still read.
    const std::string bad_code = write("bad.korvi", {"%c", girder_line("X", "QQ"), girder_line("Y"), "End"});
    const Case cases[] = {
        {"missing", (dir / "none.korvi").string(), "can't find file - " + (dir / "none.korvi").string(),
         {"%c", "OK"}, 1, false},
        {"10,001 lines", write("many.korvi", many), "Error in Database File\nline 10001: Subscript out of range: more than 10000 lines before \"End\"",
         {"%c", "OK"}, 1, false},
        {"no End", write("noend.korvi", {girder_line("N")}),
         "Error in Database File\nInput past end of file: the file ends before its \"End\" line", {"%c", "OK"}, 1, false},
        {"unknown code first", bad_code, "", {"%c", "X", "Y"}, -1, true},
        {"no girder line", write("comments.korvi", {"%a", "%b", "End"}), "", {"%a", "%b"}, -1, true},
        {"End first", write("empty.korvi", {"End"}), "", {}, -1, true},
    };
    // Each case starts from the same state: windows closed and deleted, the window reopened, the
    // good file loaded (ident "OK"), and the recorder cleared so that only messages from c.path
    // are counted.
    for (const Case& c : cases) {
        owned::close_all_quietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open_window();
        open_file(good);
        ASSERT_EQ(ident(), "OK");
        rec.rec.clear();
        open_file(c.path);
        // The input-file label shows the new path only when the file was read; otherwise it keeps
        // the good one.
        EXPECT_EQ(label("databasefile").toStdString(), c.read ? c.path : good) << c.what;
        EXPECT_EQ(app_settings.current_file, good) << c.what;  // the case's file
        EXPECT_EQ(items(), c.items) << c.what;
        EXPECT_EQ(combo()->currentIndex(), c.index) << c.what;
        EXPECT_EQ(combo()->isEnabled(), !c.items.isEmpty()) << c.what;
        EXPECT_EQ(ident(), "OK") << c.what;  // nothing else reached the case
        EXPECT_EQ(case_input.ident, "OK") << c.what;
        // Only the "unknown code first" case takes this branch; rfind from position 0 returning 0
        // means the message starts with the line-2 prefix.
        if (c.message.empty() && c.index < 0 && std::string(c.what) == "unknown code first") {
            ASSERT_EQ(rec.rec.messages.size(), 1u);
            EXPECT_EQ(rec.rec.messages[0].rfind("Error in Database File\nline 2: ", 0), 0u) << rec.rec.messages[0];
            EXPECT_NE(rec.rec.messages[0].find("QQ"), std::string::npos) << rec.rec.messages[0];
            // The sound line after it still loads.
            pick(2);
            EXPECT_EQ(ident(), "Y");
            EXPECT_EQ(app_settings.current_file, c.path);
            // A refused line puts the list back on the line the case holds.
            pick(1);
            EXPECT_EQ(combo()->currentIndex(), 2);
            EXPECT_EQ(batch_table.batch_selected, 2);
            EXPECT_EQ(ident(), "Y");
        } else if (c.message.empty()) {
            EXPECT_TRUE(rec.rec.messages.empty()) << c.what;
        } else {
            EXPECT_EQ(rec.rec.messages, std::vector<std::string>{c.message}) << c.what;
        }
    }
}

TEST_F(DatabaseWindow, TwoFilesInTurnAndAFailedSave)
{
    // The first file has no comment line, so F3 is at index 2; the second starts with a comment,
    // so S1 is at index 1, which checks that the old index 2 is not carried over.
    std::string first = write("first.korvi", {girder_line("F1"), girder_line("F2"), girder_line("F3"), "End"});
    std::string second = write("second.korvi", {"%only", girder_line("S1"), "End"});
    open_window();
    open_file(first);
    pick(2);
    EXPECT_EQ(ident(), "F3");
    open_file(second);
    EXPECT_EQ(combo()->currentIndex(), 1);  // never index 2 of the first file
    EXPECT_EQ(batch_table.batch_selected, 1);
    EXPECT_EQ(ident(), "S1");

    // An old result stays whole when the new one cannot be written.
    std::string out = (dir / "second.korvo").string();
    // An earlier result with known bytes, to show that a failed save leaves it untouched.
    std::ofstream(out, std::ios::binary) << "old result";
    // Makes the file writer fail after 10 bytes, partway through writing the result.
    whole_file::fail_after_bytes = 10;
    action("mnufilesave")->trigger();
    EXPECT_EQ(rec.rec.messages, std::vector<std::string>{"can't save file - " + out});
    EXPECT_EQ(bytes_of(out), "old result");
    EXPECT_EQ(app_settings.current_file, second);
    // The output label stays blank because nothing was saved.
    EXPECT_EQ(label("outputfile"), " ");
    EXPECT_TRUE(main.updatesEnabled());
    // After the save the batch run is left holding a window.
    EXPECT_EQ(batch_run::hold_window != nullptr, true);
}

TEST_F(DatabaseWindow, SaveAfterStartUpWritesBesideTheStartUpFile)
{
    // The batch is read directly, before the window is opened, as at start-up: saving is allowed
    // because a table exists, yet the list was never filled from it.
    std::string startup = write("dummy.korvi", {girder_line("D1"), "End"});
    batch::read_batch_file(startup);
    open_window();
    ASSERT_TRUE(action("mnufilesave")->isEnabled());
    action("mnufilesave")->trigger();
    EXPECT_TRUE(fs::exists(dir / "dummy.korvo"));
    EXPECT_EQ(app_settings.current_file, startup);
    EXPECT_EQ(items(), QStringList{" "});  // the list was never filled from this table
    EXPECT_EQ(combo()->currentIndex(), 0);
}
