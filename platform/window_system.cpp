#include "platform/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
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
#include <vector>

namespace window_system {

namespace {

// The presses since the mark. Raw presses come from the X server for the
// whole desktop, before the events that follow from them; delivered keys are
// the key presses the program's own windows received.
struct Presses {
    long buttons = 0;
    long raw_keys = 0;
    long delivered_keys = 0;
};

Presses& presses()
{
    static Presses p;
    return p;
}

// A reply of the server, freed with it.
template <class T>
std::unique_ptr<T, decltype(&std::free)> reply_of(T* reply)
{
    return {reply, &std::free};
}

xcb_connection_t* connection()
{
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
bool ours(xcb_window_t w)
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
            ++presses().delivered_keys;
        } else if (kind == XCB_GE_GENERIC) {
            const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            if (ge->extension != xi_opcode_)
                return false;
            if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS)
                ++presses().raw_keys;
            // The wheel's buttons (4 to 7) scroll; they choose no window.
            const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(e);
            if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS && (raw->detail < 4 || raw->detail > 7))
                ++presses().buttons;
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
            ++presses().buttons;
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
    xcb_connection_t* c = connection();
    if (!c)
        return;
    const xcb_query_extension_reply_t* xi = xcb_get_extension_data(c, &xcb_input_id);
    if (!xi || !xi->present)
        return;
    // Raw events reach every client that selects them on the root, whoever
    // has grabbed the device (a window manager cycling windows on alt+Tab).
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } select = {{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    xcb_input_xi_select_events(c, root(c), 1, &select.head);
    xcb_flush(c);
    static NativeWatch native(xi->major_opcode);
    qApp->installNativeEventFilter(&native);
}

class TaskBarState : public QObject {
public:
    using QObject::QObject;

protected:
    // A window is created before its show event and mapped after it: the
    // state set then is the one the window manager reads when it maps it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || e->spontaneous())
            return false;
        xcb_connection_t* c = connection();
        const xcb_window_t id = native_id(static_cast<QWidget*>(o));
        if (!c || id == XCB_WINDOW_NONE)
            return false;
        const xcb_atom_t state = atom(c, "_NET_WM_STATE");
        const xcb_atom_t skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
        std::vector<uint32_t> states = values_of(c, id, state);
        if (!holds(states, skip)) {
            states.push_back(skip);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(states.size()), states.data());
            xcb_flush(c);
        }
        return false;
    }
};

}  // namespace

void mark_presses()
{
    watch_once();
    presses() = {};
}

bool pressed_since_mark()
{
    const Presses& p = presses();
    return p.buttons > 0 || p.raw_keys > p.delivered_keys;
}

bool focus_in_other_program()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_window_t r = root(c);
    // The manager's record of the active window, where it keeps one: it names
    // a client's window or none, never its own.
    const std::vector<uint32_t> active = values_of(c, r, atom(c, "_NET_ACTIVE_WINDOW"));
    if (!active.empty())
        return active.front() != XCB_WINDOW_NONE && !ours(active.front());
    // Else the input focus: in another program when it lies in a window that
    // the manager manages for a client (it has WM_STATE) and that is not ours.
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
    static TaskBarState* state = nullptr;
    if (!state)
        state = new TaskBarState(qApp);
    window->installEventFilter(state);
}

}  // namespace window_system
