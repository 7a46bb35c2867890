// Every event handler runs its work inside one guard, so that no exception
// escapes the Qt event loop. Handlers with an error trap of their own catch
// inside the work and show their message; the guard ends the rest quietly.
#pragma once

#include <utility>

#include "engine/quietly.h"

namespace guard {

// The program goes on; the handler's own trap has reported what it must.
template <class F>
void run(F&& work) noexcept
{
    quietly::run(std::forward<F>(work));
}

}  // namespace guard
