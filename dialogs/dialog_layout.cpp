/*
 * Supplies the pieces profile dialog descriptors are built from: a table of six dimension box
 * kinds, the mapping of a dimension to its box and of a table to its list, row makers, and
 * DescriptorBuilder::rows, which lays one frame's rows out top to bottom and appends their
 * controls, value descriptions and box rules to the descriptor. Every lookup by name throws
 * std::invalid_argument on an unknown name, so a misspelt control fails while a descriptor is
 * built.
 */
#include "dialogs/dialog_layout.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace dialogs {

namespace {

// Across a frame, from its left edge.
constexpr int caption_left = 120;
constexpr int caption_width = 660;
constexpr int value_left = 780;
constexpr int box_width = 1035;
// 1905 twips: the unit caption starts 90 twips past the box's right edge.
constexpr int unit_left = value_left + box_width + 90;
constexpr int unit_width = 450;
constexpr int box_height = 285;
// Down a frame: below its caption, the boxes at a fixed pitch, the labels
// spread over what is left.
constexpr int first_row = 270;
constexpr int box_pitch = 315;
constexpr int line_pitch = 135;
// Labels never spread further apart than this, however much height is left.
constexpr int max_label_pitch = 330;
constexpr int bottom_margin = 75;

struct BoxKind {
    const char* control;
    const char* caption;
    const char* pattern;
    bool (*rejected)(float);
    const char* message;
    input::Below below;
    float reset;
};

// The whole-millimetre boxes keep a value below their least; the boxes in tenths carry
// Below::reset, with 0.1 for tw and tf and 0 for istaa. ista and istaa share the caption a = but
// differ in pattern.
const BoxKind box_kinds[] = {
    {"isth", "H =", "##0", [](float v) { return v < 5; }, " H >= 5 ", input::Below::keep, 0},
    {"istb", "B =", "##0", [](float v) { return v < 5; }, " B >= 5 ", input::Below::keep, 0},
    {"ista", "a =", "##0", [](float v) { return v < 0; }, " a >= 0 ", input::Below::keep, 0},
    {"isttw", "tw =", "##0.0", [](float v) { return v < 0.1f; }, " tw >= 0.1 ", input::Below::reset, 0.1f},
    {"isttf", "tf =", "##0.0", [](float v) { return v < 0.1f; }, " tf >= 0.1 ", input::Below::reset, 0.1f},
    {"istaa", "a =", "##0.0", [](float v) { return v < 0; }, " a >= 0 ", input::Below::reset, 0},
};

const BoxKind& box_kind(const std::string& control)
{
    const BoxKind* k = std::find_if(std::begin(box_kinds), std::end(box_kinds),
                                    [&](const BoxKind& b) { return control == b.control; });
    if (k == std::end(box_kinds))
        throw std::invalid_argument("no dimension box " + control);
    return *k;
}

}  // namespace

const char* box_of(profile_kinds::Dim d)
{
    using profile_kinds::Dim;
    switch (d) {
    case Dim::h: return "isth";
    case Dim::b: return "istb";
    case Dim::tw: return "isttw";
    case Dim::tf: return "isttf";
    case Dim::a: return "istaa";
    // Dim::c takes the whole-millimetre box ista and Dim::a the tenths box istaa; r has no box and
    // falls through to the throw.
    case Dim::c: return "ista";
    case Dim::r: break;
    }
    throw std::invalid_argument("no dimension box for r");
}

std::optional<ListDesc> list_of(profile_kinds::Table table, int16_t* row)
{
    using profile_kinds::Table;
    // L and T rows show their first four columns, flat and bulb their first two; Table::none has
    // no list.
    switch (table) {
    case Table::l: return ListDesc{table, "L", 4, row};
    case Table::t: return ListDesc{table, "T", 4, row};
    case Table::flat: return ListDesc{table, "Fb", 2, row};
    case Table::bulb: return ListDesc{table, "BF ", 2, row};
    case Table::none: break;
    }
    return std::nullopt;
}

Row value_row(const char* caption, const char* control) { return {RowKind::value, caption, control}; }
Row box_row(const char* control) { return {RowKind::box, box_kind(control).caption, control}; }
Row heading_row(const char* caption) { return {RowKind::heading, caption, ""}; }
Row line_row() { return {RowKind::line, "", ""}; }

// Dimension boxes recalculate only on a valid value, unlike a rule given Recalc::always.
input::BoxRule dimension_box(const char* control, void (*store)(float), float (*stored)())
{
    const BoxKind& k = box_kind(control);
    return {k.control, k.pattern, k.rejected, k.message, input::Recalc::valid_only, store, stored, k.below, k.reset};
}

ValueDesc value_desc(const std::vector<ValueDesc>& values, const std::string& control)
{
    auto it = std::find_if(values.begin(), values.end(), [&](const ValueDesc& v) { return v.control == control; });
    if (it == values.end())
        throw std::invalid_argument("no value label " + control);
    return *it;
}

// Rows and rules are appended in the same order, so the Enter ring follows the layout from top to
// bottom.
std::vector<Row> dimension_boxes(DialogDescriptor& d, const std::vector<BoxField>& boxes)
{
    std::vector<Row> rows;
    for (const BoxField& f : boxes) {
        rows.push_back(box_row(f.control));
        d.boxes.push_back(dimension_box(f.control, f.store, f.stored));
    }
    return rows;
}

std::vector<DialogDescriptor> make_family(int16_t count, DialogDescriptor (*make)(int16_t))
{
    std::vector<DialogDescriptor> v;
    // Codes run from 0 to count - 1 in order, so each descriptor's index equals its code, which
    // of_code relies on.
    for (int16_t code = 0; code < count; ++code)
        v.push_back(make(code));
    return v;
}

const DialogDescriptor* of_code(const std::vector<DialogDescriptor>& family, int code)
{
    // Codes outside the family give null instead of an out-of-range read.
    if (code < 0 || code >= int(family.size()))
        return nullptr;
    return &family[static_cast<size_t>(code)];
}

ControlDesc& DescriptorBuilder::add(ControlKind kind, const std::string& name, const std::string& parent,
                                    const std::string& text, Rect place)
{
    // The reference points into d_.controls and stays valid only until the next control is added.
    ControlDesc& c = d_.controls.emplace_back();
    c.kind = kind, c.name = name, c.parent = parent, c.text = text, c.place = place;
    return c;
}

int DescriptorBuilder::rows(const std::string& frame, const Rect& place, const std::vector<Row>& rows,
                            const std::function<ValueDesc(const std::string&)>& value_of, Column column)
{
    int boxes = 0, lines = 0, labels = 0;
    for (const Row& r : rows)
        (r.kind == RowKind::box ? boxes : r.kind == RowKind::line ? lines : labels)++;
    const int free = place.height - bottom_margin - first_row - boxes * box_pitch - lines * line_pitch;
    // For a 2000-twip frame with two boxes, one line and four labels: free = 2000 - 75 - 270 - 630
    // - 135 = 890, and pitch = min(330, 222) = 222.
    const int pitch = labels ? std::min(max_label_pitch, free / labels) : 0;
    const int x = column.left;
    // A zero column width means the rest of the frame from column.left.
    const int width = column.width ? column.width : place.width - column.left;
    const int inner = width - 2 * caption_left;
    int y = first_row;
    for (const Row& r : rows) {
        switch (r.kind) {
        case RowKind::value:
            add(ControlKind::caption, "", frame, r.caption, {x + caption_left, y, caption_width, label_height});
            add(ControlKind::value, r.control, frame, "",
                {x + value_left, y, width - value_left - caption_left, label_height});
            d_.values.push_back(value_of(r.control));
            y += pitch;
            break;
        case RowKind::heading:
            add(ControlKind::heading, "", frame, r.caption, {x + caption_left, y, inner, label_height});
            y += pitch;
            break;
        case RowKind::box:
            // Captions sit 30 twips lower than the 285-twip box so their text lines up with it.
            add(ControlKind::caption, "", frame, r.caption, {x + caption_left, y + 30, caption_width, label_height});
            add(ControlKind::box, r.control, frame, "", {x + value_left, y, box_width, box_height});
            add(ControlKind::caption, "", frame, "mm", {x + unit_left, y + 30, unit_width, label_height});
            y += box_pitch;
            break;
        case RowKind::line:
            // Centres the 15-twip line in its 135-twip pitch, 60 twips below y.
            add(ControlKind::line, "", frame, "", {x + caption_left, y + (line_pitch - 15) / 2, inner, 15});
            y += line_pitch;
            break;
        }
    }
    // The y below the last row, for the caller to place what follows.
    return y;
}

}  // namespace dialogs
