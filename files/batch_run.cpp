#include "files/batch_run.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "engine/recalc.h"
#include "files/batch_file.h"

namespace batch_run {

namespace {

// Drops the control writes while silent, passes them on afterwards, and
// keeps every message once, with the lines (from 1) that gave it.
class Collector : public controls::Bridge {
public:
    explicit Collector(controls::Bridge& inner) : inner_(inner) {}
    bool silent = true;
    int line = 0;  // the batch line being loaded, 0 for none
    struct Held {
        Message m;
        std::set<int> lines;
    };
    std::vector<Held> held;

    void set_text(std::string_view c, std::string_view t) override
    {
        if (!silent)
            inner_.set_text(c, t);
    }
    void set_picture(std::string_view c, std::string_view p) override
    {
        if (!silent)
            inner_.set_picture(c, p);
    }
    void set_enabled(std::string_view c, bool e) override
    {
        if (!silent)
            inner_.set_enabled(c, e);
    }
    void set_visible(std::string_view c, bool v) override
    {
        if (!silent)
            inner_.set_visible(c, v);
    }
    void set_focus(std::string_view c) override
    {
        if (!silent)
            inner_.set_focus(c);
    }
    // A line loaded twice (the start-up's first line) is named once; a
    // message that the final fill repeats names no line of its own.
    void message(std::string_view text, controls::Icon icon, std::string_view title) override
    {
        auto h = std::find_if(held.begin(), held.end(), [&](const Held& k) {
            return k.m.text == text && k.m.icon == icon && k.m.title == title;
        });
        if (h == held.end())
            h = held.insert(held.end(), Held{Message{std::string(text), icon, std::string(title)}, std::set<int>()});
        if (silent && line > 0)
            h->lines.insert(line);
    }

private:
    controls::Bridge& inner_;
};

// Puts a hook back as it was when the scope ends, however it ends: a hook
// left pointing at a finished run would write to its collector after it is gone.
template <class Hook>
class RestoredOnExit {
public:
    explicit RestoredOnExit(Hook& hook) : hook_(hook), saved_(hook) {}
    ~RestoredOnExit() { hook_ = std::move(saved_); }
    RestoredOnExit(const RestoredOnExit&) = delete;
    RestoredOnExit& operator=(const RestoredOnExit&) = delete;
    const Hook& saved() const { return saved_; }

private:
    Hook& hook_;
    Hook saved_;
};

// The display of the windows, quiet for the run: the result lists, the panel
// figure, the chart, More Results, the Lgt0 pop-up and the main window's fill
// do nothing; the rest goes on to the windows installed before.
class QuietWindows : public controls::ForwardingWindows {
public:
    using ForwardingWindows::ForwardingWindows;
    void show_buckling_results() override {}
    void show_yield_results() override {}
    void show_buckling_yield_results() override {}
    void redraw_panel_figure() override {}
    void refill_chart() override {}
    void refill_more_results() override {}
    void refill_lgt0_popup() override {}
    void fill_main_window() override {}
};

}  // namespace

std::string line_numbers(const std::set<int>& lines)
{
    constexpr size_t shown = 10;
    std::vector<std::string> named;
    for (int l : lines) {
        if (named.size() == shown)
            break;
        named.push_back(std::to_string(l));
    }
    if (named.empty())
        return {};
    std::string text = named.size() == 1 && lines.size() == 1 ? "line " : "lines ";
    for (size_t i = 0; i < named.size(); ++i) {
        if (i > 0)
            text += i + 1 == named.size() && lines.size() <= shown ? " and " : ", ";
        text += named[i];
    }
    if (lines.size() > shown)
        text += " and " + std::to_string(lines.size() - shown) + " more";
    return text;
}

Outcome run(const std::function<void()>& work, bool name_lines)
{
    Outcome out;
    Collector collector(controls::bridge());
    {
        controls::ScopedBridge scoped(&collector);
        {
            const RestoredOnExit<std::function<void(int16_t)>> loading(batch::line_loading);
            batch::line_loading = [&collector, &loading](int16_t index) {
                collector.line = index + 1;
                if (loading.saved())
                    loading.saved()(index);
            };
            if (hold_window)
                hold_window(true);
            QuietWindows quiet(controls::windows());
            controls::ScopedWindows quiet_scope(&quiet);
            try {
                work();
            } catch (...) {
                out.error = std::current_exception();
            }
        }
        if (hold_window)
            hold_window(false);
        // The window once, from the state the last line left.
        collector.silent = false;
        try {
            controls::windows().fill_main_window();
            recalc::recalculate_all();
        } catch (...) {
            if (!out.error)
                out.error = std::current_exception();
        }
    }
    for (const Collector::Held& h : collector.held) {
        Message m = h.m;
        if (name_lines && !h.lines.empty())
            m.text += "\n" + line_numbers(h.lines);
        out.messages.push_back(std::move(m));
    }
    return out;
}

void load_line(int16_t index)
{
    Outcome out = run([index] { batch::load_batch_girder(index); }, false);
    show(out.messages);
    if (out.error)
        std::rethrow_exception(out.error);
}

void show(const std::vector<Message>& messages)
{
    for (const Message& m : messages)
        controls::message(m.text, m.icon, m.title);
}

void start_up_lines(const std::string& input, const std::string& output, StartUpLines& got)
{
    // A file that cannot be read leaves the old result file as it was.
    batch::read_batch_file(input);
    got.read = true;
    try {
        int first = batch::first_girder_line();
        if (first >= 0)
            batch::load_batch_girder(static_cast<int16_t>(first));
    } catch (const std::exception& e) {
        got.first_line_failure = e.what();
    }
    batch::write_batch_results(output, got.written);
}

std::string result_path(const std::string& input)
{
    const std::string in_ext = ".korvi";
    if (input.size() >= in_ext.size()) {
        std::string tail = input.substr(input.size() - in_ext.size());
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (tail == in_ext)
            return input.substr(0, input.size() - in_ext.size()) + ".korvo";
    }
    return input + ".korvo";
}

}  // namespace batch_run
