#include "platform/x11/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/shown.h"
#include "platform/x11/server_events.h"

namespace window_system {

namespace {

// What the user did since the mark. Raw presses come from the X server for
// the whole desktop, before the events that follow from them: a raw key is
// the user's choice elsewhere until one of the program's windows receives
// that very key (the same key code at the same server time).
struct Noted {
    long buttons = 0;
    std::vector<std::pair<uint8_t, uint32_t>> raw_keys;  // not received by the program
    bool key_elsewhere = false;                          // more of them than are kept
    bool other_program = false;                          // announced since the mark
};

Noted& noted()
{
    static Noted n;
    return n;
}

// What the manager announced since the keyboard left the program's windows.
Announced since_left = Announced::nothing;

// The server's time of the user's last press in one of the program's
// windows, and of the last round trip (0: none yet).
uint32_t user_time = 0;
uint32_t round_trip_time = 0;

// Whether the user had acted when the keyboard last came into one of the
// program's windows, in the server's order (Qt reports the focus later).
bool acted_when_the_focus_came = false;
bool focus_came = false;

bool raw_input = false;   // the server sends the raw presses
bool fed = false;         // a test feeds what the server would tell
bool announcing = false;  // the manager keeps _NET_ACTIVE_WINDOW
std::function<void()>& announcement_seen()
{
    static std::function<void()> f;
    return f;
}

void button_pressed() { ++noted().buttons; }

// A reply of the server, freed with it.
template <class T>
std::unique_ptr<T, decltype(&std::free)> reply_of(T* reply)
{
    return {reply, &std::free};
}

xcb_connection_t* connection()
{
    if (fed)
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static std::map<std::string, xcb_atom_t> known;
    auto it = known.find(name);
    if (it != known.end())
        return it->second;
    const auto reply = reply_of(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    known[name] = a;
    return a;
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<uint32_t> values_of(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name)
{
    const auto reply = reply_of(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(reply.get()) / 4);
}

bool holds(const std::vector<uint32_t>& values, uint32_t v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

// One of the program's own platform windows.
bool ours(uint32_t w)
{
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && window->winId() == w)
            return true;
    return false;
}

// The window's id on the server; none while it has no native window.
xcb_window_t native_id(const QWidget* w)
{
    if (!w || !w->windowHandle() || !w->windowHandle()->handle())
        return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(w->internalWinId());
}

// What waits for a round trip through the server. A window of this file's
// own, never mapped, gets a property changed; its change comes back after
// every event the server sent before it.
const char* const stamp_name = "_KORVA_G_ROUND_TRIP";
xcb_window_t stamp_window = XCB_WINDOW_NONE;
bool stamp_asked = false;
std::vector<std::function<void()>>& waiting_for_round_trip()
{
    static std::vector<std::function<void()>> w;
    return w;
}

void run_waiting_later()
{
    stamp_asked = false;
    QTimer::singleShot(0, qApp, [] {
        std::vector<std::function<void()>> now;
        now.swap(waiting_for_round_trip());
        for (const std::function<void()>& f : now)
            f();
    });
}

xcb_atom_t active_window_atom(xcb_connection_t* c) { return atom(c, "_NET_ACTIVE_WINDOW"); }

class NativeWatch : public QAbstractNativeEventFilter {
public:
    explicit NativeWatch(uint8_t xi_opcode) : xi_opcode_(xi_opcode) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = e->response_type & 0x7f;
        if (kind == XCB_KEY_PRESS) {
            const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(e);
            server::key_delivered(key->detail, key->time);
        } else if (kind == XCB_BUTTON_PRESS) {
            server::button_delivered(reinterpret_cast<const xcb_button_press_event_t*>(e)->time);
        } else if (kind == XCB_FOCUS_IN) {
            const auto* in = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            if (in->detail != XCB_NOTIFY_DETAIL_INFERIOR && in->detail != XCB_NOTIFY_DETAIL_POINTER &&
                ours(in->event)) {
                focus_came = true;
                acted_when_the_focus_came = user_acted_since_mark();
            }
        } else if (kind == XCB_FOCUS_OUT) {
            // The keyboard leaves one of the program's windows, not for a
            // grab (a menu's, the manager's while it cycles windows) nor
            // within the window.
            const auto* out = reinterpret_cast<const xcb_focus_out_event_t*>(e);
            if ((out->mode == XCB_NOTIFY_MODE_NORMAL || out->mode == XCB_NOTIFY_MODE_WHILE_GRABBED) &&
                out->detail != XCB_NOTIFY_DETAIL_INFERIOR && out->detail != XCB_NOTIFY_DETAIL_POINTER &&
                ours(out->event))
                server::keyboard_left();
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            xcb_connection_t* c = connection();
            if (c && p->window == root(c) && p->atom == active_window_atom(c)) {
                const std::vector<uint32_t> active = values_of(c, root(c), p->atom);
                server::active_window(active.empty() ? uint32_t(XCB_WINDOW_NONE) : active.front());
            } else if (c && p->window == stamp_window && p->atom == atom(c, stamp_name)) {
                round_trip_time = p->time;
                run_waiting_later();
            }
        } else if (kind == XCB_GE_GENERIC) {
            const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            if (ge->extension != xi_opcode_)
                return false;
            if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS) {
                const auto* raw = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(e);
                server::raw_key(static_cast<uint8_t>(raw->detail), raw->time);
            } else if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
                server::raw_button(reinterpret_cast<const xcb_input_raw_button_press_event_t*>(e)->detail);
            } else if (ge->event_type == XCB_INPUT_BUTTON_PRESS) {
                // Qt takes the pointer's presses in its windows by XInput 2.
                server::button_delivered(reinterpret_cast<const xcb_input_button_press_event_t*>(e)->time);
            }
        }
        return false;
    }

private:
    uint8_t xi_opcode_;
};

// A press in one of the program's windows, as Qt reports it: the only kind
// of press known where the server tells none.
class PressWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::NonClientAreaMouseButtonPress)
            button_pressed();
        return false;
    }
};

void watch_once()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new PressWatch(qApp));
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    // The announcements: changes of the root's properties, added to what
    // the toolkit selects there itself.
    const xcb_window_t r = root(c);
    const auto attributes = reply_of(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, r), nullptr));
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, r, XCB_CW_EVENT_MASK, &mask);
    stamp_window = xcb_generate_id(c);
    const uint32_t stamp_mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, stamp_window, r, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &stamp_mask);
    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(c, &xcb_input_id);
    static std::unique_ptr<NativeWatch> native;
    native = std::make_unique<NativeWatch>(xi && xi->present ? xi->major_opcode : 0);
    qApp->installNativeEventFilter(native.get());
    if (xi && xi->present) {
        // Raw events reach every client that selects them on the root,
        // whoever has grabbed the device (a window manager cycling windows
        // on alt+Tab).
        struct {
            xcb_input_event_mask_t head;
            uint32_t mask;
        } select = {{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                    XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        const auto error =
            reply_of(xcb_request_check(c, xcb_input_xi_select_events_checked(c, r, 1, &select.head)));
        raw_input = !error;
    }
    xcb_flush(c);
}

// A window is created before its show event and mapped after it: the state
// set then is the one the window manager reads when it maps it.
void skip_task_bar(QWidget* w)
{
    xcb_connection_t* c = connection();
    const xcb_window_t id = native_id(w);
    if (!c || id == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    std::vector<uint32_t> states = values_of(c, id, state);
    if (!holds(states, skip)) {
        states.push_back(skip);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
        xcb_flush(c);
    }
}

}  // namespace

namespace server {

void raw_button(uint32_t button)
{
    // The wheel's buttons (4 to 7) scroll; they choose no window.
    if (button < 4 || button > 7)
        button_pressed();
}

void raw_key(uint8_t code, uint32_t time)
{
    Noted& n = noted();
    // Many keys none of the program's windows took: the user is elsewhere.
    if (n.raw_keys.size() >= 64) {
        n.key_elsewhere = true;
        n.raw_keys.clear();
    }
    n.raw_keys.emplace_back(code, time);
}

// A key that the server did not see pressed (one sent by a program, a
// repeat without a raw press) matches nothing.
void key_delivered(uint8_t code, uint32_t time)
{
    auto& keys = noted().raw_keys;
    const auto it = std::find(keys.begin(), keys.end(), std::pair(code, time));
    if (it != keys.end()) {
        keys.erase(it);
        user_time = time;
    }
}

void button_delivered(uint32_t time) { user_time = time; }

void keyboard_left() { since_left = Announced::nothing; }

void active_window(uint32_t window)
{
    const bool other_program = window != XCB_WINDOW_NONE && !ours(window);
    if (other_program)
        noted().other_program = true;
    since_left = other_program ? Announced::other_program : Announced::no_other_program;
    // From the event loop: the announcement comes inside the handling of
    // the server's events.
    if (qApp)
        QTimer::singleShot(0, qApp, [] {
            if (const std::function<void()> f = announcement_seen())
                f();
        });
}

void feed(bool on)
{
    watch_once();
    fed = on;
    noted() = {};
    since_left = Announced::nothing;
    user_time = 0;
}

}  // namespace server

void mark()
{
    watch_once();
    noted() = {};
    focus_came = false;
    if (xcb_connection_t* c = connection())
        announcing = holds(values_of(c, root(c), atom(c, "_NET_SUPPORTED")), active_window_atom(c));
}

bool user_acted_since_mark()
{
    const Noted& n = noted();
    return n.buttons > 0 || n.key_elsewhere || !n.raw_keys.empty() || n.other_program;
}

bool pressed_since_mark() { return noted().buttons > 0; }

bool user_acted_before_the_focus_came()
{
    return focus_came ? acted_when_the_focus_came : user_acted_since_mark();
}

bool shows_the_users_input() { return fed || raw_input; }

bool announces() { return fed || announcing; }

Announced announced_since_the_keyboard_left() { return since_left; }

void on_announcement(std::function<void()> f)
{
    watch_once();
    announcement_seen() = std::move(f);
}

void after_round_trip(std::function<void()> f)
{
    watch_once();
    xcb_connection_t* c = connection();
    waiting_for_round_trip().push_back(std::move(f));
    if (!c || stamp_window == XCB_WINDOW_NONE) {
        if (!stamp_asked && qApp)
            run_waiting_later();
        return;
    }
    if (stamp_asked)
        return;  // one change answers them all
    stamp_asked = true;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, stamp_window, atom(c, stamp_name), XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(c);
}

void request_activation(QWidget* window, Timed timed)
{
    xcb_connection_t* c = connection();
    const xcb_window_t id = native_id(window);
    QWindow* handle = window->windowHandle();
    const uint32_t time = timed == Timed::by_the_users_press ? user_time : round_trip_time;
    if (!c || !announcing || time == 0 || id == XCB_WINDOW_NONE || !handle || !handle->isExposed()) {
        window->activateWindow();
        return;
    }
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = id;
    e.type = active_window_atom(c);
    e.data.data32[0] = 1;  // from an application
    e.data.data32[1] = time;
    const QWindow* focus = QGuiApplication::focusWindow();
    e.data.data32[2] =
        focus && focus->handle() ? static_cast<uint32_t>(focus->winId()) : uint32_t(XCB_WINDOW_NONE);
    xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

bool focus_in_other_program()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_window_t r = root(c);
    // In another program when the input focus lies in a window that the
    // manager manages for a client (it has WM_STATE) and that is not ours.
    const auto focus = reply_of(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!focus)
        return false;
    const xcb_atom_t wm_state = atom(c, "WM_STATE");
    for (xcb_window_t w = focus->focus; w != XCB_WINDOW_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT && w != r;) {
        if (ours(w))
            return false;
        if (!values_of(c, w, wm_state).empty())
            return true;
        const auto tree = reply_of(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        w = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
    }
    return false;
}

bool rolled_up(const QWidget* window)
{
    if (!window)
        return false;
    if (window->isMinimized())
        return true;
    xcb_connection_t* c = connection();
    const xcb_window_t id = native_id(window);
    if (!c || id == XCB_WINDOW_NONE)
        return false;
    const std::vector<uint32_t> states = values_of(c, id, atom(c, "_NET_WM_STATE"));
    if (holds(states, atom(c, "_NET_WM_STATE_SHADED")) || holds(states, atom(c, "_NET_WM_STATE_HIDDEN")))
        return true;
    // A manager without those states says so by the ICCCM state.
    constexpr uint32_t iconic = 3;
    const std::vector<uint32_t> wm_state = values_of(c, id, atom(c, "WM_STATE"));
    return !wm_state.empty() && wm_state.front() == iconic;
}

void keep_out_of_task_bar(QWidget* window)
{
    shown::on_show(
        window, [window] { skip_task_bar(window); }, shown::Times::every);
}

}  // namespace window_system
