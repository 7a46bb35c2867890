/*
 * Converts twips to pixels at a window's or the primary screen's logical resolution, falling back
 * to 96 dpi when none is known. fit places a window's frame inside an available area, shrinking
 * the client and moving the frame's start so the frame stays inside.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace screen {

int dpi(const QWidget* window)
{
    int d = window ? window->logicalDpiX() : 96;
    return d > 0 ? d : 96;
}

// At 1440 twips per inch and 96 dpi, 720 twips give 720 * 96 / 1440 = 48 px, rounded to the
// nearest pixel.
int px(double twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

int px(double twips)
{
    QScreen* s = QGuiApplication::primaryScreen();
    int d = s ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
    return px(twips, d > 0 ? d : 96);
}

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
    // A side that is not cut gains room for the scroll bar that the cut other side shows, as far
    // as the room allows.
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
    // Example: a 900-wide frame with 10 of decoration wants 890; an 800-wide area leaves 790, so
    // cut_across holds, x gets 790 and the frame starts at available.left().
    const Side x = fit_side(wanted_frame.left(), wanted_width, across, available.left(), available.width(),
                            cut_down, scroll_bar);
    const Side y = fit_side(wanted_frame.top(), wanted_height, down, available.top(), available.height(),
                            cut_across, scroll_bar);
    return {{x.frame_start, y.frame_start}, {x.client, y.client}};
}

}  // namespace screen
