// Every window of the program on the screen. A window shown for the first
// time opens on the monitor of the window it belongs to (the one that holds
// most of that window's frame), where its placement puts its frame, moved
// into that monitor's available area; where it does not fit there, it is no
// larger than the area and its contents scroll: the central widget of a main
// window, every child of another window but a menu bar at its top. The menu
// bar and the texts stay as they are. What goes where is decided by
// geometry::fit alone, to the last device pixel.
//
// The window manager frames a window only after it is shown, so the window
// is placed with the decoration of the window it belongs to (as its frame
// stands) or, without one, a usual one. Once the manager has framed it with
// another, the window is placed once more with its own: always after a usual
// one, else only where its frame no longer lies in the area or the window was
// cut. A window is placed before it is shown: a window manager puts the frame
// of a window mapped at a place the program gave just there.
//
// A placed window moved to a monitor of another scaling (by the user or the
// manager) is fitted again there from the size it wants, as if it had opened
// there, its frame moved into that monitor's area as little as it needs.
//
// What a test looks for: while the window's placing runs it has a direct
// child object named "placing" (named "fitted" once its first frame came
// and it was placed again where that called for it, or the while for that
// has passed); its contents, once cut, lie in a QScrollArea named
// "fitting_area".
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace on_screen {

// What a window is placed by, in Qt's pixels as they stand when it is placed.
struct Around {
    QRect owner;    // the frame of the window it belongs to; without one, the monitor's available area
    QRect monitor;  // the whole of the monitor it opens on
};

// Where the frame goes for its size: its top-left corner.
using Placement = std::function<QPoint(const Around& around, const QSize& frame)>;

// The frame's corner that centres it on the rectangle.
QPoint centred(const QRect& on, const QSize& frame);
// Centred on the owner.
QPoint centred_on_owner(const Around& around, const QSize& frame);
// Centred vertically on the owner; the left edge at that fraction of the
// width the owner leaves beside the frame (0: left edges flush, 1: right
// edges flush).
Placement staggered(double left_fraction);

// Places a window before it is first shown, its wanted size set.
void place(QWidget* window, const QWidget* owner, const Placement& placement);

// A modal window that Qt has placed over its owner as it is shown (by the
// middle of the owner's monitor), moved onto the monitor that holds most of
// the owner and into its available area, centred on the owner, before it is
// mapped. Only its place changes.
void onto_owners_monitor(QWidget* window, const QWidget* owner);

}  // namespace on_screen
