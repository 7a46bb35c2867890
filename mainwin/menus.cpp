/*
 * Builds the main window's menu bar, connects its buttons and installs one application-wide event
 * filter that pops up the Profile menu on a right-click. Items and buttons run their work through
 * quietly::run and call command hooks such as file_new or show_girder_dialog. Each is enabled only
 * while its hook is set, so enable_commands has to run again when hooks change, as
 * install_window_commands does. build_menus creates the menus only once, and button connections
 * and the filter are guarded against repeats, so it may be called again.
 */
#include "mainwin/menus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>

#include <set>

#include "dialogs/bracket_window.h"
#include "dialogs/profile_dialog.h"
#include "display/chart.h"
#include "display/more_results.h"
#include "engine/profile_kinds.h"
#include "engine/quietly.h"
#include "engine/state.h"
#include "files/database_window.h"
#include "mainwin/about.h"
#include "mainwin/button_faces.h"
#include "mainwin/help_documents.h"
#include "mainwin/info_popups.h"
#include "mainwin/korva_g.h"
#include "platform/base/text.h"

namespace menus {

namespace {

// The controls that carry the right-click menu, and those that do not.
const std::set<QString>& carrying_controls()
{
    // Matched by objectName; these carry the Profile menu even when they are inputs, options or
    // buttons.
    static const std::set<QString> names = {
        "fr1", "fr11", "fr12", "fr13", "fr1c", "fr1s", "fr2", "fr21", "fr22", "fr3", "fr31", "Frame3",
        "Frame4", "sstabcont",
        "iproj", "iident", "igm", "iufa", "ifyp", "ifys", "ie", "ilkc", "imcs", "imcf", "ilks", "imsf",
        "il1", "il2", "ilg", "ilpp", "ilt", "is1", "it", "isigx1", "isigx3", "isigy1", "itau1", "ip1",
        "owidthyes", "owidthno", "Optcontyes", "optcontno", "optsnipedyes", "optsnipedno",
        "stiff_chbox", "z_chbox",
        "cmdpic_gird", "cmdpic_stiff", "glasses2", "glasses3",
        "pic21", "ListView1",
        "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label10", "Label12",
        "Label13", "Label14", "Label20", "Label22", "Label24", "Label25", "Label26", "Label27",
        "Label28", "Label30", "Label31", "Label33", "Label34", "Label35", "Label36", "Label37",
        "Label38", "Label39", "Label40", "Label41", "Label44", "Label45", "Label46", "Label48",
        "Label49", "Label50", "Label51", "Label54", "Label73", "Label74", "Label79", "Label85",
        "Label87", "Label92", "girderprof", "stiffenerprof", "prof", "olk",
    };
    return names;
}

const std::set<QString>& other_controls()
{
    // A name here never carries the menu, which overrides the label and container cases of
    // carries_profile_menu.
    static const std::set<QString> names = {
        "cbofyp", "cbofys", "opt_lrfd", "opt_wsd", "optbuckling", "optyield", "Option1",
        "shear_chbox", "yield_chbox", "chart1", "CmdResult", "bracket_pic", "cmd_uf", "glasses4",
        "glasses5", "glasses6", "Command3", "text_uf", "text_gm", "Label23", "Label52", "Label53",
        "lab_err", "fr23", "fr_err",
    };
    return names;
}

// A widget that only holds others: a click on its bare area is a click on
// what it lies in.
bool is_container(const QWidget* w)
{
    // The metaObject comparison is exact, so a QLabel or any other QFrame subclass is not taken
    // for a container; group boxes, stacked widgets and tab widgets are, through the casts.
    const QMetaObject* mo = w->metaObject();
    return mo == &QWidget::staticMetaObject || mo == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStackedWidget*>(w) ||
           qobject_cast<const QTabWidget*>(w);
}

class ProfileMenuFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees every event of the application; only button releases and context-menu
        // requests matter here.
        const auto type = event->type();
        if (type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        // Widgets of any other window keep their own right-click behaviour.
        auto* window = qobject_cast<KorvaG*>(w->window());
        if (!window)
            return false;
        if (type == QEvent::ContextMenu) {
            // The Profile menu takes the place of a control's own menu.
            auto* ce = static_cast<QContextMenuEvent*>(event);
            // Consuming a mouse context-menu request stops the control's own menu from appearing
            // beside the Profile menu; keyboard requests are passed on.
            return ce->reason() == QContextMenuEvent::Mouse && carries_profile_menu(w);
        }
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::RightButton)
            return false;
        // Decided once, at the control under the mouse; the event goes no
        // further up, so a frame never answers for a control inside it.
        if (carries_profile_menu(w)) {
            QPoint at = me->globalPosition().toPoint();
            // The menu is looked up by name, so it shows only once build_menus has made it;
            // without it the click does nothing.
            quietly::run([&] {
                if (auto* menu = window->findChild<QMenu*>("mnuprofile"))
                    menu->popup(at);
            });
        }
        // Reached for every right-button release in the main window, whether or not a menu popped
        // up.
        return true;
    }
};

QAction* add_item(QMenu* menu, const char* name, const char* caption)
{
    QAction* a = menu->addAction(text::qt(caption));
    a->setObjectName(name);
    return a;
}

QMenu* add_menu(QWidget* parent, const char* name, const char* caption)
{
    auto* m = new QMenu(text::qt(caption), parent);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* add_separator(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

template <class F>
void on_trigger(QAction* a, F work)
{
    // The action is the connection's context, so the handler is dropped with the action.
    QObject::connect(a, &QAction::triggered, a, [work] { quietly::run(work); });
}

template <class F>
void on_click(KorvaG& window, const char* name, F work)
{
    auto* b = window.findChild<QAbstractButton*>(name);
    // The property marks a connected button, so calling connect_buttons again adds no second
    // handler; a button that is not found is skipped.
    if (!b || b->property("korva_menus_connected").toBool())
        return;
    b->setProperty("korva_menus_connected", true);
    QObject::connect(b, &QAbstractButton::clicked, b, [work] { quietly::run(work); });
}

void call(const std::function<void()>& f)
{
    // An unset hook makes the command do nothing.
    if (f)
        f();
}

void set_enabled(KorvaG& window, const char* action, bool enabled)
{
    if (auto* a = window.findChild<QAction*>(action))
        a->setEnabled(enabled);
}

}  // namespace

void choose_girder_profile(KorvaG& window, int16_t code)
{
    // The type is stored before the dialog opens.
    girder_profile.girder_type = code;
    call(show_girder_dialog);
    // glasses4 opens the Lgt0 pop-up and is shown only for girder types that info_popups says have
    // Lgt0.
    if (auto* g4 = window.findChild<QWidget*>("glasses4"))
        g4->setVisible(info_popups::girder_type_has_lgt0(code));
}

void choose_stiffener_profile(int16_t code)
{
    stiffener_profile.stiff_type = code;
    call(show_stiffener_dialog);
}

void print_report(int16_t mode)
{
    // Set before the printer dialog; a cancelled dialog leaves it so.
    case_options.print_mode = mode;
    call(print_report_copies);
}

QAction* recent_file_item(KorvaG& window, int index)
{
    // Indices 0 to 4 exist: 0 is the separator above the recent files, 1 to 4 the file items.
    if (index < 0 || index > 4)
        return nullptr;
    return window.findChild<QAction*>(QStringLiteral("mnurecentfile%1").arg(index));
}

bool carries_profile_menu(const QWidget* w)
{
    // Walks from the clicked widget up through its parents; the first widget that decides gives
    // the answer.
    for (const QWidget* c = w; c; c = c->parentWidget()) {
        // Reaching the top-level window with no decision means the bare area of a window: only the
        // main window carries the menu there.
        if (c->isWindow())
            return qobject_cast<const KorvaG*>(c) != nullptr;
        if (qobject_cast<const QMenuBar*>(c) || qobject_cast<const QMenu*>(c))
            return false;
        const QString name = c->objectName();
        // Unnamed widgets and Qt's internal ones are passed over to their parent.
        if (name.isEmpty() || name.startsWith("qt_"))
            continue;
        if (carrying_controls().count(name))
            return true;
        if (other_controls().count(name))
            return false;
        if (qobject_cast<const QLabel*>(c))
            return true;  // every other static label of the window
        // A container's bare area answers as the widget it lies in.
        if (is_container(c))
            continue;
        return false;  // a control of its own that does not carry it
    }
    return false;
}

void install_profile_menu(KorvaG&)
{
    // Static, so only one filter is made and installed however often this runs; qApp owns it.
    static ProfileMenuFilter* filter = nullptr;
    if (!filter) {
        filter = new ProfileMenuFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void enable_commands(KorvaG& window)
{
    // Each profile item is usable only while the matching dialog hook is set.
    for (const auto& kind : profile_kinds::girder_kinds)
        set_enabled(window, kind.menu_item, bool(show_girder_dialog));
    for (const auto& kind : profile_kinds::stiffener_kinds)
        set_enabled(window, kind.menu_item, bool(show_stiffener_dialog));
    set_enabled(window, "mnunew", bool(file_new));
    set_enabled(window, "mnuopen", bool(file_open));
    set_enabled(window, "mnusave", bool(file_save));
    set_enabled(window, "mnusaveas", bool(file_save_as));
    // Only the four file items, not separator 0, follow the recent-file hook.
    for (int k = 1; k <= 4; ++k)
        if (QAction* a = recent_file_item(window, k))
            a->setEnabled(bool(open_recent_file));
    set_enabled(window, "mnudb", bool(show_database));
    set_enabled(window, "mnuprbu", bool(print_report_copies));
    set_enabled(window, "mnupryi", bool(print_report_copies));
    set_enabled(window, "mnuprbuyi", bool(print_report_copies));

    // chart1 and CmdResult open windows that are there; whether the chart
    // can be pressed is the result display's and the Yield option's to say.
    auto button = [&](const char* name, bool provided) {
        if (auto* b = window.findChild<QAbstractButton*>(name))
            b->setEnabled(provided);
    };
    button("cmdpic_gird", bool(show_girder_dialog));
    button("cmdpic_stiff", bool(show_stiffener_dialog));
    button("bracket_pic", bool(show_bracket));
}

void install_window_commands(KorvaG& window)
{
    // After the four hooks are set, enable_commands makes their items and buttons usable.
    show_bracket = [] { bracket_window::show(); };
    show_database = [] { database_window::show(); };
    show_girder_dialog = [] { dialogs::show_girder_dialog(); };
    show_stiffener_dialog = [] { dialogs::show_stiffener_dialog(); };
    enable_commands(window);
}

void connect_buttons(KorvaG& window)
{
    KorvaG* w = &window;
    on_click(window, "cmdpic_gird", [] { call(show_girder_dialog); });
    on_click(window, "cmdpic_stiff", [] { call(show_stiffener_dialog); });
    on_click(window, "chart1", [] { usage_chart::show(); });
    on_click(window, "CmdResult", [] { more_results::show(); });
    on_click(window, "bracket_pic", [] { call(show_bracket); });
    on_click(window, "cmd_uf", [w] { info_popups::show(*w, info_popups::Popup::usage_factor); });
    on_click(window, "glasses2", [w] { info_popups::show(*w, info_popups::Popup::stress); });
    on_click(window, "glasses3", [w] { info_popups::show(*w, info_popups::Popup::method); });
    on_click(window, "glasses4", [w] { info_popups::show(*w, info_popups::Popup::lgt0); });
    on_click(window, "glasses5", [w] { info_popups::show(*w, info_popups::Popup::moment); });
    // glasses5 and glasses6 both open the moment pop-up.
    on_click(window, "glasses6", [w] { info_popups::show(*w, info_popups::Popup::moment); });
    // The faces and the enabling are applied on every call, even when every button was already
    // connected.
    button_faces::apply(window);
    enable_commands(window);
}

void build_menus(KorvaG& window)
{
    // The presence of mnufile marks menus already built; a later call goes straight to connecting
    // the buttons and installing the filter.
    if (!window.findChild<QMenu*>("mnufile")) {
        KorvaG* w = &window;
        QMenuBar* bar = window.menuBar();

        QMenu* file = add_menu(bar, "mnufile", "&File");
        on_trigger(add_item(file, "mnunew", "&New"), [] { call(file_new); });
        on_trigger(add_item(file, "mnuopen", "&Open"), [] { call(file_open); });
        on_trigger(add_item(file, "mnusave", "&Save"), [] { call(file_save); });
        on_trigger(add_item(file, "mnusaveas", "Save &As"), [] { call(file_save_as); });
        // The separator and the four file items start hidden; recent_file_item finds them by these
        // names.
        add_separator(file, "mnurecentfile0")->setVisible(false);
        for (int k = 1; k <= 4; ++k) {
            // The name is set afterwards because each of these items needs its own number in the
            // name.
            QAction* a = add_item(file, "", "");
            a->setObjectName(QStringLiteral("mnurecentfile%1").arg(k));
            a->setVisible(false);
            // k is captured by value, so each item asks for its own recent file.
            on_trigger(a, [k] {
                if (open_recent_file)
                    open_recent_file(k);
            });
        }
        add_separator(file, "spacer");
        // Exit goes through close(), so the window's closeEvent runs as for any other close.
        on_trigger(add_item(file, "mnuexit", "&Exit"), [w] { w->close(); });
        bar->addMenu(file);

        QMenu* profile = add_menu(bar, "mnuprofile", "&Profile");
        QMenu* girder = add_menu(profile, "mnugirder", "Girder Profile");
        for (const auto& kind : profile_kinds::girder_kinds) {
            // The code is copied so that each lambda keeps its own kind's value.
            int16_t code = kind.code;
            on_trigger(add_item(girder, kind.menu_item, kind.menu_caption),
                       [w, code] { choose_girder_profile(*w, code); });
        }
        profile->addMenu(girder);
        QMenu* stiffener = add_menu(profile, "mnustiffener", "&Stiffener profile");
        for (const auto& kind : profile_kinds::stiffener_kinds) {
            int16_t code = kind.code;
            on_trigger(add_item(stiffener, kind.menu_item, kind.menu_caption),
                       [code] { choose_stiffener_profile(code); });
        }
        profile->addMenu(stiffener);
        bar->addMenu(profile);

        QAction* db = bar->addAction("&Database");
        db->setObjectName("mnudb");
        on_trigger(db, [] { call(show_database); });

        QMenu* print = add_menu(bar, "mnuprint", "&Print");
        // Print modes: 0 buckling, 1 yield, 2 buckling and yield.
        on_trigger(add_item(print, "mnuprbu", "Buckling"), [] { print_report(0); });
        on_trigger(add_item(print, "mnupryi", "Yield"), [] { print_report(1); });
        on_trigger(add_item(print, "mnuprbuyi", "Buckling/Yield"), [] { print_report(2); });
        bar->addMenu(print);

        QMenu* helpmenu = add_menu(bar, "mnuhelp", "&Help");
        on_trigger(add_item(helpmenu, "mnuTheory", "Theory Manual"), [] { help::open_document(help::theory_manual); });
        on_trigger(add_item(helpmenu, "mnuDatabaseDoc", "Database File"),
                   [] { help::open_document(help::database_document); });
        add_separator(helpmenu, "line");
        on_trigger(add_item(helpmenu, "mnuabout", "&About KORVA-G"), [w] { about::show_about(*w); });
        bar->addMenu(helpmenu);
    }
    connect_buttons(window);
    install_profile_menu(window);
}

}  // namespace menus
