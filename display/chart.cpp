#include "display/chart.h"

#include <cmath>

#include <QCloseEvent>
#include <QPointer>
#include <QWindow>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "engine/numeric.h"
#include "engine/quietly.h"
#include "engine/state.h"
#include "platform/base/colours.h"
#include "platform/base/program_font.h"
#include "platform/base/text.h"
#include "platform/base/units.h"
#include "platform/controls/controls_qt.h"
#include "platform/windows/activation.h"
#include "platform/windows/modal.h"
#include "platform/windows/on_screen.h"
#include "platform/windows/owner.h"

namespace usage_chart {

namespace {

long g_fills = 0;

class ChartWindow : public QWidget {
public:
    explicit ChartWindow(QWidget* owner);

    // Hands the scan to the chart and redraws it. A case without a scan of
    // its own, or a scan that cannot be read, leaves the chart empty rather
    // than showing an earlier one.
    void fill();
    void redraw() { view_->viewport()->update(); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void set_table(const ChartTable& table);
    // Filling inside a paint would paint again; the fill waits for the
    // event loop, and several exposures in a row give one fill.
    void queue_fill();

    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    std::array<QLineSeries*, 4> series_{};
    QCategoryAxis* z_axis_ = nullptr;
    QValueAxis* uf_axis_ = nullptr;
    bool fill_pending_ = false;
    bool filtering_ = false;
};

QPointer<ChartWindow> g_window;

ChartWindow::ChartWindow(QWidget* owner) : QWidget(owner)
{
    owned::give_frame(this);
    setObjectName("chart");
    setWindowTitle("Diagram of Usage Factors");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(program_font::font());
    setFixedSize(units::px(6732), units::px(6636));
    // The chart is drawn white on the light window colour; under a dark
    // desktop its surround keeps that ground.
    colours::fill(this, colours::picture_palette().color(QPalette::Window));

    chart_ = new QChart;
    chart_->setTitle("USAGE FACTORS / Z*");
    chart_->legend()->setAlignment(Qt::AlignBottom);
    z_axis_ = new QCategoryAxis;
    z_axis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // A label every 50 rows is too close for level text in this width.
    z_axis_->setLabelsAngle(-90);
    z_axis_->setLabelsFont(QFont("Arial", 7));
    uf_axis_ = new QValueAxis;
    uf_axis_->setRange(value_min, value_max);
    uf_axis_->setTickCount(5);       // 4 major divisions
    uf_axis_->setMinorTickCount(4);  // 5 minor divisions each
    uf_axis_->setLabelFormat("%.1f");
    chart_->addAxis(z_axis_, Qt::AlignBottom);
    chart_->addAxis(uf_axis_, Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        series_[i] = new QLineSeries;
        series_[i]->setName(series_names[i]);
        chart_->addSeries(series_[i]);
        series_[i]->attachAxis(z_axis_);
        series_[i]->attachAxis(uf_axis_);
    }

    view_ = new QChartView(chart_, this);
    view_->setObjectName("MSChart1");
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setGeometry(0, 0, units::px(6720), units::px(6630));
}

void ChartWindow::set_table(const ChartTable& table)
{
    for (int s = 0; s < 4; ++s) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(table.rows.size()));
        for (const ChartRow& r : table.rows)
            points.append(QPointF(r.row, r.uf[s]));
        series_[s]->replace(points);
    }
    for (const QString& label : z_axis_->categoriesLabels())
        z_axis_->remove(label);
    if (table.rows.empty()) {
        z_axis_->setRange(0, 1);
        return;
    }
    // One category per row, a label and a tick every 50 rows from the first.
    z_axis_->setStartValue(table.first_row - 1);
    for (size_t i = 0; i < table.rows.size(); i += categories_per_label)
        z_axis_->append(text::qt(table.rows[i].label), table.rows[i].row);
    z_axis_->setRange(table.first_row, table.last_row);
}

void ChartWindow::fill()
{
    ++g_fills;
    ChartTable table;
    // Without a scan of this case (z* not optimised, a sniped girder, a
    // failed case) the arrays hold an earlier case's.
    if (!zstar_scan.scanned) {
        set_table({});
        redraw();
        return;
    }
    try {
        table = build_chart_table();
    } catch (...) {
        set_table({});
        redraw();
        throw;
    }
    set_table(table);
    redraw();
}

void ChartWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!filtering_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        filtering_ = true;
    }
    queue_fill();
}

void ChartWindow::closeEvent(QCloseEvent* e)
{
    // Closed is unloaded: the next opening creates and places it again.
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(e);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        queue_fill();
    return QWidget::eventFilter(watched, e);
}

void ChartWindow::queue_fill()
{
    if (fill_pending_)
        return;
    fill_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fill_pending_ = false;
            quietly::run([this] { fill(); });
        },
        Qt::QueuedConnection);
}

}  // namespace

double round3(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

ChartTable build_chart_table()
{
    ZStarScan& z = zstar_scan;
    const int16_t first = num::to_int16(-static_cast<double>(z.zt_int));
    const int16_t last = (z.zp_int - num::Variant(1)).int16();
    z.chart_first_row = num::Variant(first);
    z.chart_last_row = last;

    ChartTable t;
    t.first_row = first;
    t.last_row = last;
    for (int i = first; i <= last; ++i) {
        ChartRow r;
        r.row = i;
        r.label = " " + std::to_string(i);
        r.uf = {round3(z.at(z.zscan_uf1g, i)), round3(z.at(z.zscan_uf1p, i)), round3(z.at(z.zscan_uf2g, i)),
                round3(z.at(z.zscan_uf2p, i))};
        t.rows.push_back(std::move(r));
    }
    return t;
}

QPoint chart_placement(const on_screen::Around& around, const QSize& frame)
{
    return around.monitor.topLeft() +
           QPoint(static_cast<int>(std::nearbyint(around.owner.width() - 1.1 * frame.width())),
                  static_cast<int>(std::nearbyint(0.05 * around.owner.height())));
}

void show()
{
    // One whose close waits for a modal stays; one whose deletion waits is gone.
    if (g_window && !modal::cancel_waiting_close(g_window))
        g_window = nullptr;
    if (!g_window) {
        QWidget* owner = controls::find_widget("korva_g.");
        g_window = new ChartWindow(owner);
        if (owner)
            on_screen::place(g_window, owner, chart_placement);
    }
    g_window->show();
    g_window->raise();
    activation::give_keyboard(g_window);
}

void close()
{
    if (ChartWindow* w = g_window)
        w->close();
}

bool is_shown() { return g_window && g_window->isVisible(); }

QWidget* window() { return g_window && !modal::waits(g_window) ? g_window : nullptr; }

void refresh(bool refill)
{
    if (!is_shown())
        return;
    if (refill)
        g_window->fill();
    g_window->redraw();
}

long fill_count() { return g_fills; }

}  // namespace usage_chart
