// A recording surface that keeps each printed text with the position and the
// font it was printed in, and each line with the coordinate system it was
// drawn in, for the tests of the report body.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "tests/common/recording_surface.h"

namespace report_test {

struct Text {
    double x = 0, y = 0;
    std::string text;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    surface::Colour fore = 0;
    // Where the text ends as the surface measured it, and the width of the
    // coordinate system it was printed in: end / across compares texts
    // printed on different grids.
    double end = 0, across = 0;
};

struct Line {
    double x1, y1, x2, y2;
    bool on_body_grid;  // drawn while the 10-pt grid was set
};

class PageRecorder : public surface::RecordingSurface {
public:
    // 794 x 1123 pixels for a sheet of 11910 x 16845 twips: the 10-pt grid
    // is 119 columns by 67 lines, the margin 12 (see report_page_test.cpp).
    PageRecorder(int width_px = 794, int height_px = 1123) : RecordingSurface(width_px, height_px) {}

    std::vector<Text> texts;
    std::vector<Line> lines;

    void print(std::string_view text, bool end_line = true) override
    {
        texts.push_back({current_x(), current_y(), std::string(text), font_size(), bold_, italic_, underline_,
                         foreground(), current_x() + text_width(text), scale_width()});
        RecordingSurface::print(text, end_line);
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        lines.push_back({x1, y1, x2, y2, body_grid()});
        RecordingSurface::line(x1, y1, x2, y2);
    }
    void set_font_bold(bool b) override { bold_ = b, RecordingSurface::set_font_bold(b); }
    void set_font_italic(bool b) override { italic_ = b, RecordingSurface::set_font_italic(b); }
    void set_font_underline(bool b) override { underline_ = b, RecordingSurface::set_font_underline(b); }

    // The texts of the body: from its first heading on.
    std::vector<Text> body_texts() const
    {
        size_t i = 0;
        while (i < texts.size() && texts[i].text != "Material/Safety Format:")
            ++i;
        return std::vector<Text>(texts.begin() + static_cast<long>(i), texts.end());
    }

    // The first text that starts with these characters, or null.
    const Text* find(const std::string& start) const
    {
        for (const Text& t : texts)
            if (t.text.rfind(start, 0) == 0)
                return &t;
        return nullptr;
    }

private:
    bool body_grid() const
    {
        return scale_left() == 0 && scale_top() == 0 && std::abs(scale_width() - 119) < 1e-9 &&
               std::abs(scale_height() - 67) < 1e-9;
    }

    bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace report_test
