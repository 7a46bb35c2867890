// The about box and the five information pop-ups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>

#include "tests/common/controls_recording.h"
#include "engine/number_format.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "mainwin/about.h"
#include "mainwin/button_faces.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"
#include "mainwin/korva_windows.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/gui/found.h"

namespace {

using info_popups::Popup;

int px(int twips)
{
    return static_cast<int>(std::lround(twips * QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 1440.0));
}

void discard_closed_windows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Saves a picture of the window when KORVA_SCREENSHOT_DIR names a folder, to be looked at.
void save_picture(QWidget* w)
{
    QString dir = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(w->objectName() + ".png"));
}

class PopupsTest : public CaseTest {
protected:
    void SetUp() override
    {
        CaseTest::SetUp();
        owner = new KorvaG;
        owner->move(100, 80);
        owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner));
    }
    void TearDown() override
    {
        delete owner;
        discard_closed_windows();
    }
    template <class T = QWidget>
    T* child(QWidget* w, const char* name)
    {
        return found(found(w, "window")->findChild<T*>(name), name);
    }
    KorvaG* owner = nullptr;
};

using MomentFactors = CaseTest;
using UsageFactors = CaseTest;
using ButtonFaces = CaseTest;

TEST_F(PopupsTest, EachPopUpHasItsCaptionSizePlaceAndBackgroundAndOpensOnce)
{
    struct Case {
        Popup which;
        const char* name;
        const char* caption;
        int width, height;  // twips
        QPalette::ColorRole background;
    };
    const Case cases[] = {
        {Popup::stress, "InfoSTRESS", "Stresses", 4380, 1356, QPalette::Base},
        {Popup::method, "InfoMETHOD", "Method 1 explanation", 4380, 1668, QPalette::Base},
        {Popup::lgt0, "Infolgt", "Lgt0", 5508, 1464, QPalette::Button},
        {Popup::moment, "Infomoment", "Moment factors KORVA-0S-C101, Ch2., Sec 4, [7.6.4]", 6000, 5256,
         QPalette::Base},
        {Popup::usage_factor, "InfoUF", "Basic Usage factor, KORVA-OS-C201, Ch.2 Sec.1 [5.2.1]", 8004, 2760,
         QPalette::Base},
    };
    for (const auto& c : cases) {
        QPointer<QWidget> w = info_popups::show(*owner, c.which);
        ASSERT_TRUE(w) << c.name;
        save_picture(w);
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), c.caption) << c.name;
        EXPECT_TRUE(w->isVisible() && w->isWindow()) << c.name;
        EXPECT_EQ(w->parentWidget(), owner) << c.name;
        if (c.which == Popup::usage_factor) {
            // Its table is drawn at the program's text size and takes 0.88 of
            // the height: the window is as high as that needs, never lower
            // than its design height.
            EXPECT_EQ(w->width(), px(c.width));
            const int table = info_popups::usage_factor_table_height(qRound(w->width() * 0.96));
            EXPECT_EQ(w->height(), std::max(px(c.height), static_cast<int>(std::ceil(table / 0.88))));
            EXPECT_GE(qRound(w->height() * 0.88), table);
        } else {
            EXPECT_EQ(w->size(), QSize(px(c.width), px(c.height))) << c.name;
        }
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << c.name;  // a fixed border
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << c.name;
        EXPECT_EQ(w->palette().color(QPalette::Window), QApplication::palette().color(c.background)) << c.name;
        // Centred over the main window.
        const QRect o = owner->frameGeometry();
        EXPECT_EQ(w->pos(), QPoint(o.x() + (o.width() - w->width()) / 2, o.y() + (o.height() - w->height()) / 2))
            << c.name;

        // A second request brings the same window forward.
        EXPECT_EQ(info_popups::show(*owner, c.which), w.data()) << c.name;
        EXPECT_EQ(owner->findChildren<QWidget*>(c.name).size(), 1) << c.name;

        // Closing discards it; the next request builds it anew.
        w->close();
        discard_closed_windows();
        EXPECT_TRUE(w.isNull()) << c.name;
        QPointer<QWidget> again = info_popups::show(*owner, c.which);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->isVisible());
        again->close();
    }
}

TEST_F(PopupsTest, TextsOfTheStressAndMethodPopUps)
{
    QWidget* s = info_popups::show(*owner, Popup::stress);
    EXPECT_EQ(child<QLabel>(s, "stress_text")->text(),
              "The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending of the "
              "girder ");
    EXPECT_DOUBLE_EQ(child<QLabel>(s, "stress_text")->font().pointSizeF(), 9.6);
    QWidget* m = info_popups::show(*owner, Popup::method);
    EXPECT_EQ(child<QLabel>(m, "method_text")->text(),
              "Method 1: If the Sigy-stress is 0 or positive, it's assumed that the Sigy-stress in the girder is in "
              "tension due to the combined girder axial force and bending moment over the total span of the "
              "girder, Cyg = 1.0 (ref eq 8.21)");
    EXPECT_EQ(child<QLabel>(m, "method_text")->geometry(), QRect(px(135), px(135), px(4065), px(1410)));
}

TEST_F(PopupsTest, Lgt0ShowsTheValueOfTheCaseWhenOpened)
{
    calc_failed = false;  // as after a calculation that went through (the window's has no tables)
    girder_profile.girder_type = 3;
    check_results.lgt0 = Variant(987.6);
    QPointer<QWidget> w = info_popups::show(*owner, Popup::lgt0);
    save_picture(w);
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "988");  // "#0"
    EXPECT_EQ(child<QLabel>(w, "olgto")->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(child<QLabel>(w, "lgt_text")->text().startsWith("Recommended maximum distance between tripping"));

    // A second request brings it forward without filling it again.
    check_results.lgt0 = Variant(1200.4f);
    EXPECT_EQ(info_popups::show(*owner, Popup::lgt0), w.data());
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "988");
    w->close();
    discard_closed_windows();
    w = info_popups::show(*owner, Popup::lgt0);
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "1200");
    w->close();
    discard_closed_windows();

    // No Lgt0 for a flat bar, an RHS or a trapezoid girder: no value, not the
    // previous girder's.
    for (int16_t type : {4, 5, 7, 8}) {
        girder_profile.girder_type = type;
        w = info_popups::show(*owner, Popup::lgt0);
        EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "") << type;
        w->close();
        discard_closed_windows();
    }
    girder_profile.girder_type = 6;
    check_results.lgt0 = Variant();  // never computed
    EXPECT_EQ(info_popups::lgt0_value_text(), "");
}

// The default case calculated from the delivered tables.
void calculate_default_case()
{
    fresh_case();
    read_delivered_tables();
    recalc::recalculate_all();
}

TEST_F(PopupsTest, Lgt0ShowsTheRecommendedDistanceOfTheCurrentCase)
{
    controls::ScopedRecorder recorder;
    num::set_decimal_sign('.');
    calculate_default_case();
    // By hand: built-up T 600 x 200 x 12 x 20, beta 0.55, Af = 200*20 = 4000,
    // Aw = (600 - 20)*12 = 6960, fys = 345 (flange of 20 mm), E = 210000:
    // 0.55*200*sqrt(4000*210000/((4000 + 6960/3)*345)) = 110*sqrt(385.25) = 2159.06.
    QWidget* w = info_popups::show(*owner, Popup::lgt0);
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "2159");
    w->close();
    discard_closed_windows();

    // A calculation that fails before its buckling check leaves no value.
    case_input.t = int16_t(0);
    EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
    w = info_popups::show(*owner, Popup::lgt0);
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "");
    w->close();
}

// An open pop-up follows every recalculation: the value of the case now, as
// the result list's Lgt0 line has it, none while the case fails.
TEST_F(PopupsTest, Lgt0FollowsEveryRecalculation)
{
    controls::ScopedRecorder recorder;
    KorvaWindows windows;
    controls::ScopedWindows scope(&windows);
    num::set_decimal_sign('.');
    calculate_default_case();
    QPointer<QWidget> w = info_popups::show(*owner, Popup::lgt0);
    ASSERT_EQ(child<QLabel>(w, "olgto")->text(), "2159");

    // fyg 235 of the user-defined girder material; by hand as above:
    // 110*sqrt(4000*210000/((4000 + 6960/3)*235)) = 110*sqrt(565.58) = 2616.0.
    case_input.girder_material = material_table.mat_last_girder;
    case_input.fys = 235;
    recalc::recalculate_all();
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "2616");
    EXPECT_EQ(lgt0_line.lgt0_text, "2616 mm");

    case_input.t = int16_t(0);  // fails before the buckling check
    EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "");

    case_input.t = int16_t(20);
    recalc::recalculate_all();
    EXPECT_EQ(child<QLabel>(w, "olgto")->text(), "2616");
    w->close();
}

TEST_F(PopupsTest, EachPopUpClosesOnlyWhereItsClickCloses)
{
    struct Click {
        Popup which;
        const char* on;  // a control, or "" for the window's background
        bool closes;
    };
    const Click clicks[] = {
        {Popup::stress, "", false},       {Popup::stress, "stress_text", true},
        {Popup::method, "", false},       {Popup::method, "method_text", true},
        {Popup::lgt0, "", true},          {Popup::lgt0, "lgt_text", true},
        {Popup::lgt0, "olgto", true},     {Popup::lgt0, "Label1", true},
        {Popup::moment, "Image1", false}, {Popup::moment, "", true},
        {Popup::usage_factor, "Image1", false}, {Popup::usage_factor, "", true},
    };
    for (const auto& c : clicks) {
        QPointer<QWidget> w = info_popups::show(*owner, c.which);
        QWidget* target = *c.on ? child(w, c.on) : w.data();
        ASSERT_NE(target, nullptr) << c.on;
        // The background is clicked at the lower right corner, outside every control.
        QPoint at = *c.on ? target->rect().center() : QPoint(w->width() - 2, w->height() - 2);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        EXPECT_EQ(!w->isVisible(), c.closes) << w->objectName().toStdString() << " on '" << c.on << "'";
        w->close();
        discard_closed_windows();
    }
}

// Every line of the usage-factor table at the program's text size: the
// five conditions wrap within their column, so the table is at least a
// heading, five rows and the footnote of one line each high.
TEST(UsageFactorTable, IsDrawnAtTheProgramsTextSize)
{
    const QFontMetrics fm(QFont("Arial", 9));
    const int line = fm.lineSpacing();
    EXPECT_GE(info_popups::usage_factor_table_height(512), 7 * line);
    // Narrower, the long conditions take more lines: the table grows, the text does not shrink.
    EXPECT_GT(info_popups::usage_factor_table_height(300), info_popups::usage_factor_table_height(512) + 2 * line);
}

TEST_F(PopupsTest, TablePicturesTakeTheirShareOfTheWindow)
{
    for (auto [which, share] : {std::pair{Popup::moment, 0.92}, std::pair{Popup::usage_factor, 0.88}}) {
        QWidget* w = info_popups::show(*owner, which);
        auto* picture = child<QLabel>(w, "Image1");
        EXPECT_EQ(picture->pos(), QPoint(0, 0));
        EXPECT_EQ(picture->size(), QSize(qRound(w->width() * 0.96), qRound(w->height() * share)));
        EXPECT_EQ(picture->pixmap().size(), picture->size());
        save_picture(w);
        w->close();
    }
}

// Elastic beam theory, worked out independently of the table: a beam of span
// 1 under the load w(x), simply supported moment M0(x); the hogging end
// moments MA, MB of fixed ends follow from zero end rotations (unit-load
// method, EI constant): integral of M(x)(1 - x) = 0 at a fixed end 1 and of
// M(x) x = 0 at a fixed end 3, with M = M0 - MA (1 - x) - MB x.
struct BeamTheory {
    double km1, km2, km3, kr1, kr3;
};

BeamTheory solve_beam(const std::function<double(double)>& load, bool fixed1, bool fixed3)
{
    const int n = 200;  // Simpson steps: exact up to cubics, the loads here are linear
    auto integrate = [&](const std::function<double(double)>& f, double a, double b) {
        double h = (b - a) / n, s = f(a) + f(b);
        for (int i = 1; i < n; ++i)
            s += f(a + i * h) * (i % 2 ? 4 : 2);
        return s * h / 3;
    };
    const double total = integrate(load, 0, 1);
    const double r0 = integrate([&](double s) { return load(s) * (1 - s); }, 0, 1);
    auto m0 = [&](double x) { return r0 * x - integrate([&](double s) { return load(s) * (x - s); }, 0, x); };
    const double a = integrate([&](double x) { return m0(x) * (1 - x); }, 0, 1);
    const double b = integrate([&](double x) { return m0(x) * x; }, 0, 1);
    double ma = 0, mb = 0;
    if (fixed1 && fixed3) {  // [1/3 1/6; 1/6 1/3] (MA, MB) = (a, b)
        ma = (a / 3 - b / 6) / (1.0 / 9 - 1.0 / 36);
        mb = (b / 3 - a / 6) / (1.0 / 9 - 1.0 / 36);
    } else if (fixed1) {
        ma = 3 * a;
    } else if (fixed3) {
        mb = 3 * b;
    }
    double field = 0;
    for (int i = 0; i <= 2000; ++i) {
        double x = i / 2000.0;
        field = std::max(field, m0(x) - ma * (1 - x) - mb * x);
    }
    const double ra = r0 + (ma - mb);
    return {ma > 0 ? 1 / ma : 0, 1 / field, mb > 0 ? 1 / mb : 0, ra / total, (total - ra) / total};
}

TEST_F(MomentFactors, TableAgreesWithElasticBeamTheory)
{
    // Hand check of two entries: uniform load with one end fixed: M = q L^2 / 8
    // at the fixed end, 9 q L^2 / 128 in the field, reactions 5/8 and 3/8 q L;
    // triangular load, both ends fixed: q_max L^2 / 20 = q L^2 / 10 at the
    // heavy end, q L^2 / 15 at the other.
    EXPECT_DOUBLE_EQ(info_popups::beam_cases[1].km2, 128.0 / 9.0);
    EXPECT_EQ(info_popups::beam_cases[3].km1, 10.0);
    EXPECT_EQ(info_popups::beam_cases[3].km3, 15.0);

    auto uniform = [](double) { return 1.0; };
    auto triangular = [](double x) { return 2.0 * (1 - x); };  // mean 1, largest at support 1
    for (const auto& c : info_popups::beam_cases) {
        BeamTheory t = solve_beam(c.triangular ? std::function<double(double)>(triangular) : uniform, c.end1_fixed,
                                  c.end3_fixed);
        auto near = [](double table, double theory) {
            return table == 0 ? theory == 0 : std::abs(table - theory) <= 5e-4 * theory;
        };
        SCOPED_TRACE(std::string(c.triangular ? "triangular" : "uniform") + (c.end1_fixed ? " fixed" : " simple") +
                     (c.end3_fixed ? "-fixed" : "-simple"));
        EXPECT_TRUE(near(c.km1, t.km1)) << c.km1 << " vs " << t.km1;
        EXPECT_TRUE(near(c.km2, t.km2)) << c.km2 << " vs " << t.km2;
        EXPECT_TRUE(near(c.km3, t.km3)) << c.km3 << " vs " << t.km3;
        EXPECT_TRUE(near(c.kr1, t.kr1)) << c.kr1 << " vs " << t.kr1;
        EXPECT_TRUE(near(c.kr3, t.kr3)) << c.kr3 << " vs " << t.kr3;
    }
    // The six cases: two loads on three kinds of support.
    int seen = 0;
    for (bool tri : {false, true})
        for (auto [f1, f3] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, false}})
            for (const auto& c : info_popups::beam_cases)
                seen += c.triangular == tri && c.end1_fixed == f1 && c.end3_fixed == f3;
    EXPECT_EQ(seen, 6);
}

TEST_F(MomentFactors, DrawnTableShowsEveryCase)
{
    // The sketch of each of the six rows holds the blue of its load.
    QImage img = info_popups::draw_moment_table(QSize(384, 322)).toImage();
    const QColor load(210, 225, 240);
    const double top = 322 * 0.15, row = 322 * 0.12;
    for (int r = 0; r < 6; ++r) {
        int found = 0;
        for (int y = int(top + r * row); y < int(top + (r + 1) * row); ++y)
            for (int x = 0; x < int(384 * 0.40); ++x)
                found += img.pixelColor(x, y) == load;
        EXPECT_GT(found, 20) << "row " << r;
    }
    EXPECT_LT(img.pixelColor(0, 0).lightness(), 200);  // the grid's corner
}

TEST_F(UsageFactors, BasicUsageFactorsByLoadingCondition)
{
    const double expected[5] = {0.60, 0.80, 1.00, 1.00, 1.00};
    const char* letters[5] = {"a)", "b)", "c)", "d)", "e)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(info_popups::usage_conditions[i].eta0, expected[i]);
        EXPECT_STREQ(info_popups::usage_conditions[i].condition, letters[i]);
        EXPECT_GT(std::strlen(info_popups::usage_conditions[i].what), 10u);
    }
}

TEST_F(PopupsTest, AboutBoxTextsPlaceAndClicks)
{
    QPointer<QWidget> box = about::show_about(*owner);
    ASSERT_TRUE(box);
    save_picture(box);
    EXPECT_EQ(box->objectName(), "about");
    EXPECT_EQ(box->windowTitle(), "About KORVA-G");
    EXPECT_EQ(box->size(), QSize(px(7644), px(3384)));
    EXPECT_EQ(box->parentWidget(), owner);
    QRect screen = owner->screen()->geometry();
    EXPECT_EQ(box->pos(), QPoint(screen.left() + (screen.width() - box->width()) / 2,
                                 screen.top() + (screen.height() - box->height()) / 2));
    EXPECT_EQ(box->palette().color(QPalette::Window), QApplication::palette().color(QPalette::HighlightedText));

    auto* ab1 = child<QLabel>(box, "ab1");
    EXPECT_EQ(ab1->text(), "KORVA-G");
    EXPECT_TRUE(ab1->font().bold());
    EXPECT_DOUBLE_EQ(ab1->font().pointSizeF(), 27.6);
    EXPECT_EQ(ab1->palette().color(QPalette::WindowText), QColor(0, 85, 152));  // title_colour
    EXPECT_EQ(ab1->pos(), QPoint(px(1440), px(180)));
    EXPECT_EQ(child<QLabel>(box, "ab2")->text(), "Girder check based on KOR-RP-C201");
    EXPECT_EQ(child<QLabel>(box, "ab3")->text(), "Version 2.3.0");
    EXPECT_FALSE(child<QLabel>(box, "ab4")->text().isEmpty());
    // No web address or e-mail of a maker is invented.
    EXPECT_EQ(child<QLabel>(box, "ab5")->text(), "");
    EXPECT_EQ(child<QLabel>(box, "ab6")->text(), "");
    EXPECT_EQ(child<QLabel>(box, "Picture5")->geometry(), QRect(px(180), px(405), px(804), px(804)));
    EXPECT_EQ(child<QLabel>(box, "Picture1")->geometry(), QRect(px(180), px(2160), px(1800), px(708)));

    // The emblem is drawn in code, in the title colour.
    QImage emblem = child<QLabel>(box, "Picture1")->pixmap().toImage();
    EXPECT_EQ(emblem.pixelColor(emblem.height() / 2, 4), QColor(0, 85, 152));

    // Clicks on the background, the emblem, ab4 and the empty links leave it open.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, px(1500)));
    for (const char* name : {"Picture1", "ab4", "ab5", "ab6"})
        QTest::mouseClick(child(box, name), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(about::show_about(*owner), box.data());  // opened once

    // ab1, ab2, ab3 and Picture5 close it.
    for (const char* name : {"ab1", "ab2", "ab3", "Picture5"}) {
        box = about::show_about(*owner);
        QTest::mouseClick(child(box, name), Qt::LeftButton);
        EXPECT_FALSE(box->isVisible()) << name;
        discard_closed_windows();
    }
}

TEST_F(ButtonFaces, GlassesAndBracketAreDrawnOnATransparentGround)
{
    QImage glasses = button_faces::draw_glasses(QSize(40, 40)).toImage();
    EXPECT_EQ(glasses.pixelColor(0, 39).alpha(), 0);  // a corner stays clear
    EXPECT_EQ(glasses.pixelColor(12, 23), QColor(200, 225, 245));  // inside the left lens
    QImage bracket = button_faces::draw_bracket(QSize(64, 64)).toImage();
    EXPECT_EQ(bracket.pixelColor(30, 20), QColor(0, 85, 152));  // the bracket
    EXPECT_EQ(bracket.pixelColor(60, 60).alpha(), 0);
    QString dir = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        button_faces::draw_glasses(QSize(80, 80)).save(QDir(dir).filePath("glasses.png"));
        button_faces::draw_bracket(QSize(80, 80)).save(QDir(dir).filePath("bracket.png"));
    }
}

}  // namespace
