// Colours that stay readable under the desktop's palette, a dark one too.
// Every background the program sets comes with the colour of the text drawn
// on it, and every text colour the program chooses is made readable on the
// background it stands on. Contrast is the relative-luminance ratio (1 to 21).
//
// Under a light palette nothing changes: the program's own colours were
// chosen for light backgrounds and stay as they are there.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <initializer_list>

class QWidget;

namespace colours {

// What text needs against its background.
inline constexpr double readable_contrast = 4.5;

double luminance(const QColor& c);
double contrast(const QColor& a, const QColor& b);

// A colour the program chose for text, drawn on background: itself where it
// contrasts readable_contrast; on a dark background otherwise the nearest
// lighter variant of its hue that does. On a light background it stays from
// 3 : 1 on (the light look's red caption has 3.5 : 1), below that it takes
// the nearest darker variant that contrasts readable_contrast.
QColor readable_on(const QColor& wanted, const QColor& background);

// The text for a background: preferred where it contrasts
// readable_contrast, otherwise black or white, whichever contrasts more.
QColor text_on(const QColor& background, const QColor& preferred);

// Fills w's background (its background role) with background and draws its
// text (its foreground role, enabled and in an inactive window) in the
// desktop's colour for that role where it reads there, black or white
// otherwise. A disabled widget keeps the desktop's dimmed text.
void fill(QWidget* w, const QColor& background);
// The same for other roles: a list's base and the text drawn on it.
void fill(QWidget* w, QPalette::ColorRole background_role, QPalette::ColorRole text_role,
          const QColor& background);

// A style-sheet rule giving the captions of the named frames colour, made
// readable on background (the frames' window colour).
QString caption_rule(std::initializer_list<const char*> frames, const QColor& colour, const QColor& background);

// Check boxes and option buttons draw the inside of their indicator in the
// base colour, its mark in the text colour, on the window colour around
// them: under a dark palette that inside is as dark as its ground. From the
// first call on, every check box and option button of the program that
// stands on a dark ground takes the light look's white inside and black
// mark (dimmed while disabled), so that an unticked one stands out (3 : 1 at
// least); on a light ground it keeps the desktop's. Followed as palettes
// change; calling it again changes nothing.
void make_indicators_readable();

// The palette the program's pictures and icons are drawn in: the desktop's
// where the grounds they stand on (the button face, the window background)
// are light, otherwise the light one they were made for. Its system colours
// resolve a drawing surface's (platform/drawing/painter_surface.h).
QPalette picture_palette();

// An icon drawn on a transparent ground, as its button shows it: unchanged
// where the desktop's button face is the picture palette's, otherwise laid
// on a tile of the picture palette's button face, so that its dark lines
// keep the light ground they were drawn for.
QPixmap on_picture_ground(const QPixmap& icon);

}  // namespace colours
