// Where a picture of the panel sketch shows the psd block: the sketch is 100
// units wide, and the block is the only blue in it.
#pragma once

#include <QColor>
#include <QImage>

// The blue pixels in the columns from sketch x x_from to x_to.
inline int psd_block_pixels(const QImage& im, double x_from, double x_to)
{
    const QColor blue(0, 0, 255);
    int n = 0;
    for (int x = int(x_from * im.width() / 100); x <= int(x_to * im.width() / 100); ++x)
        for (int y = 0; y < im.height(); ++y)
            n += im.pixelColor(x, y) == blue;
    return n;
}
