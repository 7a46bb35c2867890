// Dimensions as the file readers' messages name them: each in the general
// number form of a single, joined by "x" (200x90x9x14). The profile texts of
// the window and the result file use display patterns instead
// (profile_kinds::dimension_text).
#pragma once

#include <string>
#include <vector>

#include "engine/number_format.h"

namespace file_dims {

inline std::string joined(const std::vector<float>& values)
{
    std::string s;
    for (size_t k = 0; k < values.size(); ++k)
        s += (k ? "x" : "") + num::general(values[k], true);
    return s;
}

}  // namespace file_dims
