// The numeric input boxes of the main window: what each box commits, and the
// Enter and arrow-key order. Nothing here needs a widget.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CaseOptions;

namespace boxes {

// "valid only": a rejected value ends the commit with no recalculation;
// "always": the case is recalculated whether the value was accepted or not.
enum class Recalc { valid_only, always };

struct NumericBox {
    const char* name;
    const char* pattern;                 // the text of the box after a commit
    bool (*rejected)(float value);       // null: every value is accepted
    const char* message;                 // shown when rejected
    Recalc rule;
    void (*store)(float value);          // into its field, as a single
    float (*stored)();                   // the field's value, for tests and the window
};

// The 22 numeric boxes, in the order of the window's Enter ring.
const std::vector<NumericBox>& numeric_boxes();
// The box of that name, or null.
const NumericBox* find_box(std::string_view name);

// What leaving a box with a typed text does.
struct Commit {
    bool converted = false;   // false: the text was no number (or out of every range)
    float value = 0;          // the number read
    std::string shown;        // the box's text afterwards
    bool accepted = false;    // the value passed the box's range test
    std::string message;      // the message box to show; empty: none
    bool store = false;       // the value goes into the state
    bool recalculate = false;
    bool focus_back = false;  // the box gets the focus again
    bool turn_white = false;  // the box loses its highlight
};

// The decision for one box; reads the decimal sign set by the probe.
// A value the box rejects is not stored, so no calculation uses it; the
// field keeps the last accepted value.
Commit commit(const NumericBox& box, const std::string& typed);

// The control that Enter moves the focus to, from any box or list of the ring.
std::string enter_target(std::string_view control, const CaseOptions& options);
// The box that Down (down = true) or Up moves to in the geometry and stress
// cycle; empty for a control outside it.
std::string arrow_target(std::string_view control, bool down);

}  // namespace boxes
