// The File commands New, Open, Save, Save As and the recent-file entries,
// with the recent-file list in the settings store and the File menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "files/database_window.h"
#include "files/file_commands.h"
#include "files/project_file.h"
#include "files/recent_files.h"
#include "files/whole_file.h"
#include "mainwin/fill_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/korva_windows.h"
#include "mainwin/menus.h"
#include "mainwin/startup.h"
#include "platform/windows/owned_window.h"
#include "tests/common/delivered_tables.h"
#include "tests/gui/found.h"
#include "tests/gui/started_program.h"

namespace {

using Paths = std::vector<std::string>;

void set_store(const Paths& paths)
{
    QSettings s("korva_g", "korva_g");
    s.remove("Recent Files");
    for (size_t k = 0; k < paths.size(); ++k)
        s.setValue(QString("Recent Files/RecentFile%1").arg(k + 1), QString::fromStdString(paths[k]));
}

// Every value of the section as "key=path", read back by a store of its own.
Paths stored()
{
    QSettings s("korva_g", "korva_g");
    s.beginGroup("Recent Files");
    Paths out;
    for (const QString& key : s.childKeys())
        out.push_back((key + "=" + s.value(key).toString()).toStdString());
    return out;
}

Paths stored_as(const Paths& paths)
{
    Paths out;
    for (size_t k = 0; k < paths.size(); ++k)
        out.push_back("RecentFile" + std::to_string(k + 1) + "=" + paths[k]);
    return out;
}

// The captions of the entries the File menu shows.
Paths captions(KorvaG& w)
{
    Paths out;
    for (int k = 1; k <= 4; ++k) {
        QAction* a = w.findChild<QAction*>(recent::item_name(k));
        if (a && a->isVisible())
            out.push_back(a->text().toStdString());
    }
    return out;
}

Paths numbered(const Paths& paths)
{
    Paths out;
    for (size_t k = 0; k < paths.size(); ++k)
        out.push_back(std::to_string(k + 1) + ". " + paths[k]);
    return out;
}

// Line n (from 1) of a CR LF text file, as its bytes.
QByteArray line_of(const std::string& path, int n)
{
    QList<QByteArray> lines = read_bytes(QString::fromStdString(path)).split('\n');
    return n <= lines.size() ? lines[n - 1].chopped(lines[n - 1].endsWith('\r') ? 1 : 0) : QByteArray("(none)");
}

// The next answer a test gave a file dialog; a cancel when none is left.
std::optional<std::string> next_answer(std::deque<std::optional<std::string>>& answers)
{
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> a = answers.front();
    answers.pop_front();
    return a;
}

bool separator_shown(KorvaG& w) { return w.findChild<QAction*>(recent::item_name(0))->isVisible(); }

// Answers the modal dialogs of a command in turn, as the user would: each
// step waits for the modal window of its kind and acts on it. A step still
// waiting after five seconds rejects the window instead, so that the test
// fails rather than hangs.
class ModalScript {
public:
    // True once the step has acted on the window.
    using Step = std::function<bool(QWidget* modal)>;
    explicit ModalScript(std::vector<Step> steps) : steps_(steps.begin(), steps.end())
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
        clock_.start();
    }
    bool done() const { return steps_.empty() && !gave_up_; }

    // Types the name into the file dialog and accepts it, as Enter does.
    static Step type_name(const QString& name, QString* shown_before = nullptr)
    {
        return [=](QWidget* modal) {
            auto* d = qobject_cast<QFileDialog*>(modal);
            auto* edit = d ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!edit)
                return false;
            if (shown_before)
                *shown_before = edit->text();
            edit->setText(name);
            // Later: the replace question opens a loop of its own.
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            return true;
        };
    }
    // Answers the message box; its text goes to *text.
    static Step answer(QMessageBox::StandardButton button, QString* text)
    {
        return [=](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->button(button))
                return false;
            *text = box->text();
            box->button(button)->click();
            return true;
        };
    }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.empty() || !modal)
            return;
        if (steps_.front()(modal)) {
            steps_.pop_front();
            clock_.restart();
        } else if (clock_.elapsed() > 5000) {
            gave_up_ = true;
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
        }
    }
    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool gave_up_ = false;
};

// A main window on the default case, with the File commands connected and
// the dialogs answered by the test.
class FileCommands : public ::testing::Test {
protected:
    TempHome home;
    controls::ScopedRecorder rec;
    // The real windows over the recorder: the commands fill the window and
    // commit its box being edited.
    KorvaWindows windows;
    controls::ScopedWindows windows_scope{&windows};
    std::unique_ptr<KorvaG> window;
    std::deque<std::optional<std::string>> open_answers, save_answers;
    std::deque<bool> replace_answers;
    Paths asked;

    void SetUp() override
    {
        input::probe_decimal_separator('.');
        read_delivered_tables();
        new_window();
        file_commands::Dialogs d;
        d.open_name = [this](const std::string& folder) { return answer(open_answers, "open " + folder); };
        d.save_name = [this](const std::string& folder) { return answer(save_answers, "save " + folder); };
        d.replace = [this](const std::string& path) {
            asked.push_back("replace " + path);
            bool yes = !replace_answers.empty() && replace_answers.front();
            if (!replace_answers.empty())
                replace_answers.pop_front();
            return yes;
        };
        file_commands::dialogs = d;
    }
    void TearDown() override
    {
        file_commands::dialogs = file_commands::qt_dialogs();
        whole_file::fail_after_bytes = -1;
    }

    // A fresh window on the default case, as after start-up without the batch.
    void new_window()
    {
        window.reset();
        reset_project_defaults();
        app_settings.last_folder = dir();
        window = std::make_unique<KorvaG>();
        startup::connect_commands(*window);
        recalc::recalculate_all();  // yield stresses, sections and results
        fill::show_input_values();
        fill::show_check_options();
        recent::load_recent_file_menu();
        rec.rec.clear();
    }

    std::optional<std::string> answer(std::deque<std::optional<std::string>>& answers, const std::string& what)
    {
        asked.push_back(what);
        return next_answer(answers);
    }

    // The temporary home as a folder path with its "/".
    std::string dir() const { return QDir(home.path("")).absolutePath().toStdString() + "/"; }
    std::string at(const std::string& name) const { return dir() + name; }
    KorvaG& w() { return *window; }
    std::string caption() { return w().windowTitle().toStdString(); }
    Paths messages() const { return rec.rec.messages; }
};

// ---- The recent-file list ----

TEST_F(FileCommands, RecentListFollowsOpenSaveAndPickedEntries)
{
    // A, B, C, D stand for four paths; each case starts from its own store
    // and a freshly loaded menu.
    const std::string A = "/p/A.tlvn", B = "/p/B.tlvn", C = "/p/C.tlvn", D = "/p/D.tlvn", E = "/p/E.tlvn";
    enum Op { add, push, promote };
    struct Case {
        const char* name;
        Paths before;
        Op op;
        std::string path;
        int k;
        Paths after;
    } cases[] = {
        {"open of entry 3", {A, B, C, D}, add, C, 0, {C, A, B, D}},
        {"open of a new file drops the fourth", {A, B, C, D}, add, E, 0, {E, A, B, C}},
        {"open of a new file beside one", {A}, add, E, 0, {E, A}},
        {"open of entry 1", {A, B, C, D}, add, A, 0, {A, B, C, D}},
        {"open compares exact text", {"/p/a.tlvn"}, add, "/p/A.tlvn", 0, {"/p/A.tlvn", "/p/a.tlvn"}},
        {"save of a listed file stands twice", {A, B, C, D}, push, B, 0, {B, A, B, C}},
        {"save into an empty store", {}, push, A, 0, {A}},
        {"picking entry 4", {A, B, C, D}, promote, D, 4, {D, A, B, C}},
        {"picking entry 2", {A, B, C, D}, promote, B, 2, {B, A, C, D}},
        {"picking entry 1", {A, B, C, D}, promote, A, 1, {A, B, C, D}},
    };
    for (const Case& c : cases) {
        set_store(c.before);
        new_window();
        switch (c.op) {
        case add: recent::add_recent_file(c.path); break;
        case push: recent::push_recent_file(c.path); break;
        case promote: recent::promote_recent_file(c.path, c.k); break;
        }
        recent::load_recent_file_menu();
        EXPECT_EQ(stored(), stored_as(c.after)) << c.name;
        EXPECT_EQ(captions(w()), numbered(c.after)) << c.name;
        EXPECT_TRUE(separator_shown(w())) << c.name;
    }
}

TEST_F(FileCommands, RecentMenuShowsOnlyTheFourValuesByName)
{
    // An empty store: neither the separator nor an entry.
    set_store({});
    new_window();
    EXPECT_FALSE(separator_shown(w()));
    EXPECT_TRUE(captions(w()).empty());

    // Ten saves to new names keep four values, the newest first.
    for (int n = 1; n <= 10; ++n)
        recent::push_recent_file("/p/" + std::to_string(n) + ".tlvn");
    recent::load_recent_file_menu();
    const Paths newest = {"/p/10.tlvn", "/p/9.tlvn", "/p/8.tlvn", "/p/7.tlvn"};
    EXPECT_EQ(stored(), stored_as(newest));
    EXPECT_EQ(captions(w()), numbered(newest));

    // Other keys of the section are no entries, and a sorted listing would
    // put RecentFile10 second.
    {
        QSettings s("korva_g", "korva_g");
        s.remove("Recent Files");
        s.setValue("Recent Files/RecentFile1", "/p/one.tlvn");
        s.setValue("Recent Files/RecentFile10", "/p/ten.tlvn");
        s.setValue("Recent Files/RecentFile0", "/p/zero.tlvn");
        s.setValue("Recent Files/Other", "/p/other.tlvn");
        s.setValue("Recent Files/RecentFile3", "/p/three.tlvn");
    }
    new_window();
    EXPECT_EQ(captions(w()), (Paths{"1. /p/one.tlvn", "3. /p/three.tlvn"}));
    EXPECT_EQ(recent::entry_path(2), "");

    // An entry once shown stays, though the store lost its value.
    set_store({"/p/a.tlvn", "/p/b.tlvn"});
    new_window();
    set_store({"/p/c.tlvn"});
    recent::load_recent_file_menu();
    EXPECT_EQ(captions(w()), (Paths{"1. /p/c.tlvn", "2. /p/b.tlvn"}));
}

TEST_F(FileCommands, EntryKeepsItsPathWithAmpersandAndNonAsciiLetters)
{
    const std::string odd = "/p/Bjørn & Brücke/a&b.tlvn";  // UTF-8
    set_store({});
    new_window();
    recent::push_recent_file(odd);
    recent::load_recent_file_menu();
    EXPECT_EQ(stored(), stored_as({odd}));
    // "&&" shows one "&"; the path itself is the item's, not cut from it.
    EXPECT_EQ(captions(w()), Paths{"1. /p/Bjørn && Brücke/a&&b.tlvn"});
    EXPECT_EQ(recent::entry_path(1), odd);
    // Picking it looks for exactly that file.
    file_commands::open_recent_file(1);
    EXPECT_EQ(messages(), Paths{"can't find file - " + odd});
}

// ---- New ----

TEST_F(FileCommands, NewGivesTheDefaultsANewFileCaptionAndAsksOnSave)
{
    set_store({"/p/a.tlvn"});
    new_window();
    // As after an Open of an RHS girder.
    app_settings.current_file = at("rhs.tlvn");
    app_settings.current_file_from_project = true;
    app_settings.last_folder = "/some/folder/";
    girder_profile.girder_type = 7;
    case_input.lg = int16_t(4000);
    w().update_caption();
    controls::set_visible("glasses4", false);

    file_commands::file_new();
    EXPECT_EQ(case_input.lg.dbl(), 6000);
    EXPECT_EQ(girder_profile.girder_type, 3);
    EXPECT_EQ(app_settings.current_file, "New File");
    EXPECT_EQ(caption(), "KORVA-G: New File");
    EXPECT_TRUE(rec.rec.visible["glasses4"]);  // a built-up T has an Lgt0
    EXPECT_EQ(w().box("ilg")->text(), "6000");
    // Dialogs, list and start folder untouched.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(stored(), stored_as({"/p/a.tlvn"}));
    EXPECT_EQ(app_settings.last_folder, "/some/folder/");
    EXPECT_TRUE(messages().empty());

    // Save now asks for a name, starting in the last folder.
    file_commands::file_save();
    EXPECT_EQ(asked, Paths{"save /some/folder/"});
}

// ---- Save asks unless a project command set the current file ----

TEST(FileCommandsStartUp, SaveAfterStartUpAsksAndLeavesTheBatchFilesAlone)
{
    TempHome home;
    controls::ScopedRecorder rec;
    QString delivered = make_delivered(home, nullptr);
    QFile::copy(QString(KORVA_DELIVERED_DATA) + "dummy.korvi", delivered + "/dummy.korvi");
    Paths asked;
    file_commands::Dialogs d;
    d.save_name = [&](const std::string&) -> std::optional<std::string> {
        asked.push_back("save");
        return std::nullopt;
    };
    file_commands::dialogs = d;

    KorvaG w;
    startup::run(w, delivered);
    QString korvi = home.path("data/korva_g/dummy.korvi"), korvo = home.path("data/korva_g/dummy.korvo");
    QByteArray in = read_bytes(korvi), out = read_bytes(korvo);
    ASSERT_EQ(app_settings.current_file, korvi.toStdString());  // the case's batch file
    ASSERT_FALSE(out.isEmpty());
    EXPECT_FALSE(app_settings.current_file_from_project);
    EXPECT_EQ(w.windowTitle(), "KORVA-G: " + korvi);

    // The typed name is taken over even though the dialog is cancelled.
    w.box("iproj")->setText("Typed name");
    file_commands::file_save();
    EXPECT_EQ(asked, Paths{"save"});
    EXPECT_EQ(case_input.proj, "Typed name");
    EXPECT_EQ(read_bytes(korvi), in);
    EXPECT_EQ(read_bytes(korvo), out);
    EXPECT_EQ(app_settings.current_file, korvi.toStdString());
    file_commands::dialogs = file_commands::qt_dialogs();
}

// ---- What Save writes after each road that puts a case on screen ----

// Every road starts from the program as started, with its start-up batch,
// and goes through the menus and the real database window. Save then writes
// the project the case came from, or asks for a name when the case came from
// a batch file or from no file; the caption names that file.
TEST(FileCommandsRoads, SaveWritesNothingButTheProjectTheCaseCameFrom)
{
    const QList<QByteArray> dummy = read_bytes(QString(KORVA_DELIVERED_DATA) + "dummy.korvi").split('\n');
    ASSERT_GE(dummy.size(), 2);
    const QByteArray startup_line = dummy[1].trimmed();  // its ident is "Test"
    auto line = [&](const QByteArray& ident, const QByteArray& girder_code = "TG") {
        QList<QByteArray> f = startup_line.split('\t');
        f[1] = ident;
        f[18] = girder_code;
        return f.join('\t');
    };
    const QByteArray two = line("first") + "\r\n" + line("second") + "\r\nEnd\r\n";
    const QByteArray refused = line("refused", "QQ") + "\r\n" + line("sound") + "\r\nEnd\r\n";

    enum Step { save_as_p, open_q, open_missing, open_damaged, recent_2, save, new_case,
                db_open_two, db_open_comments, db_open_refused, db_open_missing, db_pick_second, db_save };
    struct Case {
        const char* road;
        std::vector<Step> steps;
        const char* writes;   // the file Save writes; null: it asks for a name
        const char* caption;  // the file the caption names
        const char* ident;    // the case on screen
    } cases[] = {
        {"the start-up batch", {}, nullptr, "dummy.korvi", "Test"},
        {"New", {save_as_p, new_case}, nullptr, "New File", "Test"},
        {"Open", {save_as_p, open_q}, "q.tlvn", "q.tlvn", "Q"},
        {"a recent file", {open_q, save_as_p, recent_2}, "q.tlvn", "q.tlvn", "Q"},
        {"Save", {save_as_p, save}, "p.tlvn", "p.tlvn", "Test"},
        {"Save As", {open_q, save_as_p}, "p.tlvn", "p.tlvn", "Q"},
        {"an Open of a missing file", {save_as_p, open_missing}, "p.tlvn", "p.tlvn", "Test"},
        {"an Open of a damaged file", {save_as_p, open_damaged}, nullptr, "New File", "Test"},
        {"the database window's Open", {save_as_p, db_open_two}, nullptr, "two.korvi", "first"},
        {"its list, after Save As", {db_open_two, save_as_p, db_pick_second}, nullptr, "two.korvi", "second"},
        {"its Save Result, after Save As", {db_open_two, save_as_p, db_save}, nullptr, "two.korvi", "second"},
        {"its Open of a file without girder lines", {save_as_p, db_open_comments}, "p.tlvn", "p.tlvn", "Test"},
        {"its Open of a file whose first line is refused", {save_as_p, db_open_refused}, "p.tlvn", "p.tlvn", "Test"},
        {"its Open of a missing file", {save_as_p, db_open_missing}, "p.tlvn", "p.tlvn", "Test"},
        {"Open after the database window", {db_open_two, open_q}, "q.tlvn", "q.tlvn", "Q"},
    };
    for (const Case& c : cases) {
        Program program(read_bytes(QString(KORVA_DELIVERED_DATA) + "dummy.korvi"));
        KorvaG& w = *program.window;
        const QString work = program.home.path("work");
        QDir().mkpath(work);
        auto at = [&](const std::string& name) {
            if (name == "New File")
                return name;
            if (name == "dummy.korvi")
                return app_settings.data_folder + name;
            return (work + "/").toStdString() + name;
        };
        {
            project::ProjectRecord q = project::record_of_case();
            q.in.ident = "Q";
            write_bytes(QString::fromStdString(at("q.tlvn")), QByteArray::fromStdString(project::project_text(q)));
        }
        write_bytes(QString::fromStdString(at("bad.tlvn")), "230\r\nname\r\n");
        write_bytes(QString::fromStdString(at("two.korvi")), two);
        write_bytes(QString::fromStdString(at("comments.korvi")), "% a\r\n% b\r\nEnd\r\n");
        write_bytes(QString::fromStdString(at("refused.korvi")), refused);

        std::deque<std::optional<std::string>> open_answers, save_answers;
        Paths asked;
        file_commands::Dialogs d;
        d.open_name = [&](const std::string&) {
            asked.push_back("open");
            return next_answer(open_answers);
        };
        d.save_name = [&](const std::string&) {
            asked.push_back("save");
            return next_answer(save_answers);
        };
        d.replace = [&](const std::string&) {
            asked.push_back("replace");
            return false;
        };
        file_commands::dialogs = d;
        QString chosen;
        database_window::choose_input_file = [&](const QString&) { return chosen; };

        auto menu = [&](const char* name) { found(w.findChild<QAction*>(name), name)->trigger(); };
        auto db = [&](const char* name) {
            if (!database_window::window())
                menu("mnudb");
            found(found(database_window::window(), "database")->findChild<QAction*>(name), name)->trigger();
        };
        auto db_open = [&](const std::string& name) {
            chosen = QString::fromStdString(at(name));
            db("mnfileopen");
        };
        for (Step step : c.steps) {
            switch (step) {
            case save_as_p: save_answers.push_back(at("p.tlvn")); menu("mnusaveas"); break;
            case open_q: open_answers.push_back(at("q.tlvn")); menu("mnuopen"); break;
            case open_missing: open_answers.push_back(at("none.tlvn")); menu("mnuopen"); break;
            case open_damaged: open_answers.push_back(at("bad.tlvn")); menu("mnuopen"); break;
            case recent_2: menu("mnurecentfile2"); break;
            case save: menu("mnusave"); break;
            case new_case: menu("mnunew"); break;
            case db_open_two: db_open("two.korvi"); break;
            case db_open_comments: db_open("comments.korvi"); break;
            case db_open_refused: db_open("refused.korvi"); break;
            case db_open_missing: db_open("none.korvi"); break;
            case db_pick_second: {
                auto* list = found(database_window::window()->findChild<QComboBox*>("cbodatabase"), "cbodatabase");
                list->setCurrentIndex(1);
                emit list->activated(1);
                break;
            }
            case db_save: db("mnufilesave"); break;
            }
        }
        EXPECT_EQ(case_input.ident, c.ident) << c.road;
        EXPECT_EQ(w.windowTitle().toStdString(), "KORVA-G: " + at(c.caption)) << c.road;

        // Every file of the home but the settings store, which a save that
        // names a file writes.
        auto files = [&] {
            std::map<std::string, QByteArray> all;
            QDirIterator it(program.home.path(""), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QString f = it.next();
                if (!f.contains("/config/"))
                    all[f.toStdString()] = read_bytes(f);
            }
            return all;
        };
        std::map<std::string, QByteArray> before = files();
        asked.clear();
        w.box("iident")->setText("changed");  // the file written shows it
        menu("mnusave");                      // a Save dialog is cancelled
        std::map<std::string, QByteArray> after = files();
        Paths changed;
        for (const auto& [path, bytes] : after)
            if (!before.count(path) || before[path] != bytes)
                changed.push_back(path);
        EXPECT_EQ(before.size(), after.size()) << c.road;
        if (c.writes) {
            EXPECT_TRUE(asked.empty()) << c.road;
            EXPECT_EQ(changed, Paths{at(c.writes)}) << c.road;
            EXPECT_EQ(after[at(c.writes)], QByteArray::fromStdString(project::project_text(project::record_of_case())))
                << c.road;
        } else {
            EXPECT_EQ(asked, Paths{"save"}) << c.road;
            EXPECT_TRUE(changed.empty()) << c.road;
        }

        owned::close_all_quietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        database_window::choose_input_file = nullptr;
        file_commands::dialogs = file_commands::qt_dialogs();
    }
    menus::show_bracket = nullptr;
    menus::show_database = nullptr;
    menus::show_girder_dialog = nullptr;
    menus::show_stiffener_dialog = nullptr;
}

// ---- The box being edited ----

TEST_F(FileCommands, SaveCommitsTheBoxBeingEdited)
{
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    QLineEdit* ilg = w().box("ilg");
    ilg->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(ilg, "7000");
    ASSERT_EQ(ilg->text(), "7000");
    ASSERT_EQ(case_input.lg.dbl(), 6000);  // a menu click does not leave the box
    const std::string path = at("typed.tlvn");
    save_answers.push_back(path);
    file_commands::file_save_as();
    EXPECT_EQ(asked, Paths{"save " + dir()});
    EXPECT_EQ(line_of(path, 35), "7000");  // lg
    EXPECT_EQ(case_input.lg.dbl(), 7000);
    EXPECT_TRUE(ilg->hasFocus());

    // A value its box refuses shows the box's message and ends the save.
    asked.clear();
    ilg->selectAll();
    QTest::keyClicks(ilg, "40");
    file_commands::file_save();
    EXPECT_EQ(messages(), Paths{" Lg >= 50 "});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(line_of(path, 35), "7000");
}

// ---- Saving and opening ----

TEST_F(FileCommands, SaveAsksUntilAProjectIsCurrentThenWritesThere)
{
    // A name with a letter beyond ASCII: UTF-8 in the program, the caption
    // and the list.
    const std::string a = at("Bjørn a.tlvn"), b = at("b.tlvn");
    set_store({});
    new_window();
    w().box("iproj")->setText("Brücke");  // typed, the box not left

    // The first Save asks; the old extension becomes ".tlvn" in the file,
    // the current file, the caption and the list.
    save_answers.push_back(at("Bjørn a.jx"));
    file_commands::file_save();
    EXPECT_EQ(asked, Paths{"save " + dir()});
    EXPECT_TRUE(QFile::exists(QString::fromUtf8(a.c_str())));
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(at("Bjørn a.jx").c_str())));
    EXPECT_EQ(line_of(a, 2), "Br\xFC" "cke");  // Latin-1 in the file
    EXPECT_EQ(line_of(a, 35), "6000");         // lg
    EXPECT_EQ(app_settings.current_file, a);
    EXPECT_EQ(caption(), "KORVA-G: " + a);
    EXPECT_EQ(w().windowTitle(), "KORVA-G: " + QString::fromUtf8(a.c_str()));
    EXPECT_EQ(stored(), stored_as({a}));
    EXPECT_EQ(captions(w()), numbered({a}));
    EXPECT_EQ(app_settings.last_folder, dir());

    // Now Save writes there without asking and leaves the list.
    asked.clear();
    case_input.lg = int16_t(7000);
    file_commands::file_save();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(line_of(a, 35), "7000");
    EXPECT_EQ(stored(), stored_as({a}));

    // Save As to a new name goes on top; to the current name (its dialog
    // asked before replacing the file) it adds no entry.
    save_answers.push_back(b);
    file_commands::file_save_as();
    EXPECT_EQ(app_settings.current_file, b);
    EXPECT_EQ(stored(), stored_as({b, a}));
    asked.clear();
    save_answers.push_back(b);
    case_input.lg = int16_t(8000);
    file_commands::file_save_as();
    EXPECT_EQ(asked, Paths{"save " + dir()});
    EXPECT_EQ(line_of(b, 35), "8000");
    EXPECT_EQ(stored(), stored_as({b, a}));

    // Open of the first: its case, its name in the box, it goes on top.
    open_answers.push_back(a);
    file_commands::file_open();
    EXPECT_EQ(case_input.lg.dbl(), 7000);
    EXPECT_EQ(w().box("ilg")->text(), "7000");
    EXPECT_EQ(case_input.proj, "Brücke");
    EXPECT_EQ(w().box("iproj")->text(), "Brücke");
    EXPECT_EQ(caption(), "KORVA-G: " + a);
    EXPECT_EQ(stored(), stored_as({a, b}));
    // Opened again: read again, the list as it was.
    case_input.lg = int16_t(100);
    open_answers.push_back(a);
    file_commands::file_open();
    EXPECT_EQ(case_input.lg.dbl(), 7000);
    EXPECT_EQ(stored(), stored_as({a, b}));

    // Entry 2 moves to the top and its case is read; then Save writes to it.
    file_commands::open_recent_file(2);
    EXPECT_EQ(app_settings.current_file, b);
    EXPECT_EQ(case_input.lg.dbl(), 8000);
    EXPECT_EQ(stored(), stored_as({b, a}));
    asked.clear();
    case_input.lg = int16_t(9000);
    file_commands::file_save();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(line_of(b, 35), "9000");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FileCommands, ReplacingAFileIsAskedAboutTheNameWritten)
{
    const std::string c = at("c.tlvn");
    write_bytes(QString::fromStdString(c), "another project");

    // A dialog that gave "c.jx" without asking (a platform's own one): the
    // save would replace c.tlvn. No ends the command.
    save_answers.push_back(at("c.jx"));
    replace_answers.push_back(false);
    file_commands::file_save();
    EXPECT_EQ(asked, (Paths{"save " + dir(), "replace " + c}));
    EXPECT_EQ(read_bytes(QString::fromStdString(c)), "another project");
    EXPECT_EQ(app_settings.current_file, "New File");
    EXPECT_EQ(caption(), "KORVA-G: New File");
    EXPECT_TRUE(stored().empty());

    // A project opened under an old name: a direct Save would write old.tlvn.
    const std::string old = at("old.jx"), renamed = at("old.tlvn");
    write_bytes(QString::fromStdString(old), QByteArray::fromStdString(project::project_text(project::record_of_case())));
    write_bytes(QString::fromStdString(renamed), "another project");
    open_answers.push_back(old);
    file_commands::file_open();
    ASSERT_EQ(app_settings.current_file, old);
    asked.clear();
    replace_answers.push_back(false);
    file_commands::file_save();
    EXPECT_EQ(asked, Paths{"replace " + renamed});
    EXPECT_EQ(read_bytes(QString::fromStdString(renamed)), "another project");
    EXPECT_EQ(app_settings.current_file, old);
    replace_answers.push_back(true);
    file_commands::file_save();
    EXPECT_EQ(line_of(renamed, 1), "230");
    EXPECT_EQ(app_settings.current_file, renamed);
    EXPECT_EQ(caption(), "KORVA-G: " + renamed);
    EXPECT_TRUE(messages().empty());
}

// Save As asks in its own dialog before replacing a file, about the name it
// will write; No goes back to the dialog for another name.
TEST_F(FileCommands, SaveAsAsksInItsDialogAndNoGoesBackToIt)
{
    const QString p = QString::fromStdString(at("p.tlvn")), c = QString::fromStdString(at("c.tlvn"));
    write_bytes(p, "project p");
    write_bytes(c, "project c");
    file_commands::dialogs = file_commands::qt_dialogs();
    QString about_p, about_c, shown;
    {
        ModalScript script({
            ModalScript::type_name("p"),
            ModalScript::answer(QMessageBox::No, &about_p),
            ModalScript::type_name("c.jx"),  // written as c.tlvn
            ModalScript::answer(QMessageBox::No, &about_c),
            ModalScript::type_name("new", &shown),
        });
        file_commands::file_save_as();
        EXPECT_TRUE(script.done());
    }
    EXPECT_TRUE(about_p.startsWith("p.tlvn already exists.")) << about_p.toStdString();
    EXPECT_TRUE(about_c.startsWith("c.tlvn already exists.")) << about_c.toStdString();
    EXPECT_EQ(shown, "c.tlvn");  // the name box showed the name asked about
    EXPECT_EQ(read_bytes(p), "project p");
    EXPECT_EQ(read_bytes(c), "project c");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(at("c.jx"))));
    EXPECT_EQ(app_settings.current_file, at("new.tlvn"));
    EXPECT_EQ(line_of(at("new.tlvn"), 1), "230");

    // Yes replaces the file.
    QString asked_yes;
    ModalScript yes({ModalScript::type_name("p"), ModalScript::answer(QMessageBox::Yes, &asked_yes)});
    file_commands::file_save_as();
    EXPECT_TRUE(yes.done());
    EXPECT_TRUE(asked_yes.startsWith("p.tlvn already exists."));
    EXPECT_EQ(line_of(at("p.tlvn"), 1), "230");
    EXPECT_EQ(app_settings.current_file, at("p.tlvn"));
    EXPECT_TRUE(messages().empty());
}

// An open built-up T dialog with another H typed and not yet left: Open
// closes it without its closing steps, so the file's H stands.
TEST_F(FileCommands, OpenClosesTheProfileDialogsAndTheFileStands)
{
    reset_project_defaults();
    project::ProjectRecord r = project::record_of_case();
    r.g.girder_h = int16_t(650);  // a built-up T: the file's H goes into girder_tb_h
    const std::string path = at("h650.tlvn");
    write_bytes(QString::fromStdString(path), QByteArray::fromStdString(project::project_text(r)));
    dialogs::ProfileDialog* d = dialogs::show_profile_dialog(*dialogs::girder_dialog(3));
    ASSERT_NE(d, nullptr);
    auto* h = qobject_cast<QLineEdit*>(d->control("isth"));
    ASSERT_NE(h, nullptr);
    h->setText("999");
    h->setModified(true);  // as typed by the user

    open_answers.push_back(path);
    file_commands::file_open();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs::open_dialog("girdertb"), nullptr);
    EXPECT_EQ(girder_profile.girder_tb_h.dbl(), 650);
    EXPECT_EQ(girder_profile.girder_h.dbl(), 650);
}

// ---- Failures ----

TEST_F(FileCommands, FailureTable)
{
    // Before each command: a case with Lg 4000, a project current in a folder
    // that is gone (so a direct Save shows where it writes), the dialogs
    // starting in /start/.
    const std::string gone = "/nonexistent/korva/prev.tlvn";
    const std::string start = "/start/";
    enum Cmd { open, entry, save_as };
    enum Prepare { nothing, folder, cut_short, no_calculation, old_file_and_failing_write };
    enum After { unchanged, reset, as_read };
    struct Case {
        const char* name;
        Cmd cmd;
        std::optional<std::string> answer;  // the dialog's or the entry's, in the home
        Prepare prepare;
        std::string message;                // "%": the full path (after the extension rule)
        After after;
    } cases[] = {
        {"open cancelled", open, std::nullopt, nothing, "", unchanged},
        {"save as cancelled", save_as, std::nullopt, nothing, "", unchanged},
        {"open of a missing file", open, "none.tlvn", nothing, "can't find file - %", unchanged},
        {"entry of a missing file", entry, "none.tlvn", nothing, "can't find file - %", unchanged},
        {"open of a folder", open, "folder.tlvn", folder, "Error in input file%", unchanged},
        {"open of a file cut short", open, "cut.tlvn", cut_short,
         "Error in input file%\nline 5 (girder_material): the file ends before this line", reset},
        {"entry of a file cut short", entry, "cut.tlvn", cut_short,
         "Error in input file%\nline 5 (girder_material): the file ends before this line", reset},
        {"open of a file that does not calculate", open, "t0.tlvn", no_calculation, "", as_read},
        {"entry of a file that does not calculate", entry, "t0.tlvn", no_calculation, "", as_read},
        {"save as into a missing folder", save_as, "no/such/x.tlvn", nothing, "can't save file - %", unchanged},
        {"save as, old name, missing folder", save_as, "no/such/x.jx", nothing, "can't save file - %", unchanged},
        {"save as over a file, the write failing", save_as, "keep.tlvn", old_file_and_failing_write,
         "can't save file - %", unchanged},
    };
    for (const Case& c : cases) {
        const std::string path = c.answer ? at(*c.answer) : "";
        const QString qpath = QString::fromStdString(path);
        switch (c.prepare) {
        case nothing: break;
        case folder: QDir().mkpath(qpath); break;
        case cut_short: write_bytes(qpath, "230\r\nname\r\nid\r\n2\r\n"); break;
        case no_calculation: {
            // A plate of thickness 0 reads whole but does not calculate.
            reset_project_defaults();
            project::ProjectRecord r = project::record_of_case();
            r.in.t = int16_t(0);
            r.in.lg = int16_t(5000);
            r.op.effwidth_method = 1;  // Method 2 has no message of its own
            write_bytes(qpath, QByteArray::fromStdString(project::project_text(r)));
            break;
        }
        case old_file_and_failing_write:
            write_bytes(qpath, "the old file");  // its dialog asked, and Yes
            whole_file::fail_after_bytes = 100;
            break;
        }
        set_store({"/p/a.tlvn", c.cmd == entry ? path : "/p/b.tlvn"});
        new_window();
        case_input.lg = int16_t(4000);
        app_settings.current_file = gone;
        app_settings.current_file_from_project = true;
        app_settings.last_folder = start;
        w().update_caption();
        asked.clear();
        if (c.answer && c.cmd != entry)
            (c.cmd == open ? open_answers : save_answers).push_back(path);
        w().box("iproj")->setText("Typed");

        switch (c.cmd) {
        case open: file_commands::file_open(); break;
        case entry: file_commands::open_recent_file(2); break;
        case save_as: file_commands::file_save_as(); break;
        }
        whole_file::fail_after_bytes = -1;

        std::string written = project::project_file_path(path);
        std::string expected = c.message;
        if (size_t p = expected.find('%'); p != std::string::npos)
            expected.replace(p, 1, written);
        EXPECT_EQ(messages(), expected.empty() ? Paths{} : Paths{expected}) << c.name;
        const std::string current = c.after == unchanged ? gone : c.after == reset ? "New File" : path;
        EXPECT_EQ(app_settings.current_file, current) << c.name;
        EXPECT_EQ(caption(), "KORVA-G: " + current) << c.name;
        EXPECT_EQ(app_settings.last_folder, c.after == as_read ? dir() : start) << c.name;
        EXPECT_EQ(case_input.lg.dbl(), c.after == unchanged ? 4000 : c.after == reset ? 6000 : 5000) << c.name;
        EXPECT_EQ(calc_failed, c.after == as_read) << c.name;
        if (c.after == as_read) {
            EXPECT_TRUE(rec.rec.visible["fr_err"]) << c.name;
        }
        // An entry moves to the top before the reading; an Open of another
        // file that was read goes on top.
        Paths list = {"/p/a.tlvn", "/p/b.tlvn"};
        if (c.cmd == entry)
            list = {path, "/p/a.tlvn"};
        else if (c.cmd == open && c.after == as_read)
            list = {path, "/p/a.tlvn", "/p/b.tlvn"};
        EXPECT_EQ(stored(), stored_as(list)) << c.name;
        // Save and Save As took the project name, even when cancelled.
        EXPECT_EQ(case_input.proj, c.cmd == save_as ? "Typed" : "Project") << c.name;
        if (c.prepare == old_file_and_failing_write) {
            EXPECT_EQ(read_bytes(qpath), "the old file") << c.name;
        }

        // The next Save: directly to the file current before, to the file
        // read, or through the dialog after the reset.
        rec.rec.clear();
        asked.clear();
        file_commands::file_save();
        if (c.after == reset) {
            EXPECT_EQ(asked, Paths{"save " + start}) << c.name;
        } else {  // no dialog
            EXPECT_TRUE(asked.empty()) << c.name;
            Paths failed = {"can't save file - " + gone};
            EXPECT_EQ(messages(), c.after == unchanged ? failed : Paths{}) << c.name;
        }
    }
}

// ---- The dialogs ----

TEST(FileDialogs, OneFilterTheSuffixAndTheStartFolder)
{
    QTemporaryDir folder;
    for (bool save : {false, true}) {
        file_commands::ProjectFileDialog d(nullptr, save, folder.path().toStdString() + "/");
        EXPECT_EQ(d.nameFilters(), QStringList{"KORVA-G (*.tlvn)"});
        EXPECT_EQ(d.defaultSuffix(), "tlvn");
        EXPECT_EQ(d.directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(d.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Open lists existing files; Save asks itself before replacing one.
        EXPECT_EQ(d.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
    }
    EXPECT_EQ(file_commands::folder_of("/home/u/ab/c.tlvn"), "/home/u/ab/");
    EXPECT_EQ(file_commands::folder_of("/ab/c"), "/ab/");
    EXPECT_EQ(file_commands::folder_of("c.tlvn"), "");
}

}  // namespace
