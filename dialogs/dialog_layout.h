// Writing a profile dialog's descriptor: controls at their places, rows
// stacked down a frame, and the rules of the dimension boxes, shared by the
// girder and the stiffener dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_descriptor.h"

namespace dialogs {

enum class RowKind { value, box, heading, line };

// One row of a frame: a caption on the left and the control that shows or
// takes its value (a box with "mm" on its right).
struct Row {
    RowKind kind;
    std::string caption;
    std::string control;
};
Row value_row(const char* caption, const char* control);
Row box_row(const char* control);  // captioned by its dimension ("H =", ...)
Row heading_row(const char* caption);
Row line_row();

// Sizes in twips.
inline constexpr int label_height = 240;

// A part of a frame's width, from its left edge; width 0: to its right edge.
struct Column {
    int left = 0;
    int width = 0;
};

class DescriptorBuilder {
public:
    explicit DescriptorBuilder(DialogDescriptor& d) : d_(d) {}

    ControlSpec& add(ControlKind kind, const std::string& name, const std::string& parent, const std::string& text,
                     Rect place);

    // The rows of a frame at that place, top to bottom: the boxes at a fixed
    // pitch, the labels and headings spread over the height left. value_of
    // gives what each value label shows; it joins the descriptor's values.
    // With a column the rows take that part of the frame's width only. Gives
    // the top of what may follow below the rows.
    int rows(const std::string& frame, const Rect& place, const std::vector<Row>& rows,
             const std::function<ValueSpec(const std::string& control)>& value_of, Column column = {});

    DialogDescriptor& descriptor() { return d_; }

private:
    DialogDescriptor& d_;
};

// A value label of a family's table of them, by its control name.
ValueSpec value_spec(const std::vector<ValueSpec>& specs, const std::string& control);

// A dimension box and the field it goes into.
struct BoxField {
    const char* control;
    void (*store)(float);
    float (*stored)();
};
// The rows of those boxes; their rules join the descriptor's boxes, in the
// same order (the Enter ring).
std::vector<Row> dimension_boxes(DialogDescriptor& d, const std::vector<BoxField>& boxes);

// The descriptors of a family, codes 0 to count - 1, and the one of a code
// (null for another).
std::vector<DialogDescriptor> make_family(int16_t count, DialogDescriptor (*make)(int16_t code));
const DialogDescriptor* of_code(const std::vector<DialogDescriptor>& family, int code);

// The rule of a dimension box ("isth", "istb", "ista", "isttw", "isttf",
// "istaa") over its field: below the least value the message; a rejected H,
// B or trapezoid a is not stored, tw and tf fall back to 0.1 and the L's
// overhang a to 0.
input::BoxRule dimension_box(const char* control, void (*store)(float), float (*stored)());

}  // namespace dialogs
