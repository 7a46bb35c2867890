// The profile dialogs over a real main window: the case at its defaults with
// the delivered tables, message boxes recorded instead of shown, and the
// helpers that reach a dialog's controls as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/profile_dialog.h"
#include "dialogs/stiffener_art.h"
#include "display/panel_figure.h"
#include "display/picture_art.h"
#include "engine/number_input.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "mainwin/korva_windows.h"
#include "mainwin/menus.h"
#include "platform/controls/controls_qt.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"

namespace dialog_test {

// The controls of the real windows; message boxes are recorded, not shown.
class Bridge : public controls::QtBridge {
public:
    std::vector<std::string> messages;
    std::function<void()> on_message;  // what a test looks at while a message is up
    void message(std::string_view text, controls::Icon, std::string_view) override
    {
        messages.emplace_back(text);
        if (on_message)
            on_message();
    }
};

inline void type_into(QLineEdit* box, const char* text)
{
    box->setText(text);
    box->setModified(true);  // as typed by the user
}

inline void leave(QLineEdit* box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// A dimension typed into a box of a dialog with a decimal sign, and the box
// left: what the box then shows, the message given ("" none) and the field
// afterwards.
struct BoxCase {
    int code;
    const char* box;
    char sign;
    const char* typed;
    const char* shown;
    const char* message;
    double (*field)();
    double value;
};

class DialogWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        fresh_case();
        read_delivered_tables();
        pictures_art::draw_all();
        stiffener_art::draw_all();
        controls::install(&bridge);
        main = new KorvaG;
        main->move(40, 30);
        main->show();
        menus::install_window_commands(*main);
        recalc::recalculate_all();
    }
    void TearDown() override
    {
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menus::show_girder_dialog = nullptr;
        menus::show_stiffener_dialog = nullptr;
        controls::install(nullptr);
        input::probe_decimal_separator('.');
    }

    template <class W = QWidget>
    static W* in(dialogs::ProfileDialog* d, const char* name)
    {
        return qobject_cast<W*>(d->control(name));
    }
    static QString text(dialogs::ProfileDialog* d, const char* name)
    {
        if (auto* l = in<QLabel>(d, name))
            return l->text();
        if (auto* e = in<QLineEdit>(d, name))
            return e->text();
        return "<none>";
    }
    // As the user's choice of an item.
    static void choose(QComboBox* list, int i) { list->setCurrentIndex(i); }
    QString main_text(const char* name) const { return main->findChild<QLabel*>(name)->text(); }

    // The dialog of a code of the fixture's family, opened as its menu item does.
    virtual dialogs::ProfileDialog* open(int code) = 0;

    // Each case from the project's defaults (then prepare), in a dialog of
    // its own.
    void expect_box_commits(const std::vector<BoxCase>& cases, void (*prepare)() = nullptr)
    {
        for (const BoxCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + " " + c.box + " " + c.sign + " " + c.typed);
            reset_project_defaults();
            if (prepare)
                prepare();
            input::probe_decimal_separator(c.sign);
            dialogs::ProfileDialog* d = open(c.code);
            ASSERT_NE(d, nullptr);
            auto* box = in<QLineEdit>(d, c.box);
            ASSERT_NE(box, nullptr);
            bridge.messages.clear();
            type_into(box, c.typed);
            leave(box);
            EXPECT_EQ(box->text().toStdString(), c.shown);
            EXPECT_EQ(bridge.messages, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(c.field(), c.value);
            d->close_quietly();
            QApplication::processEvents();
        }
        input::probe_decimal_separator('.');
    }

    Bridge bridge;
    KorvaWindows windows;
    controls::ScopedWindows windows_scope{&windows};
    KorvaG* main = nullptr;
};

}  // namespace dialog_test
