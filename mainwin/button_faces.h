// The faces of the information buttons (a pair of glasses) and of the
// bracket guideline button, drawn in code.
#pragma once

#include <QPixmap>
#include <QSize>

class KorvaG;

namespace button_faces {

QPixmap draw_glasses(QSize size);
QPixmap draw_bracket(QSize size);

// Gives cmd_uf, glasses2 to glasses6 and bracket_pic their face where the
// window has not given them one.
void apply(KorvaG& window);

}  // namespace button_faces
