// A step whose error the caller passes over: the error has been reported
// already, or what follows goes on without the step (a start-up step, the
// recent-file menu after a save, a display showing a failure). Every event
// handler of the windows runs its work so, and no exception escapes the
// event loop: a handler with an error trap of its own has shown its message
// inside the work, and the rest end quietly.
#pragma once

#include <utility>

namespace quietly {

// Runs the step; any error it raises ends the step alone.
template <class Step>
void run(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

}  // namespace quietly
