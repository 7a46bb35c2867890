// The server's events as window_system.cpp notes them, one function each:
// its own reading of the X connection calls them, and so does the tests'
// feed (tests/gui/fed_server.h), which stands in for a server where there is
// none. Nothing else of the program calls them.
#pragma once

#include <cstdint>

namespace window_system::server {

// A raw button press anywhere on the desktop, by the button's number (the
// wheel's are 4 to 7).
void raw_button(uint32_t button);
// A raw key press anywhere, and a key press one of the program's windows
// received, matched by key code and server time.
void raw_key(uint8_t code, uint32_t time);
void key_delivered(uint8_t code, uint32_t time);
// A button press one of the program's windows received.
void button_delivered(uint32_t time);
// The keyboard left the program's windows.
void keyboard_left();
// The manager announces this window active (0: none).
void active_window(uint32_t window);

// While true, the program decides as on X11 from what is fed here, and
// there is no server to ask.
void feed(bool on);

}  // namespace window_system::server
