// Lg below 2 s typed by keyboard alone, again and again, under a real window
// manager (tests/desktop/under_window_manager.sh starts one): each time the
// program says so, corrects Lg to 2 s, and what the window shows afterwards
// is the corrected case, calculated: the box, Lk (the recommended buckling
// length follows Lg) and the state behind them. A correction left half-way
// (the typed text still in the box, the results of the Lg before it) is the
// fault looked for; on a busy machine it came once in a dozen tries, so the
// sequence runs many times (KORVA_STALE_TRIES, 25 by default).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "platform/controls/input_box.h"
#include "platform/windows/modality.h"
#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

const std::string correction = " Lg >= 2*s, Program corrects the value  ";

int tries()
{
    const char* env = std::getenv("KORVA_STALE_TRIES");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 25;
}

// What the program holds once it has settled after a value of Lg.
struct Settled {
    std::string lg_box, lk_box;
    double lg = 0, lk = 0;
    bool modified = false;  // the Lg box counts as changed by the user
    bool committing = false;
    bool modal_open = false;
};

Settled settled_state()
{
    return on_program([] {
        KorvaG* w = KorvaG::instance();
        Settled s;
        s.lg_box = w->box("ilg")->text().toStdString();
        s.lk_box = w->box("ilkc")->text().toStdString();
        s.modified = w->box("ilg")->isModified();
        s.lg = case_input.lg.dbl();
        s.lk = check_results.lk.dbl();
        s.committing = input_box::committing();
        s.modal_open = modal::open();
        return s;
    });
}

// How the user answers the message: once it stands; with a Return typed
// right after the Tab, before the message has come (the main window, under
// the message, must not take it); or once it stands, typing the next value
// at once, before the window manager has given the main window the focus
// back (those keys may come to a window Qt does not count active yet).
enum class Answer { once_shown, typed_ahead, next_at_once };

// The box, the state and Lk agree, and nothing is left half-way.
void expect_current(const Settled& s)
{
    EXPECT_FALSE(s.committing) << "a commit is still running";
    EXPECT_FALSE(s.modal_open);
    EXPECT_FALSE(s.modified) << "Lg shows \"" << s.lg_box << "\", not taken";
    EXPECT_EQ(s.lg_box, std::to_string(int(s.lg)));
    EXPECT_EQ(s.lk, s.lg);
    EXPECT_EQ(s.lk_box, s.lg_box);
}

void lg_below_two_s(User& u, Answer how)
{
    const int n = tries();
    int next_lost = 0;  // tries whose next value the keyboard lost on the way
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("try " + std::to_string(i + 1) + " of " + std::to_string(n));
        // The keyboard alone (a click would need the device's pixels at a
        // scaled desktop): each try starts in Lg, as Tab puts the focus there.
        ASSERT_TRUE(u.active("korva_g"));
        on_program([] { KorvaG::instance()->box("ilg")->setFocus(Qt::TabFocusReason); });
        ASSERT_TRUE(u.active("korva_g", "ilg"));
        u.mark();
        const int recalculations = u.recalculations();
        u.type_over("1000");
        u.press("Tab");
        if (how == Answer::typed_ahead) {
            u.press("Return");
        } else {
            ASSERT_TRUE(u.message(correction));
            u.press("Return");
            if (how == Answer::next_at_once) {
                u.type_over("6000");
                u.press("Tab");
            }
        }
        // The message has come; a Return it did not get (typed before it
        // came) leaves it standing.
        ASSERT_TRUE(User::until([&] { return !u.messages().empty(); }));
        if (!User::until([&] { return !u.standing(); }, 2s))
            u.answer();
        ASSERT_TRUE(u.settled());
        EXPECT_EQ(u.messages(), std::vector<std::string>{correction + " (over korva_g)"});
        const Settled s = settled_state();
        expect_current(s);
        // s = 600: Lg = 2 s = 1200, and Lk (recommended) = Lg.
        if (how == Answer::next_at_once) {
            EXPECT_TRUE(s.lg == 6000 || s.lg == 1200) << s.lg;
            next_lost += s.lg == 6000 ? 0 : 1;
        } else {
            EXPECT_EQ(s.lg, 1200);
            EXPECT_EQ(u.recalculations(), recalculations + 1);
        }
        if (::testing::Test::HasFailure())
            return;
        if (s.lg != 6000) {
            // Back to the case of the start.
            on_program([] { KorvaG::instance()->box("ilg")->setFocus(Qt::TabFocusReason); });
            ASSERT_TRUE(u.active("korva_g", "ilg"));
            u.type_over("6000");
            u.press("Tab");
            ASSERT_TRUE(u.shows("ilkc", "6000"));
        }
    }
    if (how == Answer::next_at_once)
        std::printf("the next value was lost on the way in %d of %d tries\n", next_lost, n);
}

// The keys reach the main window while Qt counts none of the program's
// windows active, as they do for a moment after a message closes on a busy
// machine (the X focus falls back to the pointer's window until the manager
// gives it on): here another program has the keyboard and the keys are sent
// to the main window's X window. Tab then moves the focus without any focus
// event; leaving Lg so must commit it all the same.
void keys_to_a_window_not_active(User& u)
{
    on_program([] { KorvaG::instance()->box("ilg")->setFocus(Qt::TabFocusReason); });
    ASSERT_TRUE(u.active("korva_g", "ilg"));
    OtherProgram other;
    other.activate_from_task_bar();
    ASSERT_TRUE(User::until([] { return on_program([] { return QApplication::activeWindow() == nullptr; }); }));
    u.mark();
    const std::string id = std::to_string(on_program([] { return KorvaG::instance()->winId(); }));
    ASSERT_TRUE(tool_output("xdotool", {"key", "--window", QString::fromStdString(id), "ctrl+a"}));
    ASSERT_TRUE(tool_output("xdotool", {"type", "--window", QString::fromStdString(id), "1000"}));
    ASSERT_TRUE(tool_output("xdotool", {"key", "--window", QString::fromStdString(id), "Tab"}));
    ASSERT_TRUE(User::until([&] { return u.standing(); }))
        << "no message: Lg was not committed; it shows \"" << u.text("ilg") << "\", Lk " << u.text("ilkc");
    // Another program has the keyboard, which the manager may leave with
    // it: the message is answered by its button, not by a key.
    on_program([] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->buttons().first()->click();
    });
    ASSERT_TRUE(u.settled());
    EXPECT_EQ(u.messages(), std::vector<std::string>{correction + " (over korva_g)"});
    const Settled s = settled_state();
    EXPECT_EQ(s.lg_box, "1200");
    EXPECT_EQ(s.lg, 1200);
    EXPECT_EQ(s.lk_box, "1200");
    EXPECT_EQ(s.lk, 1200);
}

TEST(StaleResultKeys, LgLeftInAWindowNotActiveIsCommitted) { run_program(keys_to_a_window_not_active); }

class StaleResult : public ::testing::TestWithParam<Answer> {};

TEST_P(StaleResult, EveryCorrectionOfLgIsCalculated)
{
    run_program([](User& u) { lg_below_two_s(u, GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(Desktop, StaleResult,
                         ::testing::Values(Answer::once_shown, Answer::typed_ahead, Answer::next_at_once),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             switch (info.param) {
                             case Answer::once_shown: return std::string("AnsweredOnceShown");
                             case Answer::typed_ahead: return std::string("AnsweredTypedAhead");
                             default: return std::string("NextValueAtOnce");
                             }
                         });

}  // namespace

}  // namespace desktop
