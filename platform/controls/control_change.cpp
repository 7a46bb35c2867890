/*
 * Connects handlers to option buttons, check boxes, tab widgets and lists, and sets those controls
 * from code. Each handler runs through quietly::run, and only for changes made while no Quiet
 * object is alive. Quiet is a nesting counter: under it Qt's signals still fire, but the handlers
 * ignore them. set_option and fill_list also block the controls' signals for the changes they make
 * themselves.
 */
#include "platform/controls/control_change.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "engine/quietly.h"

namespace control_change {

namespace {
// Counts live Quiet objects; nested scopes keep the handlers silent until the outermost one ends.
int quiet_depth = 0;
}  // namespace

Quiet::Quiet() { ++quiet_depth; }
Quiet::~Quiet() { --quiet_depth; }
bool Quiet::active() { return quiet_depth > 0; }

void on_select(QAbstractButton* option, std::function<void()> handler)
{
    // toggled(true) comes once, for the button that became selected, whether
    // the user clicked it or program code selected it; a click on a button
    // that is already selected changes nothing and runs nothing.
    QObject::connect(option, &QAbstractButton::toggled, option, [handler](bool on) {
        if (on && !Quiet::active())
            quietly::run(handler);
    });
}

void on_toggle(QCheckBox* box, std::function<void(bool)> handler)
{
    QObject::connect(box, &QCheckBox::toggled, box, [handler](bool on) {
        if (!Quiet::active())
            quietly::run([&] { handler(on); });
    });
}

void on_tab(QTabWidget* tabs, std::function<void(int)> handler)
{
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [handler](int i) {
        if (!Quiet::active())
            quietly::run([&] { handler(i); });
    });
}

void on_item(QComboBox* list, std::function<void(int)> handler)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [handler](int i) {
        // An index of -1 (no current item) never reaches the handler.
        if (i >= 0 && !Quiet::active())
            quietly::run([&] { handler(i); });
    });
}

void set_option(QAbstractButton* option, bool selected)
{
    if (selected) {
        option->setChecked(true);
        return;
    }
    if (!option->isChecked())
        return;
    // Blocking the signals keeps toggled from firing for this change.
    QSignalBlocker block(option);
    bool exclusive = option->autoExclusive();
    // An auto-exclusive button refuses to uncheck itself, so exclusivity is turned off for the
    // change and then restored.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void set_check(QCheckBox* box, bool ticked) { box->setChecked(ticked); }

void set_tab(QTabWidget* tabs, int index) { tabs->setCurrentIndex(index); }

void select_item(QComboBox* list, int index) { list->setCurrentIndex(index); }

void fill_list(QComboBox* list, const QStringList& items)
{
    QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    // Leaves no item current until select_item is called.
    list->setCurrentIndex(-1);
}

}  // namespace control_change
