// Between the user's typing and the calculation: the locale's decimal sign,
// reading a number from a box, and the two geometric rules.
#pragma once

#include <string>

namespace input {

// Writes decimal_comma_flag (0 when the locale writes ".") and the decimal
// sign of every formatter, from the decimal sign of the program's locale,
// which the windows' side asks at start.
void probe_decimal_separator(char locale_decimal_sign);

// The number a text holds, as a single. The text receives its cleaned form.
// With "." in the locale, reading never fails; otherwise a text that is no
// number raises the type mismatch (13). Out of single range: overflow (6).
float parse_number(std::string& text);

// ---- Committing an input box ----
// Every numeric box of every window is one descriptor; leaving the box (and
// a window's closing steps) runs commit_box on it, and the window's own code
// only shows the outcome (platform/controls/input_box.h does that for Qt):
//
//   const input::BoxRule itb = {"itb", "#00", [](float v) { return v < 1; }, " tb >= 1 ",
//                               input::Recalc::always, store_tb, stored_tb, input::Below::warn};

// "valid only": the window recomputes only when the field took a value;
// "always": also when the limit test failed and the field kept its value.
enum class Recalc { valid_only, always };

// What a value that fails the limit test does to the field: keep the last
// accepted value (so no calculation uses it), take reset_value instead, or go
// in all the same (the message is a warning only).
enum class Below { keep, reset, warn };

struct BoxRule {
    const char* name;
    const char* pattern;              // the box's text after a commit
    bool (*rejected)(float value);    // the limit test; null: every value passes
    const char* message;              // shown when the test fails
    Recalc rule;
    void (*store)(float value);       // into the box's field, as a single
    float (*stored)();                // the field's value
    Below below = Below::keep;
    float reset_value = 0;
    // The test sees the value as the box shows it, read back (E, shown with
    // three digits, is accepted as it reads).
    bool test_shown = false;
};

// What leaving a box did, for the window to show.
struct BoxCommit {
    bool read = false;            // the box had changed and its text was read
    bool converted = false;       // the text gave a number
    float value = 0;              // the number read
    bool accepted = false;        // it passed the limit test
    bool stored = false;          // the field took a value (the one read or the reset value)
    std::string shown;            // the box's text afterwards
    std::string message;          // the message box to show; empty: none
    bool focus_back = false;      // the box gets the focus again
    bool recompute = false;       // the window recomputes what depends on the box
    bool still_changed = false;   // the box still counts as changed by the user
};

// Reads the box's text (parse_number, the decimal sign set by the probe),
// stores into the field by the rule and says what follows. A box the user
// has not changed since the program wrote it is not read: nothing is stored
// or recomputed, so a rounded text never replaces the value behind it.
// A value kept out by the test leaves the box changed, so leaving it again
// reads it again; a reset shows the value in use. A text that is no number
// gives "Input string mismatch ", a number beyond a single "Overflow"; either
// touches nothing and gives the box the focus back with its text. Any other
// reading error touches nothing either and ends the commit without a message.
BoxCommit commit_box(const BoxRule& box, const std::string& typed, bool changed);

// Lp >= L1 + L2, then Lg >= 2 s: corrects both in one call, each with its
// own message box; the focus ends in the last box corrected.
void correct_geometry();

}  // namespace input
