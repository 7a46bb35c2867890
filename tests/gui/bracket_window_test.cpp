// The window "Bracket": opened from bracket_pic centred on the main window,
// its controls, the type buttons, the two boxes and the activation.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "dialogs/bracket_art.h"
#include "dialogs/bracket_window.h"
#include "engine/bracket.h"
#include "tests/common/controls_recording.h"
#include "engine/number_input.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "platform/windows/activation.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/owned_window.h"
#include "platform/drawing/picture_box.h"
#include "platform/base/units.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/gui/opened_from_main.h"

namespace {

// The default girder (built-up T 600 x 200 x 12 x 20) with E = 210000 and
// fyp = 355, the case the guideline's numbers are worked out for by hand
// (tests/engine/bracket_test.cpp).
class BracketWindow : public OpenedFromMain {
protected:
    void SetUp() override
    {
        OpenedFromMain::SetUp();
        sections::calc_girder_profile(girder_profile.girder_type);
        case_input.e = 210000;
        case_input.fyp = 355;
        other.setObjectName("girderl");
        rec.rec.clear();
        recalculations = main.recalculations();
    }

    QWidget* open()
    {
        QTest::mouseClick(main.control("bracket_pic"), Qt::LeftButton);
        return bracket_window::window();
    }
    template <class T = QWidget>
    T* child(const char* name)
    {
        return bracket_window::window()->findChild<T*>(name);
    }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    QColor colour(const char* label) { return child<QLabel>(label)->palette().color(QPalette::WindowText); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    void type_and_leave(const char* name, const char* typed)
    {
        box(name)->setText(typed);
        box(name)->setModified(true);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box(name), &out);
    }
    // The engineer goes to another window of the program and comes back.
    void come_back()
    {
        activation::activate_now(&other);
        activation::activate_now(bracket_window::window());
    }

    QWidget other;
    int recalculations = 0;
};

const QColor green(0, 128, 0), red(128, 0, 0);

}  // namespace

TEST_F(BracketWindow, OpensCentredOnTheMainWindowOnce)
{
    ASSERT_TRUE(main.control("bracket_pic")->isEnabled());
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "Bracket");
    EXPECT_EQ(w->windowTitle(), "Girder Bracket Guideline");
    EXPECT_EQ(w->parentWidget(), &main);
    QSize outer = w->size() + (main.frameGeometry().size() - main.size());
    EXPECT_EQ(w->pos(), on_screen::centred(main.frameGeometry(), outer));
    // 1.06 times the frame that holds the controls.
    EXPECT_EQ(w->width(), units::px(6980));
    EXPECT_EQ(child("fr1")->width(), units::px(6585));
    EXPECT_EQ(open(), w);

    for (const char* name : {"Frame1", "cmd_pic1", "cmd_pic2", "cmd_pic3", "pic", "pic1", "pic2", "pic3", "Label3",
                             "girder", "Label9", "txt_rec1", "txt_rec3", "Label7", "itb", "Label2", "Label5", "iarm",
                             "Label4", "osa", "Label8", "od01", "od02", "od03", "Line1", "c11", "c1", "Label1", "c2",
                             "Label6"})
        EXPECT_NE(child(name), nullptr) << name;
    EXPECT_EQ(child<QGroupBox>("Frame1")->title(), "Bracket type");
    EXPECT_TRUE(child<QLabel>("Label9")->font().underline());
    EXPECT_TRUE(child<QLabel>("c1")->font().bold());
    for (const char* name : {"pic1", "pic2", "pic3"})
        EXPECT_TRUE(child(name)->isHidden()) << name;
}

TEST_F(BracketWindow, ShowsTheGuidelineOfTheChosenType)
{
    bracket_guideline.bracket_type = 1;
    open();
    EXPECT_EQ(text("girder"), "Built-up: T 600x200x12.0x20.0");
    EXPECT_EQ(text("txt_rec1"), "Recommended bracket thickness tb = 12.0 mm (= girder web thickness)");
    EXPECT_EQ(text("txt_rec3"), "Recommende bracket length: 600 mm <= a <= 900 mm");
    EXPECT_EQ(box("itb")->text(), "12.0");
    EXPECT_EQ(box("iarm")->text(), "600.0");
    EXPECT_EQ(text("od01"), "d <= 204 mm");
    EXPECT_TRUE(child("osa")->isHidden());
    EXPECT_EQ(text("c1"), " OK");
    EXPECT_EQ(colour("c1"), green);
    EXPECT_EQ(text("c2"), " NOK");
    EXPECT_EQ(colour("c2"), red);
    EXPECT_TRUE(child<QAbstractButton>("cmd_pic1")->isChecked());

    // A type button: one of the group, and the sketch of its type.
    QTest::mouseClick(child("cmd_pic2"), Qt::LeftButton);
    EXPECT_EQ(bracket_guideline.bracket_type, 2);
    EXPECT_TRUE(child<QAbstractButton>("cmd_pic2")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("cmd_pic1")->isChecked());
    EXPECT_EQ(text("od03"), "==> d <= 507 mm");
    EXPECT_FALSE(child("osa")->isHidden());
    EXPECT_EQ(text("osa"), "Recommended stiffener Area A(s1) = 1018.2 mm2 ");
    EXPECT_EQ(text("c2"), " OK");
    EXPECT_EQ(colour("c2"), green);
    EXPECT_EQ(child<PictureBox>("pic")->picture().toImage(),
              child<PictureBox>("pic2")->picture().toImage());
    QTest::mouseClick(child("cmd_pic3"), Qt::LeftButton);
    EXPECT_EQ(text("od02"), "d2 <= 394 mm");
    EXPECT_EQ(text("od03"), "==> d <= 901 mm");

    // Nothing of the case was recalculated.
    EXPECT_EQ(main.recalculations(), recalculations);
}

TEST_F(BracketWindow, BoxesWarnAndTheValueIsUsed)
{
    bracket_guideline.bracket_type = 2;
    QWidget* w = open();
    // Enter goes from one box to the other and back, typing nothing.
    box("itb")->setFocus();
    QTest::keyClick(box("itb"), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), box("iarm"));
    QTest::keyClick(box("iarm"), Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), box("itb"));
    EXPECT_EQ(box("itb")->text(), "12.0");
    rec.rec.clear();

    type_and_leave("itb", "0.4");
    EXPECT_EQ(rec.rec.messages, std::vector<std::string>{" tb >= 1 "});
    EXPECT_EQ(bracket_guideline.bracket_tb.sgl(), 0.4f);
    EXPECT_EQ(box("itb")->text(), "00");
    EXPECT_EQ(text("c1"), " NOK");
    EXPECT_EQ(colour("c1"), red);
    // Left again untouched: the 0.4 in use is not replaced by the 0 shown.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box("itb"), &out);
    EXPECT_EQ(bracket_guideline.bracket_tb.sgl(), 0.4f);
    EXPECT_EQ(rec.rec.messages.size(), 1u);

    // a = H exactly passes; just below, the message, and the value is used:
    // A(s1) = 0.4 x 599.5 x 1.414214 / 10 = 33.91.
    type_and_leave("iarm", "600");
    EXPECT_EQ(rec.rec.messages.size(), 1u);
    type_and_leave("iarm", "599.5");
    EXPECT_EQ(rec.rec.messages.back(), " a >= Girder Heigth ");
    EXPECT_EQ(bracket_guideline.bracket_a, 599.5f);
    EXPECT_EQ(box("iarm")->text(), "600");  // "#00", halves to even
    EXPECT_EQ(text("osa"), "Recommended stiffener Area A(s1) = 33.9 mm2 ");
    EXPECT_EQ(main.recalculations(), recalculations);
}

TEST_F(BracketWindow, ReturningTakesTheGirdersValuesAgain)
{
    bracket_guideline.bracket_type = 1;
    open();
    // tb = 15: d = 0.7 x 15 x 24.32179 = 255.4.
    type_and_leave("itb", "15");
    EXPECT_EQ(text("od01"), "d <= 255 mm");
    come_back();
    EXPECT_EQ(bracket_guideline.bracket_tb.dbl(), 12);
    EXPECT_EQ(box("itb")->text(), "12.0");
    EXPECT_EQ(text("od01"), "d <= 204 mm");

    // A box being typed in keeps its text over the activation, and is read
    // when it is left.
    box("iarm")->setText("700");
    box("iarm")->setModified(true);
    come_back();
    EXPECT_EQ(box("iarm")->text(), "700");
    EXPECT_EQ(bracket_guideline.bracket_a, 600);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box("iarm"), &out);
    EXPECT_EQ(bracket_guideline.bracket_a, 700);
}

TEST_F(BracketWindow, NoVerdictWithoutALimit)
{
    // fyp = 0, as a file may hold: no division by zero, and no old " OK" left.
    bracket_guideline.bracket_type = 3;
    open();
    ASSERT_EQ(text("c2"), " OK");
    case_input.fyp = 0;
    come_back();
    EXPECT_EQ(text("od01"), bracket::no_limit_text);
    EXPECT_EQ(text("od02"), "");
    EXPECT_EQ(text("od03"), "");
    EXPECT_EQ(text("c1"), " OK");
    EXPECT_EQ(text("c2"), " NOK");
    EXPECT_EQ(colour("c2"), red);
}

TEST_F(BracketWindow, TheGirderLabelFollowsTheGirder)
{
    open();
    {
        controls::QtBridge qt;
        controls::ScopedBridge scope(&qt);
        girder_profile.girder_rhs_h = int16_t(300);
        girder_profile.girder_rhs_b = int16_t(200);
        girder_profile.girder_rhs_tw = int16_t(10);
        sections::calc_girder_profile(7);
    }
    EXPECT_EQ(text("girder"), QString::fromStdString(bracket_guideline.girder_label));
    EXPECT_TRUE(text("girder").startsWith("RHS"));
}

TEST_F(BracketWindow, Pictures)
{
    // Each sketch has the bracket in the corner between plate and web, and
    // type 2 and 3 their stiffeners; the faces leave their ground clear.
    bracket_art::draw_all();
    for (int type = 1; type <= 3; ++type) {
        QImage sketch = bracket_art::draw_sketch(type).toImage();
        EXPECT_EQ(sketch.size(), bracket_art::sketch_size);
        EXPECT_EQ(sketch.pixelColor(100, 32), QColor(150, 180, 215)) << type;  // inside the bracket
        EXPECT_EQ(sketch.pixelColor(170, 130), QColor(Qt::white)) << type;   // beyond its free edge
        QImage face = bracket_art::draw_face(type).toImage();
        EXPECT_EQ(face.pixelColor(face.width() - 2, face.height() - 2).alpha(), 0) << type;
    }
    QString dir = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        for (int16_t type = 1; type <= 3; ++type) {
            bracket_guideline.bracket_type = type;
            QWidget* w = open();
            come_back();
            w->grab().save(QDir(dir).filePath(QString("bracket_type%1.png").arg(type)));
        }
    }
}
