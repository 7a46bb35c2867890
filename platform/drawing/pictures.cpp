#include "platform/drawing/pictures.h"

#include <map>

namespace pictures {

namespace {
std::map<std::string, QPixmap>& store()
{
    static std::map<std::string, QPixmap> s;
    return s;
}
}  // namespace

QPixmap get(const std::string& name)
{
    auto it = store().find(name);
    return it == store().end() ? QPixmap() : it->second;
}

void put(const std::string& name, const QPixmap& picture) { store()[name] = picture; }

}  // namespace pictures
