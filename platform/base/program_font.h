// The font the windows are laid out for, in twips: Arial 9 (Liberation Sans
// here, of the same metrics). Every window of the program keeps it, whatever
// font the desktop gives.
#pragma once

#include <QFont>

namespace program_font {

QFont font();

}  // namespace program_font
