// Every caption of every window drawn whole, as its pixels show: the text of
// each label, check box, option button and frame title is inked as large as
// it is with all the room it needs (a word-wrapped label with all its lines),
// inside its parent and over no other control; and each caption grows up to
// its neighbours, never into them. Under the fonts a
// desktop gives (the font Qt has here, the larger ones of the common
// desktops); the registration runs it again at 125 % and 150 %, at 120 and
// 144 dpi unscaled, and under the GTK theme on a real display at 125 %
// (tests/gui/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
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
#include "tests/gui/opened_from_main.h"

namespace {

std::string name_of(const QWidget* w)
{
    std::string n = w->objectName().toStdString();
    if (n.empty())
        n = w->metaObject()->className();
    return w->window()->objectName().toStdString() + "/" + n;
}

std::string rect(const QRect& r)
{
    return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// The caption's text and how to put it back, for what paints a caption.
QString caption_of(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return static_cast<const QAbstractButton*>(w)->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

std::string text_of(const QWidget* w) { return caption_of(w).toStdString(); }

void set_caption(QWidget* w, const QString& s)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(s);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(s);
}

// The widget as it paints itself, its children left out, in device pixels.
QImage painted(QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    QImage image(int(std::ceil(w->width() * dpr)), int(std::ceil(w->height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Where a differs from b by more than a quarter of full contrast in one of
// its colours: the glyphs, without the faint fringe that smoothing leaves
// beside them.
QRect differing(const QImage& a, const QImage& b)
{
    constexpr int faint = 63;
    QRect r;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qRed(pa[x]) - qRed(pb[x])) > faint || std::abs(qGreen(pa[x]) - qGreen(pb[x])) > faint ||
                std::abs(qBlue(pa[x]) - qBlue(pb[x])) > faint)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

// Where the caption's text is inked, in device pixels of the widget: what it
// paints with its text less what it paints with as many spaces in its place
// (its frame, box or button stay as they are).
QRect ink(QWidget* w)
{
    const QString text = caption_of(w);
    const QImage with_text = painted(w);
    set_caption(w, QString(text.size(), QLatin1Char(' ')));
    const QImage without = painted(w);
    set_caption(w, text);
    return differing(with_text, without);
}

// Room enough for any caption, a whole number of device pixels at the
// scalings the tests run at.
constexpr int more_room = 100;

// The caption's text as it would be inked with all the room it needs: the
// widget grown on the sides its text may run over (a word-wrapped label only
// downwards or upwards, as it wraps at its width), so that the text stays
// where it is drawn now.
QRect ink_with_room(QWidget* w)
{
    Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter;
    bool wraps = false;
    if (auto* l = qobject_cast<const QLabel*>(w))
        a = l->alignment(), wraps = l->wordWrap();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        a = (g->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    a = QStyle::visualAlignment(w->layoutDirection(), a);
    int left = 0, right = 0, up = 0, down = 0;
    if (!wraps) {
        if (a & Qt::AlignRight)
            left = more_room;
        else if (a & Qt::AlignHCenter)
            left = right = more_room;
        else
            right = more_room;
    }
    if (a & Qt::AlignBottom)
        up = more_room;
    else if (a & Qt::AlignVCenter)
        up = down = more_room;
    else
        down = more_room;
    const QRect placed = w->geometry();
    w->setGeometry(placed.adjusted(-left, -up, right, down));
    const QRect r = ink(w);
    w->setGeometry(placed);
    return r;
}

// In the parent's pixels, every pixel the device pixels touch.
QRect in_parent(const QWidget* w, const QRect& device)
{
    const qreal dpr = w->devicePixelRatioF();
    const QRect r(
        QPoint(int(std::floor(device.left() / dpr)), int(std::floor(device.top() / dpr))),
        QPoint(int(std::ceil((device.right() + 1) / dpr)) - 1, int(std::ceil((device.bottom() + 1) / dpr)) - 1));
    return r.translated(w->pos());
}

bool is_caption(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

// What is wrong with the captions of a window, one line each: a caption's
// text inked smaller than with all the room it needs (cut), none inked, or
// inked beyond its parent or over another control (over its ink where it is
// a caption without a background of its own, over all of its place
// otherwise; one that holds it whole, as a picture its caption, it belongs to).
std::vector<std::string> cut_captions(QWidget* window)
{
    std::vector<std::string> faults;
    std::map<const QWidget*, QRect> inked;  // in the parent's pixels; empty: none
    auto painted_by = [&](QWidget* w) {
        if (!is_caption(w) || w->autoFillBackground() || caption_of(w).trimmed().isEmpty())
            return w->geometry();
        if (!inked.count(w))
            inked[w] = in_parent(w, ink(w));
        return inked[w];
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isHidden() || w->isWindow() || !is_caption(w) || caption_of(w).trimmed().isEmpty())
            continue;
        std::ostringstream what;
        bool fault = false;
        what << name_of(w) << " \"" << text_of(w) << "\" (" << w->font().family().toStdString() << " "
             << w->font().pointSizeF() << "): ";
        const QRect now = ink(w), whole = ink_with_room(w);
        if (now.isEmpty())
            fault = true, what << "no text inked; ";
        else if (now.size() != whole.size())
            fault = true, what << "text inked " << now.width() << " x " << now.height() << " device pixels of "
                               << whole.width() << " x " << whole.height() << "; ";
        QWidget* parent = w->parentWidget();
        const QRect text = in_parent(w, now);
        inked[w] = text;
        if (!now.isEmpty() && !parent->rect().contains(text))
            fault = true, what << "text " << rect(text) << " beyond its parent " << rect(parent->rect()) << "; ";
        const QRect mine = painted_by(w);
        // Controls in a layout are placed by it, not by the design.
        if (!parent->layout())
            for (QObject* o : parent->children()) {
                auto* other = qobject_cast<QWidget*>(o);
                if (!other || other == w || other->isHidden() || other->isWindow())
                    continue;
                const QRect theirs = painted_by(other);
                if (theirs.intersects(mine) && !other->geometry().contains(mine))
                    fault = true, what << "its " << rect(mine) << " over " << other->objectName().toStdString()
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
    WindowOpeners windows = {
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
    add_profile_dialogs(windows);
    for (const auto& [what, open] : windows)
        for (const std::string& fault : cut_in(open))
            ADD_FAILURE() << what << ": " << fault;
}

// A window of the program's kind, laid out in pixels, with controls named
// for the tests.
struct Fixture {
    QWidget window;
    Fixture() { window.setObjectName("fixture"), window.resize(400, 300); }
    template <class W>
    W* add(const char* name, const QRect& place)
    {
        auto* w = new W(&window);
        w->setObjectName(name);
        w->setGeometry(place);
        return w;
    }
    QLabel* label(const char* name, const QRect& place, const char* text, Qt::Alignment a = Qt::AlignLeft)
    {
        auto* l = add<QLabel>(name, place);
        l->setText(text);
        l->setAlignment(a | Qt::AlignVCenter);
        return l;
    }
    void show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

const char* const long_text = "A caption far longer than the place it was given";
const char* const long_paragraph =
    "A word-wrapped caption of many lines, far longer than the place it was given, which needs more "
    "lines than there is room for below it and above it together, whatever the font and the scaling.";

// Each grows into the free room beside it, first away from the side its
// text keeps to, up to the pixel before its neighbour and never into one,
// whichever side the neighbour is on. Every caption here needs more room
// than there is, so where each ends is the free room's edge (by hand from
// the neighbours' places below).
TEST_P(Captions, GrowUpToTheirNeighboursAndNoFurther)
{
    Fixture f;
    for (int top : {10, 40, 70}) {
        f.add<QLineEdit>("left_of", QRect(0, top, 30, 20));     // x 0 to 29
        f.add<QLineEdit>("right_of", QRect(100, top, 60, 20));  // x 100 to 159
    }
    f.label("left_aligned", QRect(40, 10, 40, 20), long_text);
    f.label("right_aligned", QRect(40, 40, 40, 20), long_text, Qt::AlignRight);
    f.add<QCheckBox>("check_box", QRect(40, 70, 40, 20))->setText(long_text);
    // A word-wrapped label grows down to the box below it (y 60), then up to
    // the window's top.
    QLabel* wrapped = f.label("wrapped", QRect(200, 10, 100, 20), long_paragraph);
    wrapped->setWordWrap(true);
    f.add<QLineEdit>("below", QRect(200, 60, 100, 20));
    f.show();

    // Its first and last pixel across (a single line, which may also grow
    // down as tall as its font needs) or down (the word-wrapped label).
    const struct {
        const char* name;
        bool across;
        int first, last;
    } cases[] = {
        // Right to 99 (the neighbour at 100), then left to 30 (the one ending at 29).
        {"left_aligned", true, 30, 99},
        // Left to 30 first, then right to 99.
        {"right_aligned", true, 30, 99},
        {"check_box", true, 30, 99},
        {"wrapped", false, 0, 59},
    };
    for (const auto& c : cases) {
        const QRect g = f.window.findChild<QWidget*>(c.name)->geometry();
        EXPECT_EQ(c.across ? g.left() : g.top(), c.first) << c.name << " at " << rect(g);
        EXPECT_EQ(c.across ? g.right() : g.bottom(), c.last) << c.name << " at " << rect(g);
    }
    EXPECT_EQ(wrapped->x(), 200);
    EXPECT_EQ(wrapped->width(), 100);
}

// Captions with room to grow, of every kind, with a frame too (whose text
// keeps half an x from it): each grows until its text is inked whole.
TEST_P(Captions, WithRoomToGrowAreInkedWhole)
{
    Fixture f;
    QLabel* framed = f.label("framed", QRect(10, 10, 20, 20), "Framed caption");
    framed->setFrameShape(QFrame::Box);
    QLabel* framed_right = f.label("framed_right", QRect(370, 40, 20, 20), "Framed caption", Qt::AlignRight);
    framed_right->setFrameShape(QFrame::Box);
    f.label("plain", QRect(10, 70, 20, 20), "Plain caption");
    f.add<QCheckBox>("check_box", QRect(10, 100, 30, 20))->setText("A check &box");
    f.add<QRadioButton>("option", QRect(10, 130, 30, 20))->setText("An option button");
    f.add<QGroupBox>("frame", QRect(10, 160, 40, 50))->setTitle("A frame's title");
    QLabel* wrapped = f.label("wrapped", QRect(200, 160, 150, 15), long_text);
    wrapped->setWordWrap(true);
    std::map<const QWidget*, QRect> designed;
    for (QWidget* w : f.window.findChildren<QWidget*>())
        designed[w] = w->geometry();
    f.show();
    for (const std::string& fault : cut_captions(&f.window))
        ADD_FAILURE() << fault;
    // None fitted its place at design: each grew.
    for (const auto& [w, place] : designed)
        EXPECT_NE(w->geometry(), place) << name_of(w) << " stayed " << rect(place);
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, Captions,
                         ::testing::Values(DesktopFont{"Platform", nullptr, 0}, DesktopFont{"Sans10", "Sans", 10},
                                           DesktopFont{"Cantarell11", "Cantarell", 11},
                                           DesktopFont{"DejaVuSans10", "DejaVu Sans", 10}),
                         font_name);

}  // namespace
