// The Qt bridge: finds a control by its objectName in the program's windows.
#pragma once

#include "engine/controls.h"

class QWidget;

namespace controls {

class QtBridge : public Bridge {
public:
    void set_text(std::string_view control, std::string_view text) override;
    void set_picture(std::string_view control, std::string_view picture) override;
    void set_enabled(std::string_view control, bool enabled) override;
    void set_visible(std::string_view control, bool visible) override;
    void set_focus(std::string_view control) override;
    void message(std::string_view text, Icon icon, std::string_view title) override;
};

// The one way to a control of the program's windows: the widget named
// "control" in the main window, "window.control" in another window, or
// "window." for the window itself; null when it is not there.
QWidget* find_widget(std::string_view name);

}  // namespace controls
