/*
 * Runs the More Results window, a fixed-size top-level widget whose table shows a header and 29
 * rows of girder-check values taken from check_results and girder_section. The table is refilled
 * each time the window becomes active, or when fill_grid is called. At most one window is tracked,
 * through the guarded pointer g_window, which show creates and closeEvent clears. Qt's own wheel
 * handling never scrolls the table; instead an application-wide WheelHook, installed while the
 * table has focus, catches turns anywhere in the window and moves the top row by one. Focus,
 * activation, close and destruction each drop or reinstall that single hook.
 */
#include "display/more_results.h"

#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include "engine/number_format.h"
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

namespace more_results {

namespace {

// A chapter heading has text only in the parameter cell, and fill paints the whole row bold on the
// button-face colour.
GridRow chapter(const char* title) { return {{title, "", "", ""}, true}; }

// Unit and reference default to empty cells, which fill leaves without an item.
GridRow value(const char* name, std::string v, const char* unit = "", const char* reference = "")
{
    return {{name, std::move(v), unit, reference}, false};
}

// Closing deletes the window (WA_DeleteOnClose), so g_window is a QPointer that goes null once the
// window is deleted.
class DetailedResult : public QWidget {
public:
    explicit DetailedResult(QWidget* owner);
    ~DetailedResult() override;

    void fill();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QTableWidget* grid_ = nullptr;
};

// The one tracked window, or null; show, close, window and fill_grid all go through it.
QPointer<DetailedResult> g_window;

DetailedResult::DetailedResult(QWidget* owner) : QWidget(owner)
{
    owned::give_frame(this);
    setObjectName("detailedresult");
    setWindowTitle("More Results");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(program_font::font());
    setFixedSize(units::px(6408), units::px(4620));

    grid_ = new QTableWidget(this);
    grid_->setObjectName("MSFlexGrid1");
    // fill divides this width among the four columns through column_widths.
    grid_->setGeometry(units::px(45), units::px(135), units::px(6270), units::px(3885));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-item scrolling makes the vertical scroll bar's value the index of the first visible row,
    // which top_row and set_top_row rely on.
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->verticalHeader()->hide();
    // The grid scrolls by the wheel only through the hook: never by itself.
    for (QObject* o : {static_cast<QObject*>(grid_), static_cast<QObject*>(grid_->viewport()),
                       static_cast<QObject*>(grid_->verticalScrollBar())})
        o->installEventFilter(this);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setGeometry(units::px(4905), units::px(4095), units::px(1050), units::px(405));
    connect(ok, &QPushButton::clicked, this, [this] { quietly::run([this] { close(); }); });

    // Filled anew each time the window becomes the program's active window.
    activation::track(this, [this] {
        // Any hook is dropped first, whichever window holds it, and is taken back for this table
        // only when the table already has the focus; fill then rebuilds every cell.
        flexgrid::unhook_mouse_wheel();
        if (grid_->hasFocus())
            flexgrid::hook_mouse_wheel(this, grid_);
        fill();
    });
}

DetailedResult::~DetailedResult()
{
    // Never leave the hook on a window that is gone, nor take it from a
    // newer window of this name.
    if (flexgrid::hooks(this))
        flexgrid::unhook_mouse_wheel();
}

void DetailedResult::fill()
{
    // When the calculation failed, these rows already have their value cells cleared.
    const std::array<GridRow, grid_rows> rows = grid_rows_of_state();

    // clearContents removes every body item, so a cell that this fill skips shows nothing rather
    // than an old value.
    grid_->clearContents();
    grid_->setColumnCount(grid_columns);
    grid_->setRowCount(grid_rows - 1);  // the header row is the grid's header
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setStretchLastSection(false);

    // Example: a table 200 pixels wide gets columns of 70, 40, 20 and 70.
    const std::array<int, grid_columns> widths = column_widths(grid_->width());
    for (int c = 0; c < grid_columns; ++c)
        grid_->setColumnWidth(c, widths[c]);
    grid_->setWordWrap(true);

    // Values are right-aligned; parameter, unit and reference are left-aligned.
    const Qt::Alignment align[grid_columns] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                               Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter};
    QFont bold = grid_->font();
    bold.setBold(true);

    for (int c = 0; c < grid_columns; ++c) {
        // Row 0 becomes the horizontal header, always in bold.
        auto* h = new QTableWidgetItem(text::qt(rows[0].cells[c]));
        h->setFont(bold);
        h->setTextAlignment(align[c]);
        grid_->setHorizontalHeaderItem(c, h);
    }
    // Rows 1 to 29 go to table rows 0 to 28. Empty cells get no item, so the padding rows and a
    // cleared value column show blank.
    for (int r = 1; r < grid_rows; ++r) {
        for (int c = 0; c < grid_columns; ++c) {
            const std::string& text = rows[r].cells[c];
            if (text.empty())
                continue;
            auto* item = new QTableWidgetItem(text::qt(text));
            item->setTextAlignment(align[c]);
            if (rows[r].chapter) {
                item->setFont(bold);
                // The window's button colour becomes the chapter background, and the foreground
                // comes from colours::text_on given that face and the table's text colour.
                const QColor face = palette().color(QPalette::Button);
                item->setBackground(face);
                item->setForeground(colours::text_on(face, grid_->palette().color(QPalette::Text)));
            }
            grid_->setItem(r - 1, c, item);
        }
    }
    // With word wrap on, rows grow to fit long text within the set column widths.
    grid_->resizeRowsToContents();
}

void DetailedResult::closeEvent(QCloseEvent* e)
{
    // This drops the hook even when another window holds it. g_window is then cleared only if it
    // still points here, so a newer window stays tracked.
    flexgrid::unhook_mouse_wheel();
    if (g_window == this)
        g_window = nullptr;
    QWidget::closeEvent(e);
}

// Installed on the table, its viewport and its scroll bar. Every wheel event there is swallowed,
// and focus entering or leaving the table itself installs or drops the hook.
bool DetailedResult::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Wheel: return true;  // the hook has done what the wheel does here
    case QEvent::FocusIn:
        // Reinstalling replaces whatever hook another window held.
        if (watched == grid_)
            quietly::run([this] {
                flexgrid::unhook_mouse_wheel();
                flexgrid::hook_mouse_wheel(this, grid_);
            });
        break;
    case QEvent::FocusOut:
        if (watched == grid_)
            quietly::run([] { flexgrid::unhook_mouse_wheel(); });
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace

namespace {

// The 30 rows in grid order: the header, four chapters with their values, and two empty padding
// rows that fill the array.
std::array<GridRow, grid_rows> rows_of_state()
{
    const CheckResults& c = check_results;
    const GirderSection& g = girder_section;
    using num::format;
    return {{
        {{" Parameter", "Value", "unit", " Reference"}, false},
        chapter(" Ch 8.2 Girder forces"),
        value(" Q", format(c.q_factor, "#0.000")),
        value(" C", format(c.c_factor, "#0.000"), "", "Eq 8.4/8.5"),
        value(" Taucrl", format(c.taucrl, "#0.000"), " MPa"),
        value(" Taucrg", format(c.taucrg, "#0.000"), " MPa"),
        value(" p0", format(c.p0, "#0.0000"), "", " Eq 8.3"),
        chapter(" Ch 8.3 Resistance parameters"),
        value(" fe", format(c.fe, "#0.000"), " MPa"),
        value(" lamdast", format(c.lamdast, "#0.000")),
        value(" fks", format(c.fks, "#0.000"), " MPa"),
        value(" lamdapl", format(c.lamdapl, "#0.000")),
        value(" fkp", format(c.fkp, "#0.000"), " MPa"),
        value(" WeG", format(g.weg1, "0.000E+0"), " mm3", " point 1"),
        value(" Wep", format(g.wep1, "0.000E+0"), " mm3", " point 1"),
        value(" WeG", format(g.weg2, "0.000E+0"), " mm3", " point 2"),
        value(" Wep", format(g.wep2, "0.000E+0"), " mm3", " point 2"),
        value(" Ne", format(c.ne, "0.000"), " kN", "Eq 8.16"),
        value(" iGe", format(c.ige, "0.000E+0"), " mm", "Eq 8.17"),
        chapter(" Ch 8.4 Effective width"),
        value(" CxG", format(c.cxg, "#0.000")),
        value(" CyG1", format(c.cyg1, "#0.000")),
        value(" CyG2", format(c.cyg2, "#0.000")),
        value(" CtG", format(c.ctg, "#0.000")),
        value(" Le", format(c.le, "#0.000"), " mm", "Eq 8.18"),
        chapter(" Ch 8.5 Torsional"),
        value(" fETG", format(c.fetg, "#0.000"), " MPa", "Eq 8.30"),
        value(" fTG", format(c.ftg, "#0.000"), " MPa", "Eq 8.27"),
        GridRow{},
        GridRow{},
    }};
}

}  // namespace

// On failure only the value column is blanked. Parameter names, units and references stay, and row
// 0 is never touched.
std::array<GridRow, grid_rows> grid_rows_of_state()
{
    std::array<GridRow, grid_rows> rows = rows_of_state();
    // A failed calculation leaves no value standing as if it were this case's.
    if (calc_failed)
        for (size_t r = 1; r < rows.size(); ++r)
            if (!rows[r].chapter)
                rows[r].cells[1].clear();
    return rows;
}

std::array<int, grid_columns> column_widths(int grid_width)
{
    auto part = [grid_width](double f) { return static_cast<int>(std::nearbyint(f * grid_width)); };
    // Each part is rounded on its own, so the sum can differ from the width: a width of 7 gives 2,
    // 1, 1 and 2.
    return {part(0.35), part(0.2), part(0.1), part(0.35)};
}

void show()
{
    // One whose close waits for a modal stays; one whose deletion waits is gone.
    if (g_window && !modal::cancel_waiting_close(g_window))
        g_window = nullptr;
    if (!g_window) {
        // As the Qt parent, the widget named "korva_g." also deletes this window along with
        // itself.
        g_window = new DetailedResult(controls::find_widget("korva_g."));
        // Created in the middle of its owner's monitor, by its own size.
        const QSize size = g_window->size();
        on_screen::place(g_window, g_window->parentWidget(),
                         [size](const on_screen::Around& around, const QSize&) {
                             return on_screen::centred(around.monitor, size);
                         });
    }
    // An existing window is shown and raised where it is; only a new window is placed.
    g_window->show();
    g_window->raise();
    activation::give_keyboard(g_window);
}

void close()
{
    // A raw pointer is taken because closeEvent clears g_window during the call.
    if (DetailedResult* w = g_window)
        w->close();
}

QWidget* window() { return g_window && !modal::waits(g_window) ? g_window : nullptr; }

void fill_grid()
{
    if (g_window)
        g_window->fill();
}

}  // namespace more_results

namespace flexgrid {

namespace {

// The hooked window's wheel turns, wherever in the window they land, go to
// the grid, as the window's own message procedure would send them.
class WheelHook : public QObject {
public:
    // As an application filter it sees wheel events before the target widget's own filters, so it
    // acts before DetailedResult swallows them. An event passes on untouched when form or grid has
    // been deleted, or when the target belongs to another window.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || !form || !grid)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != form)
            return false;
        // Only the vertical angle delta is used, and later only its sign matters.
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        scroll_grid_by_wheel(delta, grid);
        return true;
    }

    // Guarded pointers, so a deleted window or table leaves the hook inert rather than dangling.
    QPointer<QWidget> form;
    QPointer<QTableWidget> grid;
};

// The single hook, or null; unhook_mouse_wheel deletes it.
WheelHook* g_hook = nullptr;

}  // namespace

void hook_mouse_wheel(QWidget* form, QTableWidget* grid)
{
    quietly::run([&] {
        // The hook is installed on qApp only once; a later call just retargets it to the new
        // window and table.
        if (!g_hook) {
            g_hook = new WheelHook;
            qApp->installEventFilter(g_hook);
        }
        g_hook->form = form;
        g_hook->grid = grid;
    });
}

void unhook_mouse_wheel()
{
    quietly::run([] {
        if (!g_hook)
            return;
        qApp->removeEventFilter(g_hook);
        delete g_hook;
        g_hook = nullptr;
    });
}

bool is_hooked() { return g_hook != nullptr; }

bool hooks(const QWidget* form) { return g_hook && g_hook->form == form; }

// Adds one because flexgrid rows count the header as row 0, while the scroll bar's value is the
// index of the first visible body row.
int top_row(const QTableWidget* grid) { return grid->verticalScrollBar()->value() + 1; }

void set_top_row(QTableWidget* grid, int row) { grid->verticalScrollBar()->setValue(row - 1); }

// Example: with row_count 30, top row 29 stays 29 on a further downward turn and top row 1 stays 1
// on an upward turn. A delta of 0 counts as downward.
int next_top_row(int top_row, int delta, int row_count)
{
    if (delta <= 0)
        return std::min(top_row + 1, row_count - 1);
    return std::max(top_row - 1, 1);
}

void scroll_grid_by_wheel(int delta, QTableWidget* grid)
{
    quietly::run([&] {
        // rowCount plus one counts the header row, so the lowest possible top row is the last body
        // row. A null table does nothing.
        if (grid)
            set_top_row(grid, next_top_row(top_row(grid), delta, grid->rowCount() + 1));
    });
}

}  // namespace flexgrid
