// A recording bridge whose message box, like a real one, takes the focus
// while it is up and gives the activation back to its owner when it closes.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "tests/common/controls_recording.h"

class FocusTakingBridge : public controls::RecordingBridge {
public:
    void message(std::string_view text, controls::Icon icon, std::string_view title) override
    {
        RecordingBridge::message(text, icon, title);
        QWidget* owner = QApplication::activeWindow();
        QDialog box(owner);
        box.setModal(true);
        auto* ok = new QPushButton("OK", &box);
        box.show();
        box.activateWindow();
        ok->setFocus();
        (void)QTest::qWaitForWindowActive(&box, 1000);
        box.close();
        if (owner) {
            owner->activateWindow();
            (void)QTest::qWaitForWindowActive(owner, 1000);
        }
    }
};
