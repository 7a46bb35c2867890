// The figure of the girder with its effective plate: the fixed picture of the
// profile kind, or the section drawn to scale from the figure data with its
// axes and the dimensions Le and H.
#pragma once

#include "platform/drawing/drawing_surface.h"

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
// centred across, and the drawer of the girder type. A section whose marks
// would leave that box (a flange running past the plate's edge, with the
// height's dimension beside it) is fitted into it as on the page.
// Draws nothing for a section without extent or a type outside 0 to 8.
void draw_section_to_scale(surface::Surface& box, int girder_type);

// A rectangle in a target's coordinate system.
struct Frame {
    double left = 0, top = 0, width = 0, height = 0;
};

// The section of the figure data to scale in a frame, with one scale across
// and down. The frame is given in the target's coordinate system (0, 0)-(w, h);
// the result is the coordinate system (0, 0)-(x2, y2) that draws the section
// at that scale, and the plate's top-left corner (x0, y0) in it. The section
// with every mark that draw adds (axes, arrows, labels, dimensions) takes as
// much of the frame as fits inside a margin of 0.05 of the frame's height,
// centred in it. The texts keep their size in points, so the marks are
// measured on s itself, which is left in the coordinate system returned.
struct SectionScale {
    double x2 = 0, y2 = 0;  // the system (0, 0)-(x2, y2)
    double x0 = 0, y0 = 0;
};
using SectionDrawer = void (*)(surface::Surface& target, double x0, double y0);
SectionScale fit_section(surface::Surface& s, const Frame& frame, double w, double h, SectionDrawer draw);

}  // namespace figures
