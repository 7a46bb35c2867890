// Segments and rectangles of a drawn figure, and whether a segment meets a
// rectangle: the one geometry the figure tests check marks with.
#pragma once

#include <algorithm>

namespace figure_geometry {

struct Point {
    double x, y;
};

struct Segment {
    Point a, b;
};

// x1 <= x2 and y1 <= y2; a rectangle of zero width or height is a segment.
struct Rect {
    double x1, y1, x2, y2;
};

inline Rect rect_between(double x1, double y1, double x2, double y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

inline Rect bounds(const Segment& s) { return rect_between(s.a.x, s.a.y, s.b.x, s.b.y); }

// Whether the segment has a point in the closed rectangle: crossing it,
// ending inside it, touching an edge or a corner, or lying along an edge.
// The segment is clipped to the rectangle one side after the other (Liang
// and Barsky); what is left of it is the common part.
inline bool meets(const Segment& s, const Rect& r)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    double t0 = 0, t1 = 1;
    // Each side as p t <= q: the part of the segment on the rectangle's side.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.a.x - r.x1, r.x2 - s.a.x, s.a.y - r.y1, r.y2 - s.a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;  // parallel to that side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace figure_geometry
