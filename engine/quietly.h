// A step whose error the caller passes over: the error has been reported
// already, or what follows goes on without the step (a start-up step, the
// recent-file menu after a save, a display showing a failure).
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
