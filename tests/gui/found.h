// What a window test looks up before it uses it: a widget, an item or a
// window that is not there fails that test instead of crashing the binary.
#pragma once

#include <stdexcept>
#include <string>

template <class T>
T* found(T* p, const std::string& what)
{
    if (!p)
        throw std::runtime_error("not found: " + what);
    return p;
}
