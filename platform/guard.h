// Every event handler runs its work inside one guard, so that no exception
// escapes the Qt event loop. Handlers with an error trap of their own catch
// inside the work and show their message; the guard ends the rest quietly.
#pragma once

#include <exception>
#include <utility>

namespace guard {

template <class F>
void run(F&& work) noexcept
{
    try {
        std::forward<F>(work)();
    } catch (...) {
        // The program goes on; the handler's own trap has reported what it must.
    }
}

}  // namespace guard
