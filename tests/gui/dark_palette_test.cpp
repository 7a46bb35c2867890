// Under a dark desktop palette every text the program colours stays
// readable: the boxes, whose light backgrounds the program sets, and the
// coloured captions and verdicts on the desktop's window colour. Measured on
// what the windows paint: the most frequent pixel of a text's area is its
// background, the pixel that contrasts most with it the text's ink.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "dialogs/bracket_window.h"
#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "dialogs/stiffener_dialogs.h"
#include "files/database_window.h"
#include "mainwin/fill_window.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_windows.h"
#include "platform/base/colours.h"
#include "tests/gui/desktop_palette.h"
#include "tests/gui/found.h"
#include "tests/gui/opened_from_main.h"
#include "tests/gui/window_controls.h"

namespace {

class DarkDesktop : private DesktopPalette, public OpenedFromMain {
protected:
    DarkDesktop() : DesktopPalette(dark_palette()) {}
    void SetUp() override
    {
        OpenedFromMain::SetUp();
        fill::show_input_values();
    }
};

struct Ink {
    QColor background;
    QColor text;
    double contrast = 1;
};

// What the window of w paints over area (in w's coordinates).
Ink ink(QWidget* w, const QRect& area)
{
    QWidget* window = w->window();
    const QImage shot = window->grab(QRect(w->mapTo(window, area.topLeft()), area.size())).toImage();
    QMap<QRgb, int> count;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++count[shot.pixel(x, y)];
    Ink out;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most)
            most = it.value(), out.background = QColor(it.key());
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        const double c = colours::contrast(QColor(it.key()), out.background);
        if (c > out.contrast)
            out.contrast = c, out.text = QColor(it.key());
    }
    return out;
}

// A box's text area, inside its frame; in a box with the focus, left of the
// cursor at the text's end (the cursor inverts what it covers).
Ink box_ink(QLineEdit* box)
{
    EXPECT_FALSE(box->text().trimmed().isEmpty()) << box->objectName().toStdString();
    QRect area = box->rect().adjusted(4, 4, -4, -4);
    if (box->hasFocus()) {
        box->end(false);
        area.setRight(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() - 1);
    }
    return ink(box, area);
}

// Where a frame draws its caption.
Ink caption_ink(QGroupBox* frame)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.textAlignment = frame->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.lineWidth = 1;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
    EXPECT_FALSE(label.isEmpty()) << frame->objectName().toStdString();
    return ink(frame, label);
}

// The window colour, or the shade a frame gives its inside.
bool near(const QColor& seen, const QColor& expected)
{
    return std::abs(seen.red() - expected.red()) <= 3 && std::abs(seen.green() - expected.green()) <= 3 &&
           std::abs(seen.blue() - expected.blue()) <= 3;
}

bool bluish(const QColor& c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 40; }
bool reddish(const QColor& c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }
bool greenish(const QColor& c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; }

class LightDesktop : private DesktopPalette, public OpenedFromMain {
protected:
    LightDesktop() : DesktopPalette(QApplication::palette()) {}
};

// The program's windows that hold check boxes or option buttons, and those
// that may: the main window, every profile dialog, the bracket guideline and
// the database window.
WindowOpeners every_window(KorvaG& main)
{
    WindowOpeners windows = {
        {"main window", [&main] { return static_cast<QWidget*>(&main); }},
        {"bracket guideline",
         [&main] {
             QTest::mouseClick(main.control("bracket_pic"), Qt::LeftButton);
             return bracket_window::window();
         }},
        {"database",
         [&main] {
             found(main.findChild<QAction*>("mnudb"), "mnudb")->trigger();
             return database_window::window();
         }},
    };
    add_profile_dialogs(windows);
    return windows;
}

// The check boxes and option buttons a window shows.
std::vector<QAbstractButton*> indicators(QWidget* window)
{
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisibleTo(window))
            out.push_back(b);
    return out;
}

// Where the style draws the indicator of b, in b's coordinates.
QRect indicator_rect(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt,
                                      b);
}

// What b's window paints over its indicator and 3 pixels around it, with b
// unticked (its handlers not told).
QImage unticked_indicator(QAbstractButton* b)
{
    const QSignalBlocker quiet(b);
    const bool ticked = b->isChecked(), exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    QWidget* window = b->window();
    const QRect r = indicator_rect(b);
    const QImage shot =
        window->grab(QRect(b->mapTo(window, r.topLeft()), r.size()).adjusted(-3, -3, 3, 3)).toImage();
    b->setChecked(ticked);
    b->setAutoExclusive(exclusive);
    return shot;
}

}  // namespace

// Every unticked check box and unselected option button of every window
// stands out from the ground around it: the inside of its indicator (its
// centre) against the most frequent colour of the band left of, above and
// below it (right of it its caption begins).
TEST_F(DarkDesktop, UntickedIndicatorsStandOutFromTheirGround)
{
    std::set<std::string> seen;
    const auto measure = [&seen](const std::string& what, QAbstractButton* b) {
        SCOPED_TRACE(what + ": " + b->objectName().toStdString());
        const QImage shot = unticked_indicator(b);
        QMap<QRgb, int> count;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (x < 2 || y < 2 || y >= shot.height() - 2)
                    ++count[shot.pixel(x, y)];
        QRgb ground = 0;
        int most = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.value() > most)
                most = it.value(), ground = it.key();
        const QColor inside = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        EXPECT_GE(colours::contrast(inside, QColor(ground)), 3.0)
            << inside.name().toStdString() << " on " << QColor(ground).name().toStdString()
            << (b->isEnabled() ? "" : " (disabled)");
        seen.insert(b->objectName().toStdString());
    };
    for (const auto& [what, open] : every_window(main)) {
        QWidget* window = found(open(), what.c_str());
        std::set<QAbstractButton*> measured;
        const auto measure_shown = [&, what = what] {
            for (QAbstractButton* b : indicators(window))
                if (measured.insert(b).second)
                    measure(what, b);
        };
        measure_shown();
        // And those on the other pages of the window's tabs.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                measure_shown();
            }
            tabs->setCurrentIndex(current);
        }
        if (window != &main)
            window->close();
    }
    // Disabled, as the calculation leaves some of them: dimmed, still standing out.
    for (const char* name : {"shear_chbox", "owidthno"}) {
        QAbstractButton* b = found(qobject_cast<QAbstractButton*>(main.control(name)), name);
        b->setEnabled(false);
        measure("main window, disabled", b);
        b->setEnabled(true);
    }
    for (const char* name : {"z_chbox", "yield_chbox", "stiff_chbox", "optsnipedyes", "optsnipedno", "Optcontyes",
                             "owidthyes", "optbuckling", "oclassyes", "oclassno"})
        EXPECT_TRUE(seen.count(name)) << name << " not measured";
}

// Under the light palette the indicators are the desktop's: their palettes
// are their grounds', enabled or not, and an unticked one shows the
// desktop's white inside.
TEST_F(LightDesktop, IndicatorsKeepTheLightLook)
{
    dialogs::ProfileDialog* d = dialogs::show_profile_dialog(*dialogs::girder_dialog(3));
    ASSERT_NE(d, nullptr);
    std::vector<QAbstractButton*> all = indicators(&main);
    for (QAbstractButton* b : indicators(d))
        all.push_back(b);
    ASSERT_GT(all.size(), 10u);
    const QColor white = QApplication::palette().color(QPalette::Base);
    ASSERT_EQ(white, QColor(Qt::white));
    for (QAbstractButton* b : all) {
        SCOPED_TRACE(b->objectName().toStdString());
        const QPalette ground = b->parentWidget()->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
                EXPECT_EQ(b->palette().color(group, role), ground.color(group, role)) << group << " " << role;
        if (b->isEnabled()) {
            const QImage shot = unticked_indicator(b);
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), white);
        }
    }
}

// The boxes keep their light look, white or yellow while edited, and draw
// their values in black on it, not in the desktop's light text.
TEST_F(DarkDesktop, BoxesDrawTheirValuesReadablyOnTheirLightBackground)
{
    QLineEdit* l1 = box(main, "il1");
    const Ink left = box_ink(l1);
    EXPECT_EQ(left.background, QColor(255, 255, 255));
    EXPECT_GE(left.contrast, colours::readable_contrast) << left.text.name().toStdString();

    // Entered: yellow, its text selected; looked at with the selection gone.
    l1->setFocus();
    QApplication::processEvents();
    l1->deselect();
    const Ink edited = box_ink(l1);
    EXPECT_EQ(edited.background, QColor(255, 255, 192));
    EXPECT_GE(edited.contrast, colours::readable_contrast) << edited.text.name().toStdString();

    // A built-up T girder's H in its dialog.
    dialogs::ProfileDialog* d = dialogs::show_profile_dialog(*dialogs::girder_dialog(3));
    ASSERT_NE(d, nullptr);
    auto* h = found(qobject_cast<QLineEdit*>(d->control("isth")), "isth");
    const Ink dialog = box_ink(h);
    EXPECT_EQ(dialog.background, QColor(255, 255, 255));
    EXPECT_GE(dialog.contrast, colours::readable_contrast) << dialog.text.name().toStdString();
}

// Labels the program gives a background: the Lgt0 value on white, the
// database window's file name on the desktop's highlighted-text colour.
TEST_F(DarkDesktop, LabelsOnTheProgramsBackgroundsAreReadable)
{
    QWidget* lgt = info_popups::show(main, info_popups::Popup::lgt0);
    auto* value = found(lgt->findChild<QLabel*>("olgto"), "olgto");
    value->setText("1234");  // whatever the case gives: its colours are the point
    const Ink lgt0 = ink(value, value->rect().adjusted(2, 2, -2, -2));
    EXPECT_EQ(lgt0.background, QColor(255, 255, 255));
    EXPECT_GE(lgt0.contrast, colours::readable_contrast) << lgt0.text.name().toStdString();

    found(main.findChild<QAction*>("mnudb"), "mnudb")->trigger();
    QWidget* db = found(database_window::window(), "database");
    auto* file = found(db->findChild<QLabel*>("databasefile"), "databasefile");
    file->setText("/data/dummy.korvi");  // as after a read
    const Ink name = ink(file, file->rect().adjusted(2, 2, -2, -2));
    EXPECT_EQ(name.background, QColor("#ffffff"));
    EXPECT_GE(name.contrast, colours::readable_contrast) << name.text.name().toStdString();
}

// The coloured captions and the guideline's verdicts keep their hue, in a
// variant that reads on the dark window colour.
TEST_F(DarkDesktop, ColouredCaptionsReadOnTheWindowColour)
{
    struct Case {
        const char* name;
        std::function<Ink()> measure;
        bool (*hue)(const QColor&);
    };
    main.control("fr_err")->show();  // as after a failed calculation
    QTest::mouseClick(main.control("bracket_pic"), Qt::LeftButton);
    QWidget* bracket = found(bracket_window::window(), "Bracket");
    auto frame = [](QWidget* in, const char* name) {
        return [in, name] { return caption_ink(found(in->findChild<QGroupBox*>(name), name)); };
    };
    auto verdict = [bracket](const char* name) {
        return [bracket, name] {
            auto* l = found(bracket->findChild<QLabel*>(name), name);
            EXPECT_EQ(l->text(), " OK");
            return ink(l, l->rect());
        };
    };
    const Case cases[] = {
        {"fr1", frame(&main, "fr1"), bluish},         {"fr2", frame(&main, "fr2"), bluish},
        {"fr3", frame(&main, "fr3"), bluish},         {"fr_err", frame(&main, "fr_err"), reddish},
        {"Frame1", frame(bracket, "Frame1"), bluish}, {"c1", verdict("c1"), greenish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ink seen = c.measure();
        EXPECT_TRUE(near(seen.background, QColor("#353535"))) << seen.background.name().toStdString();
        EXPECT_GE(seen.contrast, colours::readable_contrast) << seen.text.name().toStdString();
        EXPECT_TRUE(c.hue(seen.text)) << seen.text.name().toStdString();
    }
}

// The result list keeps its green and red verdicts, on a white list of its
// own where they read; its headings read there too. With an allowable usage
// factor of 0.5 the default case's 0.88 is red, its 0.22 green.
TEST_F(DarkDesktop, TheResultListsVerdictsReadOnItsOwnWhite)
{
    KorvaWindows windows;
    controls::ScopedWindows scope(&windows);
    case_input.ufa = 0.5;
    main.recalculate();
    auto* list = found(qobject_cast<QTreeWidget*>(main.control("ListView1")), "ListView1");
    bool red = false, green = false;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const int column = item->text(1).isEmpty() ? 0 : 1;
        SCOPED_TRACE(item->text(column).toStdString());
        list->scrollToItem(item);
        const QRect text = list->visualItemRect(item).intersected(
            QRect(list->header()->sectionPosition(column), 0, list->header()->sectionSize(column), 1 << 20));
        const Ink seen = ink(list->viewport(), text.adjusted(2, 1, -2, -1));
        EXPECT_EQ(seen.background, QColor(255, 255, 255));
        EXPECT_GE(seen.contrast, colours::readable_contrast) << seen.text.name().toStdString();
        red = red || (column == 1 && reddish(seen.text));
        green = green || (column == 1 && greenish(seen.text));
    }
    EXPECT_TRUE(red && green) << "the case shows no red or no green verdict";
}
