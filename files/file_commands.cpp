#include "files/file_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>

#include "dialogs/profile_windows.h"
#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"
#include "engine/quietly.h"
#include "engine/recalc.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "files/project_file.h"
#include "files/recent_files.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/modal.h"
#include "platform/base/text.h"

namespace file_commands {

namespace {

bool is_file(const std::string& path) { return QFileInfo(text::qt(path)).isFile(); }

void show_caption() { controls::windows().update_caption(); }

void show_lgt0_button()
{
    const profile_kinds::GirderKind* kind = profile_kinds::girder_kind(girder_profile.girder_type);
    controls::set_visible("glasses4", kind && kind->open());
}

// The case as a new project: defaults, "New File" and its caption.
void reset_case()
{
    reset_project_defaults();
    show_caption();
    show_lgt0_button();
}

// A box's text, or keep when the main window has no such box.
std::string box_text(const char* name, const std::string& keep)
{
    auto* box = qobject_cast<QLineEdit*>(controls::find_widget(name));
    return box ? text::utf8(box->text()) : keep;
}

// What a save takes from the window: the project name and identification,
// and the box being edited as if it was left. False when its value was
// refused with a message: the save ends and the box keeps the focus.
bool take_inputs()
{
    case_input.proj = box_text("iproj", case_input.proj);
    case_input.ident = box_text("iident", case_input.ident);
    return controls::windows().commit_typed_input();
}

void set_last_folder(const std::string& path)
{
    std::string folder = folder_of(path);
    if (!folder.empty())
        app_settings.last_folder = folder;
}

// Writes the case; the path written, or nothing after a failure, which is
// shown. The old file stays whole and nothing else changes.
std::optional<std::string> write_case(const std::string& path)
{
    try {
        return project::write_project_file(path);
    } catch (...) {
        controls::message("can't save file - " + project::project_file_path(path));
        return std::nullopt;
    }
}

// An older extension turns into ".tlvn" as the case is written: that may be
// another project, which is replaced only when the user says so.
bool may_write(const std::string& path)
{
    const std::string target = project::project_file_path(path);
    return target == path || !is_file(target) || dialogs.replace(target);
}

// Save through the dialog (push_always) or Save As. The dialog has asked
// about replacing the name it gives.
void save_through_dialog(bool push_always)
{
    std::optional<std::string> chosen = dialogs.save_name(app_settings.last_folder);
    if (!chosen || !may_write(*chosen))
        return;
    // Before the writing, which names the file current when it succeeds.
    const std::string previous = app_settings.current_file;
    std::optional<std::string> written = write_case(*chosen);
    if (!written)
        return;
    set_last_folder(*written);
    if (push_always || *written != previous) {
        quietly::run([&] { recent::push_recent_file(*written); });
        quietly::run([] { recent::load_recent_file_menu(); });
    }
}

// A read that failed changed nothing; the case goes back to a new project.
void failed_read(const std::string& path, const std::string& reason)
{
    controls::message("Error in input file" + path + (reason.empty() ? "" : "\n" + reason));
    reset_case();
    quietly::run([] { recalc::recalculate_all(); });
    quietly::run([] { controls::windows().fill_main_window(); });
}

// Open (entry 0) or the recent-file entry k of a path.
void open_project(const std::string& path, int entry)
{
    // Before the reading, which names the file current when it succeeds.
    const std::string previous = app_settings.current_file;
    std::string note;
    try {
        note = project::read_project_file(path);
    } catch (const project::ReadError& e) {
        failed_read(path, e.what());
        return;
    } catch (const num::RuntimeError& e) {
        // Nothing was read: the case on screen stays.
        if (e.number() == num::err_file_not_found) {
            controls::message("can't find file - " + path);
            return;
        }
        if (e.number() == num::err_path_access) {
            controls::message("Error in input file" + path);
            return;
        }
        failed_read(path, e.what());
        return;
    } catch (const std::exception& e) {
        failed_read(path, e.what());
        return;
    } catch (...) {
        failed_read(path, "");
        return;
    }

    // Read whole, the file is current (the reader named it), whatever the
    // calculation gives.
    set_last_folder(path);
    if (entry == 0 && path != previous) {
        quietly::run([&] { recent::add_recent_file(path); });
        quietly::run([] { recent::load_recent_file_menu(); });
    }
    profile_windows::close_profile_dialogs();
    show_lgt0_button();
    // A step that fails leaves its error to the recalculation, which shows it.
    quietly::run([] { tables::set_plate_yield(case_input.plate_material); });
    if (entry != 0) {
        quietly::run([] { sections::calc_girder_profile(girder_profile.girder_type); });
        quietly::run([] { sections::calc_stiffener_section(stiffener_profile.stiff_type); });
    }
    quietly::run([] { tables::set_girder_yield(case_input.girder_material); });
    quietly::run([] { controls::windows().fill_main_window(); });
    quietly::run([] { recalc::recalculate_all(); });
    // Profiles of the file that no table row matches: their rows are kept.
    if (!note.empty())
        controls::message(note);
}

std::optional<std::string> ask_for_name(bool save, const std::string& folder)
{
    const QString chosen = modal::chosen_file(new ProjectFileDialog(modal::parent(), save, folder));
    if (chosen.isEmpty())
        return std::nullopt;
    return text::utf8(chosen);
}

}  // namespace

Dialogs qt_dialogs()
{
    Dialogs d;
    d.open_name = [](const std::string& folder) { return ask_for_name(false, folder); };
    d.save_name = [](const std::string& folder) { return ask_for_name(true, folder); };
    d.replace = [](const std::string& path) {
        auto* box = new QMessageBox(modal::parent());
        box->setWindowTitle(QStringLiteral("korva_g"));
        box->setIcon(QMessageBox::Warning);
        box->setText(text::qt(path) + " already exists. Do you want to replace it?");
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
        return modal::exec(box) == QMessageBox::Yes;
    };
    return d;
}

Dialogs dialogs = qt_dialogs();

ProjectFileDialog::ProjectFileDialog(QWidget* parent, bool save, const std::string& folder) : QFileDialog(parent)
{
    setWindowTitle(save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    setNameFilter(QStringLiteral("KORVA-G (*.tlvn)"));
    setDefaultSuffix(QStringLiteral("tlvn"));
    setDirectory(text::qt(folder));
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The replace question, and the name it asks about, are this dialog's
    // own on every platform.
    setOption(QFileDialog::DontUseNativeDialog);
}

void ProjectFileDialog::accept()
{
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = findChild<QListView*>(QStringLiteral("listView"));
    if (acceptMode() == AcceptSave && name && list && !name->text().isEmpty() &&
        !QFileInfo(directory().filePath(name->text())).isDir()) {
        // The name as the save writes it ("c.jx" becomes "c.tlvn"): the box
        // shows it, and Qt's replace question asks about that file, which
        // the list selects again when it exists.
        QString written = text::qt(project::project_file_path(text::utf8(name->text())));
        list->selectionModel()->clearSelection();
        name->setText(written);
    }
    QFileDialog::accept();
}

std::string folder_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void file_new()
{
    reset_case();
    quietly::run([] { controls::windows().fill_main_window(); });
    quietly::run([] { recalc::recalculate_all(); });
}

void file_open()
{
    std::optional<std::string> chosen = dialogs.open_name(app_settings.last_folder);
    if (chosen)
        open_project(*chosen, 0);
}

void open_recent_file(int k)
{
    std::string path = recent::entry_path(k);
    if (path.empty())
        return;
    // The entry moves to the top before the file is read.
    if (path != app_settings.current_file) {
        quietly::run([&] { recent::promote_recent_file(path, k); });
        quietly::run([] { recent::load_recent_file_menu(); });
    }
    open_project(path, k);
}

void file_save()
{
    if (!take_inputs())
        return;
    if (!app_settings.current_file_from_project) {
        save_through_dialog(true);
        return;
    }
    const std::string path = app_settings.current_file;
    if (may_write(path))
        write_case(path);
}

void file_save_as()
{
    if (!take_inputs())
        return;
    save_through_dialog(false);
}

}  // namespace file_commands
