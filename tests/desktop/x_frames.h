// Where the window manager put a window, as X itself reports it: in the
// pixels of the X screen (the device's), not Qt's.
#pragma once

#include <QRect>
#include <QWidget>

#include <string>

namespace desktop {

// The window's frame: its client's place and size, and the manager's
// extents (_NET_FRAME_EXTENTS) around it; empty before it is framed.
QRect x_frame(WId id);
// The screen less its panels (_NET_WORKAREA).
QRect x_work_area();
// "left,top to right,bottom", the right and bottom edges outside.
std::string text(const QRect& r);

}  // namespace desktop
