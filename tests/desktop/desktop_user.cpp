/*
 * Drives the program as a user from a second thread. X input and window-manager requests go
 * through command-line tools (xdotool, xprop, wmctrl, xwininfo) run as child processes on the
 * script's thread. Every read of Qt state is handed to the program's thread through on_program,
 * which blocks until the program's event loop has run it. Most checks poll with User::until until
 * the expected state holds or the deadline passes, then report what was seen instead. run_program
 * installs BoxLog, starts the script thread from inside the event loop, calls started before the
 * script and end_program after it, and runs the program on the main thread until its loop exits.
 */
#include "tests/desktop/desktop_user.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "files/database_window.h"
#include "mainwin/korva_g.h"
#include "mainwin/program.h"
#include "platform/controls/controls_qt.h"
#include "tests/common/case_fixture.h"
#include "tests/common/fitting.h"
#include "tests/desktop/x_frames.h"
#include "tests/gui/found.h"
#include "tests/gui/started_program.h"

namespace desktop {

namespace {

// Must run on the program's thread; every caller here calls it inside on_program.
QWidget* control(const std::string& name) { return found(controls::find_widget(name), name); }

// Names a top-level window the way scripts name it, so seen() and the checks compare plain
// strings: a message box by its text, else its objectName, else its Qt class name, and "none" for
// null.
std::string name_of_window(const QWidget* w)
{
    if (!w)
        return "none";
    if (auto* box = qobject_cast<const QMessageBox*>(w))
        return "message \"" + box->text().toStdString() + "\"";
    if (!w->objectName().isEmpty())
        return w->objectName().toStdString();
    return w->metaObject()->className();
}

// As the program names its controls: the main window's by their names, the
// others' after their window's.
std::string name_of_control(const QWidget* w)
{
    if (!w)
        return "none";
    const QWidget* top = w->window();
    // Controls of the main window are named bare, e.g. "il1"; a control of window "girdertb"
    // becomes "girdertb.isth".
    if (top->objectName() == QLatin1String("korva_g"))
        return w->objectName().toStdString();
    return name_of_window(top) + "." + w->objectName().toStdString();
}

// Counts only visible message boxes; a box that still exists but is hidden does not count. Must
// run on the program's thread.
size_t boxes_standing()
{
    size_t boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            ++boxes;
    return boxes;
}

std::optional<QString> xdotool(const QStringList& args) { return tool_output("xdotool", args); }

// The trailing "." names the window itself rather than a control in it. The id is printed in
// decimal, the form xprop -id and wmctrl -i are given here.
QString window_id(const std::string& window)
{
    return on_program([&] { return QString::number(control(window + ".")->winId()); });
}

// The states the window manager keeps for the window, as xprop prints them.
std::optional<QString> net_wm_state(const QString& id)
{
    return tool_output("xprop", {"-id", id, "_NET_WM_STATE"});
}

// A failed tool call is only recorded as a nonfatal failure; the script goes on.
void input(const QStringList& args)
{
    if (!xdotool(args))
        ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " failed";
}

// The window the window manager made active (_NET_ACTIVE_WINDOW).
std::string x_active_window()
{
    const std::optional<QString> out = xdotool({"getactivewindow"});
    // A failed xdotool call and an unparsable id both become 0, so they read as "none", the same
    // as Qt having no active window.
    const unsigned long long id = out ? out->toULongLong() : 0;
    if (id == 0)
        return "none";
    return on_program([id] {
        // internalWinId is compared rather than winId, so the scan creates no native window for a
        // widget that has none.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id && w->isVisible())
                return name_of_window(w);
        return "the window 0x" + QString::number(id, 16).toStdString() + " of no one here";
    });
}

}  // namespace

// Blocks the calling thread for up to 10 s. A timeout, a crash and a nonzero exit all give
// nullopt, so callers cannot tell them apart. Trimming drops the trailing newline, so a single
// printed id compares as a bare number.
std::optional<QString> tool_output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void invoke_on_program(const std::function<void()>& f)
{
    // BlockingQueuedConnection queues f on qApp's thread and waits for it to finish. A call from
    // the program's thread itself would deadlock, so only the script thread calls this.
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
}

bool BoxLog::eventFilter(QObject* watched, QEvent* event)
{
    // Only shows that Qt sends when the program shows a box are logged, not spontaneous ones from
    // the window system. A box shown twice is logged twice.
    if (event->type() == QEvent::Show && !event->spontaneous())
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            shown.push_back(box->text().toStdString() + " (over " +
                            name_of_window(box->parentWidget() ? box->parentWidget()->window() : nullptr) + ")");
    // Returns false so the event still reaches the box.
    return false;
}

// done is tested before the deadline, every 20 ms, so it gets one last test after the deadline has
// passed before false is returned.
bool User::until(const std::function<bool()>& done, std::chrono::milliseconds within)
{
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

User::Seen User::seen()
{
    Seen s;
    // X is asked on the script's thread, so the program's event loop is not held while xdotool
    // runs. Qt's active window and focus are read together in one trip, so they belong to one
    // moment.
    s.x_active = x_active_window();
    on_program([&] {
        s.qt_active = name_of_window(QApplication::activeWindow());
        s.focus = name_of_control(QApplication::focusWidget());
    });
    return s;
}

QPoint User::middle_of(const std::string& name)
{
    QPoint at;
    // The point is recomputed on every poll, so a window still moving into place gives its latest
    // position.
    const bool shown = until([&] {
        return on_program([&] {
            QWidget* w = control(name);
            at = w->mapToGlobal(w->rect().center());
            return w->isVisible();
        });
    });
    if (!shown)
        throw std::runtime_error(name + " is not shown");
    return at;
}

void User::click_at(QPoint at)
{
    // A move with --sync waits for the pointer to move: from beside the
    // point, so that it moves also when it stands there already.
    input({"mousemove", QString::number(at.x() + 1), QString::number(at.y())});
    // Button 1 is the left button, clicked in the same xdotool call once the pointer has arrived.
    input({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void User::click(const std::string& control) { click_at(middle_of(control)); }

void User::choose(const std::string& window, const std::vector<std::string>& items)
{
    // A QPointer, so a bar or menu deleted between steps reads as null and the poll returns false
    // instead of touching a deleted widget.
    QPointer<QWidget> in =
        on_program([&] { return static_cast<QWidget*>(control(window + ".")->findChild<QMenuBar*>()); });
    for (const std::string& item : items) {
        QPoint at;
        QPointer<QMenu> opens;
        const bool shown = until([&] {
            return on_program([&] {
                if (!in || !in->isVisible())
                    return false;
                for (QAction* a : in->actions()) {
                    if (a->objectName().toStdString() != item)
                        continue;
                    // actionGeometry is declared on QMenuBar and QMenu separately, not on their
                    // common base, hence the cast chosen by type. The rect is in the widget's
                    // coordinates and is then mapped to the screen.
                    QRect r = qobject_cast<QMenuBar*>(in) ? static_cast<QMenuBar*>(in.data())->actionGeometry(a)
                                                          : static_cast<QMenu*>(in.data())->actionGeometry(a);
                    at = in->mapToGlobal(r.center());
                    // The menu this item opens is where the next item is looked for. After an item
                    // with no menu, a further item finds in null and waits until the deadline.
                    opens = a->menu();
                    return true;
                }
                // An absent item throws inside on_program, which rethrows here and ends until at
                // once rather than at the deadline.
                throw std::runtime_error("no menu item " + item);
            });
        });
        if (!shown)
            throw std::runtime_error("the menu of " + item + " is not shown");
        click_at(at);
        in = opens.data();
    }
}

void User::pick(const std::string& list, int index)
{
    click(list);
    QPoint at;
    const bool open = until([&] {
        return on_program([&] {
            QAbstractItemView* view = found(qobject_cast<QComboBox*>(control(list)), list)->view();
            // The row's rect in the popup's viewport, mapped to screen coordinates while the popup
            // is being shown.
            at = view->viewport()->mapToGlobal(view->visualRect(view->model()->index(index, 0)).center());
            return view->isVisible();
        });
    });
    if (!open)
        throw std::runtime_error("the items of " + list + " are not shown");
    click_at(at);
}

void User::type_over(const std::string& text)
{
    // Goes to whatever control has the keyboard focus, not to a named one; ctrl+a selects its
    // text, so the typed text replaces it.
    input({"key", "ctrl+a"});
    type(text);
}

// "--" ends xdotool's options, so text starting with "-" is typed too; 30 ms between keystrokes.
void User::type(const std::string& text) { input({"type", "--delay", "30", "--", QString::fromStdString(text)}); }

void User::press(const std::string& key) { input({"key", "--", QString::fromStdString(key)}); }

void User::pause(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

void User::turn_wheel(const std::string& control, const std::vector<int>& buttons)
{
    const QPoint at = middle_of(control);
    // The pointer is moved as in click_at, then the buttons are clicked where it stands; each
    // click of 4 to 7 is one wheel step.
    input({"mousemove", QString::number(at.x() + 1), QString::number(at.y())});
    input({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    for (int button : buttons)
        input({"click", QString::number(button)});
}

// Set only by run_program, when program::run returned without the user having ended it.
bool User::program_runs() { return !program_ended_; }

bool User::in_task_bar(const std::string& window)
{
    const std::optional<QString> state = net_wm_state(window_id(window));
    if (!state)
        ADD_FAILURE() << "xprop could not read " << window;
    // A failed xprop reads as empty text, that is, as in the task bar, besides the recorded
    // failure.
    return !state.value_or("").contains("_NET_WM_STATE_SKIP_TASKBAR");
}

void User::roll_up(const std::string& window)
{
    const QString id = window_id(window);
    // -i makes wmctrl take the argument as a window id rather than a title.
    if (!tool_output("wmctrl", {"-i", "-r", id, "-b", "add,shaded"}))
        ADD_FAILURE() << "wmctrl did not roll " << window << " up";
    // The manager says so once it has.
    const bool rolled = until([&] { return net_wm_state(id).value_or("").contains("_NET_WM_STATE_SHADED"); });
    EXPECT_TRUE(rolled) << "the window manager did not roll " << window << " up";
}

void User::roll_down(const std::string& window)
{
    const QString id = window_id(window);
    if (!tool_output("wmctrl", {"-i", "-r", id, "-b", "remove,shaded"}))
        ADD_FAILURE() << "wmctrl did not roll " << window << " down";
    const bool down = until([&] {
        const std::optional<QString> state = net_wm_state(id);
        // A failed xprop never counts as rolled down, just as it never counts as rolled up.
        return state && !state->contains("_NET_WM_STATE_SHADED");
    });
    EXPECT_TRUE(down) << "the window manager did not roll " << window << " down";
}

bool User::mapped(const std::string& window)
{
    const bool ok = until([&] {
        // && stops at shown, so the window's id is only looked up once the window exists and is
        // visible.
        return shown(window) &&
               tool_output("xprop", {"-id", window_id(window), "WM_STATE"}).value_or("").contains("Normal");
    });
    EXPECT_TRUE(ok) << "the window manager did not map " << window;
    return ok;
}

std::string User::property(const std::string& window, const std::string& name)
{
    return tool_output("xprop", {"-id", window_id(window), QString::fromStdString(name)})
        .value_or("xprop failed")
        .toStdString();
}

std::string User::x_id(const std::string& window)
{
    // window_id is decimal and is printed again in hex: 44040199 gives "0x2a00007".
    return "0x" + QString::number(window_id(window).toULongLong(), 16).toStdString();
}

bool User::focus_moves_without_input(const std::string& window)
{
    const QString id = window_id(window);
    // Shared, so the connected lambda holds its own reference; atomic, as it is written on the
    // program's thread and read here.
    auto arrived = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection watch = on_program([&] {
        QPointer<QWidget> w = control(window + ".");
        // A QPointer, so a window deleted meanwhile never matches.
        return QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [w, arrived](QWindow* focus) {
            if (w && focus == w->windowHandle())
                *arrived = true;
        });
    });
    // windowfocus sets the X input focus directly, without an activation request to the window
    // manager.
    input({"windowfocus", id});
    const bool ok = until([&] { return arrived->load(); });
    // Disconnected on the program's thread, where the lambda runs, so it cannot run while being
    // removed.
    on_program([&] { QObject::disconnect(watch); });
    EXPECT_TRUE(ok) << "the focus did not reach " << window;
    return ok;
}

OtherProgram::OtherProgram() : process_(std::make_unique<QProcess>())
{
    // The title is what the window is found by below; +0+0 puts it at the screen's top left
    // corner.
    process_->start("xmessage", {"-geometry", "+0+0", "-title", "korva_other", "another program"});
    if (!process_->waitForStarted(10000))
        throw std::runtime_error("xmessage did not start");
    User::until([&] {
        // The anchors match the whole title only; if several windows match, the first printed id
        // is taken.
        const std::optional<QString> found = xdotool({"search", "--name", "^korva_other$"});
        if (found && !found->isEmpty())
            id_ = found->split('\n').first();
        return !id_.isEmpty();
    });
    if (id_.isEmpty())
        throw std::runtime_error("the window of xmessage did not show");
    // --sync waits until the window is mapped, so a test can switch to it at once.
    xdotool({"windowmap", "--sync", id_});
}

OtherProgram::~OtherProgram()
{
    // Killed and waited for, so its window is gone before the next case runs.
    process_->kill();
    process_->waitForFinished(5000);
}

void OtherProgram::activate_from_task_bar() { input({"windowactivate", id_}); }

void OtherProgram::alt_tab() { input({"key", "alt+Tab"}); }

void OtherProgram::click()
{
    // Into its client area, below whatever title the manager draws: xwininfo
    // tells where the window itself lies on the screen.
    const std::optional<QString> out = tool_output("xwininfo", {"-id", id_});
    int x = 0, y = 0, w = 0, h = 0;
    // Each xwininfo line "Key: value" splits into exactly two parts at ':'; other lines are
    // skipped. Missing output leaves every value at 0.
    for (const QString& line : out.value_or(QString()).split('\n')) {
        const QStringList kv = line.split(':');
        if (kv.size() != 2)
            continue;
        const QString key = kv[0].trimmed();
        const int v = kv[1].trimmed().toInt();
        if (key == "Absolute upper-left X")
            x = v;
        if (key == "Absolute upper-left Y")
            y = v;
        if (key == "Width")
            w = v;
        if (key == "Height")
            h = v;
    }
    if (w == 0 || h == 0)
        ADD_FAILURE() << "no geometry of the other program's window";
    // Its text, above its button.
    User::click_at({x + w / 2, y + h / 4});
}

bool OtherProgram::has_keyboard()
{
    const std::optional<QString> active = xdotool({"getactivewindow"});
    const bool program_inactive = on_program([] { return QApplication::activeWindow() == nullptr; });
    // Both ids are decimal as xdotool prints them, so they are compared as numbers.
    const bool ok = active && active->toULongLong() == id_.toULongLong() && program_inactive;
    EXPECT_TRUE(ok) << "expected the other program active; active per X: " << x_active_window()
                    << ", the program's active window: "
                    << on_program([] { return name_of_window(QApplication::activeWindow()); });
    return ok;
}

bool User::active(const std::string& window, const std::string& focus)
{
    Seen s;
    const bool ok = until([&] {
        s = seen();
        // Each poll takes all three strings from one seen(); an empty focus accepts any focus.
        return s.x_active == window && s.qt_active == window && (focus.empty() || s.focus == focus);
    });
    EXPECT_TRUE(ok) << "expected " << window << " active" << (focus.empty() ? "" : " with the focus in " + focus)
                    << "; active per X: " << s.x_active << ", per Qt: " << s.qt_active << ", focus: " << s.focus;
    return ok;
}

bool User::message(const std::string& text)
{
    const std::string box = "message \"" + text + "\"";
    Seen s;
    const bool ok = until([&] {
        s = seen();
        return s.x_active == box && s.qt_active == box;
    });
    EXPECT_TRUE(ok) << "expected the " << box << " active; active per X: " << s.x_active
                    << ", per Qt: " << s.qt_active;
    return ok;
}

bool User::answer()
{
    QPointer<QMessageBox> box =
        on_program([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
    if (!box) {
        ADD_FAILURE() << "no message box to answer";
        return false;
    }
    // As a user does: once the box has the keyboard.
    const std::string name = on_program([&] { return name_of_window(box); });
    Seen s;
    const bool has_keyboard = until([&] {
        s = seen();
        return s.x_active == name && s.qt_active == name;
    });
    EXPECT_TRUE(has_keyboard) << "the " << name << " to answer is not active; active per X: " << s.x_active
                              << ", per Qt: " << s.qt_active;
    // Return is pressed even when the box never got the keyboard, after the failure has been
    // recorded.
    press("Return");
    // !box covers a box deleted when it closed.
    const bool gone = until([&] { return on_program([&] { return !box || !box->isVisible(); }); });
    EXPECT_TRUE(gone) << "the message box stayed after Return";
    return gone;
}

bool User::shown(const std::string& window)
{
    return on_program([&] {
        QWidget* w = controls::find_widget(window + ".");
        return w && w->isVisible();
    });
}

std::string User::text(const std::string& box)
{
    return on_program([&] { return found(qobject_cast<QLineEdit*>(control(box)), box)->text().toStdString(); });
}

bool User::shows(const std::string& box, const std::string& expected)
{
    std::string now;
    // now keeps the last text read, for the failure message.
    const bool ok = until([&] { return (now = text(box)) == expected; });
    EXPECT_TRUE(ok) << box << " shows \"" << now << "\", not \"" << expected << "\"";
    return ok;
}

bool User::standing()
{
    return on_program([] { return boxes_standing() > 0; });
}

bool User::settled()
{
    // Long enough for what follows a message from the event loop (the
    // activation caught up after it, a second box) to have shown.
    constexpr auto quiet = 600ms;
    // The quiet time restarts whenever a box stands or a new one was logged. Example: a box stands
    // until 200 ms and none follows; since is last reset at 200 ms, so this returns true at about
    // 800 ms. Boxes that keep coming make it fail after the default 8 s.
    size_t count = 0;
    auto since = std::chrono::steady_clock::now();
    const bool ok = until([&] {
        // Read in one trip, so both come from one moment; log_.shown is only written on the
        // program's thread.
        const auto [standing, shown] = on_program([&] { return std::pair(boxes_standing(), log_.shown.size()); });
        const auto now = std::chrono::steady_clock::now();
        if (standing > 0 || shown != count) {
            count = shown;
            since = now;
        }
        return now - since >= quiet;
    });
    EXPECT_TRUE(ok) << "a message box still stands";
    return ok;
}

std::vector<std::string> User::messages()
{
    // mark_ is an index into log_.shown, converted to long for the iterator arithmetic.
    return on_program(
        [&] { return std::vector<std::string>(log_.shown.begin() + long(mark_), log_.shown.end()); });
}

void User::mark()
{
    mark_ = on_program([&] { return log_.shown.size(); });
}

int User::recalculations()
{
    return on_program([] { return found(KorvaG::instance(), "korva_g")->recalculations(); });
}

bool User::started()
{
    // 20 s for the start-up rather than until's default 8 s.
    const bool shown = until(
        [] { return on_program([] { return KorvaG::instance() && KorvaG::instance()->isVisible(); }); }, 20s);
    EXPECT_TRUE(shown) << "the main window did not show";
    // Placed once more when the manager has framed it, which Qt reports at
    // once: a click before the manager has moved the frame there (as X
    // tells it) may land on the frame.
    const bool placed =
        shown &&
        until(
            [] {
                const auto [in_place, frame, ratio, id] = on_program([] {
                    KorvaG* w = KorvaG::instance();
                    return std::tuple(fitting::placed(w), w->frameGeometry(), w->devicePixelRatioF(), w->winId());
                });
                const QRect x = x_frame(id);
                // Qt's frame is in device-independent pixels, scaled to X pixels: with a ratio of
                // 1.5, a corner at (100, 40) is asked at (150, 60); up to 2 pixels apart counts as
                // reached.
                const QPoint asked = (QPointF(frame.topLeft()) * ratio).toPoint();
                return in_place && !x.isEmpty() && (x.topLeft() - asked).manhattanLength() <= 2;
            },
            20s);
    EXPECT_TRUE(!shown || placed) << "the main window did not reach its place";
    // active is only waited for once the window is placed.
    return placed && active("korva_g");
}

void User::end_program()
{
    on_program([] {
        // Parented to qApp and run on the program's thread. Each 20 ms tick rejects or closes the
        // active modal window and returns, so the nested loops of boxes unwind one per tick; only
        // when none is left does it delete itself and exit the main loop.
        auto* ending = new QTimer(qApp);
        QObject::connect(ending, &QTimer::timeout, ending, [ending] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
                else
                    modal->close();
                return;
            }
            ending->deleteLater();
            QCoreApplication::exit(0);
        });
        ending->start(20);
    });
}

void run_program(const std::function<void(User&)>& script)
{
    // ASSERT_EQ returns from this function at once, before anything is set up.
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb")
        << "the desktop tests run under tests/desktop/under_window_manager.sh";
    fresh_case();
    TempHome home;
    const QString delivered = make_delivered(home, nullptr);
    write_bytes(delivered + "/dummy.korvi", delivered_dummy());
    // The windows the start-up installs, for this start only.
    controls::ScopedWindows windows_scope{nullptr};
    BoxLog log;
    // Application-wide, so every message box's show event passes through the log.
    qApp->installEventFilter(&log);

    std::thread user_thread;
    std::atomic<bool> script_done = false;
    std::atomic<bool> ending = false;  // the user ends the program
    // The thread refers to user, log and the flags by reference; they live until the thread is
    // joined below.
    User user(log);
    QTimer::singleShot(0, qApp, [&] {
        // Started from the first turn of the event loop, so the script's first on_program calls
        // are served.
        user_thread = std::thread([&] {
            try {
                if (user.started())
                    script(user);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            if (user.program_runs()) {
                // Set before end_program, so the loop's exit is not taken for the program ending
                // on its own.
                ending = true;
                user.end_program();
            }
            script_done = true;
        });
    });
    program::run(delivered, QString());
    // The program ended before the user ended it (it closed on its own):
    // what the script still asks of it is answered from here, so that it
    // fails rather than waits.
    if (!ending) {
        user.program_ended_ = true;
        ADD_FAILURE() << "the program ended while the user worked in it";
    }
    // The loop has exited; events are processed here in 20 ms steps, so the script's blocking
    // on_program calls still return.
    while (!script_done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Not joinable when the loop exited before the timer that starts the thread fired.
    if (user_thread.joinable())
        user_thread.join();
    // Cleared once the program and the script are done, so the next run starts without it.
    database_window::choose_input_file = nullptr;
}

}  // namespace desktop
