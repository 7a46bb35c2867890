// The menu tree, the picture and information buttons' actions and the
// right-click Profile menu of the main window.
#pragma once

class KorvaG;

namespace menus {

// Builds the menu bar of the main window.
void build_menus(KorvaG& window);

}  // namespace menus
