// Many batch lines as one command: while the lines are loaded the main window
// is neither filled nor painted and the calculation's messages are held back;
// at the end the window is filled once from the state the last line left and
// each held message is shown once, naming the lines that gave it.
// Plain C++: the window side comes in through the windows interface and the
// entry points below.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/controls.h"

namespace batch_run {

struct Message {
    std::string text;
    controls::Icon icon = controls::Icon::none;
    std::string title = "korva_g";
};

struct Outcome {
    std::vector<Message> messages;  // the held ones, each once
    std::exception_ptr error;       // what the work raised, if anything
};

// Set by the window side: true before the lines, false after them (the main
// window stops and resumes painting, a progress dialog goes).
inline std::function<void(bool holding)> hold_window;

// Runs the work as one batch and returns what it held back, each message
// once and, when naming lines, with a second line naming the batch lines
// that gave it ("lines 2, 5 and 9"); the caller shows them and then its own
// message for the error.
//
// The window is filled only after the calculation and then recalculated:
// filling it runs the option handlers, which recalculate with their own
// material factor before the fill puts the case's back, so a fill after the
// last recalculation would leave results of another case on screen.
Outcome run(const std::function<void()>& work, bool name_lines = true);

// "line 4", "lines 2, 5 and 9"; past ten numbers "lines 1, ..., 10 and 31
// more"; empty for none.
std::string line_numbers(const std::set<int>& lines);

// The work of the start-up batch, for run: the input file read whole, its
// first girder line loaded so that the window shows it first, then every
// line written to the output file. A first line that fails stops nothing:
// its reason is kept. Errors of the reader and the writer go to the caller.
struct StartUpLines {
    bool read = false;                              // the input file was read whole
    bool written = false;                           // the output file was written whole
    std::optional<std::string> first_line_failure;  // why the first line's load failed
};
void start_up_lines(const std::string& input, const std::string& output, StartUpLines& got);

// One girder line loaded and shown the same way; its messages are shown at
// once and its error raised.
void load_line(int16_t index);

// Shows the messages in turn through the controls bridge.
void show(const std::vector<Message>& messages);

// The result file of a batch input file: a final ".korvi" becomes ".korvo",
// any other name gets ".korvo" appended.
std::string result_path(const std::string& input);

}  // namespace batch_run
