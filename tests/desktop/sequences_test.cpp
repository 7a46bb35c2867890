// What a user does with the real program under a real window manager
// (tests/desktop/under_window_manager.sh starts one; CMake runs the table
// under each): after a message of the program the window that raised it is
// the active one again, with the keyboard in the control that had it, so
// what is typed next reaches that control and no other; a window the program
// shows is the active one once the message of its activation is answered,
// and answering runs no activation of a window the user did not choose: one
// message per action.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/state.h"
#include "files/batch_file.h"
#include "files/database_window.h"
#include "platform/x11/window_system.h"
#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

// The main window's L1 box after start-up: the delivered case's.
const std::string start_l1 = "3000";

// A value below its limit typed into a box of a window, and the message
// answered: that window has the keyboard again, in that box, and the main
// window was not activated meanwhile.
void refuse(User& u, const std::string& window, const std::string& box, const std::string& value,
            const std::string& message)
{
    u.click(window + "." + box);
    ASSERT_TRUE(u.active(window, window + "." + box));
    const int main_recalculations = u.recalculations();
    u.type_over(value);
    u.press("Tab");
    ASSERT_TRUE(u.message(message));
    u.answer();
    u.active(window, window + "." + box);
    EXPECT_EQ(u.recalculations(), main_recalculations);
}

// A profile dialog's value refused: what is typed next goes into its box,
// not into the main window's L1 that had the keyboard before the dialog.
// Closed with OK, the dialog leaves the keyboard to the main window, in L1
// again, and no message or window of its own.
void dialog_refusal(User& u, const std::vector<std::string>& menu, const std::string& dialog,
                    const std::string& box, const std::string& refused, const std::string& message,
                    const std::string& typed, const std::string& taken)
{
    u.click("il1");
    ASSERT_TRUE(u.active("korva_g", "il1"));
    u.choose("korva_g", menu);
    ASSERT_TRUE(u.active(dialog));
    refuse(u, dialog, box, refused, message);
    u.type(typed);
    u.press("Tab");
    u.shows(dialog + "." + box, taken);
    EXPECT_EQ(u.text("il1"), start_l1);

    u.click(dialog + ".Command1");
    ASSERT_TRUE(User::until([&] { return !u.shown(dialog); })) << dialog << " stayed after OK";
    u.active("korva_g", "il1");
    u.type_over("4000");
    u.press("Tab");
    u.shows("il1", "4000");
    EXPECT_TRUE(u.settled());
    EXPECT_EQ(u.messages(), std::vector<std::string>{message + " (over " + dialog + ")"});
}

void girder_dialog_refusal(User& u)
{
    dialog_refusal(u, {"mnuprofile", "mnugirder", "mnugirdertb"}, "girdertb", "isth", "3", " H >= 5 ", "450",
                   "450");
}

void stiffener_dialog_refusal(User& u)
{
    dialog_refusal(u, {"mnuprofile", "mnustiffener", "mnustiffenertb"}, "stifftb", "isttw", "0", " tw >= 0.1 ",
                   "8", "8.0");
}

// Under a locale that writes ",": a text that is no number.
void stiffener_dialog_mismatch(User& u)
{
    dialog_refusal(u, {"mnuprofile", "mnustiffener", "mnustiffenerlb"}, "stifflb", "isth", "x",
                   "Input string mismatch ", "150", "150");
}

// The guideline warns about tb and goes on with it; a click into its other
// box afterwards is no new activation, which would put back the girder's tw
// and H as tb and a.
void bracket_warning(User& u)
{
    u.click("bracket_pic");
    ASSERT_TRUE(u.active("Bracket"));
    u.click("Bracket.iarm");
    u.type_over("900");
    u.press("Tab");
    ASSERT_TRUE(u.shows("Bracket.iarm", "900"));
    refuse(u, "Bracket", "itb", "0", " tb >= 1 ");
    u.click("Bracket.iarm");
    u.active("Bracket", "Bracket.iarm");
    EXPECT_TRUE(u.settled());
    EXPECT_EQ(u.text("Bracket.itb"), "00");
    EXPECT_EQ(u.text("Bracket.iarm"), "900");
    EXPECT_EQ(on_program([] { return bracket_guideline.bracket_tb.dbl(); }), 0);
    EXPECT_EQ(on_program([] { return double(bracket_guideline.bracket_a); }), 900);
    EXPECT_EQ(u.messages(), std::vector<std::string>{" tb >= 1  (over Bracket)"});
}

// Tau above fyp/sqrt(3) = 345/1.732 = 199.2 MPa: Method 1 finds no root, and
// every calculation says so.
void make_method1_fail(User& u)
{
    u.click("itau1");
    u.type_over("250");
    u.press("Tab");
    ASSERT_TRUE(u.message("Error in calculation"));
    u.answer();
    u.active("korva_g");
    EXPECT_TRUE(u.settled());
}

// The window the user opens raises the messages of its calculation over
// itself; once they are answered, that window is the active one, and
// nothing else calculates or speaks.
void messages_over(User& u, const std::function<void()>& open, const std::string& window,
                   const std::vector<std::string>& texts = {"Error in calculation"}, const std::string& focus = {})
{
    u.mark();
    const int main_recalculations = u.recalculations();
    open();
    std::vector<std::string> expected;
    for (const std::string& text : texts) {
        ASSERT_TRUE(u.message(text));
        expected.push_back(text + " (over " + window + ")");
        EXPECT_EQ(u.messages(), expected);
        u.answer();
    }
    u.active(window, focus);
    EXPECT_TRUE(u.settled());
    EXPECT_EQ(u.messages(), expected);
    EXPECT_EQ(u.recalculations(), main_recalculations);
}

void girder_button_after_failure(User& u)
{
    make_method1_fail(u);
    messages_over(
        u, [&] { u.click("cmdpic_gird"); }, "girdertb");
}

// The delivered stiffener is an L of the table.
void stiffener_button_after_failure(User& u)
{
    make_method1_fail(u);
    messages_over(
        u, [&] { u.click("cmdpic_stiff"); }, "stiffl");
}

void profile_menu_after_failure(User& u)
{
    make_method1_fail(u);
    messages_over(
        u,
        [&] {
            u.choose("korva_g", {"mnuprofile", "mnustiffener", "mnustiffenerfb"});
        },
        "stifffb");
}

// A batch file whose second girder line has Tau 250, that line chosen in the
// list. The Open command's file dialog is the test's: a path typed into a
// real one would test the file dialog, not the line's messages.
void database_line_with_failure(User& u)
{
    on_program([] {
        database_window::choose_input_file = [](const QString&) {
            return QString(KORVA_TEST_DATA "tau_250.korvi");
        };
    });
    u.choose("korva_g", {"mnudb"});
    ASSERT_TRUE(u.active("database"));
    u.choose("database", {"mnfileopen"});
    ASSERT_TRUE(User::until([&] { return on_program([] { return batch_table.batch_selected == 1; }); }));
    EXPECT_TRUE(u.settled());
    EXPECT_EQ(u.messages(), std::vector<std::string>{});
    // Method 1 says so, then the line's calculation fails, which the window
    // reports as the line's.
    messages_over(
        u, [&] { u.pick("database.cbodatabase", 2); }, "database",
        {"Error in calculation",
         "Error in Database File\nline 3: Invalid procedure call or argument: square root of a negative number"},
        "database.cbodatabase");
    EXPECT_EQ(u.text("iident"), "Tau 250");
}

// ---- The user's own choice of window wins, however soon it comes ----

// How soon after the program has given a window the keyboard the user moves
// on: before the window manager's own moves would have come to an end.
constexpr auto soon = 100ms;

// The user answers a message, or opens a profile dialog, and switches to
// another program at once: that program keeps the keyboard.
void to_other_program(User& u, const std::function<void()>& before, void (OtherProgram::*switch_to)())
{
    OtherProgram other;
    u.click("il1");
    ASSERT_TRUE(u.active("korva_g", "il1"));
    before();
    User::pause(soon);
    (other.*switch_to)();
    User::pause(1s);
    EXPECT_TRUE(other.has_keyboard());
    EXPECT_EQ(u.messages(), std::vector<std::string>{});
}

void answer_message(User& u)
{
    u.click("itau1");
    u.type_over("250");
    u.press("Tab");
    ASSERT_TRUE(u.message("Error in calculation"));
    u.answer();
    u.mark();
}

void open_girder_dialog(User& u)
{
    u.mark();
    u.click("cmdpic_gird");
    ASSERT_TRUE(User::until([&] { return u.shown("girdertb"); }));
}

void task_bar_after_message(User& u)
{
    to_other_program(
        u, [&] { answer_message(u); }, &OtherProgram::activate_from_task_bar);
}

void click_other_after_message(User& u)
{
    to_other_program(
        u, [&] { answer_message(u); }, &OtherProgram::click);
}

void alt_tab_after_message(User& u)
{
    to_other_program(
        u, [&] { answer_message(u); }, &OtherProgram::alt_tab);
}

void task_bar_after_dialog(User& u)
{
    to_other_program(
        u, [&] { open_girder_dialog(u); }, &OtherProgram::activate_from_task_bar);
}

// The user clicks into the main window's Project name at once and types:
// the text is there, and nothing else takes it or speaks.
void type_into_project_name(User& u)
{
    User::pause(soon);
    u.click("iproj");
    u.type_over("Deck 4");
    ASSERT_TRUE(u.shows("iproj", "Deck 4"));
    u.active("korva_g", "iproj");
    EXPECT_TRUE(u.settled());
    EXPECT_EQ(u.messages(), std::vector<std::string>{});
}

// The dialog, a dialog of the main window for the window manager, has no
// button of its own in the task bar.
void project_name_after_dialog(User& u)
{
    open_girder_dialog(u);
    type_into_project_name(u);
    EXPECT_FALSE(u.in_task_bar("girdertb"));
    EXPECT_TRUE(u.in_task_bar("korva_g"));
}

void project_name_after_refusal(User& u)
{
    open_girder_dialog(u);
    ASSERT_TRUE(u.active("girdertb"));
    u.click("girdertb.isth");
    u.type_over("3");
    u.press("Tab");
    ASSERT_TRUE(u.message(" H >= 5 "));
    u.answer();
    u.mark();
    type_into_project_name(u);
    EXPECT_EQ(u.text("girdertb.isth"), "3");
}

// After the refusal the user does nothing for a while; then the window
// manager moves the focus to the main window on its own, later than any
// while a clock would allow for. That is undone: what the user types next
// goes into the dialog's box, and the main window neither takes it nor
// recalculates.
void late_manager_move(User& u)
{
    open_girder_dialog(u);
    ASSERT_TRUE(u.active("girdertb"));
    refuse(u, "girdertb", "isth", "3", " H >= 5 ");
    const int main_recalculations = u.recalculations();
    User::pause(1500ms);
    // The wheel turned over the box, also sideways, chooses no window.
    u.turn_wheel("girdertb.isth", {4, 5, 6, 7});
    ASSERT_TRUE(u.focus_moves_without_input("korva_g"));
    ASSERT_TRUE(u.active("girdertb", "girdertb.isth"));
    u.type("450");
    u.press("Tab");
    u.shows("girdertb.isth", "450");
    u.active("girdertb");
    EXPECT_TRUE(u.settled());
    EXPECT_EQ(u.text("il1"), start_l1);
    EXPECT_EQ(u.recalculations(), main_recalculations);
    EXPECT_EQ(u.messages(), std::vector<std::string>{" H >= 5  (over girdertb)"});
}

// The user rolls up the stiffener dialog while the message of its
// calculation stands: once answered, the main window is the one the user
// works in, and what its boxes refuse stands over it.
void rolled_up_dialog(User& u)
{
    make_method1_fail(u);
    u.mark();
    u.click("cmdpic_stiff");
    ASSERT_TRUE(u.message("Error in calculation"));
    u.roll_up("stiffl");
    u.answer();
    u.click("ilg");
    u.type_over("0");
    u.press("Tab");
    ASSERT_TRUE(u.message(" Lg >= 50 "));
    u.answer();
    // The calculation after it speaks too; each box answered as it comes.
    for (int more = 0; more < 3 && User::until([&] { return u.standing(); }, 1s); ++more)
        u.answer();
    EXPECT_TRUE(u.settled());
    const std::vector<std::string> boxes = u.messages();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Error in calculation (over stiffl)");
    for (size_t i = 1; i < boxes.size(); ++i)
        EXPECT_NE(boxes[i].find("(over korva_g)"), std::string::npos) << boxes[i];
    u.active("korva_g", "ilg");
}

// The user answers a message with Return and switches to another program
// that many milliseconds later: that program keeps the keyboard, and what
// is typed next does not reach the program.
template <int ms, void (OtherProgram::*switch_to)()>
void switch_after_return(User& u)
{
    OtherProgram other;
    u.click("itau1");
    ASSERT_TRUE(u.active("korva_g", "itau1"));
    u.type_over("250");
    u.press("Tab");
    ASSERT_TRUE(u.message("Error in calculation"));
    const std::string tau = u.text("itau1");
    u.mark();
    u.press("Return");
    User::pause(std::chrono::milliseconds(ms));
    (other.*switch_to)();
    ASSERT_TRUE(User::until([&] { return !u.standing(); }));
    // Long enough for the program's giving back after the message to come,
    // were it to come after the switch.
    User::pause(1s);
    EXPECT_TRUE(other.has_keyboard());
    u.type("7");
    EXPECT_EQ(u.text("itau1"), tau);
    EXPECT_EQ(u.messages(), std::vector<std::string>{});
}

// The guideline's value refused; the user answers with Return and closes
// the guideline with alt+F4 that many milliseconds later: the guideline
// closes, not the program, whatever window the manager made active for a
// moment meanwhile.
template <int ms>
void close_after_guideline_message(User& u)
{
    u.click("bracket_pic");
    ASSERT_TRUE(u.active("Bracket"));
    u.click("Bracket.itb");
    u.type_over("0");
    u.press("Tab");
    ASSERT_TRUE(u.message(" tb >= 1 "));
    u.press("Return");
    User::pause(std::chrono::milliseconds(ms));
    u.press("alt+F4");
    // Its closing steps may speak: each box answered as it comes.
    ASSERT_TRUE(User::until([&] { return !u.program_runs() || u.standing() || !u.shown("Bracket"); }));
    while (u.program_runs() && User::until([&] { return u.standing(); }, 1s))
        u.answer();
    ASSERT_TRUE(u.program_runs());
    EXPECT_FALSE(u.shown("Bracket"));
    u.active("korva_g");
}

// As the manager's moment of making the main window active after the
// guideline's message: the focus moves to the main window without input, and
// alt+F4 comes at once, before the program can take the keyboard back. The
// close was meant for the guideline, which closes; the program stays.
void close_during_a_manager_move(User& u)
{
    u.click("bracket_pic");
    ASSERT_TRUE(u.active("Bracket"));
    refuse(u, "Bracket", "itb", "0", " tb >= 1 ");
    ASSERT_TRUE(
        tool_output("xdotool", {"windowfocus", QString::fromStdString(u.x_id("korva_g")), "key", "alt+F4"}));
    ASSERT_TRUE(User::until([&] { return !u.program_runs() || u.standing() || !u.shown("Bracket"); }));
    while (u.program_runs() && User::until([&] { return u.standing(); }, 1s))
        u.answer();
    ASSERT_TRUE(u.program_runs());
    EXPECT_FALSE(u.shown("Bracket"));
}

// The user rolls up the main window itself while its message stands. With
// no other window open, once answered, the main window stays rolled up: the
// program takes the keyboard nowhere and runs no activation. With the Database window open (in
// view, the one the user worked in last) that window gets it.
void rolled_up_main_window(User& u)
{
    make_method1_fail(u);
    u.click("itau1");
    u.type_over("260");
    u.press("Tab");
    ASSERT_TRUE(u.message("Error in calculation"));
    const int main_recalculations = u.recalculations();
    u.roll_up("korva_g");
    u.answer();
    EXPECT_TRUE(u.settled());
    // Some managers leave the keyboard on the rolled-up window: it runs
    // nothing there.
    EXPECT_NE(u.property("korva_g", "_NET_WM_STATE").find("_NET_WM_STATE_SHADED"), std::string::npos);
    EXPECT_EQ(u.recalculations(), main_recalculations);

    u.roll_down("korva_g");
    u.choose("korva_g", {"mnudb"});
    ASSERT_TRUE(u.active("database"));
    // Moved aside, off the main window's boxes.
    ASSERT_TRUE(tool_output("xdotool",
                            {"windowmove", "--sync", QString::fromStdString(u.x_id("database")), "1500", "750"}));
    // Back in the main window, its activation recalculates, and Method 1
    // says so.
    u.click("itau1");
    ASSERT_TRUE(u.message("Error in calculation"));
    u.roll_up("korva_g");
    u.answer();
    EXPECT_TRUE(u.settled());
    u.active("database");
}

struct Sequence {
    const char* name;
    void (*run)(User&);
    // The program under a locale with "," as its decimal sign, where a text
    // that is no number is refused ("." reads every text).
    bool decimal_comma = false;
};

const Sequence sequences[] = {
    {"GirderDialogRefusal", girder_dialog_refusal},
    {"StiffenerDialogRefusal", stiffener_dialog_refusal},
    {"StiffenerDialogMismatch", stiffener_dialog_mismatch, true},
    {"BracketWarning", bracket_warning},
    {"GirderButtonAfterFailure", girder_button_after_failure},
    {"StiffenerButtonAfterFailure", stiffener_button_after_failure},
    {"ProfileMenuAfterFailure", profile_menu_after_failure},
    {"DatabaseLineWithFailure", database_line_with_failure},
    {"TaskBarAfterMessage", task_bar_after_message},
    {"ClickOtherProgramAfterMessage", click_other_after_message},
    {"AltTabAfterMessage", alt_tab_after_message},
    {"TaskBarAfterDialog", task_bar_after_dialog},
    {"ProjectNameAfterDialog", project_name_after_dialog},
    {"ProjectNameAfterRefusal", project_name_after_refusal},
    {"RolledUpDialog", rolled_up_dialog},
    {"LateManagerMove", late_manager_move},
    {"ClickOtherProgram0msAfterReturn", switch_after_return<0, &OtherProgram::click>},
    {"ClickOtherProgram20msAfterReturn", switch_after_return<20, &OtherProgram::click>},
    {"ClickOtherProgram50msAfterReturn", switch_after_return<50, &OtherProgram::click>},
    {"TaskBar0msAfterReturn", switch_after_return<0, &OtherProgram::activate_from_task_bar>},
    {"TaskBar20msAfterReturn", switch_after_return<20, &OtherProgram::activate_from_task_bar>},
    {"TaskBar50msAfterReturn", switch_after_return<50, &OtherProgram::activate_from_task_bar>},
    {"AltTab0msAfterReturn", switch_after_return<0, &OtherProgram::alt_tab>},
    {"AltTab20msAfterReturn", switch_after_return<20, &OtherProgram::alt_tab>},
    {"AltTab50msAfterReturn", switch_after_return<50, &OtherProgram::alt_tab>},
    {"AltF4_20msAfterGuidelineMessage", close_after_guideline_message<20>},
    {"AltF4_50msAfterGuidelineMessage", close_after_guideline_message<50>},
    {"RolledUpMainWindow", rolled_up_main_window},
    {"AltF4DuringAManagerMove", close_during_a_manager_move},
};

void PrintTo(const Sequence& s, std::ostream* out) { *out << s.name; }

class UnderWindowManager : public ::testing::TestWithParam<Sequence> {};

TEST_P(UnderWindowManager, KeyboardStaysWhereTheUserWorks)
{
    const QLocale before;
    if (GetParam().decimal_comma)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    run_program(GetParam().run);
    QLocale::setDefault(before);
}

INSTANTIATE_TEST_SUITE_P(Desktop, UnderWindowManager, ::testing::ValuesIn(sequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             return std::string(info.param.name);
                         });

// The manager's states of a window as the program reads them, set on a
// window no manager maps: shaded, hidden or iconic is rolled up.
TEST(WindowStates, RolledUpIsReadFromEachState)
{
    struct Case {
        const char* name;
        QStringList xprop;  // what is set on the window
        bool rolled_up;
    };
    const Case cases[] = {
        {"no state", {}, false},
        {"maximised",
         {"-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT"},
         false},
        {"shaded", {"-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE", "_NET_WM_STATE_SHADED"}, true},
        {"hidden", {"-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"}, true},
        {"iconic by WM_STATE alone", {"-f", "WM_STATE", "32c", "-set", "WM_STATE", "3,0"}, true},
        {"normal by WM_STATE", {"-f", "WM_STATE", "32c", "-set", "WM_STATE", "1,0"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QWidget w;
        const QString id = QString::number(w.winId());
        if (!k.xprop.isEmpty()) {
            ASSERT_TRUE(tool_output("xprop", QStringList{"-id", id} + k.xprop));
        }
        EXPECT_EQ(window_system::rolled_up(&w), k.rolled_up);
    }
}

}  // namespace

}  // namespace desktop
