#include "engine/profile_kinds.h"

#include "engine/number_format.h"

namespace profile_kinds {

namespace {

const char* pattern(Dim d)
{
    switch (d) {
    case Dim::h:
    case Dim::b: return "00";
    case Dim::tw: return "0.0";
    default: return "#0.0";
    }
}

template <class Profile>
std::string text_of(const char* prefix, const Dims& dims, const Profile& p)
{
    std::string s = prefix ? prefix : "";
    const char* sep = "";
    for (Dim d : dims) {
        s += sep + num::format(working_field<Profile>(d).get(p), pattern(d));
        sep = "x";
    }
    return s;
}

}  // namespace

std::string dimension_text(const char* prefix, const Dims& dims, const GirderProfile& g)
{
    return text_of(prefix, dims, g);
}

std::string dimension_text(const char* prefix, const Dims& dims, const StiffenerProfile& s)
{
    return text_of(prefix, dims, s);
}

}  // namespace profile_kinds
