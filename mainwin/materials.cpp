#include "mainwin/materials.h"

#include "engine/tables.h"

namespace materials {

// The material table's record is not part of engine/tables.h yet: until it
// is, the lists stay empty and no row counts as user defined.
QStringList names(bool) { return {}; }
int last_row(bool) { return -1; }

}  // namespace materials
