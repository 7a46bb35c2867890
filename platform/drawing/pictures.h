// The hidden store of pictures ("Pictures"): every picture the program shows,
// drawn in code at start-up and found by name.
#pragma once

#include <QPixmap>
#include <string>

namespace pictures {

// The picture of that name, or an empty picture.
QPixmap get(const std::string& name);
// Stores a picture under a name (the drawing code of the pictures fills the store).
void put(const std::string& name, const QPixmap& picture);

}  // namespace pictures
