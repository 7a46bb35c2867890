#include "mainwin/program.h"

#include <QApplication>
#include <QRect>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "mainwin/korva_g.h"
#include "mainwin/startup.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/on_screen.h"
#include "platform/base/text.h"

namespace program {

namespace {

// The run script on a machine without a display: nobody can answer a message
// there, so each is noted for the run's output instead of waiting for a click.
class NotingBridge : public controls::QtBridge {
public:
    std::vector<std::string> messages;
    void message(std::string_view text, controls::Icon, std::string_view) override { messages.emplace_back(text); }
};

}  // namespace

void show_main_window(KorvaG& window)
{
    // Centred on its monitor's available area by its outer size; placed
    // before it is shown, a move places the frame.
    on_screen::place(&window, nullptr, on_screen::centred_on_owner);
    window.show();
}

int run(const QString& delivered_from, const QString& screenshot)
{
    controls::QtBridge shown;
    NotingBridge noting;
    controls::ScopedBridge bridge_scope{screenshot.isEmpty() ? &shown : &noting};

    KorvaG window;
    const startup::BatchOutcome batch = startup::run(window, delivered_from);
    show_main_window(window);

    // A screenshot of the main window once the start-up has settled, then the
    // program ends, saying what the start-up showed.
    if (!screenshot.isEmpty())
        QTimer::singleShot(2000, &window, [&window, &noting, screenshot, batch] {
            const bool saved = window.grab().save(screenshot);
            if (saved)
                std::printf("Screenshot of the main window: %s\n", text::utf8(screenshot).c_str());
            else
                std::fprintf(stderr, "The screenshot could not be saved to %s\n", text::utf8(screenshot).c_str());
            for (const std::string& m : noting.messages)
                std::printf("The start-up showed the message: %s\n", startup::one_line(m).c_str());
            std::printf("%s\n", startup::result_note(batch).c_str());
            std::fflush(stdout);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    return QApplication::exec();
}

}  // namespace program
