#include "mainwin/menus.h"

#include "mainwin/korva_g.h"

namespace menus {

void build_menus(KorvaG&) {}

}  // namespace menus
