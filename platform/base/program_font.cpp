/*
 * Gives the fixed font every window is laid out for.
 */
#include "platform/base/program_font.h"

#include <QString>

namespace program_font {

QFont font() { return QFont(QStringLiteral("Arial"), 9); }

}  // namespace program_font
