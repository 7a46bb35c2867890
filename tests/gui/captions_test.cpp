// Every caption of every window drawn whole: the text of each label, check
// box, option button and frame title lies inside the part of it the text is
// drawn in, at its own font (a word-wrapped label with all its lines), inside
// its parent, and no caption lies over another control. Under the fonts a
// desktop gives (the font Qt has here, the larger ones of the common
// desktops); the registration runs it again at 125 % and 150 %, at 120 and
// 144 dpi unscaled, and under the GTK theme on a real display at 125 %
// (tests/gui/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/bracket_window.h"
#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "dialogs/stiffener_dialogs.h"
#include "display/chart.h"
#include "display/more_results.h"
#include "files/database_window.h"
#include "mainwin/about.h"
#include "mainwin/fill_window.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"
#include "mainwin/menus.h"
#include "mainwin/program.h"
#include "platform/windows/owned_window.h"
#include "tests/common/case_fixture.h"
#include "tests/common/controls_recording.h"
#include "tests/common/delivered_tables.h"

namespace {

std::string name_of(const QWidget* w)
{
    std::string n = w->objectName().toStdString();
    if (n.empty())
        n = w->metaObject()->className();
    return w->window()->objectName().toStdString() + "/" + n;
}

std::string text_of(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().toStdString();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().toStdString();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title().toStdString();
    return {};
}

std::string rect(const QRect& r)
{
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// Where the widget draws its caption and where the text's lines lie, in the
// widget; nothing for a widget without a caption.
struct Drawn {
    QRect area;
    QRect text;
    bool shown = false;
    bool one_line = true;

    // Where the glyphs' ink lies: within the text's line box, from its baseline.
    QRect ink(const QFontMetrics& fm, const QString& s) const
    {
        if (!one_line)
            return text;
        return fm.tightBoundingRect(s).translated(text.left(), text.top() + fm.ascent()).intersected(text);
    }
};

Drawn drawn(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            return {};
        QRect area = l->contentsRect();
        area.adjust(l->margin(), l->margin(), -l->margin(), -l->margin());
        // A label with a frame keeps half an x from it on its text's side.
        if (l->indent() < 0 && l->frameWidth() > 0) {
            const int indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
            if (l->alignment() & Qt::AlignRight)
                area.setRight(area.right() - indent);
            else
                area.setLeft(area.left() + indent);
        }
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return {area, fm.boundingRect(area, flags, l->text()), true, !l->wordWrap()};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        if (b->text().isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect area = b->style()->subElementRect(
            qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt,
            b);
        const int flags = int(QStyle::visualAlignment(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                          Qt::TextShowMnemonic;
        return {area, fm.boundingRect(area, flags, b->text()), true};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.textAlignment = g->alignment();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // Drawn from the label's left (or as aligned); the frame is the area it may take.
        const int flags = int(Qt::AlignLeft | g->alignment()) | Qt::TextShowMnemonic;
        return {g->rect(), fm.boundingRect(label, flags, g->title()), true};
    }
    return {};
}

// What a control paints over in its parent: a caption its text's ink, unless
// it fills its background; any other control all of its place.
QRect painted_by(const QWidget* w)
{
    const Drawn d = drawn(w);
    if (!d.shown || w->autoFillBackground())
        return w->geometry();
    return d.ink(QFontMetrics(w->font()), QString::fromStdString(text_of(w))).translated(w->pos());
}

// What is wrong with the captions of a window, one line each.
std::vector<std::string> cut_captions(QWidget* window)
{
    std::vector<std::string> faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isHidden() || w->isWindow())
            continue;
        const Drawn d = drawn(w);
        if (!d.shown)
            continue;
        std::ostringstream what;
        bool fault = false;
        what << name_of(w) << " \"" << text_of(w) << "\" (" << w->font().family().toStdString() << " "
             << w->font().pointSizeF() << "): ";
        if (!d.area.contains(d.text))
            fault = true, what << "text " << rect(d.text) << " in " << rect(d.area) << "; ";
        QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(d.text.translated(w->pos())))
            fault = true, what << "text " << rect(d.text.translated(w->pos())) << " beyond its parent "
                               << rect(parent->rect()) << "; ";
        const QRect painted = painted_by(w);
        // Controls in a layout are placed by it, not by the design.
        if (!parent->layout())
            for (QObject* o : parent->children()) {
                auto* other = qobject_cast<QWidget*>(o);
                if (!other || other == w || other->isHidden() || other->isWindow())
                    continue;
                // One that holds it whole, as a picture its caption, it belongs to.
                const QRect theirs = painted_by(other);
                if (theirs.intersects(painted) && !other->geometry().contains(painted))
                    fault = true, what << "its " << rect(painted) << " over " << other->objectName().toStdString()
                                       << " (" << other->metaObject()->className() << ") " << rect(theirs) << "; ";
            }
        if (fault)
            faults.push_back(what.str());
    }
    return faults;
}

struct DesktopFont {
    const char* name;
    const char* family;  // null: the font Qt has for the platform
    int points;
};

std::string font_name(const ::testing::TestParamInfo<DesktopFont>& info) { return info.param.name; }
void PrintTo(const DesktopFont& f, std::ostream* os) { *os << f.name; }

// The desktop's font, as its platform theme sets the application's before
// the program starts; the program then keeps its own.
class Captions : public CaseTest, public ::testing::WithParamInterface<DesktopFont> {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        const DesktopFont& f = GetParam();
        if (f.family)
            QApplication::setFont(QFont(f.family, f.points));
        read_tables_keeping_folder();
        main = std::make_unique<KorvaG>();
        menus::install_window_commands(*main);
        program::show_main_window(*main);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        fill::show_input_values();
    }
    void TearDown() override
    {
        owned::close_all_quietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        QApplication::setFont(before_);
        menus::show_bracket = nullptr;
        menus::show_database = nullptr;
        menus::show_girder_dialog = nullptr;
        menus::show_stiffener_dialog = nullptr;
    }

    // Opens a window, lets it settle and gives what is cut in it.
    std::vector<std::string> cut_in(const std::function<QWidget*()>& open)
    {
        QPointer<QWidget> w = open();
        if (!w) {
            ADD_FAILURE() << "a window did not open";
            return {};
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::qWait(20);
        std::vector<std::string> faults = cut_captions(w);
        if (w && w != main.get())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return faults;
    }

    controls::ScopedRecorder rec;
    std::unique_ptr<KorvaG> main;
    const QFont before_ = QApplication::font();
};

TEST_P(Captions, EveryCaptionOfEveryWindowIsWholeAndOverNoOtherControl)
{
    using info_popups::Popup;
    std::vector<std::pair<std::string, std::function<QWidget*()>>> windows = {
        {"main window", [&] { return static_cast<QWidget*>(main.get()); }},
        {"bracket guideline",
         [] {
             bracket_window::show();
             return bracket_window::window();
         }},
        {"database",
         [] {
             database_window::show();
             return database_window::window();
         }},
        {"about", [&] { return about::show_about(*main); }},
        {"more results",
         [] {
             more_results::show();
             return more_results::window();
         }},
        {"chart",
         [] {
             usage_chart::show();
             return usage_chart::window();
         }},
    };
    for (Popup p : {Popup::stress, Popup::method, Popup::lgt0, Popup::moment, Popup::usage_factor})
        windows.emplace_back("pop-up " + std::to_string(int(p)), [&, p] { return info_popups::show(*main, p); });
    for (int code = 0; code < int(dialogs::girder_dialogs().size()); ++code)
        windows.emplace_back("girder dialog " + std::to_string(code), [code]() -> QWidget* {
            return dialogs::show_profile_dialog(*dialogs::girder_dialog(code));
        });
    for (int code = 0; code < int(dialogs::stiffener_dialogs().size()); ++code)
        windows.emplace_back("stiffener dialog " + std::to_string(code), [code]() -> QWidget* {
            return dialogs::show_profile_dialog(*dialogs::stiffener_dialog(code));
        });
    for (const auto& [what, open] : windows)
        for (const std::string& fault : cut_in(open))
            ADD_FAILURE() << what << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, Captions,
                         ::testing::Values(DesktopFont{"Platform", nullptr, 0}, DesktopFont{"Sans10", "Sans", 10},
                                           DesktopFont{"Cantarell11", "Cantarell", 11},
                                           DesktopFont{"DejaVuSans10", "DejaVu Sans", 10}),
                         font_name);

}  // namespace
