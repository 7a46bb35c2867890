// The window "database": reads a batch input file, shows any of its girder
// lines in the main window, and writes the result file of all of them beside
// the input file. It keeps no data of its own: what it shows lives in
// batch_table; each line loaded names its batch file current_file.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace database_window {

// Sets batch_selected to 0 and shows the window modeless, owned by the main
// window: a new one is blank and centred on it, an open one is raised.
void show();
// The open window, or null.
QWidget* window();

// The Open dialog: the chosen path, or "" when cancelled. Tests replace it.
inline std::function<QString(const QString& start_folder)> choose_input_file;

// Installs the batch run's window side for this main window: it stops
// painting while the lines are loaded and, past half a second, a modal
// "Line n of N" dialog without Cancel shows the progress.
void install_batch_display(QWidget* main_window);

}  // namespace database_window
