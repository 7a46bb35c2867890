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
#include "platform/controls_qt.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"

namespace dialog_test {

// The controls of the real windows; message boxes are recorded, not shown.
class Bridge : public controls::QtBridge {
public:
    std::vector<std::string> messages;
    void message(std::string_view text, controls::Icon, std::string_view) override { messages.emplace_back(text); }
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

    Bridge bridge;
    KorvaWindows windows;
    controls::ScopedWindows windows_scope{&windows};
    KorvaG* main = nullptr;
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

}  // namespace dialog_test
