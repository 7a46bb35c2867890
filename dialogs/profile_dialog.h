// The one window class of the profile dialogs: built from its descriptor
// (dialogs/dialog_descriptor.h), modeless and owned by the main window.
// Each dialog exists at most once; closing it destroys it.
#pragma once

#include <map>
#include <string>

#include "dialogs/dialog_fill.h"
#include "dialogs/dialog_descriptor.h"
#include "platform/windows/owned_window.h"

namespace input_box {
class BoxSet;
}

namespace dialogs {

class ProfileDialog : public OwnedWindow {
    Q_OBJECT
public:
    ProfileDialog(const DialogDescriptor& dialog, QWidget* owner);

    const DialogDescriptor& descriptor() const { return descriptor_; }
    // The control of that name, or null.
    QWidget* control(const std::string& name) const;

    // The steps of the dialog, as the events run them.
    void activate() override;              // it became the active window
    void choose_row(int position);         // an item of the list was chosen
    void choose_class4(int16_t ignored);   // "Yes" (0) or "No" (1)
    void toggle_figure();                  // a click on the figure
    void value_committed();                // a box took a new value
    void closing_steps() override;         // the user closes it

    input_box::BoxSet* boxes() const { return boxes_; }

private:
    enum class Refresh { list = 1, dimensions = 2, figure = 4 };
    void build();
    void connect_handlers();
    // The recalculation, then the fills named and the property listing. A
    // failed recalculation shows the profile of the case (list row, labels of
    // its dimensions, boxes, class-4 option) and blanks what was to be
    // computed, the figure to scale with it.
    void recalculate_and_show(int parts);
    void show_case(int parts);
    void write(const Texts& texts);
    void fill_list(const ListFill& fill);
    void figure();
    void show_figure_mode();

    const DialogDescriptor& descriptor_;
    std::map<std::string, QWidget*> named_;
    input_box::BoxSet* boxes_ = nullptr;
};

// Shows the dialog of that descriptor owned by the main window: a new one is built
// and placed at its left fraction, an open one brought to the front; either
// way it is activated.
ProfileDialog* show_profile_dialog(const DialogDescriptor& dialog);

// The dialog of the current girder_type; nothing for another code.
void show_girder_dialog();
// The dialog of the current stiff_type; nothing for another code.
void show_stiffener_dialog();

// The open dialog of that name, or null.
ProfileDialog* open_dialog(const std::string& name);

}  // namespace dialogs
