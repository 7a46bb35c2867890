// Writing a profile dialog's descriptor: controls at their places, rows
// stacked down a frame, and the rules of the dimension boxes, shared by the
// girder and the stiffener dialogs.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog_descriptor.h"
#include "engine/profile_kinds.h"
#include "engine/state.h"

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

    ControlDesc& add(ControlKind kind, const std::string& name, const std::string& parent, const std::string& text,
                     Rect place);

    // The rows of a frame at that place, top to bottom: the boxes at a fixed
    // pitch, the labels and headings spread over the height left. value_of
    // gives what each value label shows; it joins the descriptor's values.
    // With a column the rows take that part of the frame's width only. Gives
    // the top of what may follow below the rows.
    int rows(const std::string& frame, const Rect& place, const std::vector<Row>& rows,
             const std::function<ValueDesc(const std::string& control)>& value_of, Column column = {});

    DialogDescriptor& descriptor() { return d_; }

private:
    DialogDescriptor& d_;
};

// A value label of a family's table of them, by its control name.
ValueDesc value_desc(const std::vector<ValueDesc>& values, const std::string& control);

// A dimension box and the field it goes into.
struct BoxField {
    const char* control;
    void (*store)(float);
    float (*stored)();
};
// The rows of those boxes; their rules join the descriptor's boxes, in the
// same order (the Enter ring).
std::vector<Row> dimension_boxes(DialogDescriptor& d, const std::vector<BoxField>& boxes);

// The box of a built-up dimension: "isth", "istb", "isttw", "isttf", the L's
// overhang a "istaa" and the trapezoid's a (held as c) "ista".
const char* box_of(profile_kinds::Dim d);

// The list of a table kind over its row field in the case; none for a
// built-up kind.
inline GirderProfile& record_of(const profile_kinds::GirderKind&) { return girder_profile; }
inline StiffenerProfile& record_of(const profile_kinds::StiffenerKind&) { return stiffener_profile; }
std::optional<ListDesc> list_of(profile_kinds::Table table, int16_t* row);
template <class Profile>
std::optional<ListDesc> kind_list(const profile_kinds::Kind<Profile>& kind)
{
    if (kind.table == profile_kinds::Table::none)
        return std::nullopt;
    return list_of(kind.table, &(record_of(kind).*kind.row));
}

// The boxes of a built-up kind, one for each of its inputs in their order
// (the Enter ring). A box rule takes plain functions, so each input of each
// kind gets its own pair.
namespace kind_fields {
template <const auto& Kinds, std::size_t K, std::size_t I>
void store(float v)
{
    Kinds[K].inputs.at[I].field.set(record_of(Kinds[K]), v);
}
template <const auto& Kinds, std::size_t K, std::size_t I>
float stored()
{
    return Kinds[K].inputs.at[I].field.get(record_of(Kinds[K])).sgl();
}
template <const auto& Kinds, std::size_t K, std::size_t... I>
void add_boxes(std::vector<BoxField>& out, std::index_sequence<I...>)
{
    ((I < static_cast<std::size_t>(Kinds[K].inputs.count)
          ? out.push_back({box_of(Kinds[K].inputs.at[I].dim), store<Kinds, K, I>, stored<Kinds, K, I>})
          : void()),
     ...);
}
template <const auto& Kinds, std::size_t... K>
std::vector<BoxField> of_code(int code, std::index_sequence<K...>)
{
    std::vector<BoxField> out;
    constexpr std::size_t inputs = std::size(decltype(Kinds[0].inputs.at){});
    ((Kinds[K].code == code ? add_boxes<Kinds, K>(out, std::make_index_sequence<inputs>{}) : void()), ...);
    return out;
}
}  // namespace kind_fields

template <const auto& Kinds>
std::vector<BoxField> kind_boxes(int code)
{
    return kind_fields::of_code<Kinds>(code, std::make_index_sequence<std::size(Kinds)>{});
}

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
