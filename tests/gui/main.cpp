// The one QApplication of a Qt test binary (the window, report and desktop
// tests), on the offscreen platform unless another is asked for (the
// desktop tests' script asks for xcb). The offscreen platform's own screen,
// 800 x 800, is narrower than the main window; its tests have a desktop's
// screen instead (1920 x 1080 at 96 dpi), unless they name a screen.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// What a test leaves for the event loop (the keyboard given back after its
// last message, a deferred deletion) runs as the test ends, as it would in
// the program, not at the start of the next test, under its windows.
class DrainEventLoop : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Each round may post the next step of what ran in the last.
        for (int round = 0; round < 10; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
#ifdef KORVA_TEST_SCREEN
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVA_TEST_SCREEN);
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainEventLoop);
    return RUN_ALL_TESTS();
}
