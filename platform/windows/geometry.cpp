#include "platform/windows/geometry.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

// One side: the client's length, and where the frame starts.
struct Side {
    int client;
    int frame_start;
};

Side fit_side(int wanted_start, int wanted_client, int decoration, int area_start, int area_length, bool other_cut,
              int scroll_bar)
{
    const int room = std::max(0, area_length - decoration);
    int client = std::min(wanted_client, room);
    if (other_cut && client == wanted_client)
        client = std::min(wanted_client + scroll_bar, room);
    const int frame = client + decoration;
    // The frame's length is at most the area's here, unless the decoration
    // alone is larger: then it starts at the area's edge.
    const int last_start = std::max(area_start, area_start + area_length - frame);
    return {client, std::clamp(wanted_start, area_start, last_start)};
}

}  // namespace

Fit fit(const QRect& wanted_frame, const QMargins& decoration, const QRect& available, int scroll_bar)
{
    const int across = decoration.left() + decoration.right();
    const int down = decoration.top() + decoration.bottom();
    const int wanted_width = wanted_frame.width() - across;
    const int wanted_height = wanted_frame.height() - down;
    const bool cut_across = wanted_width > available.width() - across;
    const bool cut_down = wanted_height > available.height() - down;
    const Side x = fit_side(wanted_frame.left(), wanted_width, across, available.left(), available.width(),
                            cut_down, scroll_bar);
    const Side y = fit_side(wanted_frame.top(), wanted_height, down, available.top(), available.height(),
                            cut_across, scroll_bar);
    return {{x.frame_start, y.frame_start}, {x.client, y.client}};
}

namespace {

// A length of the device as Qt shows it, and back as Qt sends it.
int logical(int device, double ratio) { return qRound(device * (1.0 / ratio)); }
int device(int logical, double ratio) { return qRound(logical * ratio); }

// The least and the most device pixels that Qt shows as that many of its own.
int least_device(int length, double ratio)
{
    int n = std::max(0, static_cast<int>(std::floor((length - 0.5) * ratio)) - 1);
    while (logical(n, ratio) < length)
        ++n;
    return n;
}

int most_device(int length, double ratio)
{
    int n = static_cast<int>(std::ceil((length + 0.5) * ratio)) + 1;
    while (n > 0 && logical(n, ratio) > length)
        --n;
    return n;
}

// One side in Qt's pixels: the client's length and where the frame starts,
// from the device's fit of it.
struct Axis {
    int origin;                // the monitor's, in both
    int wanted_start;          // Qt's
    int wanted_client;         // Qt's
    int decoration;            // the device's, both edges
    int area_start, area_end;  // the device's
};

Side back_to_logical(const Axis& a, double ratio, int fitted_start, int fitted_client)
{
    const auto device_start = [&](int start) { return a.origin + device(start - a.origin, ratio); };
    // Rounded down: the largest client of Qt's the device has room for.
    int client = a.wanted_client;
    if (device(client, ratio) != fitted_client) {
        client = logical(fitted_client, ratio) + 1;
        while (client > 0 && device(client, ratio) > fitted_client)
            --client;
    }
    const int target = device_start(a.wanted_start) == fitted_start
                           ? a.wanted_start
                           : a.origin + logical(fitted_start - a.origin, ratio);
    for (;; --client) {
        const int length = a.decoration + device(client, ratio);
        // The first and the last start of Qt's whose frame the device shows inside.
        int first = a.origin + logical(a.area_start - a.origin, ratio) - 1;
        while (device_start(first) < a.area_start)
            ++first;
        int last = std::max(first, a.origin + logical(a.area_end - length - a.origin, ratio) + 1);
        while (last > first && device_start(last) + length > a.area_end)
            --last;
        // Where no start of Qt's lands the frame inside, the client gives up a pixel.
        if (device_start(last) + length <= a.area_end || client == 0)
            return {client, std::clamp(target, first, last)};
    }
}

}  // namespace

Fit fit(const QRect& wanted_frame, const QMargins& decoration, const QRect& available, int scroll_bar,
        const Scaling& scaling)
{
    const double r = scaling.ratio;
    const QPoint o = scaling.origin;
    const QMargins d(most_device(decoration.left(), r), most_device(decoration.top(), r),
                     most_device(decoration.right(), r), most_device(decoration.bottom(), r));
    // The area at its smallest: its start as late and its end as early as
    // the device's can be.
    const int left = o.x() + most_device(available.left() - o.x(), r);
    const int top = o.y() + most_device(available.top() - o.y(), r);
    const int right = o.x() + least_device(available.left() - o.x(), r) + least_device(available.width(), r);
    const int bottom = o.y() + least_device(available.top() - o.y(), r) + least_device(available.height(), r);
    const QSize client(wanted_frame.width() - decoration.left() - decoration.right(),
                       wanted_frame.height() - decoration.top() - decoration.bottom());
    const QRect wanted(
        QPoint(o.x() + device(wanted_frame.left() - o.x(), r), o.y() + device(wanted_frame.top() - o.y(), r)),
        QSize(device(client.width(), r), device(client.height(), r)).grownBy(d));
    const Fit f = fit(wanted, d, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), device(scroll_bar, r));
    const Side x = back_to_logical({o.x(), wanted_frame.left(), client.width(), d.left() + d.right(), left, right},
                                   r, f.frame.x(), f.client.width());
    const Side y = back_to_logical({o.y(), wanted_frame.top(), client.height(), d.top() + d.bottom(), top, bottom},
                                   r, f.frame.y(), f.client.height());
    return {{x.frame_start, y.frame_start}, {x.client, y.client}};
}

int holding_most(const QRect& frame, const std::vector<QRect>& monitors)
{
    int best = -1;
    long long most = 0;
    for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
        const QRect part = monitors[i].intersected(frame);
        const long long area = part.isEmpty() ? 0 : static_cast<long long>(part.width()) * part.height();
        if (area > most) {
            most = area;
            best = i;
        }
    }
    if (best >= 0)
        return best;
    long long nearest = 0;
    for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
        const QRect& m = monitors[i];
        const QPoint c = frame.center();
        const long long dx = std::max({m.left() - c.x(), 0, c.x() - m.right()});
        const long long dy = std::max({m.top() - c.y(), 0, c.y() - m.bottom()});
        if (best < 0 || dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            best = i;
        }
    }
    return best;
}

}  // namespace geometry
