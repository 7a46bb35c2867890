// The narrow way by which the engine touches windows. The bridge sets a
// named control's text, picture, enabled or visible state, gives it the
// focus or shows a message box; a control is named "control" for the main
// window or "window.control". The windows interface asks for what concerns a
// window as a whole: a result list, the panel figure, an open chart, More
// Results or Lgt0 pop-up, the main window filled from the state, its
// caption, the commit of the box being edited. The program
// installs the Qt implementations; tests install a recorder, which sees both.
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

class Windows {
public:
    virtual ~Windows() = default;
    // The result list of each check mode.
    virtual void show_buckling_results() = 0;
    virtual void show_yield_results() = 0;
    virtual void show_buckling_yield_results() = 0;
    // Clears pic21 and draws the panel figure of the case into it.
    virtual void redraw_panel_figure() = 0;
    // When the chart window is shown: refills its data from the scan and
    // redraws it.
    virtual void refill_chart() = 0;
    // When the More Results window is loaded: fills its grid from the state.
    virtual void refill_more_results() = 0;
    // When the Lgt0 pop-up is open: shows the state's Lgt0 in it.
    virtual void refill_lgt0_popup() = 0;
    // Fills the main window from the state: input values and check options.
    virtual void fill_main_window() = 0;
    // Shows current_file in the main window's caption.
    virtual void update_caption() = 0;
    // Before a command that reads the case while a box may still be edited (a
    // menu click does not leave it): commits the focused box as leaving it
    // would. False when that showed a message, which ends the command.
    virtual bool commit_typed_input() = 0;
};

// Windows that are not there: the engine runs headless until some are installed.
class NullWindows : public Windows {
public:
    void show_buckling_results() override {}
    void show_yield_results() override {}
    void show_buckling_yield_results() override {}
    void redraw_panel_figure() override {}
    void refill_chart() override {}
    void refill_more_results() override {}
    void refill_lgt0_popup() override {}
    void fill_main_window() override {}
    void update_caption() override {}
    bool commit_typed_input() override { return true; }
};

// Windows that pass every call on to others; a wrapper overrides what it
// changes.
class ForwardingWindows : public Windows {
public:
    explicit ForwardingWindows(Windows& inner) : inner_(inner) {}
    void show_buckling_results() override { inner_.show_buckling_results(); }
    void show_yield_results() override { inner_.show_yield_results(); }
    void show_buckling_yield_results() override { inner_.show_buckling_yield_results(); }
    void redraw_panel_figure() override { inner_.redraw_panel_figure(); }
    void refill_chart() override { inner_.refill_chart(); }
    void refill_more_results() override { inner_.refill_more_results(); }
    void refill_lgt0_popup() override { inner_.refill_lgt0_popup(); }
    void fill_main_window() override { inner_.fill_main_window(); }
    void update_caption() override { inner_.update_caption(); }
    bool commit_typed_input() override { return inner_.commit_typed_input(); }

protected:
    Windows& inner_;
};

inline NullWindows null_windows;
inline Windows* installed_windows = &null_windows;

inline void install_windows(Windows* w) { installed_windows = w ? w : &null_windows; }
inline Windows& windows() { return *installed_windows; }

// Installs a bridge, or windows, for the life of a scope, and puts back what
// it replaced.
template <class Interface, Interface*& slot, void (*install_one)(Interface*)>
class ScopedInstall {
public:
    explicit ScopedInstall(Interface* p) : before_(slot) { install_one(p); }
    ~ScopedInstall() { slot = before_; }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Interface* before_;
};

using ScopedBridge = ScopedInstall<Bridge, installed, install>;
using ScopedWindows = ScopedInstall<Windows, installed_windows, install_windows>;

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
