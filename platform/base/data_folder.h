// The program's one fixed folder: the per-user application data folder of
// "korva_g" ($XDG_DATA_HOME/korva_g/). It holds the tables and the start-up
// batch files, and is writable so the start-up batch can write its result.
#pragma once

#include <string>

class QString;

namespace data_folder {

// The folder, ending in "/".
std::string path();

// Creates the folder when needed and copies into it every file of
// delivered_from that it lacks; files already there are left alone. An
// empty delivered_from copies nothing. Returns the folder, ending in "/".
std::string prepare(const QString& delivered_from);

// The data/ folder delivered beside the program (or one level up, as the
// build lays it out), or an empty text when there is none.
QString delivered_beside_program();

}  // namespace data_folder
