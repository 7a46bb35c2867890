// The profile pictures of the hidden store "Pictures", drawn in code: a small
// one per girder and per stiffener kind for the picture buttons, a large one
// per girder kind for a section figure not drawn to scale, a large one per
// stiffener kind for the stiffener dialogs, and the white "pic_blank".
#pragma once

#include <string>
#include <vector>

namespace pictures_art {

// Draws every picture into the store (platform/pictures.h). Needs the
// QApplication; call once at start-up, before any window takes a picture.
void draw_all();

// The names draw_all stores, in the order it draws them.
const std::vector<std::string>& names();

}  // namespace pictures_art
