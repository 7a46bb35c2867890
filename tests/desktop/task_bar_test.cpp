// Every window the main window owns, as the window manager keeps it (under
// tests/desktop/under_window_manager.sh, once per manager): a dialog of the
// main window with no button of its own in the task bar, once it is mapped
// and still after the user rolled it up and down. A manager reads the
// window's states when it maps it and writes them anew from what it holds
// when they change, so a state the program wrote only after the map is
// gone after the roll.
#include <gtest/gtest.h>

#include <QWidget>

#include <ostream>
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

class OwnedWindowUnderManager : public ::testing::TestWithParam<Owned> {};

TEST_P(OwnedWindowUnderManager, IsADialogOfTheMainWindowWithoutATaskBarButton)
{
    const Owned& o = GetParam();
    run_program([&](User& u) {
        if (o.first)
            u.click(o.first);
        if (o.button) {
            ASSERT_TRUE(User::until([&] {
                return on_program([&] {
                    QWidget* b = controls::find_widget(o.button);
                    return b && b->isVisible() && b->isEnabled();
                });
            })) << o.button
                << " is not there to click";
            u.click(o.button);
        } else
            u.choose("korva_g", o.menu);
        ASSERT_TRUE(u.mapped(o.window));
        EXPECT_NE(u.property(o.window, "_NET_WM_WINDOW_TYPE").find("= _NET_WM_WINDOW_TYPE_DIALOG"),
                  std::string::npos)
            << u.property(o.window, "_NET_WM_WINDOW_TYPE");
        EXPECT_NE(u.property(o.window, "WM_TRANSIENT_FOR").find("window id # " + u.x_id("korva_g")),
                  std::string::npos)
            << u.property(o.window, "WM_TRANSIENT_FOR");
        EXPECT_FALSE(u.in_task_bar(o.window)) << "once mapped: " << u.property(o.window, "_NET_WM_STATE");

        u.roll_up(o.window);
        u.roll_down(o.window);
        EXPECT_FALSE(u.in_task_bar(o.window)) << "rolled up and down: " << u.property(o.window, "_NET_WM_STATE");
        EXPECT_TRUE(u.in_task_bar("korva_g"));
    });
}

INSTANTIATE_TEST_SUITE_P(Desktop, OwnedWindowUnderManager, ::testing::ValuesIn(owned_windows),
                         [](const ::testing::TestParamInfo<Owned>& info) {
                             return std::string(info.param.window);
                         });

}  // namespace

}  // namespace desktop
