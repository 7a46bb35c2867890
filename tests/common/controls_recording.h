// A bridge and windows for tests: it records every call in order, keeps the
// last state of each control, and lists what the windows were asked for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/controls.h"

namespace controls {

class RecordingBridge : public Bridge, public Windows {
public:
    struct Call {
        std::string what;     // "text", "picture", "enabled", "visible", "focus", "message"
        std::string control;  // empty for a message
        std::string value;
    };

    std::vector<Call> calls;
    std::map<std::string, std::string> texts, pictures;
    std::map<std::string, bool> enabled, visible;
    std::vector<std::string> messages;
    std::string focus;
    // "buckling", "yield", "buckling+yield", "panel", "chart refill",
    // "more results", "lgt0 popup", "fill", "caption", "commit", in the
    // order asked.
    std::vector<std::string> window_calls;

    void set_text(std::string_view c, std::string_view t) override
    {
        calls.push_back({"text", std::string(c), std::string(t)});
        texts[std::string(c)] = std::string(t);
    }
    void set_picture(std::string_view c, std::string_view p) override
    {
        calls.push_back({"picture", std::string(c), std::string(p)});
        pictures[std::string(c)] = std::string(p);
    }
    void set_enabled(std::string_view c, bool e) override
    {
        calls.push_back({"enabled", std::string(c), e ? "1" : "0"});
        enabled[std::string(c)] = e;
    }
    void set_visible(std::string_view c, bool v) override
    {
        calls.push_back({"visible", std::string(c), v ? "1" : "0"});
        visible[std::string(c)] = v;
    }
    void set_focus(std::string_view c) override
    {
        calls.push_back({"focus", std::string(c), {}});
        focus = std::string(c);
    }
    void message(std::string_view text, Icon, std::string_view) override
    {
        calls.push_back({"message", {}, std::string(text)});
        messages.emplace_back(text);
    }
    void show_buckling_results() override { window_calls.emplace_back("buckling"); }
    void show_yield_results() override { window_calls.emplace_back("yield"); }
    void show_buckling_yield_results() override { window_calls.emplace_back("buckling+yield"); }
    void redraw_panel_figure() override { window_calls.emplace_back("panel"); }
    void refill_chart() override { window_calls.emplace_back("chart refill"); }
    void refill_more_results() override { window_calls.emplace_back("more results"); }
    void refill_lgt0_popup() override { window_calls.emplace_back("lgt0 popup"); }
    void fill_main_window() override { window_calls.emplace_back("fill"); }
    void update_caption() override { window_calls.emplace_back("caption"); }
    bool commit_typed_input() override
    {
        window_calls.emplace_back("commit");
        return true;
    }

    void clear() { *this = RecordingBridge(); }
};

// A recorder as bridge and windows for the life of a test scope.
class ScopedRecorder {
public:
    RecordingBridge rec;
    ScopedRecorder() = default;

private:
    ScopedBridge bridge_{&rec};
    ScopedWindows windows_{&rec};
};

}  // namespace controls
