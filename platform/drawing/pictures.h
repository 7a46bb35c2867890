// The hidden store of pictures ("Pictures"): every picture the program shows,
// drawn in code at start-up and found by name.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>
#include <string>

class QPainter;

namespace pictures {

// Paints a picture into the device pixels of a ground of that size, the
// picture's own size in pixels at 96 dpi or that size scaled for a device:
// drawn there, its lines land on whole device pixels instead of a scaled
// bitmap's blur.
using Drawing = std::function<void(QPainter& g, QSize device)>;

// The picture of that name, or an empty picture.
QPixmap get(const std::string& name);
// Stores a picture under a name (the drawing code of the pictures fills the store).
void put(const std::string& name, const QPixmap& picture);
// Stores a picture together with its drawing, which draws it again for
// another device.
void put(const std::string& name, const QPixmap& picture, Drawing draw);

// The face of a button showing the picture of that name, laid on the ground
// the picture was drawn for (colours::on_picture_ground) and made smaller to
// fit the button's icon size where it is larger. At 96 dpi it is the
// stored picture, made smaller as a bitmap icon is; at any other device
// pixel ratio a picture stored with its drawing is drawn again for the
// device pixels the face lands on. Empty for an unknown name.
QIcon icon(const std::string& name);
// The same for a picture not in the store.
QIcon icon(const QPixmap& picture, Drawing draw = {});

// The largest size within room whose sides are whole device pixels at that
// device pixel ratio too, as a button's icon size: a face of that size is
// drawn where it lands without being scaled. Where no such side exists
// (an odd ratio) the side stays as it is.
QSize whole_at_ratio(QSize room, qreal ratio);

}  // namespace pictures
