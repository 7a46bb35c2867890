/*
 * Builds the modeless window that shows the bracket guideline and lets the engineer pick a bracket
 * type and try a thickness tb and a leg length a. The constructor first has bracket_art put its
 * pictures into the store, then lays out every named control in twips through units::px. Every
 * result is written by show_guideline, which passes bracket_guideline, the girder's tw and H and
 * the case's e and fyp to bracket::update_bracket_guideline and copies the returned view into the
 * labels, the large sketch and the checked type button. The type buttons and the two boxes change
 * bracket_guideline and then call show_guideline, and activate resets tb and a before doing the
 * same.
 */
#include "dialogs/bracket_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cmath>

#include "dialogs/bracket_art.h"
#include "display/result_list.h"
#include "engine/bracket.h"
#include "engine/number_format.h"
#include "engine/number_input.h"
#include "engine/state.h"
#include "platform/base/colours.h"
#include "platform/base/text.h"
#include "platform/base/units.h"
#include "platform/controls/control_change.h"
#include "platform/controls/input_box.h"
#include "platform/drawing/painter_surface.h"
#include "platform/drawing/picture_box.h"
#include "platform/drawing/pictures.h"
#include "platform/windows/owned_window.h"

namespace bracket_window {

namespace {

// Sizes in twips. The frame fr1 holds every control but the hidden sketches;
// the window is 1.06 times as wide.
constexpr int fr1_left = 195, fr1_top = 60, fr1_width = 6585, fr1_height = 6705;
constexpr int window_width = 6980;  // 1.06 x 6585
// 6885 twips; the hidden sketches are placed 100 twips beyond this, below the window's bottom
// edge.
constexpr int window_height = fr1_top + fr1_height + 120;
// Keeps the width tied to fr1: 1.06 × 6585 = 6980.1, which rounds to 6980, so a change to
// fr1_width fails here until window_width follows.
static_assert(window_width == static_cast<int>(1.06 * fr1_width + 0.5));

// The two boxes: warnings about a recommendation, not rejections; the value
// stays and is used.
const input::BoxRule itb_rule = {"itb",
                                 "#00",
                                 [](float v) { return v < 1; },
                                 " tb >= 1 ",
                                 input::Recalc::always,
                                 [](float v) { bracket_guideline.bracket_tb = Variant(v); },
                                 [] { return bracket_guideline.bracket_tb.sgl(); },
                                 input::Below::warn};
// The limit is the girder's current H, read at each check, so the same a can warn or pass as
// girder_profile changes; the store lambda assigns v directly, where itb's wraps it in Variant.
const input::BoxRule iarm_rule = {"iarm",
                                  "#00",
                                  [](float v) { return Variant(v) < girder_profile.girder_h; },
                                  " a >= Girder Heigth ",
                                  input::Recalc::always,
                                  [](float v) { bracket_guideline.bracket_a = v; },
                                  [] { return bracket_guideline.bracket_a; },
                                  input::Below::warn};

QString q(const std::string& s) { return text::qt(s); }

// Every widget made through add is a child of its parent widget and goes with the window;
// sketches_ and types_ are indexed by bracket type minus one.
class Bracket : public OwnedWindow {
public:
    explicit Bracket(QWidget* owner);

protected:
    void activate() override;

private:
    // Creates a W under parent with its objectName and a twip geometry converted to pixels; the
    // objectName is how label(name) and the style sheet find it later.
    template <class W>
    W* add(QWidget* parent, const char* name, int l, int t, int w, int h);
    QLabel* label(QWidget* parent, const char* name, const char* text, int l, int t, int w = 6200);
    // Gives null when no label has that name, so show_guideline depends on every name it asks for
    // having been made in the constructor.
    QLabel* label(const char* name) const { return findChild<QLabel*>(name); }

    // The guideline of the current state, shown.
    void show_guideline();
    void type_chosen(int16_t type);

    QLineEdit* itb_ = nullptr;
    QLineEdit* iarm_ = nullptr;
    PictureBox* pic_ = nullptr;
    std::array<PictureBox*, 3> sketches_{};  // pic1 to pic3
    std::array<QPushButton*, 3> types_{};    // cmd_pic1 to cmd_pic3
    input_box::BoxSet* boxes_ = nullptr;
};

template <class W>
W* Bracket::add(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(units::px(l), units::px(t), units::px(w), units::px(h));
    return widget;
}

QLabel* Bracket::label(QWidget* parent, const char* name, const char* text, int l, int t, int w)
{
    auto* lab = add<QLabel>(parent, name, l, t, w, 240);
    lab->setText(text);
    return lab;
}

Bracket::Bracket(QWidget* owner)
    : OwnedWindow(owner, "Bracket", "Girder Bracket Guideline", window_width, window_height)
{
    // Must come before the buttons take their faces and the hidden boxes their sketches, both of
    // which read the store by name.
    bracket_art::draw_all();
    auto* fr1 = add<QGroupBox>(this, "fr1", fr1_left, fr1_top, fr1_width, fr1_height);

    auto* frame1 = add<QGroupBox>(fr1, "Frame1", 180, 495, 3345, 1455);
    frame1->setTitle("Bracket type");
    // Buttons 700 twips wide at a 945-twip pitch, leaving 245 twips between neighbours.
    const int button_left[] = {315, 1260, 2205};
    for (int i = 0; i < 3; ++i) {
        std::string name = "cmd_pic" + std::to_string(i + 1);
        // An option drawn as a picture: one checkable button of the group.
        QPushButton* b = add<QPushButton>(frame1, name.c_str(), button_left[i], 405, 700, 700);
        b->setCheckable(true);
        // Checkable auto-exclusive buttons under one parent act as a radio group, so checking one
        // unchecks the other two; autoDefault off keeps them from becoming the button Enter
        // presses.
        b->setAutoExclusive(true);
        b->setAutoDefault(false);
        // A click takes the focus, so the box being edited commits first.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setIcon(pictures::icon(bracket_art::face_name(i + 1)));
        b->setIconSize(bracket_art::face_size);
        types_[i] = b;
        // Copied into each button's lambda, so each reports its own type 1, 2 or 3.
        int16_t type = static_cast<int16_t>(i + 1);
        control_change::on_select(b, [this, type] { type_chosen(type); });
    }

    // The visible sketch; it shows nothing until show_guideline copies a picture from the hidden
    // box of the shown type.
    pic_ = new PictureBox("pic", fr1);
    pic_->setGeometry(units::px(3780), units::px(270), units::px(2655), units::px(2145));
    pic_->set_background(surface::white);
    for (int i = 0; i < 3; ++i) {
        // The three large sketches, hidden below the visible area.
        auto* p = new PictureBox("pic" + QString::number(i + 1), this);
        // Auto-sized to their store picture and never shown; they serve only as the source for
        // pic_.
        p->move(0, units::px(window_height + 100));
        p->set_auto_size(true);
        p->set_picture(bracket_art::sketch_name(i + 1));
        p->hide();
        sketches_[i] = p;
    }

    label(fr1, "Label3", "Girder: ", 225, 2070, 630);
    // Set once here; activate does not refresh it.
    label(fr1, "girder", "", 855, 2070, 3600)->setText(q(bracket_guideline.girder_label));
    QFont underlined = font();
    underlined.setUnderline(true);
    label(fr1, "Label9", "Scantling requirement (KORVA-Ship Rules, Pt.3, Ch.3, Sec.6 [4.4]):", 240, 2520)
        ->setFont(underlined);
    label(fr1, "txt_rec1", "", 240, 2880);
    label(fr1, "txt_rec3", "", 240, 3120);
    label(fr1, "Label7", "Bracket thickness tb =", 240, 3480, 2000);
    itb_ = add<QLineEdit>(fr1, "itb", 2280, 3480, 770, 285);
    label(fr1, "Label2", "mm", 3240, 3480, 500);
    label(fr1, "Label5", "Bracket length a =", 240, 3840, 2000);
    iarm_ = add<QLineEdit>(fr1, "iarm", 2280, 3840, 770, 285);
    label(fr1, "Label4", "mm", 3240, 3840, 500);
    label(fr1, "osa", "", 240, 4200);
    label(fr1, "Label8", "Buckling requirement (KOR-RP-C201,ch 9.2):", 240, 4440)->setFont(underlined);
    label(fr1, "od01", "", 240, 4728);
    label(fr1, "od02", "", 240, 4992);
    label(fr1, "od03", "", 240, 5316);
    auto* line = add<QFrame>(fr1, "Line1", 120, 5640, 6465 - 120, 15);
    line->setFrameShape(QFrame::HLine);
    QFont bold(surface::installed_family("MS Sans Serif"));
    bold.setPointSizeF(7.8);
    bold.setBold(true);
    label(fr1, "c11", "Bracket thickness:  ", 240, 5760, 2000);
    label(fr1, "c1", "", 2292, 5760, 1000)->setFont(bold);
    label(fr1, "Label1", "Bracket dimension d:  ", 240, 6072, 2000);
    label(fr1, "c2", "", 2292, 6072, 1000)->setFont(bold);
    label(fr1, "Label6", "Note: Stiffener to be buckling checked with KORVA-PS as a sniped stiffener.", 240, 6360,
          6300);
    // Colours the caption of the group box named Frame1 blue on the window colour, relying on that
    // objectName.
    setStyleSheet(colours::caption_rule({"Frame1"}, QColor(0, 0, 255), palette().color(QPalette::Window)));

    // Enter moves between the two boxes.
    boxes_ = new input_box::BoxSet(this, [this](const input::BoxRule&) { show_guideline(); });
    boxes_->add(itb_, itb_rule);
    boxes_->add(iarm_, iarm_rule);

    // Load: the boxes show the girder's tw and H.
    itb_->setText(q(num::format(girder_profile.girder_tw, "0.0")));
    iarm_->setText(q(num::format(girder_profile.girder_h, "0.0")));
    show_guideline();
}

void Bracket::activate()
{
    // Whenever the engineer returns, tb and a are the girder's again, and the
    // boxes show what is used (a box being typed in keeps its text).
    bracket_guideline.bracket_tb = girder_profile.girder_tw;
    // bracket_a takes H narrowed with sgl and is widened back to double below for formatting with
    // pattern 0.0.
    bracket_guideline.bracket_a = girder_profile.girder_h.sgl();
    input_box::show_text(itb_, q(num::format(bracket_guideline.bracket_tb, "0.0")));
    input_box::show_text(iarm_, q(num::format(double(bracket_guideline.bracket_a), "0.0")));
    show_guideline();
}

void Bracket::type_chosen(int16_t type)
{
    // show_guideline checks the button of the view's shown_type, which comes from
    // update_bracket_guideline rather than straight from this field.
    bracket_guideline.bracket_type = type;
    show_guideline();
}

void Bracket::show_guideline()
{
    // The view carries every text and colour shown; nothing here computes a result.
    bracket::GuidelineView v = bracket::update_bracket_guideline(
        bracket_guideline, girder_profile.girder_tw, girder_profile.girder_h, case_input.e, case_input.fyp);
    label("txt_rec1")->setText(q(v.txt_rec1));
    label("txt_rec3")->setText(q(v.txt_rec3));
    label("od01")->setText(q(v.od01));
    label("od02")->setText(q(v.od02));
    label("od03")->setText(q(v.od03));
    label("osa")->setText(q(v.osa));
    label("osa")->setVisible(v.osa_visible);
    // Sets a verdict label's text and colour: the view's palette index becomes an RGB through
    // result_list, then colours::readable_on adjusts it against the label's own window background.
    auto verdict = [this](const char* name, const std::string& text, int16_t colour) {
        QLabel* l = label(name);
        l->setText(q(text));
        result_list::Rgb c = result_list::palette_colour(colour);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colours::readable_on(QColor(c.r, c.g, c.b), p.color(QPalette::Window)));
        l->setPalette(p);
    };
    verdict("c1", v.c1, v.c1_colour);
    verdict("c2", v.c2, v.c2_colour);
    // Type 2, for example, copies sketches_[1]'s picture into pic_ and checks types_[1]; any type
    // outside 1 to 3 clears the sketch and unchecks all three.
    if (v.shown_type >= 1 && v.shown_type <= 3) {
        pic_->set_picture(sketches_[v.shown_type - 1]->picture());
        control_change::set_option(types_[v.shown_type - 1], true);
    } else {
        pic_->set_picture(QPixmap());
        for (QPushButton* b : types_)
            control_change::set_option(b, false);
    }
}

}  // namespace

void show()
{
    // The name Bracket here is the one window() looks up and the one the constructor gives
    // OwnedWindow.
    owned::show(
        "Bracket", [](QWidget* owner) { return new Bracket(owner); }, on_screen::centred_on_owner);
}

QWidget* window() { return owned::find("Bracket"); }

}  // namespace bracket_window
