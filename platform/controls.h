// The narrow way by which the engine touches windows: set a named control's
// text, picture, enabled or visible state, give it the focus, or show a
// message box. The program installs the Qt bridge; tests install a recorder.
// A control is named "control" for the main window or "window.control".
#pragma once

#include <string>
#include <string_view>

namespace controls {

enum class Icon { none, warning, information, critical };

class Bridge {
public:
    virtual ~Bridge() = default;
    virtual void set_text(std::string_view control, std::string_view text) = 0;
    virtual void set_picture(std::string_view control, std::string_view picture) = 0;
    virtual void set_enabled(std::string_view control, bool enabled) = 0;
    virtual void set_visible(std::string_view control, bool visible) = 0;
    virtual void set_focus(std::string_view control) = 0;
    // A modal message with an OK button.
    virtual void message(std::string_view text, Icon icon, std::string_view title) = 0;
};

// A bridge that does nothing: the engine runs headless until one is installed.
class NullBridge : public Bridge {
public:
    void set_text(std::string_view, std::string_view) override {}
    void set_picture(std::string_view, std::string_view) override {}
    void set_enabled(std::string_view, bool) override {}
    void set_visible(std::string_view, bool) override {}
    void set_focus(std::string_view) override {}
    void message(std::string_view, Icon, std::string_view) override {}
};

inline NullBridge null_bridge;
inline Bridge* installed = &null_bridge;

inline void install(Bridge* b) { installed = b ? b : &null_bridge; }
inline Bridge& bridge() { return *installed; }

inline void set_text(std::string_view c, std::string_view t) { bridge().set_text(c, t); }
inline void set_picture(std::string_view c, std::string_view p) { bridge().set_picture(c, p); }
inline void set_enabled(std::string_view c, bool e) { bridge().set_enabled(c, e); }
inline void set_visible(std::string_view c, bool v) { bridge().set_visible(c, v); }
inline void set_focus(std::string_view c) { bridge().set_focus(c); }
// The program's title for its message boxes.
inline void message(std::string_view text, Icon icon = Icon::warning, std::string_view title = "korva_g")
{
    bridge().message(text, icon, title);
}

}  // namespace controls
