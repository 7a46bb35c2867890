// The project commands of the File menu: New, Open, Save, Save As and the
// recent-file entries. They are the only code that traps and reports the
// errors of the project file routines; the rest runs in the caller's guard.
//
// current_file always names the file the case on screen came from or was
// last written to, or "New File", and changes only after a whole read or a
// completed write; so does the caption. Save writes there without asking
// only when that file is a project (a loaded batch line names its batch file).
#pragma once

#include <QFileDialog>

#include <functional>
#include <optional>
#include <string>

namespace file_commands {

// How the commands ask the user. The program uses the Qt dialogs; tests
// answer in their place.
struct Dialogs {
    // The file chosen in the Open dialog, which lists existing files, or
    // nothing when it was cancelled. folder: where the dialog starts.
    std::function<std::optional<std::string>(const std::string& folder)> open_name;
    // The name chosen in the Save dialog, or nothing when it was cancelled;
    // the dialog has asked before replacing that file.
    std::function<std::optional<std::string>(const std::string& folder)> save_name;
    // "<path> already exists. Do you want to replace it?": true for Yes.
    // Asked when the extension rule turns a name chosen without that
    // question into another file that exists.
    std::function<bool(const std::string& path)> replace;
};
Dialogs qt_dialogs();
extern Dialogs dialogs;

// The project file dialog: the one filter "KORVA-G (*.tlvn)", the suffix
// "tlvn", folder as the start; Open lists existing files only. The save
// form turns the name chosen into the name the save writes (the extension
// rule) and asks before replacing that file, so that No goes back to the
// dialog for another name.
class ProjectFileDialog : public QFileDialog {
public:
    ProjectFileDialog(QWidget* parent, bool save, const std::string& folder);
    void accept() override;
};

void file_new();
void file_open();
void file_save();
void file_save_as();
// The recent-file entry k (1 to 4) of the File menu.
void open_recent_file(int k);

// The folder of a path with its trailing "/"; empty for a path without one.
std::string folder_of(const std::string& path);

}  // namespace file_commands
