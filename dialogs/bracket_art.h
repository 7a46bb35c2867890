// The pictures of the bracket guideline window, drawn in code into the store
// "Pictures": per bracket type a sketch (the bracket between the plate and
// the girder's web, its legs a, its thickness tb, and the dimensions its
// limit lines name) and the face of its type button.
#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

namespace bracket_art {

// Sketch and face sizes in pixels at 15 twips a pixel.
inline const QSize sketch_size(177, 143);
inline const QSize face_size(40, 40);

// Store names of type 1 to 3.
std::string sketch_name(int type);
std::string face_name(int type);

QPixmap draw_sketch(int type, QSize size = sketch_size);
// Drawn at twice its size for a sharp face.
QPixmap draw_face(int type, QSize size = face_size);

// Puts the six pictures into the store (once; later calls change nothing).
void draw_all();

}  // namespace bracket_art
