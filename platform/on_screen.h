// Every window of the program on the screen. A window shown for the first
// time goes where its placement puts its frame, moved into the screen's
// available area; where it does not fit there, it is no larger than the
// area and its contents scroll: the central widget of a main window, every
// child of another window but a menu bar at its top. The menu bar and the
// texts stay as they are. What goes where is decided by screen::fit alone.
//
// The window manager frames a window only after it is shown, so the window
// is placed with the decoration of the window it is like (its owner, as its
// frame stands) or, without one, a usual one. Once the manager has framed it
// with another, the window is placed once more with its own: always after a
// usual one, else only where its frame no longer lies on the screen or the
// window was cut. A window is placed before it is shown: a window manager
// puts the frame of a window mapped at a place the program gave just there.
#pragma once

#include <QPoint>
#include <QSize>
#include <functional>

class QScrollArea;
class QWidget;

namespace on_screen {

// Where the frame goes for its size: its top-left corner.
using Placement = std::function<QPoint(const QSize& frame)>;

// Places a window before it is first shown, its wanted size set.
void place(QWidget* window, const Placement& placement, const QWidget* like = nullptr);

// The scroll area that holds the window's contents, once it was cut; else null.
QScrollArea* scroll_area(const QWidget* window);

}  // namespace on_screen
