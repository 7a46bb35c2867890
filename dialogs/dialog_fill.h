// What the profile dialogs show, as texts: each routine reads the case state
// and the profile tables and gives the texts of one dialog's controls, which
// the window writes. They change nothing and compute nothing but the plastic
// axis that a label shows.
#pragma once

#include <string>
#include <vector>

#include "dialogs/dialog_descriptor.h"

namespace dialogs {

struct ControlText {
    std::string control;
    std::string text;
};
using Texts = std::vector<ControlText>;

struct ListFill {
    std::vector<std::string> items;  // item i shows table row i
    int selected = -1;               // -1: no item (the stored row lies beyond the table)
};

// The list of a table dialog: every row of its table, and the stored row
// selected by its position.
ListFill list_items(const DialogDescriptor& dialog);

// The value labels written by one fill, in the descriptor's order, with the
// dimensions of the profiles shown (by default the case's).
Texts value_texts(const DialogDescriptor& dialog, Fill fill, const ShownProfiles& shown);
Texts value_texts(const DialogDescriptor& dialog, Fill fill);

// The labels of a table row's dimensions: the case's working dimensions. A
// case that failed before its sections were calculated still holds an
// earlier profile's; for the dialog of the case's own kind they are worked
// out again on a copy from its row, as the recalculation would have, and the
// case is left as it is. Blank when they cannot be (a row beyond its table)
// or when the failed case's profile is of another kind.
Texts dimension_texts(const DialogDescriptor& dialog);

// The value labels of one fill, empty: a failed calculation blanks what was
// to be computed (the properties), and the dimensions of a table row only
// when the row is not in its table.
Texts blank_values(const DialogDescriptor& dialog, Fill fill);

// The boxes of a built-up dialog, each its field through its pattern.
Texts box_texts(const DialogDescriptor& dialog);

// The class-4 option button that class4_web_ignored selects.
std::string class4_choice();

}  // namespace dialogs
