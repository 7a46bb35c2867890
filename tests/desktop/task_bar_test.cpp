// Every window the main window owns, as the window manager keeps it (under
// tests/desktop/under_window_manager.sh, once per manager): a dialog of the
// main window that the user can close from its frame, with no button of its
// own in the task bar, once it is mapped and still after the user rolled it
// up and down, and again once closed from its frame and opened anew. A
// manager reads the window's states when it maps it and writes them anew
// from what it holds when they change, so a state the program wrote only
// after the map is gone after the roll. xfwm4 gives a dialog of another
// window no button of its own whatever the program wrote, so what the
// program wrote before each map is checked too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/controls_qt.h"
#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

struct Owned {
    const char* window;  // its objectName
    // A menu path of the main window, or else the main window's button.
    std::vector<std::string> menu;
    const char* button = nullptr;
    // What the user clicks first for the button to be there: "Optimize z*"
    // for the chart, WSD for its usage factor's information.
    const char* first = nullptr;
};

const Owned owned_windows[] = {
    {"girdertb", {"mnuprofile", "mnugirder", "mnugirdertb"}},
    {"stifftb", {"mnuprofile", "mnustiffener", "mnustiffenertb"}},
    {"Bracket", {}, "bracket_pic"},
    {"database", {"mnudb"}},
    {"chart", {}, "chart1", "z_chbox"},
    {"detailedresult", {}, "CmdResult"},
    {"InfoSTRESS", {}, "glasses2"},
    {"InfoMETHOD", {}, "glasses3"},
    {"Infolgt", {}, "glasses4"},
    {"Infomoment", {}, "glasses5"},
    {"InfoUF", {}, "cmd_uf", "opt_wsd"},
    {"about", {"mnuhelp", "mnuabout"}},
};

void PrintTo(const Owned& o, std::ostream* out) { *out << o.window; }

// The window's _NET_WM_STATE as the program left it before each map of the
// window: read as Qt shows the window's handle, after the program has acted
// on that show and before the map request. Lives on the program's thread.
class StatesBeforeMap : public QObject {
public:
    explicit StatesBeforeMap(const char* window) : window_(window) { qApp->installEventFilter(this); }
    std::vector<std::string> seen;

protected:
    // Watches the handle from the widget's show on: a filter installed on the
    // handle before the program's own runs after it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || e->type() != QEvent::Show || !w->isWindow() || w->objectName() != QLatin1String(window_))
            return false;
        QWindow* handle = w->windowHandle();
        if (handle && !handle->findChild<Reader*>(QString(), Qt::FindDirectChildrenOnly))
            handle->installEventFilter(new Reader(handle, seen));
        return false;
    }

private:
    class Reader : public QObject {
    public:
        Reader(QWindow* handle, std::vector<std::string>& seen) : QObject(handle), seen_(seen) {}

    protected:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* shown = static_cast<QWindow*>(o);
            if (e->type() == QEvent::Show)
                seen_.push_back(tool_output("xprop", {"-id", QString::number(shown->winId()), "_NET_WM_STATE"})
                                    .value_or("xprop failed")
                                    .toStdString());
            return false;
        }

    private:
        std::vector<std::string>& seen_;
    };

    const char* window_;
};

// The window's Motif hints, as xprop prints them, leave the manager free to
// give it a close box: no functions named, or close among them (or, with
// "all" named, close not taken away). Managers may give one whatever the
// hints say, so what the program asks for is read here.
bool motif_hints_allow_close(const std::string& hints)
{
    const size_t values = hints.find("= ");
    if (values == std::string::npos)
        return hints.find("not found") != std::string::npos;
    std::istringstream in(hints.substr(values + 2));
    unsigned long flags = 0, functions = 0;
    char comma = 0;
    in >> std::hex >> flags >> comma >> functions;
    if (!in)
        return false;
    constexpr unsigned long functions_named = 0x1, all = 0x1, close = 0x20;
    if (!(flags & functions_named))
        return true;
    return (functions & all) ? !(functions & close) : (functions & close) != 0;
}

bool open_on_program(const char* window)
{
    return on_program([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(window) && top->isVisible())
                return true;
        return false;
    });
}

class OwnedWindowUnderManager : public ::testing::TestWithParam<Owned> {};

TEST_P(OwnedWindowUnderManager, IsADialogOfTheMainWindowWithoutATaskBarButton)
{
    const Owned& o = GetParam();
    run_program([&](User& u) {
        // Made, read and deleted on the program's thread.
        struct Watch {
            StatesBeforeMap* states;
            ~Watch()
            {
                on_program([this] { delete states; });
            }
        } before_map{on_program([&] { return new StatesBeforeMap(o.window); })};
        auto open = [&] {
            if (o.button) {
                if (!User::until([&] {
                        return on_program([&] {
                            QWidget* b = controls::find_widget(o.button);
                            return b && b->isVisible() && b->isEnabled();
                        });
                    })) {
                    ADD_FAILURE() << o.button << " is not there to click";
                    return false;
                }
                u.click(o.button);
            } else
                u.choose("korva_g", o.menu);
            return u.mapped(o.window);
        };
        if (o.first)
            u.click(o.first);
        ASSERT_TRUE(open()) << o.window << " is not mapped";
        EXPECT_NE(u.property(o.window, "_NET_WM_WINDOW_TYPE").find("= _NET_WM_WINDOW_TYPE_DIALOG"),
                  std::string::npos)
            << u.property(o.window, "_NET_WM_WINDOW_TYPE");
        EXPECT_NE(u.property(o.window, "WM_TRANSIENT_FOR").find("window id # " + u.x_id("korva_g")),
                  std::string::npos)
            << u.property(o.window, "WM_TRANSIENT_FOR");
        EXPECT_NE(u.property(o.window, "_NET_WM_ALLOWED_ACTIONS").find("_NET_WM_ACTION_CLOSE"), std::string::npos)
            << u.property(o.window, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_TRUE(motif_hints_allow_close(u.property(o.window, "_MOTIF_WM_HINTS")))
            << u.property(o.window, "_MOTIF_WM_HINTS");
        EXPECT_FALSE(u.in_task_bar(o.window)) << "once mapped: " << u.property(o.window, "_NET_WM_STATE");

        u.roll_up(o.window);
        u.roll_down(o.window);
        EXPECT_FALSE(u.in_task_bar(o.window)) << "rolled up and down: " << u.property(o.window, "_NET_WM_STATE");
        EXPECT_TRUE(u.in_task_bar("korva_g"));

        // Closed from its frame, as its close box does, and opened anew: a new
        // window of the same name, which the manager maps as it maps any.
        EXPECT_TRUE(tool_output("wmctrl", {"-i", "-c", QString::fromStdString(u.x_id(o.window))}))
            << "wmctrl could not close " << o.window;
        ASSERT_TRUE(User::until([&] { return !open_on_program(o.window); }))
            << "the window manager did not close " << o.window;
        ASSERT_TRUE(open()) << o.window << " is not mapped again";
        EXPECT_FALSE(u.in_task_bar(o.window)) << "opened again: " << u.property(o.window, "_NET_WM_STATE");

        const std::vector<std::string> seen = on_program([&] { return before_map.states->seen; });
        EXPECT_GE(seen.size(), 2u);
        for (const std::string& state : seen)
            EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << "before a map: " << state;
    });
}

INSTANTIATE_TEST_SUITE_P(Desktop, OwnedWindowUnderManager, ::testing::ValuesIn(owned_windows),
                         [](const ::testing::TestParamInfo<Owned>& info) {
                             return std::string(info.param.window);
                         });

}  // namespace

}  // namespace desktop
