/*
 * Builds and runs the program's main window. The constructor registers the window as the single
 * instance, sets fonts and colours, and reads the screen DPI. It then takes the design layout and
 * creates every control through Builder, which records each widget by object name in named_ and
 * gives it a default twip rectangle in geometry_. Menus, handlers and geometry are set up
 * afterwards; they find controls by name, so create_controls must run first. Handlers send box
 * commits, option and list changes, and the Enter and arrow keys either to recalculation or to the
 * focus orders in boxes.
 */
#include "mainwin/korva_g.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "display/result_list.h"
#include "engine/controls.h"
#include "engine/number_format.h"
#include "engine/numeric.h"
#include "engine/quietly.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "mainwin/fill_window.h"
#include "mainwin/input_boxes.h"
#include "mainwin/materials.h"
#include "mainwin/menus.h"
#include "platform/base/colours.h"
#include "platform/base/program_font.h"
#include "platform/base/text.h"
#include "platform/base/units.h"
#include "platform/controls/captions.h"
#include "platform/controls/control_change.h"
#include "platform/controls/input_box.h"
#include "platform/drawing/picture_box.h"
#include "platform/windows/activation.h"
#include "platform/windows/owned_window.h"

namespace {

// Set by the constructor, so the window built last wins. The destructor clears it only if it still
// points at that window.
KorvaG* the_window = nullptr;

// The window's border and caption, in twips, at the platform's usual
// sizes: the window's Width and Height are outer sizes, its frames are laid
// out in the client area below the menu bar.
constexpr double border_twips = 60;
// apply_geometry subtracts these from the outer design size. A design width of 15300 twips gives a
// fixed client width of 15300 - 2 * 60 = 15180 twips, and the height loses 345 + 120 = 465 twips.
constexpr double caption_twips = 345;

}  // namespace

KorvaG* KorvaG::instance() { return the_window; }

KorvaG::KorvaG(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("korva_g");
    the_window = this;
    // Fixed single border, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The program's font in all its windows, their captions whole.
    captions::set_program_font_and_fit_as_shown();
    setFont(program_font::font());
    // Its check boxes and option buttons, and theirs, readable on a dark desktop.
    colours::make_indicators_readable();
    // Read before apply_geometry converts twips to pixels with it.
    dpi_ = units::dpi(this);
    geometry_ = layout::design();
    // Must precede build_menus, connect_handlers and apply_geometry, which all look controls up in
    // named_.
    create_controls();
    menus::build_menus(*this);
    connect_handlers();
    apply_geometry();
    update_caption();
    // Each time the window becomes the program's active window the case is
    // recalculated.
    activation::track(this, [this] { recalculate(); });
}

KorvaG::~KorvaG()
{
    if (the_window == this)
        the_window = nullptr;
}

void KorvaG::update_caption()
{
    // The caption is "KORVA-G: " followed by the current file name from the settings.
    setWindowTitle(QStringLiteral("KORVA-G: ") + text::qt(app_settings.current_file));
}

// ---- Controls ----

namespace {

// Holds references to the window's named_ and geometry_, which outlive it. All coordinates are
// twips relative to the parent widget.
struct Builder {
    std::map<QString, QWidget*>& named;
    layout::MainWindow& geometry;

    template <class W>
    W* add(QWidget* parent, const QString& name, double l, double t, double w, double h)
    {
        auto* widget = new W(parent);
        widget->setObjectName(name);
        // A repeated name replaces the earlier widget in the map, so only the last one can be
        // looked up.
        named[name] = widget;
        // A place the layout gives at design wins over the one given here.
        geometry.controls.try_emplace(text::utf8(name), layout::Rect{l, t, w, h});
        return widget;
    }
    QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
                     double h)
    {
        auto* f = add<QGroupBox>(parent, name, l, t, w, h);
        f->setTitle(caption);
        return f;
    }
    QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                  double h = 240)
    {
        auto* lab = add<QLabel>(parent, name, l, t, w, h);
        lab->setText(text);
        return lab;
    }
    QLineEdit* box(QWidget* parent, const QString& name, double l, double t, double w, double h = 285)
    {
        auto* e = add<QLineEdit>(parent, name, l, t, w, h);
        // Lets the box paint its own background colour.
        e->setAutoFillBackground(true);
        return e;
    }
    QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, double l, double t,
                         double w, double h = 255)
    {
        auto* o = add<QRadioButton>(parent, name, l, t, w, h);
        o->setText(caption);
        return o;
    }
    QCheckBox* check(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
                     double h = 255)
    {
        auto* c = add<QCheckBox>(parent, name, l, t, w, h);
        c->setText(caption);
        return c;
    }
    QPushButton* button(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
                        double h)
    {
        auto* b = add<QPushButton>(parent, name, l, t, w, h);
        b->setText(caption);
        return b;
    }
};

}  // namespace

void KorvaG::create_controls()
{
    // The controls are made in reading order, which the Tab key follows:
    // each frame top to bottom, a button right after the box it stands beside.
    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    // Builder registers each control's design place under its name; apply_geometry later sets
    // every registered control from geometry_.
    Builder b{named_, geometry_};

    // General input.
    QGroupBox* fr1 = b.frame(client, "fr1", "General Input", 45, 0, 6090, 7125);
    b.label(fr1, "Label1", "Project name:", 135, 255, 2000);
    b.box(fr1, "iproj", 135, 480, 5460, 300);
    b.label(fr1, "Label2", "Identification:", 135, 795, 2000);
    b.box(fr1, "iident", 135, 1005, 5460, 300);

    QGroupBox* fr11 = b.frame(fr1, "fr11", "Safety format", 135, 1305, 5460, 870);
    b.option(fr11, "opt_lrfd", "LRFD", 135, 270, 1000);
    b.option(fr11, "opt_wsd", "WSD", 135, 555, 1000);
    b.label(fr11, "text_gm", "Material Factor: gm =", 1260, 285, 2400);
    b.box(fr11, "igm", 3660, 255, 800);
    b.label(fr11, "text_uf", "Allowable Usage Factor, UF =", 1260, 570, 2400);
    b.box(fr11, "iufa", 3660, 540, 800);
    b.button(fr11, "cmd_uf", "", 4620, 300, 450, 450);

    QGroupBox* fr12 = b.frame(fr1, "fr12", "Material (MPa)", 135, 2160, 5460, 1320);
    b.label(fr12, "Label3", "Plate:", 135, 315, 750);
    b.add<QComboBox>(fr12, "cbofyp", 885, 270, 2850, 315);
    b.label(fr12, "Label5", "fyp:", 3900, 315, 500);
    b.box(fr12, "ifyp", 4440, 285, 840);
    b.label(fr12, "Label4", "Girder:", 135, 675, 750);
    b.add<QComboBox>(fr12, "cbofys", 885, 630, 2850, 315);
    b.label(fr12, "Label6", "fyg:", 3900, 675, 500);
    b.box(fr12, "ifys", 4440, 645, 840);
    b.label(fr12, "Label7", "Youngs modulus E:", 135, 1005, 1800);
    b.box(fr12, "ie", 1950, 975, 1100);

    // The support with its buckling lengths and moment factors, one tab each.
    sstabcont_ = b.add<QTabWidget>(fr1, "sstabcont", 135, 3465, 5460, 2670);
    // The pages are made without a parent; addTab places them in the tab widget.
    auto* cont = new QWidget;
    cont->setObjectName("tab_cont");
    auto* snip = new QWidget;
    snip->setObjectName("tab_sniped");
    sstabcont_->addTab(cont, "Continuous girder");
    sstabcont_->addTab(snip, "Sniped girder");
    // A click on a tab takes the focus, so the box left is committed first.
    sstabcont_->tabBar()->setFocusPolicy(Qt::StrongFocus);

    QGroupBox* frame3 = b.frame(cont, "Frame3", "", 90, 60, 5160, 870);
    QLabel* l52 = b.label(frame3, "Label52", "Use recommended values for moment factor and buckling length:", 120,
                          90, 4950, 420);
    l52->setWordWrap(true);
    b.option(frame3, "Optcontyes", "Yes", 600, 540, 900);
    b.option(frame3, "optcontno", "No", 1800, 540, 900);
    QGroupBox* fr1c = b.frame(cont, "fr1c", "", 90, 990, 5160, 1200);
    b.label(fr1c, "olk", "Lk =", 180, 255, 700);
    b.box(fr1c, "ilkc", 900, 225, 1000);
    b.label(fr1c, "Label10", "mm", 1995, 255, 500);
    b.label(fr1c, "Label12", "km1 =", 180, 585, 700);
    b.box(fr1c, "imcs", 900, 555, 1000);
    b.button(fr1c, "glasses5", "", 3000, 480, 450, 450);  // beside km1
    b.label(fr1c, "Label13", "km2 =", 180, 900, 700);
    b.box(fr1c, "imcf", 900, 870, 1000);

    QGroupBox* frame4 = b.frame(snip, "Frame4", "", 90, 60, 5160, 870);
    QLabel* l53 = b.label(frame4, "Label53", "Use recommended values for momentfactor and buckling length:", 120,
                          90, 4950, 420);
    l53->setWordWrap(true);
    b.option(frame4, "optsnipedyes", "Yes", 600, 540, 900);
    b.option(frame4, "optsnipedno", "No", 1800, 540, 900);
    QGroupBox* fr1s = b.frame(snip, "fr1s", "", 90, 990, 5160, 1200);
    b.label(fr1s, "Label14", "Lk =", 180, 255, 700);
    b.box(fr1s, "ilks", 900, 225, 1000);
    b.label(fr1s, "Label20", "mm", 1995, 255, 500);
    b.label(fr1s, "Label22", "km2 =", 180, 585, 700);
    b.box(fr1s, "imsf", 900, 555, 1000);
    b.button(fr1s, "glasses6", "", 3000, 480, 450, 450);

    QGroupBox* fr13 =
        b.frame(fr1, "fr13", "Effective width of plate (ref ch 8.4 in KOR-RP-C201)", 180, 6165, 5205, 870);
    b.label(fr13, "Label23", "Stiffened plate effective against Sigy-stress:", 135, 270, 3900);
    b.option(fr13, "owidthyes", "Yes (Method 1)", 135, 555, 1800);
    b.option(fr13, "owidthno", "No (Method 2)", 2100, 555, 1800);
    b.button(fr13, "glasses3", "", 4500, 285, 450, 450);

    // Geometry and stresses.
    QGroupBox* fr2 = b.frame(client, "fr2", "Geometry && Stresses/Local forces", 6300, 0, 8775, 7125);
    QGroupBox* fr21 = b.frame(fr2, "fr21", "Geometry (mm)", 90, 225, 3345, 2970);
    const char* geometry[][2] = {{"Label24", "L1 ="}, {"Label25", "L2 ="}, {"Label26", "Lg ="},
                                 {"Label27", "Lp ="}, {"Label28", "Lt ="}, {"Label30", "s ="},
                                 {"Label31", "t ="}};
    const char* geometry_boxes[] = {"il1", "il2", "ilg", "ilpp", "ilt", "is1", "it"};
    for (int i = 0; i < 7; ++i) {
        // Rows are 375 twips apart: L1 at y = 300 and t at 2550. Each label sits 30 twips lower
        // than its box. The Lt row (i = 4) is at 1800, so its button starts at 1755.
        double y = 300 + i * 375;
        b.label(fr21, geometry[i][0], geometry[i][1], 270, y + 30, 700);
        b.box(fr21, geometry_boxes[i], 1050, y, 1100);
        if (i == 4)
            b.button(fr21, "glasses4", "", 2300, y - 45, 420, 375);  // the Lgt0 pop-up, beside Lt
    }

    QGroupBox* fr22 = b.frame(fr2, "fr22", "Stress  (MPa)", 90, 3195, 3360, 2085);
    const char* stress[][2] = {{"Label33", "Sigx1="},
                               {"Label34", "Sigx3="},
                               {"Label35", "Sigy="},
                               {"Label36", "Tau ="},
                               {"Label37", "psd ="}};
    const char* stress_boxes[] = {"isigx1", "isigx3", "isigy1", "itau1", "ip1"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 345 twips apart. The psd row (i = 4) is at 285 + 4 * 345 = 1665, the y that
        // Command3 uses below.
        double y = 285 + i * 345;
        b.label(fr22, stress[i][0], stress[i][1], 270, y + 30, 750);
        b.box(fr22, stress_boxes[i], 1050, y, 1100);
        if (i == 0)
            b.button(fr22, "glasses2", "", 2300, y, 420, 420);  // beside Sigx1
    }
    b.button(fr22, "Command3", "+/-", 2250, 285 + 4 * 345, 600, 285);  // beside psd

    QGroupBox* fr_err = b.frame(fr2, "fr_err", "Error", 90, 5265, 3345, 735);
    QLabel* lab_err = b.label(fr_err, "lab_err", "", 120, 225, 3100, 450);
    lab_err->setWordWrap(true);
    // Starts hidden. Its showing and hiding are caught in eventFilter, which refits the Stress
    // frame, the error frame and fr23.
    fr_err->hide();

    QGroupBox* fr31 = b.frame(fr2, "fr31", "Stiffened plate", 3510, 225, 5115, 5775);
    // The panel figure's picture box; the drawing surface paints into it.
    auto* pic21 = new PictureBox("pic21", fr31);
    named_["pic21"] = pic21;
    // apply_geometry sets this line's width from its left edge to line3_x2, not from this width.
    auto* line3 = b.add<QFrame>(fr31, "Line3", 120, 4140, 4860, 15);
    line3->setFrameShape(QFrame::HLine);
    b.label(fr31, "prof", "Girder:", 120, 4365, 900);
    b.label(fr31, "girderprof", "", 1020, 4365, 2900);
    b.button(fr31, "cmdpic_gird", "", 4080, 4215, 780, 540);
    b.label(fr31, "Label38", "Stiffener:", 120, 4935, 900);
    b.label(fr31, "stiffenerprof", "", 1020, 4935, 2900);
    b.button(fr31, "cmdpic_stiff", "", 4080, 4800, 780, 540);
    b.check(fr31, "stiff_chbox", "Stiffener continuos through girder (Eq 8.4)", 120, 5415, 4200);

    QGroupBox* fr23 = b.frame(fr2, "fr23", "Buckling/Section Scantling ", 90, 6030, 8535, 960);
    b.option(fr23, "optbuckling", "Buckling", 135, 285, 1200);
    b.option(fr23, "optyield", "Yield", 1400, 285, 900);
    b.option(fr23, "Option1", "Buckling + Yield", 2400, 285, 1900);
    QCheckBox* z = b.check(fr23, "z_chbox", "Optimize z*:", 135, 600, 1500);
    QCheckBox* y = b.check(fr23, "yield_chbox", "Only point 2:", 1800, 600, 1500);
    b.check(fr23, "shear_chbox", "Consider Vsd/Vrd > 0.5", 3450, 600, 2350);
    // Caption before the box.
    z->setLayoutDirection(Qt::RightToLeft);
    y->setLayoutDirection(Qt::RightToLeft);
    b.button(fr23, "bracket_pic", "", 5850, 240, 660, 630);
    // In the window's font its caption fills the button from edge to edge;
    // a point less leaves it a margin.
    QPushButton* chart1 = b.button(fr23, "chart1", "Diagram of Usage Factors", 6600, 225, 2100, 330);
    QFont smaller = chart1->font();
    smaller.setPointSize(8);
    chart1->setFont(smaller);
    b.button(fr23, "CmdResult", "More Results", 6600, 570, 2100, 330);

    // The result list.
    QGroupBox* fr3 = b.frame(client, "fr3", "Result", 180, 7650, 13905, 3765);
    auto* list = b.add<QTreeWidget>(fr3, "ListView1", 135, 225, 11715, 1365);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QString()});  // the result display sets its columns
    result_list::watch_cut_texts(list);

    // Only the decimal-sign probe uses it.
    auto* inptest = b.box(client, "inptest", 45, 3060, 690, 285);
    inptest->hide();

    // Blue captions of the three main frames, red of the error frame, both
    // readable on the desktop's window colour.
    const QColor behind = client->palette().color(QPalette::Window);
    // Both rules take the client's window colour so the caption colours can be adjusted against
    // it.
    client->setStyleSheet(colours::caption_rule({"fr1", "fr2", "fr3"}, QColor(0, 0, 255), behind) +
                          colours::caption_rule({"fr_err"}, QColor(255, 0, 0), behind));
    // The result list's green and red verdicts are chosen for a white list:
    // it stays white under any desktop palette, its other text readable on it.
    colours::fill(list, QPalette::Base, QPalette::Text, Qt::white);
}

// Returns null for an unknown name. The typed accessors below also give null when the control has
// another type, through qobject_cast.
QWidget* KorvaG::control(const QString& name) const
{
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
}
QLineEdit* KorvaG::box(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QRadioButton* KorvaG::option(const QString& name) const { return qobject_cast<QRadioButton*>(control(name)); }
QCheckBox* KorvaG::check(const QString& name) const { return qobject_cast<QCheckBox*>(control(name)); }
QComboBox* KorvaG::list(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }

// ---- Size and layout ----

void KorvaG::size_and_lay_out()
{
    // The DPI is read again because the screen may have changed. The size is taken from the
    // resolution only in the normal state, so a minimised or maximised window keeps the size
    // already in geometry_.
    dpi_ = units::dpi(this);
    if (!isMinimized() && !isMaximized())
        layout::size_from_resolution(geometry_, dpi_);
    layout::lay_out_frames(geometry_);
    apply_geometry();
}

void KorvaG::apply_geometry()
{
    auto px = [this](double twips) { return units::px(twips, dpi_); };
    // A layout entry with no matching control is skipped.
    for (const auto& [name, r] : geometry_.controls) {
        if (QWidget* w = control(text::qt(name)))
            w->setGeometry(px(r.left), px(r.top), px(r.width), px(r.height));
    }
    // x from 0 at the left to 100, y from 75 at the top down to 0.
    static_cast<PictureBox*>(control("pic21"))->set_scale(0, 75, 100, 0);
    if (QWidget* line = control("Line3")) {
        const layout::Rect& r = geometry_.controls.at("Line3");
        // Line3 spans from its left edge to line3_x2 and is one pixel taller than its converted
        // height.
        line->setGeometry(px(r.left), px(r.top), px(geometry_.line3_x2 - r.left), px(r.height) + 1);
    }
    setFixedSize(px(geometry_.width - 2 * border_twips), px(geometry_.height - caption_twips - 2 * border_twips));
    // Runs after every control has its new pixel geometry, because the fit reads the Stress
    // frame's children and the label width.
    fit_error_frame();
    captions::fit(this);
}

// Makes the Stress frame, the error frame with its label, and fr23 share the column. The Stress
// frame's visible contents, the design places and the height the message needs go to
// layout::fit_error_frame, and its heights and tops are applied. Nothing happens if any of the
// four controls is missing.
void KorvaG::fit_error_frame()
{
    QWidget* frame = control("fr_err");
    auto* label = qobject_cast<QLabel*>(control("lab_err"));
    QWidget* fr22 = control("fr22");
    QWidget* fr23 = control("fr23");
    if (!frame || !label || !fr22 || !fr23)
        return;
    auto rect = [this](const char* name) {
        const layout::Rect& r = geometry_.controls.at(name);
        // Uses the design rectangles from geometry_, converting only top and height. std::map::at
        // throws for a name not in geometry_.
        return layout::PxRect{units::px(r.top, dpi_), units::px(r.height, dpi_)};
    };
    int content_bottom = 0;
    for (QWidget* c : fr22->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isHidden())
            content_bottom = std::max(content_bottom, c->geometry().bottom() + 1);
    // Hidden, the frame keeps its design place; shown, it holds the whole message.
    const int needed = frame->isHidden() ? 0 : label->heightForWidth(label->width());
    const layout::ErrorColumn c =
        layout::fit_error_frame(rect("fr22"), content_bottom, rect("fr_err"), rect("lab_err").height, rect("fr23"),
                                control("fr2")->height(), needed);
    fr22->resize(fr22->width(), c.fr22_height);
    frame->setGeometry(frame->x(), c.fr_err.top, frame->width(), c.fr_err.height);
    label->resize(label->width(), c.label_height);
    fr23->move(fr23->x(), c.fr23_top);
    // When the frame cannot show the whole message, the message is also given as the label's
    // tooltip.
    label->setToolTip(c.whole ? QString() : label->text());
}

// ---- Life cycle ----

void KorvaG::recalculate()
{
    // Counts every recalculation started from this window: activation, box commits, material
    // choices and sign toggles.
    ++recalculations_;
    recalc::recalculate_all();
}

void KorvaG::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program; the other windows go with it,
    // without their closing steps.
    owned::close_all_quietly();
    // The close is accepted before the application loop is told to quit.
    event->accept();
    QApplication::quit();
}

// ---- Handlers ----

void KorvaG::connect_handlers()
{
    // Any committed numeric box triggers a full recalculation, whatever its rule.
    boxes_ = new input_box::BoxSet(this, [this](const input::BoxRule&) { recalculate(); });
    boxes_->add_text(box("iproj"), [](const std::string& text) { case_input.proj = text; });
    boxes_->add_text(box("iident"), [](const std::string& text) { case_input.ident = text; });
    for (const boxes::NumericBox& nb : boxes::numeric_boxes()) {
        boxes_->add(box(nb.name), nb);
        // The arrow keys of the geometry and stress boxes.
        box(nb.name)->installEventFilter(this);
    }
    boxes_->set_enter_target([this](QLineEdit* from) { return enter_target(from->objectName()); });
    // The two material lists are filtered so that Enter moves on from them; Enter in the boxes
    // belongs to the box set.
    for (const char* name : {"cbofyp", "cbofys"})
        list(name)->installEventFilter(this);
    // Filtered only for its show and hide events, which trigger a new fit.
    control("fr_err")->installEventFilter(this);

    using namespace control_change;
    on_item(list("cbofyp"), [this](int i) { material_chosen(true, i); });
    on_item(list("cbofys"), [this](int i) { material_chosen(false, i); });
    connect(qobject_cast<QPushButton*>(control("Command3")), &QPushButton::clicked, this,
            [this] { quietly::run([&] { toggle_pressure_sign(); }); });

    on_select(option("opt_lrfd"), [this] { safety_format_chosen(false); });
    on_select(option("opt_wsd"), [this] { safety_format_chosen(true); });
    on_select(option("optbuckling"), [this] { check_mode_chosen(0); });
    on_select(option("optyield"), [this] { check_mode_chosen(1); });
    on_select(option("Option1"), [this] { check_mode_chosen(2); });
    on_select(option("owidthyes"), [this] { width_method_chosen(0); });
    on_select(option("owidthno"), [this] { width_method_chosen(1); });
    on_select(option("Optcontyes"), [this] { cont_values_chosen(0); });
    on_select(option("optcontno"), [this] { cont_values_chosen(1); });
    on_select(option("optsnipedyes"), [this] { sniped_values_chosen(0); });
    on_select(option("optsnipedno"), [this] { sniped_values_chosen(1); });
    on_tab(sstabcont_, [this](int i) { tab_chosen(i); });
    for (const char* name : {"shear_chbox", "yield_chbox", "z_chbox", "stiff_chbox"}) {
        QString n = name;
        // The name is copied into each lambda, so every check box reports its own name.
        on_toggle(check(n), [this, n](bool ticked) { check_box_changed(n, ticked); });
    }
}

bool KorvaG::eventFilter(QObject* watched, QEvent* event)
{
    // The input boxes are the box set's; here the lists of the Enter ring and
    // the arrow keys.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    QString name = w->objectName();
    if (name == "fr_err") {
        // These events arrive when the frame's own hidden state changes. It returns false, so the
        // frame still handles them.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            quietly::run([&] { fit_error_frame(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (qobject_cast<QComboBox*>(w) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        quietly::run([&] { enter_pressed(name); });
        return true;  // swallowed: no character, no beep
    }
    // A non-empty target, for either direction, is used only as a test that the box is in the
    // cycle.
    if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
        !boxes::arrow_target(text::utf8(name), true).empty())
        quietly::run([&] { arrow_pressed(name, key->key() == Qt::Key_Down); });
    return false;  // the key goes on to the box, which does nothing with it
}

void KorvaG::box_got_focus(const QString& name) { boxes_->entered(box(name)); }

bool KorvaG::box_lost_focus(const QString& name) { return boxes_->left(box(name)); }

// The project and identification texts are always copied. The result is true when no numeric box
// of this window has the focus; otherwise it is the inverse of what the box set's left() reports
// when that box is committed.
bool KorvaG::commit_typed_input()
{
    case_input.proj = text::utf8(box("iproj")->text());
    case_input.ident = text::utf8(box("iident")->text());
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!e || e->window() != this || !boxes::find_box(text::utf8(e->objectName())))
        return true;
    return !box_lost_focus(e->objectName());
}

QWidget* KorvaG::enter_target(const QString& name) const
{
    // case_options decides only the step out of "ie". An empty target name gives a null control.
    return control(text::qt(boxes::enter_target(text::utf8(name), case_options)));
}

void KorvaG::enter_pressed(const QString& name)
{
    // Enter in a box goes to the box set. A list, for example "cbofys", sends the focus straight
    // to its ring target, here "ie".
    if (QLineEdit* e = box(name)) {
        boxes_->enter_pressed(e);
    } else if (QWidget* next = enter_target(name)) {
        next->setFocus(Qt::TabFocusReason);
    }
}

void KorvaG::arrow_pressed(const QString& name, bool down)
{
    std::string next = boxes::arrow_target(text::utf8(name), down);
    // An empty target finds no control, so the focus stays where it is.
    if (QWidget* w = control(text::qt(next)))
        w->setFocus(Qt::TabFocusReason);
}

void KorvaG::material_chosen(bool plate, int index)
{
    QLineEdit* yield = box(plate ? "ifyp" : "ifys");
    int16_t row = num::to_int16(index);
    // The last row of the list is the user-defined material. Every other row takes its yield
    // stress from the tables and locks the box.
    if (index == materials::last_row(plate)) {
        // The user-defined material: its yield stress is typed.
        yield->setEnabled(true);
        (plate ? case_input.plate_material : case_input.girder_material) = row;
    } else {
        (plate ? case_input.plate_material : case_input.girder_material) = row;
        if (plate)
            tables::set_plate_yield(row);
        else
            tables::set_girder_yield(row);
        yield->setEnabled(false);
    }
    // Recalculates for every choice, including the user-defined row before a yield stress is
    // typed.
    recalculate();
}

void KorvaG::toggle_pressure_sign()
{
    case_input.p1 = -case_input.p1;
    // p1 changed outside its box, so the box text is rewritten with the format of the ip1 entry in
    // the box table.
    box("ip1")->setText(text::qt(num::format(case_input.p1, "##0.000")));
    recalculate();
}
