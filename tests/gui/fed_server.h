// For tests on a platform without an X server: while one lives, the
// keyboard's rule decides as on X11 from what is fed here, as the server
// would tell it, through the same code that reads the server's events.
#pragma once

#include <QWindow>

#include <cstdint>

#include "platform/x11/server_events.h"

class FedServer {
public:
    // A window of no program here, as the server would name another program's.
    static constexpr uint32_t other_program = 0x7ff00001;

    FedServer() { window_system::server::feed(true); }
    ~FedServer() { window_system::server::feed(false); }
    FedServer(const FedServer&) = delete;
    FedServer& operator=(const FedServer&) = delete;

    // A raw button press anywhere, by its number (the wheel's are 4 to 7).
    void button_press(uint32_t button = 1) { window_system::server::raw_button(button); }
    // A raw key press, and the key press one of the program's windows
    // received, matched by key code and server time.
    void raw_key(uint8_t code, uint32_t time) { window_system::server::raw_key(code, time); }
    void key_delivered(uint8_t code, uint32_t time) { window_system::server::key_delivered(code, time); }
    // The keyboard left the program's windows.
    void keyboard_left() { window_system::server::keyboard_left(); }
    // The manager announces that window active: another program's, none (0),
    // or one of the program's.
    void announce(uint32_t window) { window_system::server::active_window(window); }
    void announce(const QWindow* window) { announce(static_cast<uint32_t>(window->winId())); }
};
