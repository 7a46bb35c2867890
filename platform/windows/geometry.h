// Where a window's frame may go on a monitor and how large its client area
// may be, and which monitor a frame belongs to: geometry alone, in whole
// pixels, with no window in it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace geometry {

// Where a window's frame goes and how large its client area may be.
struct Fit {
    QPoint frame;  // the frame's top-left corner
    QSize client;  // the client area: the one wanted, or less where the area is too small
    friend bool operator==(const Fit&, const Fit&) = default;
};

// From the frame the window wants (its place, and its client area with the
// decoration around it), the decoration and the screen's available area
// (the screen less its panels). A frame that fits is moved into the area by
// as little as it needs; on a side where it does not fit, it starts at the
// area's edge and the client area is cut to what the area leaves, its
// contents to scroll. Cut on one side only, the client takes the width of a
// scroll bar (scroll_bar pixels) more on the other, where the area has room,
// so that the bar covers none of it.
Fit fit(const QRect& wanted_frame, const QMargins& decoration, const QRect& available, int scroll_bar);

// Qt's pixels against the screen's own (device) pixels, on a monitor of that
// device pixel ratio: a length of Qt's is the device's over the ratio and a
// position is taken from the monitor's origin (the same in both), each
// rounded to the nearest as Qt rounds them.
struct Scaling {
    QPoint origin;
    double ratio = 1.0;
};

// The same fit, all in Qt's pixels, made to the last device pixel: the frame
// lies within the available area as the device shows them. Qt gives the
// decoration and the area rounded from the device's, so the decoration is
// taken at the largest and the area at the smallest they can be; the client
// is rounded down to what the device has room for, and the frame put where a
// position of Qt's lands inside.
Fit fit(const QRect& wanted_frame, const QMargins& decoration, const QRect& available, int scroll_bar,
        const Scaling& scaling);

// Of the monitors' areas, the one that holds the largest part of the frame;
// for a frame on none of them, the one nearest its centre (-1 without one).
int holding_most(const QRect& frame, const std::vector<QRect>& monitors);

}  // namespace geometry
