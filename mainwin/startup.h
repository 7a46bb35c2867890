// The start-up of the program, in its fixed order: folders, decimal sign,
// window size and layout, defaults, tables, sections, filling the window,
// caption and recent files, then the start-up batch.
#pragma once

#include <QString>
#include <string>

class KorvaG;

namespace startup {

// The table files read at start-up, in their order.
inline constexpr const char* table_files[] = {"ZeltorMat.csv", "bfprof.dat", "lprof.dat", "tprof.dat", "fprof.dat"};

// Connects the File commands of the window's menus to the file routines.
void connect_commands(KorvaG& window);

// What the start-up batch did with its result file, dummy.korvo of the data
// folder: whether this start wrote it, and the start-up's message about the
// batch ("can't save file - " and the path, or "Error in databasefile" and
// the reason; empty when there is none).
struct BatchOutcome {
    std::string result_file;
    bool written = false;
    std::string message;
};

// Runs the start-up on the window before it is shown. delivered_from is the
// folder whose files are copied into the data folder when missing there
// (empty: none). A table that cannot be read is named in a message and the
// program goes on; a failing start-up batch shows "Error in databasefile".
BatchOutcome run(KorvaG& window, const QString& delivered_from);

// The run script's line about the result file: its path when this start
// wrote it, else that none was written, and the start-up's message why (an
// old file of an earlier start is not this start's result).
std::string result_note(const BatchOutcome& batch);

// A message on one line, for the run script's output: each line break
// becomes ": ".
std::string one_line(std::string message);

// The Print items' command, with the window as the printer dialog's owner:
// what is typed but not yet left is committed first, as leaving its box would.
void install_print_command(KorvaG& window);

// The message for a table that could not be read.
std::string table_message(const std::string& path, int error_number);

}  // namespace startup
