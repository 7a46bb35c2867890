// The figure of the girder with its effective plate: the fixed picture of the
// profile kind, or the section drawn to scale from the figure data with its
// axes and the dimensions Le and H.
#pragma once

#include "platform/drawing_surface.h"

namespace figures {

// Into "pic1" of the girder dialog of the current girder type (a PictureBox),
// with its caption "figtoscale"; nothing for a type outside 0 to 8 or when
// that dialog is not loaded. A section without extent is not drawn, nor one
// of a failed recalculation.
void draw_girder_section_figure();

// The section's rectangles (girder types 1 to 5 and 7) or its outline and
// plate (types 0, 6, 8), then axes and dimensions, with the plate's top-left
// corner at (x0, y0): no line crosses a label's text and no arrowhead reaches
// the section, at whatever size the target measures the texts. The target's
// units must be millimetres of the section, y downward. Set font size 11 and
// leave it so; set no colour, fill or width. A point number outside 0 to 80
// raises error 9 before anything is drawn.
void draw_section_rectangles(surface::Surface& target, double x0, double y0);
void draw_section_outline(surface::Surface& target, double x0, double y0);

// The section to scale in a square box: the coordinate system (0, 0) to
// (1.8 m, 1.8 m), m the larger of width and height (H when equal), the plate
// centred across, and the drawer of the girder type. Draws nothing for a
// section without extent or a type outside 0 to 8.
void draw_section_to_scale(surface::Surface& box, int girder_type);

}  // namespace figures
