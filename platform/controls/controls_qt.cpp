/*
 * Resolves control names to widgets of the program's top-level windows and carries out the
 * bridge's calls on them. find_widget splits a name into window and control, skips windows whose
 * deletion waits on a modal, and searches each matching window's children by objectName. Every
 * setter first looks up its widget and does nothing when none is found or its type is not handled.
 * Messages go through the modal layer, parented to its current parent.
 */
#include "platform/controls/controls_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include "platform/base/text.h"
#include "platform/controls/input_box.h"
#include "platform/drawing/pictures.h"
#include "platform/windows/modal.h"

namespace controls {

QWidget* find_widget(std::string_view control)
{
    QString name = text::qt(control);
    QString window = QStringLiteral("korva_g");
    // Only the first dot splits: "a.b.c" looks for window "a" and the child "b.c"; a name with no
    // dot is a child of the main window.
    int dot = name.indexOf('.');
    if (dot >= 0) {
        window = name.left(dot);
        name = name.mid(dot + 1);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // One whose deletion waits for a modal leaves its name to a new one.
        if (top->objectName() != window || modal::deletion_waits(top))
            continue;
        if (dot >= 0 && name.isEmpty())
            return top;
        if (QWidget* w = top->findChild<QWidget*>(name))
            return w;
    }
    return nullptr;
}

void QtBridge::set_text(std::string_view control, std::string_view text)
{
    QWidget* w = find_widget(control);
    QString t = text::qt(text);
    // Each handled kind of widget takes the text where it shows it; a line edit goes through
    // input_box::show_text, so during an activation a box the user has changed keeps its typed
    // text.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        input_box::show_text(e, t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(t);
}

void QtBridge::set_picture(std::string_view control, std::string_view picture)
{
    QWidget* w = find_widget(control);
    const std::string name(picture);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Inside the button's border, drawn for the device pixels it lands on.
        b->setIcon(pictures::icon(name));
        // The icon area is the button's size less 6 by 6 pixels, sized for the button's device
        // pixel ratio.
        b->setIconSize(pictures::whole_at_ratio(b->size() - QSize(6, 6), b->devicePixelRatioF()));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setPixmap(pictures::get(name));
    }
}

void QtBridge::set_enabled(std::string_view control, bool enabled)
{
    if (QWidget* w = find_widget(control))
        w->setEnabled(enabled);
}

void QtBridge::set_visible(std::string_view control, bool visible)
{
    if (QWidget* w = find_widget(control))
        w->setVisible(visible);
}

void QtBridge::set_focus(std::string_view control)
{
    if (QWidget* w = find_widget(control))
        w->setFocus(Qt::OtherFocusReason);
}

void QtBridge::message(std::string_view text, Icon icon, std::string_view title)
{
    // The box is shown through modal::exec rather than QMessageBox::exec, so it runs under the
    // program's modal handling.
    auto* box = new QMessageBox(modal::parent());
    box->setWindowTitle(text::qt(title));
    box->setText(text::qt(text));
    switch (icon) {
    case Icon::warning: box->setIcon(QMessageBox::Warning); break;
    case Icon::information: box->setIcon(QMessageBox::Information); break;
    case Icon::critical: box->setIcon(QMessageBox::Critical); break;
    case Icon::none: box->setIcon(QMessageBox::NoIcon); break;
    }
    modal::exec(box);
}

}  // namespace controls
