// The sketch of the stiffened panel with its stress diagrams.
#pragma once

#include "platform/drawing/drawing_surface.h"

namespace figures {

// Draws the sketch in the target's current coordinate system (y up, the
// sketch frame 100 x 75 units) with every point moved by (x0, y0). Reads only
// sigx1, sigx3, sigy1 and p1; neither clears the target, nor sets its
// coordinate system or font. Leaves foreground black, fill solid white, draw
// style solid and draw width 1.
void draw_panel_figure(surface::Surface& target, double x0, double y0);

// Clears the main window's picture box "pic21" and draws the sketch into it
// at (0, 5); nothing when there is none.
void redraw_panel_figure();

}  // namespace figures
