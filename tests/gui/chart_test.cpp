#include <functional>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <gtest/gtest.h>

#include "display/chart.h"
#include "engine/controls.h"
#include "engine/numeric.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "files/batch_file.h"
#include "files/batch_run.h"
#include "files/file_commands.h"
#include "mainwin/korva_windows.h"
#include "tests/common/case_fixture.h"
#include "tests/common/delivered_tables.h"
#include "tests/gui/found.h"

namespace {

// A scan over a 600 mm girder on a 20 mm plate with its neutral axis 190 mm
// above the plate's mid-plane: rows -420 to 189. It is this case's scan, as
// the z* optimisation leaves it.
void set_scan(int16_t zt, int zp)
{
    zstar_scan.zt_int = zt;
    zstar_scan.zp_int = zp;
    zstar_scan.scanned = true;
}

void put(long i, float uf1g, float uf1p, float uf2g, float uf2p)
{
    ZStarScan& z = zstar_scan;
    z.at(z.zscan_uf1g, i) = uf1g;
    z.at(z.zscan_uf1p, i) = uf1p;
    z.at(z.zscan_uf2g, i) = uf2g;
    z.at(z.zscan_uf2p, i) = uf2p;
}

QLineSeries* series(int s)
{
    auto* view = found(found(usage_chart::window(), "chart")->findChild<QChartView*>("MSChart1"), "MSChart1");
    return found(qobject_cast<QLineSeries*>(view->chart()->series().value(s)), "series " + std::to_string(s));
}

struct StandInMain {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    StandInMain()
    {
        window->setObjectName("korva_g");
        window->resize(1000, 700);
    }
    ~StandInMain() { usage_chart::close(); QApplication::processEvents(); }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

using ChartTable = CaseTest;
using ChartWindow = CaseTest;

}  // namespace

TEST_F(ChartTable, KnownScan)
{
    set_scan(420, 190);
    put(-420, 0.12345f, 1.0f, -0.5f, 2.9996f);
    put(189, 0.5f, 0.25f, 0.75f, 1.5f);
    usage_chart::ChartTable t = usage_chart::build_chart_table();
    EXPECT_EQ(t.first_row, -420);
    EXPECT_EQ(t.last_row, 189);
    ASSERT_EQ(t.rows.size(), 610u);
    EXPECT_EQ(zstar_scan.chart_first_row.kind(), num::Variant::Kind::int16);
    EXPECT_EQ(zstar_scan.chart_first_row.dbl(), -420);
    EXPECT_EQ(zstar_scan.chart_last_row, 189);

    // Row -420 is labelled -420 and holds what the scan stored under -420.
    EXPECT_EQ(t.rows.front().row, -420);
    EXPECT_EQ(t.rows.front().label, " -420");
    EXPECT_EQ(t.rows.front().uf, (std::array<double, 4>{0.123, 1.0, -0.5, 3.0}));
    EXPECT_EQ(t.rows.back().label, " 189");
    EXPECT_EQ(t.rows.back().uf, (std::array<double, 4>{0.5, 0.25, 0.75, 1.5}));
    EXPECT_EQ(t.rows[420].label, " 0");
}

TEST_F(ChartTable, RoundsHalvesToEven)
{
    // 0.0625 and 0.1875 are exact in binary: x 1000 gives 62.5 and 187.5.
    EXPECT_EQ(usage_chart::round3(0.0625f), 0.062);
    EXPECT_EQ(usage_chart::round3(0.1875f), 0.188);
    EXPECT_EQ(usage_chart::round3(-0.0625f), -0.062);
    // 0.12345f is 0.1234500035...: above the half.
    EXPECT_EQ(usage_chart::round3(0.12345f), 0.123);
    EXPECT_EQ(usage_chart::round3(3.4567f), 3.457);
}

TEST_F(ChartTable, EmptyScan)
{
    set_scan(0, 0);  // rows 0 to -1: nothing to plot
    usage_chart::ChartTable t = usage_chart::build_chart_table();
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(zstar_scan.chart_last_row, -1);
}

TEST_F(ChartTable, ScanAtAndBeyondItsBounds)
{
    set_scan(3000, 3001);
    put(-3000, 0.1f, 0.2f, 0.3f, 0.4f);
    put(3000, 1.1f, 1.2f, 1.3f, 1.4f);
    usage_chart::ChartTable t = usage_chart::build_chart_table();
    ASSERT_EQ(t.rows.size(), 6001u);
    EXPECT_EQ(t.rows.front().uf[3], 0.4);
    EXPECT_EQ(t.rows.back().uf[0], 1.1);

    for (auto [zt, zp] : {std::pair<int16_t, int>{3001, 10}, std::pair<int16_t, int>{10, 3002}}) {
        set_scan(zt, zp);
        try {
            usage_chart::build_chart_table();
            ADD_FAILURE() << "rows beyond the scan were read";
        } catch (const num::RuntimeError& e) {
            EXPECT_EQ(e.number(), num::err_subscript);
        }
    }
}

TEST_F(ChartTable, Placement)
{
    // left = 1000 - 1.1 x 449 = 506.1, top = 0.05 x 700 = 35, from the
    // monitor's corner; where the main window lies on it does not count.
    const QSize frame(449, 442);
    EXPECT_EQ(usage_chart::chart_placement({QRect(300, 200, 1000, 700), QRect(0, 0, 1920, 1080)}, frame),
              QPoint(506, 35));
    EXPECT_EQ(usage_chart::chart_placement({QRect(2000, 10, 1000, 700), QRect(1920, 0, 1366, 768)}, frame),
              QPoint(1920 + 506, 35));
}

TEST_F(ChartWindow, ShowsTheScanWhenOpened)
{
    StandInMain main;
    set_scan(420, 190);
    put(-420, 0.12345f, 1.0f, -0.5f, 2.0f);
    usage_chart::show();
    settle();

    QWidget* w = usage_chart::window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "chart");
    EXPECT_EQ(w->windowTitle(), "Diagram of Usage Factors");
    EXPECT_EQ(w->parentWidget(), main.window.get());
    EXPECT_EQ(w->size(), QSize(449, 442));  // 6732 x 6636 twips
    EXPECT_EQ(w->pos(), QPoint(506, 35));
    EXPECT_TRUE(usage_chart::is_shown());

    auto* view = w->findChild<QChartView*>("MSChart1");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->chart()->title(), "USAGE FACTORS / Z*");
    ASSERT_EQ(view->chart()->series().size(), 4);
    const char* names[] = {"UF1g", "UF1p", "UF2g", "UF2p"};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(series(s)->name(), names[s]);
        EXPECT_EQ(series(s)->count(), 610);
    }
    EXPECT_EQ(series(0)->at(0), QPointF(-420, 0.123));
    EXPECT_EQ(series(3)->at(0), QPointF(-420, 2.0));

    auto axes = view->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto* uf_axis = qobject_cast<QValueAxis*>(axes.front());
    ASSERT_TRUE(uf_axis);
    EXPECT_EQ(uf_axis->min(), -1.0);
    EXPECT_EQ(uf_axis->max(), 3.0);
    EXPECT_EQ(uf_axis->tickCount(), 5);
    EXPECT_EQ(uf_axis->minorTickCount(), 4);
}

TEST_F(ChartWindow, RefillAndRedraw)
{
    StandInMain main;
    set_scan(420, 190);
    usage_chart::show();
    settle();
    ASSERT_EQ(series(0)->count(), 610);

    // Painting refills from a queue, never from inside the paint: a shown
    // window settles after a fill or two.
    long fills = usage_chart::fill_count();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
    EXPECT_LE(usage_chart::fill_count() - fills, 1);

    // A redraw shows the data of the last fill; a refill the scan's.
    set_scan(10, 20);
    usage_chart::refresh(false);
    settle();
    EXPECT_EQ(series(0)->count(), 610);
    usage_chart::refresh(true);
    EXPECT_EQ(series(0)->count(), 30);

    // Hidden: nothing is refilled.
    found(usage_chart::window(), "chart")->hide();
    set_scan(0, 5);
    fills = usage_chart::fill_count();
    usage_chart::refresh(true);
    EXPECT_EQ(usage_chart::fill_count(), fills);
    EXPECT_FALSE(usage_chart::is_shown());

    // Shown again (a fresh paint): it refills from the arrays.
    found(usage_chart::window(), "chart")->show();
    settle();
    EXPECT_EQ(series(0)->count(), 5);
}

TEST_F(ChartWindow, ScanBeyondBoundsEmptiesTheChartAndRaises)
{
    StandInMain main;
    set_scan(420, 190);
    usage_chart::show();
    settle();
    ASSERT_EQ(series(0)->count(), 610);

    set_scan(3001, 10);
    EXPECT_THROW(usage_chart::refresh(true), num::RuntimeError);
    EXPECT_EQ(series(0)->count(), 0) << "an earlier scan must not stay on show";

    set_scan(0, 0);
    usage_chart::refresh(true);
    EXPECT_EQ(series(2)->count(), 0);
}

// A batch line whose sections fail shows its failure without a
// recalculation: the scan of the case before it goes from the chart; the
// next case that calculates shows its own.
TEST_F(ChartWindow, FailedCalculationEmptiesTheChart)
{
    read_delivered_tables();
    StandInMain main;
    KorvaWindows windows;
    controls::ScopedWindows scope(&windows);
    case_options.optimize_zstar = 1;
    recalc::recalculate_all();
    usage_chart::show();
    settle();
    const int rows = zstar_scan.zt_int + zstar_scan.zp_int.int16();
    ASSERT_GT(rows, 0);
    ASSERT_EQ(series(0)->count(), rows);

    recalc::show_failure("Girder section: area <= 0");
    ASSERT_TRUE(calc_failed);
    EXPECT_EQ(series(0)->count(), 0) << "the scan of the case before must not stay on show";

    recalc::recalculate_all();
    ASSERT_FALSE(calc_failed);
    EXPECT_EQ(series(0)->count(), rows);
}

// An open chart follows every recalculation in every check mode, however the
// case comes: typed, by File > New, by a line of a batch file. A case with a
// scan of its own shows it (the default girder, optimised, with another psd
// has another scan, and the chart's first UF1g point is the scan's value at
// its first row as the recalculation left it). A case without one (z* not
// optimised, a sniped girder, a failed case) shows no curve, though the
// chart showed an earlier case's curves up to then.
TEST_F(ChartWindow, FollowsEveryRecalculationInEveryCheckMode)
{
    read_delivered_tables();
    StandInMain main;
    KorvaWindows windows;
    controls::ScopedWindows scope(&windows);
    case_options.optimize_zstar = 1;
    recalc::recalculate_all();
    usage_chart::show();
    settle();
    // The scan's UF1g at its first row, as the chart rounds it.
    const auto first_uf1g = [] {
        ZStarScan& z = zstar_scan;
        return usage_chart::round3(z.at(z.zscan_uf1g, -z.zt_int));
    };
    ASSERT_EQ(series(0)->at(0).y(), first_uf1g());

    // The delivered start-up line: the default girder, z* not optimised
    // (field 9), continuous. Before it a line whose girder code is unknown,
    // which fails.
    QTemporaryDir dir;
    const QString batch = dir.filePath("lines.korvi");
    {
        const QByteArray line = "Project\tTest\t0\t1\t345\t345\t210000\t1.15\t0\t0\t0\t0\t6000\t12\t24\t0\t0\t0\t"
                                "TG\t600x200x12x20\t0\tLR\t200x90x9x14\t3000\t2000\t6000\t12000\t3000\t600\t20\t"
                                "-100\t-100\t-30\t40\t0.05\r\n";
        QByteArray failing = line;
        failing.replace("TG\t", "QQ\t");
        QFile f(batch);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(failing + line + "End\r\n");
    }

    const auto optimised = [](int16_t mode, double p1) {
        return [mode, p1] {
            case_options.check_mode = mode;
            case_options.girder_sniped = 0;
            case_options.optimize_zstar = 1;
            case_input.p1 = p1;
            recalc::recalculate_all();
        };
    };
    struct Case {
        const char* name;
        std::function<void()> make;
        bool scanned;  // the case has a z* scan of its own
    };
    const Case cases[] = {
        {"Buckling + Yield, psd 0.15", optimised(2, 0.15), true},
        {"Yield, psd 0.05", optimised(1, 0.05), true},
        {"Optimize z* off",
         [] {
             case_options.optimize_zstar = 0;
             recalc::recalculate_all();
         },
         false},
        {"Buckling, psd 0.15", optimised(0, 0.15), true},
        // A new project: psd 0.05, z* not optimised.
        {"File > New", file_commands::file_new, false},
        {"Buckling, psd 0.25", optimised(0, 0.25), true},
        {"a sniped girder",
         [] {
             case_options.girder_sniped = 1;
             recalc::recalculate_all();
         },
         false},
        {"continuous again, psd 0.15", optimised(0, 0.15), true},
        // As the Database window loads its lines: the first, which fails, then the second.
        {"a batch line without z*, after a failed one",
         [&batch] {
             batch::read_batch_file(batch.toStdString());
             EXPECT_ANY_THROW(batch_run::load_line(0));
             batch_run::load_line(1);
             ASSERT_EQ(case_options.optimize_zstar, 0);
             ASSERT_FALSE(calc_failed);
         },
         false},
        {"Buckling + Yield, psd 0.25", optimised(2, 0.25), true},
        {"a failed case",
         [] {
             case_input.tau1 = 250;  // above fyp / sqrt(3): the effective width fails
             EXPECT_THROW(recalc::recalculate_all(), num::RuntimeError);
         },
         false},
    };
    double shown = first_uf1g();  // the first UF1g of the curves last on show
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.scanned) {
            ASSERT_GT(series(0)->count(), 0) << "an earlier case's curves are on show";
            c.make();
            EXPECT_EQ(series(0)->count(), 0);
            continue;
        }
        c.make();
        ASSERT_NE(first_uf1g(), shown) << "the case should have another scan";
        EXPECT_EQ(series(0)->at(0), QPointF(-zstar_scan.zt_int, first_uf1g()));
        EXPECT_EQ(series(0)->count(), zstar_scan.zt_int + zstar_scan.zp_int.int16());
        shown = first_uf1g();
    }
}

TEST_F(ChartWindow, CloseUnloadsAndTheNextOpeningCreatesAgain)
{
    StandInMain main;
    set_scan(420, 190);
    usage_chart::show();
    settle();
    QWidget* first = usage_chart::window();
    first->move(0, 0);
    usage_chart::close();
    EXPECT_FALSE(usage_chart::window());
    EXPECT_FALSE(usage_chart::is_shown());
    settle();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    usage_chart::show();
    settle();
    ASSERT_TRUE(usage_chart::window());
    EXPECT_EQ(found(usage_chart::window(), "chart")->pos(), QPoint(506, 35));
}
