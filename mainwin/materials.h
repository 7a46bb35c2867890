// The rows of the material table as the main window's lists show them.
#pragma once

#include <QStringList>

namespace materials {

// The names of rows 0 to the last (plate: mat_names_plate, girder:
// mat_names_girder).
QStringList names(bool plate);
// The last row, the user-defined material (mat_last_plate, mat_last_girder);
// -1 when no table was read.
int last_row(bool plate);

}  // namespace materials
