/*
 * Computes the main window's geometry in twips. design() gives the design rectangles,
 * size_from_resolution sets the window size, and lay_out_frames derives frame widths and places
 * from that size and from design sizes such as fr11's width and fr1's height, so it must follow
 * the sizing. fit_error_frame works apart from these, in pixels, growing the error frame into the
 * free room above and below it.
 */
#include "mainwin/layout.h"

#include <algorithm>

#include "platform/base/units.h"

namespace layout {

MainWindow design()
{
    MainWindow w;
    w.controls = {
        {"fr1", {45, 0, 6090, 7125}},
        {"iproj", {135, 480, 5460, 300}},
        {"iident", {135, 1005, 5460, 300}},
        {"fr11", {135, 1305, 5460, 870}},
        {"fr12", {135, 2160, 5460, 1320}},
        {"sstabcont", {135, 3465, 5460, 2670}},
        {"fr13", {180, 6165, 5205, 870}},
        {"fr2", {6300, 0, 8775, 7125}},
        {"fr21", {90, 225, 3345, 2970}},
        {"fr22", {90, 3195, 3360, 2085}},
        {"fr_err", {90, 5265, 3345, 735}},
        {"fr31", {3510, 225, 5115, 5775}},
        {"pic21", {120, 240, 4860, 3850}},
        {"fr23", {90, 6030, 8535, 960}},
        {"fr3", {180, 7650, 13905, 3765}},
        {"ListView1", {135, 225, 11715, 1365}},
        {"inptest", {45, 3060, 690, 285}},
    };
    w.line3_x2 = 4980;
    return w;
}

void size_from_resolution(MainWindow& w, int dpi)
{
    double k = dpi / 96.0;
    double tpp = units::twips_per_pixel(dpi);  // the same both ways here
    // k scales the pixel count with the resolution, and multiplying by twips per pixel turns those
    // pixels back into twips.
    w.width = k * 1024 * tpp;
    w.height = k * 0.95 * 768 * tpp;
}

void lay_out_frames(MainWindow& w)
{
    auto& c = w.controls;
    // m, one percent of the window width, is the unit of every margin below; at the design width
    // of 15528 it is 155.28 twips.
    double m = 0.01 * w.width;
    // fr1 is fr11 plus one margin on each side: with fr11 at 5460 and m at 155.28 this gives
    // 5770.56.
    c["fr1"].width = 2 * m + c["fr11"].width;
    c["fr1"].left = m;
    c["fr1"].top = 0;
    for (const char* name : {"iproj", "iident", "sstabcont", "fr12", "fr13"})
        c[name].width = c["fr11"].width;
    // fr2 takes what is left of the width after fr1 and four margins.
    c["fr2"].width = w.width - c["fr1"].width - 4 * m;
    c["fr2"].height = c["fr1"].height;
    // The gap before fr2 scales with fr1: 1.05 x 5770.56 puts fr2 at about 6059.
    c["fr2"].left = 1.05 * c["fr1"].width;
    c["fr2"].top = 0;
    c["fr21"].top = 1.5 * m;
    c["fr22"].width = c["fr21"].width;
    c["fr_err"].width = c["fr22"].width;
    c["fr31"].width = c["fr2"].width - c["fr21"].width - 1.5 * m;
    c["fr31"].top = 1.5 * m;
    c["fr23"].width = 0.98 * c["fr2"].width;
    c["pic21"].width = 0.95 * c["fr31"].width;
    w.line3_x2 = 0.95 * c["fr31"].width;
    c["fr3"].height = w.height - c["fr1"].height - 6 * m;
    c["fr3"].width = w.width - 3 * m;
    c["fr3"].left = m;
    c["fr3"].top = c["fr1"].height;
    Rect& lv = c["ListView1"];
    lv.height = 0.9 * c["fr3"].height;
    lv.width = 0.98 * c["fr3"].width;
    // The free height is split with 1.3 times its half above the list: a list 0.9 of fr3's height
    // leaves 0.1, and 0.065 of fr3's height goes above it.
    lv.top = (c["fr3"].height - lv.height) * 1.3 / 2;
    c["pic21"].width = 0.95 * c["fr31"].width;
}

ErrorColumn fit_error_frame(PxRect fr22, int fr22_content_bottom, PxRect fr_err, int label_height, PxRect fr23,
                            int fr2_inner_bottom, int label_needed)
{
    // A frame's border below the last control of fr22, and between fr23 and
    // the border of fr2.
    constexpr int margin = 2;
    ErrorColumn c{fr22.height, fr_err, label_height, fr23.top, true};
    // extra is how much taller the label must be than it is now; zero or less leaves the column as
    // it stands.
    int extra = label_needed - label_height;
    if (extra <= 0)
        return c;
    // Example: extra 30, fr22 200 high with content ending at 180 gives up = 18, so down may take
    // at most the remaining 12.
    const int up = std::clamp(fr22.height - fr22_content_bottom - margin, 0, extra);
    const int down = std::clamp(fr2_inner_bottom - margin - fr23.bottom(), 0, extra - up);
    c.fr22_height -= up;
    c.fr_err.top -= up;
    c.fr_err.height += up + down;
    c.label_height += up + down;
    c.fr23_top += down;
    // whole stays true only when the room above and below together covered all of extra.
    c.whole = up + down == extra;
    return c;
}

}  // namespace layout
