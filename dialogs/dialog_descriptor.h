// A profile dialog as data: where it opens, the controls it is made of with
// their places, and what fills its value labels, boxes and list. The one
// window class (dialogs/profile_dialog.h) builds any dialog of the girder or
// the stiffener family from its descriptor; the fill routines
// (dialogs/dialog_fill.h) read the same descriptor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/number_input.h"
#include "engine/numeric.h"
#include "engine/profile_kinds.h"

namespace dialogs {

// Twips, in the client area of the control's parent.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    frame,    // a group box with its caption; other controls name it as parent
    caption,  // a static text
    heading,  // a static text, underlined
    value,    // a right-aligned label that the fill writes
    box,      // an input box
    line,     // a horizontal line
    list,     // a drop-down list from which only its items can be chosen
    button,
    option,   // an option button; the options of one parent form a group
    picture,  // a picture box (platform/drawing/picture_box.h)
};

struct ControlDesc {
    ControlKind kind = ControlKind::caption;
    std::string name;    // the objectName; empty for a plain caption
    std::string parent;  // empty: the window itself
    std::string text;
    Rect place;
    std::string tooltip;
    bool left_aligned = false;  // a value label that reads from the left
    bool small_bold = false;    // the picture boxes' small bold font
    bool window_colour = false; // background in the system's window colour
    bool word_wrap = false;     // a caption of more than one line
};

// Which fill writes a value label.
enum class Fill {
    dimensions,  // the dimensions of a table row
    properties,  // the property listing, the classes with it
};

// The profiles whose dimensions the labels show: the case's own, or copies
// of them (see dimension_texts).
struct ShownProfiles {
    const GirderProfile& girder;
    const StiffenerProfile& stiffener;
};

// A value label: its number through a display pattern between a prefix and
// a unit text.
struct ValueDesc {
    std::string control;
    num::Variant (*value)(const ShownProfiles& p);
    const char* pattern;  // null: the number as plain text (its general form)
    const char* prefix;
    const char* unit;
    Fill fill;
};

// A list of table rows: one item per row, the prefix and then the row's
// first columns joined by "x"; the item at a position shows that row.
struct ListDesc {
    profile_kinds::Table table = profile_kinds::Table::none;
    const char* prefix = "";
    int columns = 0;         // the values shown: columns 1 to this
    int16_t* row = nullptr;  // the kind's row field of the case
};

enum class Family { girder, stiffener };

// A warning that OK gives, after the closing steps, for a stored value below
// its least; the value stays.
struct OkWarning {
    float (*stored)();
    float least;
    const char* message;
};

struct DialogDescriptor {
    Family family = Family::girder;
    int16_t code = 0;           // the profile type code the dialog makes current
    std::string name;           // the window's objectName
    std::string caption;
    double left_fraction = 0;   // where it opens between the main window's edges
    int width = 0;              // twips, the client area
    int height = 0;
    std::vector<ControlDesc> controls;  // parents before their children
    std::vector<ValueDesc> values;
    std::vector<input::BoxRule> boxes;  // in the order of the Enter ring
    std::optional<ListDesc> list;
    bool class4_option = false;         // oclassyes / oclassno
    bool figure_toggle = false;         // a click on pic1 switches the figure mode
    bool ok_recalculates = false;       // OK recalculates after closing
    std::vector<OkWarning> ok_warnings;
    std::string picture;                // the picture pic1 takes on activation (stiffener dialogs)
};

// The control of that name in a descriptor, or null.
const ControlDesc* find_control(const DialogDescriptor& dialog, const std::string& name);

}  // namespace dialogs
