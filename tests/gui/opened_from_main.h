// The start of a test of a window the main window opens: a fresh case with
// the delivered tables, the main window shown with its window commands, and
// every owned window closed afterwards.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "dialogs/stiffener_dialogs.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "platform/windows/owned_window.h"
#include "tests/common/case_fixture.h"
#include "tests/common/controls_recording.h"
#include "tests/common/delivered_tables.h"

class OpenedFromMain : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        read_tables_keeping_folder();
        main.show();
        (void)QTest::qWaitForWindowActive(&main, 1000);
        menus::install_window_commands(main);
    }
    void TearDown() override
    {
        owned::close_all_quietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What install_window_commands put in, for the next test to start without.
        menus::show_bracket = nullptr;
        menus::show_database = nullptr;
        menus::show_girder_dialog = nullptr;
        menus::show_stiffener_dialog = nullptr;
    }

    controls::ScopedRecorder rec;
    KorvaG main;
};

// Windows a test opens one by one, each by its name and how to open it.
using WindowOpeners = std::vector<std::pair<std::string, std::function<QWidget*()>>>;

// Every girder and every stiffener dialog.
inline void add_profile_dialogs(WindowOpeners& windows)
{
    for (int code = 0; code < int(dialogs::girder_dialogs().size()); ++code)
        windows.emplace_back("girder dialog " + std::to_string(code), [code]() -> QWidget* {
            return dialogs::show_profile_dialog(*dialogs::girder_dialog(code));
        });
    for (int code = 0; code < int(dialogs::stiffener_dialogs().size()); ++code)
        windows.emplace_back("stiffener dialog " + std::to_string(code), [code]() -> QWidget* {
            return dialogs::show_profile_dialog(*dialogs::stiffener_dialog(code));
        });
}
