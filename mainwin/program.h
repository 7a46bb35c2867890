// The program's run once its application object is made: the start-up, the
// main window shown, and the event loop until the program ends.
#pragma once

#include <QString>

class KorvaG;

namespace program {

// Shows the main window the first time: centred on the free area of its
// screen, and on it (see platform/windows/on_screen.h). Its activation recalculates.
void show_main_window(KorvaG& window);

// Starts the program on the files delivered in delivered_from (see
// startup::run) and runs the event loop; returns its exit code. With a
// screenshot path, the run of a machine without a display: the start-up's
// messages are noted instead of shown, and after the start-up has settled
// the main window is saved there, what the start-up showed is printed and
// the program ends (1 when the screenshot could not be saved). The bridge
// installed for the run is put back when it returns.
int run(const QString& delivered_from, const QString& screenshot);

}  // namespace program
