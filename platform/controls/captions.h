// Captions drawn whole, whatever font the desktop gives and at any scaling.
//
// The windows are laid out in twips for the program's font
// (platform/base/program_font.h). The program keeps that font in every
// window, and a caption (a label, a check box, an option button, a frame's
// title) whose text still needs more room than its place at the resolution
// it is drawn at gets that room from the free room beside it in its parent:
// a single line wider, a word-wrapped label taller, never over another
// control.
#pragma once

#include <QSize>

class QWidget;

namespace captions {

// Makes the program's font the application's, so that no window or control
// of the program falls back to the desktop's (a style sheet repolishing a
// control that moves into a scroll area does), and from then on fits the
// captions of every window as it is shown and of every control whose text
// changes in a shown window. Calling it again sets the font again.
void set_program_font_and_fit_as_shown();

// The size a caption needs at its font: its size now, as much wider as its
// text is wider than the part of it the text is drawn in, and as much taller
// (a word-wrapped label: its lines at its width), rounded up to whole
// pixels. Its size now where its text fits or it shows none.
QSize needed(const QWidget* caption);

// Gives each caption of root and below (root itself too) the room it needs
// as far as the free room in its parent goes: a single line grows on the
// side its text is aligned away from (to the right for a left-aligned one),
// then on the other; a word-wrapped label grows downwards, then upwards.
// Free room is what lies inside the parent and outside every other shown
// control of the parent. A caption never shrinks.
void fit(QWidget* root);

}  // namespace captions
