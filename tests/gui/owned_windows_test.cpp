// Owned windows, the activation tracker and the input boxes of a secondary
// window: placement, one window per name, closing by the user and by the
// program, and what a box commits when it is left or the window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/profile_windows.h"
#include "engine/number_input.h"
#include "platform/controls/input_box.h"
#include "platform/windows/activation.h"
#include "platform/windows/owned_window.h"
#include "tests/common/controls_recording.h"
#include "tests/gui/focus_taking_bridge.h"

namespace {

void discard_closed_windows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The field of a built-up H box: " H >= 5 ", kept out below, recalculated always.
float h_field = 0;
const input::BoxRule h_rule = {"isth",
                               "##0",
                               [](float v) { return v < 5; },
                               " H >= 5 ",
                               input::Recalc::always,
                               [](float v) { h_field = v; },
                               [] { return h_field; }};

struct Counts {
    int made = 0, activations = 0, closing = 0, recomputed = 0;
};

// A built-up dialog in small: one H box, an OK button that takes the focus
// only by Tab, and the closing steps of the profile dialogs.
class Probe : public OwnedWindow {
public:
    Probe(QWidget* owner, const char* name, Counts& counts)
        : OwnedWindow(owner, name, "Probe", 3000, 2000), counts_(counts)
    {
        ++counts_.made;
        box = new QLineEdit(this);
        box->setObjectName("isth");
        box->setGeometry(10, 10, 80, 22);
        ok = new QPushButton("OK", this);
        ok->setObjectName("Command1");
        ok->setGeometry(10, 50, 80, 26);
        ok->setFocusPolicy(Qt::TabFocus);
        connect(ok, &QPushButton::clicked, this, &QWidget::close);
        boxes = new input_box::BoxSet(this, [this](const input::BoxRule&) { ++counts_.recomputed; });
        boxes->add(box, h_rule);
        box->setText("600");
    }
    QLineEdit* box;
    QPushButton* ok;
    input_box::BoxSet* boxes;

protected:
    void activate() override
    {
        ++counts_.activations;
        input_box::show_text(box, "600");
    }
    void closing_steps() override
    {
        ++counts_.closing;
        boxes->commit_changed();
        ++counts_.recomputed;  // once, after every box
    }

private:
    Counts& counts_;
};

// The main window the owned windows belong to, found by its name.
struct Owner {
    QWidget w;
    Owner()
    {
        w.setObjectName("korva_g");
        w.setGeometry(100, 80, 900, 700);
        w.show();
        // Its activation arrives on its own time; the windows shown next come after it.
        (void)QTest::qWaitForWindowActive(&w, 1000);
    }
};

Probe* show_probe(const char* name, Counts& counts)
{
    return static_cast<Probe*>(owned::show(
        name, [&](QWidget* o) { return new Probe(o, name, counts); }, on_screen::centred_on_owner));
}

void type_into(QLineEdit* box, const char* text)
{
    box->setText(text);
    box->setModified(true);
}

void leave(QLineEdit* box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

}  // namespace

TEST(OwnedWindows, Placement)
{
    // By hand: centred, (100 + (1000 - 300) / 2, 50 + (800 - 200) / 2); staggered at 0.1,
    // left 100 + 0.1 x 700 = 170, top 50 + 800 / 2 - 200 / 2 = 350; at 1.0 the right edges meet.
    const on_screen::Around around{QRect(100, 50, 1000, 800), QRect(0, 0, 1920, 1080)};
    const QSize size(300, 200);
    EXPECT_EQ(on_screen::centred_on_owner(around, size), QPoint(450, 350));
    EXPECT_EQ(on_screen::staggered(0.1)(around, size), QPoint(170, 350));
    EXPECT_EQ(on_screen::staggered(1.0)(around, size).x() + size.width(), around.owner.right() + 1);
}

TEST(OwnedWindows, OneWindowPerNamePlacedAnewAfterClosing)
{
    controls::ScopedRecorder rec;
    Owner owner;
    Counts counts;
    Probe* first = show_probe("girdertb", counts);
    EXPECT_EQ(first->parentWidget(), &owner.w);
    EXPECT_TRUE(first->isWindow());
    // A dialog of its owner. Whether it has a button in the task bar only a
    // window manager tells (tests/desktop/task_bar_test.cpp).
    EXPECT_EQ(first->windowType(), Qt::Dialog);
    EXPECT_FALSE(first->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Its frame has only the buttons its flags name, the close box among
    // them (as the manager allows it: tests/desktop/task_bar_test.cpp).
    EXPECT_TRUE(first->windowFlags() & Qt::WindowCloseButtonHint);
    QSize outer = first->size() + (owner.w.frameGeometry().size() - owner.w.size());
    EXPECT_EQ(first->pos(), on_screen::centred(owner.w.frameGeometry(), outer));
    // Its activation ran as it was shown.
    EXPECT_EQ(counts.activations, 1);
    EXPECT_EQ(activation::last_active(), first);

    // Shown again while open: the same window, not moved, not made again.
    first->move(first->pos() + QPoint(40, 30));
    QPoint moved = first->pos();
    EXPECT_EQ(show_probe("girdertb", counts), first);
    EXPECT_EQ(first->pos(), moved);
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.activations, 1);  // it was the active one already

    // Closed by the user: its closing steps run and it is gone.
    QTest::mouseClick(first->ok, Qt::LeftButton);
    EXPECT_EQ(counts.closing, 1);
    EXPECT_EQ(owned::find("girdertb"), nullptr);
    discard_closed_windows();

    owner.w.move(300, 200);
    Probe* second = show_probe("girdertb", counts);
    EXPECT_EQ(counts.made, 2);
    EXPECT_EQ(second->pos(), on_screen::centred(owner.w.frameGeometry(), outer));
    second->close_quietly();
    discard_closed_windows();
}

TEST(OwnedWindows, TheProgramClosesProfileDialogsWithoutReadingThemBack)
{
    controls::ScopedRecorder rec;
    Owner owner;
    Counts girder, stiffener, other;
    h_field = 600.4f;
    Probe* tb = show_probe("girdertb", girder);
    Probe* ib = show_probe("stiffib", stiffener);
    show_probe("Bracket", other);
    type_into(tb->box, "3");
    type_into(ib->box, "7");
    profile_windows::close_profile_dialogs();
    EXPECT_EQ(owned::find("girdertb"), nullptr);
    EXPECT_EQ(owned::find("stiffib"), nullptr);
    EXPECT_NE(owned::find("Bracket"), nullptr);  // not a profile dialog
    EXPECT_EQ(girder.closing + stiffener.closing, 0);
    EXPECT_EQ(h_field, 600.4f);
    EXPECT_TRUE(rec.rec.messages.empty());
    // As quitting does, for every owned window.
    owned::close_all_quietly();
    EXPECT_EQ(owned::find("Bracket"), nullptr);
    EXPECT_EQ(other.closing, 0);
    discard_closed_windows();
}

TEST(OwnedWindows, ClosingCommitsTheChangedBoxesOnlyAndAlwaysCloses)
{
    controls::ScopedRecorder rec;
    Owner owner;
    Counts counts;

    // A file's H = 600.4, shown rounded as 600: opening and closing the
    // window leaves it 600.4, and leaving the untouched box stores nothing.
    h_field = 600.4f;
    Probe* p = show_probe("girderrhs", counts);
    p->box->setText("600");
    leave(p->box);
    EXPECT_EQ(h_field, 600.4f);
    EXPECT_EQ(counts.recomputed, 0);
    p->close();
    EXPECT_EQ(h_field, 600.4f);
    EXPECT_EQ(counts.recomputed, 1);  // the closing steps recalculate once
    EXPECT_TRUE(rec.rec.messages.empty());
    discard_closed_windows();

    // Typed and closed by the close box, never left: committed by its rule,
    // the message shown, the window closed all the same.
    p = show_probe("girderrhs", counts);
    type_into(p->box, "3");
    p->close();
    EXPECT_EQ(rec.rec.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(h_field, 600.4f);  // kept out, as when the box is left
    EXPECT_EQ(owned::find("girderrhs"), nullptr);
    discard_closed_windows();

    p = show_probe("girderrhs", counts);
    type_into(p->box, "450.5");
    p->close();
    EXPECT_EQ(h_field, 450.5f);
    discard_closed_windows();
}

TEST(OwnedWindows, LeavingABox)
{
    controls::ScopedRecorder rec;
    Owner owner;
    Counts counts;
    h_field = 600;
    Probe* p = show_probe("girderusp", counts);

    // Kept out: shown rounded, still changed, so leaving again reads "5".
    type_into(p->box, "4.6");
    leave(p->box);
    EXPECT_EQ(rec.rec.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(p->box->text(), "5");
    EXPECT_EQ(h_field, 600);
    EXPECT_EQ(counts.recomputed, 1);  // "always", with the value in use
    EXPECT_EQ(p->focusWidget(), p->box);
    EXPECT_EQ(p->box->palette().color(QPalette::Base), QColor(255, 255, 192));
    QApplication::processEvents();
    EXPECT_EQ(p->box->selectedText(), "5");
    leave(p->box);
    EXPECT_EQ(h_field, 5);
    EXPECT_EQ(rec.rec.messages.size(), 1u);
    EXPECT_EQ(p->box->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(counts.recomputed, 2);

    // With "," a text that is no number: the message, the state untouched,
    // the box keeps its text and stays yellow; nothing recomputed.
    input::probe_decimal_separator(',');
    type_into(p->box, "x");
    leave(p->box);
    input::probe_decimal_separator('.');
    EXPECT_EQ(rec.rec.messages.back(), "Input string mismatch ");
    EXPECT_EQ(h_field, 5);
    EXPECT_EQ(p->box->text(), "x");
    EXPECT_EQ(p->box->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(counts.recomputed, 2);

    // Returning to the window refills its box, but one being typed in keeps
    // the typed text until it is left.
    activation::activate_now(&owner.w);
    activation::activate_now(p);
    EXPECT_EQ(p->box->text(), "x");
    type_into(p->box, "450");
    leave(p->box);
    EXPECT_EQ(h_field, 450);
    activation::activate_now(&owner.w);
    activation::activate_now(p);
    EXPECT_EQ(p->box->text(), "600");
    p->close_quietly();
    discard_closed_windows();
}

TEST(OwnedWindows, ItsOwnMessageBoxCommitsAndActivatesNothing)
{
    FocusTakingBridge bridge;
    controls::ScopedBridge scope(&bridge);
    Owner owner;
    Counts counts;
    h_field = 600;
    Probe* p = show_probe("girderlb", counts);
    if (!QTest::qWaitForWindowActive(p, 2000)) {
        p->close_quietly();
        FAIL() << "the window is not active";
    }
    EXPECT_EQ(counts.activations, 1);  // at showing; the focus arriving ran nothing more
    p->box->setFocus();
    QApplication::processEvents();
    type_into(p->box, "3");
    // A click on OK takes no focus: the box is committed by the closing steps.
    QTest::mouseClick(p->ok, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(bridge.messages, std::vector<std::string>{" H >= 5 "});
    EXPECT_EQ(counts.closing, 1);
    EXPECT_EQ(counts.activations, 1);
    EXPECT_EQ(owned::find("girderlb"), nullptr);
    discard_closed_windows();

    // The same while the window stays open: leaving with a rejected value
    // shows the message once, and the window is not activated again.
    p = show_probe("girderlb", counts);
    (void)QTest::qWaitForWindowActive(p, 2000);
    int activations = counts.activations;
    p->box->setFocus();
    QApplication::processEvents();
    type_into(p->box, "3");
    p->ok->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(bridge.messages.size(), 2u);
    EXPECT_EQ(counts.activations, activations);
    EXPECT_TRUE(p->box->hasFocus());
    p->close_quietly();
    discard_closed_windows();
}
