// What the small windows of the main window share: the frame of the windows
// it owns (owned::give_frame) with a fixed single border, a size in twips, a
// system colour as background, the font Arial 9, and being shown once, owned
// by the main window.
#pragma once

#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace popup_window {

// The system colours the windows name, as roles of the application palette.
inline constexpr QPalette::ColorRole window_colour = QPalette::Base;               // window background
inline constexpr QPalette::ColorRole face_colour = QPalette::Button;               // button face
inline constexpr QPalette::ColorRole highlight_text_colour = QPalette::HighlightedText;

// Twips to pixels at the screen's resolution (15 twips a pixel at 96 dpi).
int twips_to_pixels(int twips);
QRect twips_rect(int left, int top, int width, int height);

// Names the window, gives it its caption, frame, fixed size, background and
// font, and makes closing discard it.
void set_up(QWidget* w, const char* name, const QString& caption, int width_twips, int height_twips,
            QPalette::ColorRole background);

enum class Place { over_owner, on_screen };

// Shows the window of that name owned by owner: an open one is brought
// forward as it is; otherwise make() builds a new one, which is centred
// over the owner or on the owner's monitor and shown modeless.
QWidget* show_once(QWidget& owner, const char* name, const std::function<QWidget*()>& make, Place place);

}  // namespace popup_window
