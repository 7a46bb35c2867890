// The size of the main window from the screen's resolution and the frames
// laid out from that size. All lengths in twips.
#pragma once

#include <map>
#include <string>

namespace layout {

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The window and every control whose place is given at design.
struct MainWindow {
    double width = 15528, height = 10320;  // design size
    std::map<std::string, Rect> controls;  // relative to their frame
    double line3_x2 = 0;                   // end of the rule under the panel figure
};

// The design rectangles of the frames and the controls the layout touches.
MainWindow design();

// A window in its normal state takes k x 1024 by k x 0.95 x 768 pixels,
// k = dpi / 96; in twips this is the same for every resolution.
void size_from_resolution(MainWindow& w, int dpi);

// The frames laid out from the window's size as it stands.
void lay_out_frames(MainWindow& w);

// ---- The error frame, in pixels of the frame fr2 ----

struct PxRect {
    int top = 0, height = 0;
    int bottom() const { return top + height; }
};

// The stress column around the error frame as the frame shows a message.
struct ErrorColumn {
    int fr22_height = 0;
    PxRect fr_err;
    int label_height = 0;
    int fr23_top = 0;
    bool whole = true;  // the message fits
};

// The error frame grows by what its label needs beyond its design height:
// first upwards, into the room that fr22 leaves below its last control (fr22
// ends above the frame as at design), then downwards, moving fr23 into the
// room below it inside fr2. Nothing is covered; what no room is left for
// is cut (whole is false).
ErrorColumn fit_error_frame(PxRect fr22, int fr22_content_bottom, PxRect fr_err, int label_height, PxRect fr23,
                            int fr2_inner_bottom, int label_needed);

}  // namespace layout
