// The large stiffener pictures of the store "Pictures", one per stiffener
// kind, which the stiffener dialogs show: the grey plate strip with its width
// s, its thickness t and its mid-plane, the blue stiffener below it, the axes
// z and y through the neutral axis of stiffener and plate, zp and H, and the
// dimensions of the kind.
#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

namespace stiffener_art {

// 3405 x 3420 twips at 15 twips a pixel: the size of a dialog's picture box.
inline const QSize picture_size(227, 228);

// The picture of that name (pic_l_stiff, pic_lb_stiff, pic_t_stiff,
// pic_f_stiff, pic_hp_stiff, pic_rhs_Stiff, pic_usp_stiff, pic_i_stiff); an
// empty picture for another name.
QPixmap draw(const std::string& name);

// Puts the eight pictures into the store under their names.
void draw_all();

}  // namespace stiffener_art
