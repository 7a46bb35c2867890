// A bridge for tests: it records every call in order and keeps the last
// state of each control.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace controls {

class RecordingBridge : public Bridge {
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
    void clear() { *this = RecordingBridge(); }
};

// Installs a recorder for the life of a test scope.
class ScopedRecorder {
public:
    RecordingBridge rec;
    ScopedRecorder() { install(&rec); }
    ~ScopedRecorder() { install(nullptr); }
};

}  // namespace controls
