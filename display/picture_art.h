// The profile pictures of the hidden store "Pictures", drawn in code: a small
// one per girder and per stiffener kind for the picture buttons, a large one
// per girder kind for a section figure not drawn to scale, and the white
// "pic_blank" (the stiffener dialogs' large pictures: dialogs/stiffener_art.h).
#pragma once

#include <QPointF>
#include <QString>
#include <string>
#include <vector>

class QPainter;

namespace pictures_art {

// Draws every picture into the store (platform/drawing/pictures.h). Needs the
// QApplication; call once at start-up, before any window takes a picture.
void draw_all();

// The names draw_all stores, in the order it draws them.
const std::vector<std::string>& names();

// A dimension line from a to b with end ticks, and its label at label_at.
void dimension(QPainter& g, QPointF a, QPointF b, const QString& label, QPointF label_at);

}  // namespace pictures_art
