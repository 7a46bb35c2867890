/*
 * Builds the profile dialog windows from their descriptors and runs their steps. The constructor
 * turns each described control, in order, into a Qt widget and records the named ones in named_.
 * It then connects the list, the OK button, the figure, the boxes and the class-4 options to the
 * step methods. Each step changes the case state and calls recalculate_and_show, which
 * recalculates and lets show_case refresh the parts asked for: the list, the dimension labels and
 * boxes, the figure and, always, the property labels. show_profile_dialog builds a dialog on its
 * first show and otherwise reuses the open one.
 */
#include "dialogs/profile_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/girder_dialogs.h"
#include "dialogs/stiffener_dialogs.h"
#include "display/section_figure.h"
#include "engine/controls.h"
#include "engine/profile_kinds.h"
#include "engine/quietly.h"
#include "engine/recalc.h"
#include "engine/state.h"
#include "platform/base/colours.h"
#include "platform/controls/control_change.h"
#include "platform/controls/input_box.h"
#include "platform/drawing/painter_surface.h"
#include "platform/drawing/picture_box.h"
#include "platform/base/units.h"

namespace dialogs {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Converts a twips rect to pixels, one side at a time, through units::px.
QRect pixels(const Rect& r)
{
    return QRect(units::px(r.left), units::px(r.top), units::px(r.width), units::px(r.height));
}

// The picture boxes' font: MS Sans Serif 7.8 bold, as installed here.
QFont small_bold_font()
{
    QFont f(surface::installed_family("MS Sans Serif"));
    f.setPointSizeF(7.8);
    f.setBold(true);
    return f;
}

void window_background(QWidget* w) { colours::fill(w, QApplication::palette().color(QPalette::Base)); }

// Returns a reference into the case's profile record, so activate writes the dialog's code
// straight into girder_type or stiff_type. Every family other than girder uses the stiffener
// record.
int16_t& type_field(const DialogDescriptor& dialog)
{
    return dialog.family == Family::girder ? girder_profile.girder_type : stiffener_profile.stiff_type;
}

}  // namespace

ProfileDialog::ProfileDialog(const DialogDescriptor& dialog, QWidget* owner)
    : OwnedWindow(owner, qs(dialog.name), qs(dialog.caption), dialog.width, dialog.height), descriptor_(dialog)
{
    build();
    connect_handlers();
}

QWidget* ProfileDialog::control(const std::string& name) const
{
    auto it = named_.find(name);
    return it == named_.end() ? nullptr : it->second;
}

void ProfileDialog::build()
{
    for (const ControlDesc& c : descriptor_.controls) {
        // control() finds only widgets already recorded in named_. A parent must therefore come
        // earlier in the list, or the lookup gives null and the widget is created without a
        // parent.
        QWidget* parent = c.parent.empty() ? this : control(c.parent);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::frame: w = new QGroupBox(qs(c.text), parent); break;
        case ControlKind::caption: {
            auto* l = new QLabel(qs(c.text), parent);
            l->setWordWrap(c.word_wrap);
            w = l;
            break;
        }
        case ControlKind::heading: {
            auto* l = new QLabel(qs(c.text), parent);
            QFont f = l->font();
            f.setUnderline(true);
            l->setFont(f);
            w = l;
            break;
        }
        case ControlKind::value: {
            auto* l = new QLabel(parent);
            l->setAlignment((c.left_aligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            w = l;
            break;
        }
        case ControlKind::box: {
            auto* e = new QLineEdit(parent);
            e->setAutoFillBackground(true);
            w = e;
            break;
        }
        case ControlKind::line: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::HLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        case ControlKind::list: {
            auto* l = new QComboBox(parent);
            l->setEditable(false);
            // A click on the list takes the focus, so a box being edited commits first.
            l->setFocusPolicy(Qt::StrongFocus);
            w = l;
            break;
        }
        case ControlKind::button: {
            auto* b = new QPushButton(qs(c.text), parent);
            b->setAutoDefault(false);
            // Reached by Tab only: a click on it leaves a box to the closing steps.
            b->setFocusPolicy(Qt::TabFocus);
            w = b;
            break;
        }
        case ControlKind::option: {
            auto* o = new QRadioButton(qs(c.text), parent);
            o->setFocusPolicy(Qt::StrongFocus);
            w = o;
            break;
        }
        case ControlKind::picture: {
            auto* p = new PictureBox(qs(c.name), parent);
            if (c.small_bold) {
                p->setFont(small_bold_font());
                p->set_font_name("MS Sans Serif");
                p->set_font_size(7.8);
                p->set_font_bold(true);
            }
            // A picture box takes its window colour here; other kinds are filled after the switch.
            if (c.window_colour)
                p->set_background(surface::sys_window);
            p->setFocusPolicy(Qt::ClickFocus);
            w = p;
            break;
        }
        }
        // Unnamed controls, such as the captions, get no object name and stay out of named_, so
        // nothing can find them later.
        if (!c.name.empty())
            w->setObjectName(qs(c.name));
        if (!c.tooltip.empty())
            w->setToolTip(qs(c.tooltip));
        if (c.window_colour && c.kind != ControlKind::picture)
            window_background(w);
        w->setGeometry(pixels(c.place));
        if (!c.name.empty())
            named_[c.name] = w;
    }
    // The figure's caption stands at the foot of the picture, on its ground.
    if (QWidget* caption = control("figtoscale"))
        colours::fill(caption, colours::picture_palette().color(QPalette::Base));
}

void ProfileDialog::connect_handlers()
{
    // qobject_cast of a missing control gives null, so a dialog without a list, OK button or
    // figure just gets no handler for it.
    if (auto* list = qobject_cast<QComboBox*>(control("cbo")))
        control_change::on_item(list, [this](int i) { choose_row(i); });
    if (auto* ok = qobject_cast<QPushButton*>(control("Command1")))
        connect(ok, &QPushButton::clicked, this, [this] {
            quietly::run([&] {
                // The closing steps first, so that what they commit is checked,
                // and the warnings while the window is still open; then it
                // closes, whatever the steps and the warnings gave.
                quietly::run([&] { closing_steps(); });
                quietly::run([&] {
                    // Each warning whose stored value is below its least shows its own message, so
                    // several may appear one after another.
                    for (const OkWarning& w : descriptor_.ok_warnings)
                        if (w.stored() < w.least)
                            controls::message(w.message, controls::Icon::warning);
                });
                close_quietly();
                // Among the girder layouts, only "Flatbar-table" sets this. The recalculation then
                // runs after the window has closed.
                if (descriptor_.ok_recalculates)
                    recalc::recalculate_all();
            });
        });
    if (auto* pic = qobject_cast<PictureBox*>(control("pic1")); pic && descriptor_.figure_toggle)
        connect(pic, &PictureBox::clicked, this, [this] { quietly::run([&] { toggle_figure(); }); });
    if (!descriptor_.boxes.empty()) {
        // The boxes commit by their rules; what depends on them follows.
        boxes_ = new input_box::BoxSet(this, [this](const input::BoxRule&) { value_committed(); });
        for (const input::BoxRule& rule : descriptor_.boxes)
            boxes_->add(qobject_cast<QLineEdit*>(control(rule.name)), rule);
    }
    if (descriptor_.class4_option) {
        // "Yes" stores 0 and "No" stores 1 in class4_web_ignored.
        control_change::on_select(qobject_cast<QRadioButton*>(control("oclassyes")), [this] { choose_class4(0); });
        control_change::on_select(qobject_cast<QRadioButton*>(control("oclassno")), [this] { choose_class4(1); });
    }
}

// ---- The steps ----

void ProfileDialog::activate()
{
    if (auto* pic = qobject_cast<PictureBox*>(control("pic1"))) {
        pic->set_border(false);
        // With no picture, the box keeps a fixed scale for the drawn figure. With one, the box
        // resizes to the picture.
        if (descriptor_.picture.empty()) {
            pic->set_scale(0, 75, 100, 0);
        } else {
            // The picture of the kind, the box its size.
            pic->set_auto_size(true);
            pic->set_picture(descriptor_.picture);
        }
    }
    // Writing the code before recalculating makes the recalculation compute this dialog's kind.
    // Activating a dialog therefore switches the case to its profile type.
    type_field(descriptor_) = descriptor_.code;
    show_figure_mode();
    // Activation refreshes every part. choose_row leaves the list alone, because the list already
    // shows the user's choice.
    recalculate_and_show(int(Refresh::list) | int(Refresh::dimensions) | int(Refresh::figure));
}

void ProfileDialog::choose_row(int position)
{
    if (!descriptor_.list)
        return;
    *descriptor_.list->row = num::to_int16(position);
    recalculate_and_show(int(Refresh::dimensions) | int(Refresh::figure));
}

void ProfileDialog::choose_class4(int16_t ignored)
{
    case_options.class4_web_ignored = ignored;
    // Passing 0 refreshes no optional part; show_case still rewrites the property labels.
    recalculate_and_show(0);
}

void ProfileDialog::toggle_figure()
{
    // Flips 0 to 1 and any other value to 0. The figure is redrawn before its caption changes.
    case_options.figure_not_to_scale = case_options.figure_not_to_scale == 0 ? 1 : 0;
    figure();
    show_figure_mode();
}

// In lower case, as a click leaves it; the figure itself writes "Figure to
// Scale" when it draws to scale.
void ProfileDialog::show_figure_mode()
{
    if (auto* caption = qobject_cast<QLabel*>(control("figtoscale")))
        caption->setText(case_options.figure_not_to_scale == 1 ? "Figure not to scale" : "Figure to scale");
}

// A commit leaves the boxes showing what was typed and redraws the figure.
void ProfileDialog::value_committed() { recalculate_and_show(int(Refresh::figure)); }

void ProfileDialog::recalculate_and_show(int parts)
{
    // The recalculation computes the profile of girder_type itself: a
    // profile that cannot be computed is reported as a failed calculation.
    try {
        // On failure the case is shown, then the exception is rethrown, so the caller still sees
        // the failure.
        recalc::recalculate_all();
    } catch (...) {
        // The figure to scale of the case before goes as well.
        show_case(parts | int(Refresh::figure));
        throw;
    }
    show_case(parts);
}

void ProfileDialog::show_case(int parts)
{
    // A failed case keeps its profile in view, which is input: only what was
    // to be computed is blank.
    const bool failed = calc_failed;
    if (parts & int(Refresh::list))
        fill_list(list_items(descriptor_));
    if (parts & int(Refresh::dimensions)) {
        write(dimension_texts(descriptor_));
        for (const ControlText& t : box_texts(descriptor_))
            input_box::show_text(qobject_cast<QLineEdit*>(control(t.control)), qs(t.text));
        if (descriptor_.class4_option) {
            control_change::Quiet quiet;
            control_change::set_option(qobject_cast<QRadioButton*>(control(class4_choice())), true);
        }
    }
    // The property labels are rewritten on every call, whatever parts holds.
    write(failed ? blank_values(descriptor_, Fill::properties) : value_texts(descriptor_, Fill::properties));
    if (parts & int(Refresh::figure))
        figure();
}

void ProfileDialog::write(const Texts& texts)
{
    // Only labels are written; names that are missing or that name another kind of widget are
    // skipped.
    for (const ControlText& t : texts) {
        QWidget* w = control(t.control);
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(qs(t.text));
    }
}

void ProfileDialog::fill_list(const ListFill& fill)
{
    auto* list = qobject_cast<QComboBox*>(control("cbo"));
    // Only table dialogs have a cbo list.
    if (!list)
        return;
    QStringList items;
    for (const std::string& s : fill.items)
        items << qs(s);
    control_change::Quiet quiet;
    control_change::fill_list(list, items);
    control_change::select_item(list, fill.selected);
}

void ProfileDialog::figure()
{
    // Stiffener dialogs draw nothing here.
    if (descriptor_.family == Family::girder)
        figures::draw_girder_section_figure();
}

void ProfileDialog::closing_steps()
{
    // With no boxes there is nothing to commit or recalculate, and the window just closes.
    if (!boxes_)
        return;
    // Every box typed into and not yet left is committed by its rules; the
    // window closes whatever the messages say.
    boxes_->commit_changed();
    // Recalculating after the commits puts the new values into the case before the OK warnings
    // read them.
    recalc::recalculate_all();
}

// ---- Showing ----

ProfileDialog* open_dialog(const std::string& name) { return qobject_cast<ProfileDialog*>(owned::find(qs(name))); }

ProfileDialog* show_profile_dialog(const DialogDescriptor& dialog)
{
    // The lambda runs only when no window of that name is open. It keeps a reference to the
    // descriptor, which the family's static storage keeps valid.
    OwnedWindow* w = owned::show(
        qs(dialog.name), [&dialog](QWidget* owner) { return new ProfileDialog(dialog, owner); },
        on_screen::staggered(dialog.left_fraction));
    return qobject_cast<ProfileDialog*>(w);
}

void show_girder_dialog()
{
    // girder_dialog gives null for a type outside the family, and then nothing is shown.
    if (const DialogDescriptor* dialog = girder_dialog(girder_profile.girder_type))
        show_profile_dialog(*dialog);
}

void show_stiffener_dialog()
{
    if (const DialogDescriptor* dialog = stiffener_dialog(stiffener_profile.stiff_type))
        show_profile_dialog(*dialog);
}

}  // namespace dialogs
