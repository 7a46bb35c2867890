// The first thing every fuzz check asks of an error: that it says why.
#pragma once

#include <exception>
#include <string>

namespace fuzz_check {

// Empty when the error has a reason; otherwise what is wrong.
inline std::string reason_of(const std::exception& e, const std::string& where)
{
    return *e.what() ? std::string() : "an error without a reason from " + where;
}

}  // namespace fuzz_check
