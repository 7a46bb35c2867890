// The option groups, the support tab and the four check boxes of the main
// window: each stores its field, does its few side effects and recalculates.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include "engine/controls.h"
#include "engine/sections.h"
#include "engine/state.h"
#include "mainwin/fill_window.h"
#include "mainwin/korva_g.h"
#include "platform/controls/control_change.h"

namespace {

// What follows an option's recalculation shows the option just stored, so it
// runs also when the recalculation fails; the failure then goes on.
template <class After>
void recalculate_then(KorvaG& w, After after)
{
    try {
        w.recalculate();
    } catch (...) {
        after();
        throw;
    }
    after();
}

}  // namespace

void KorvaG::safety_format_chosen(bool wsd)
{
    // The material factor of the format replaces whatever gm held; ufa stays.
    case_input.gm = wsd ? 1.0f : 1.15f;
    case_options.wsd = wsd ? 1 : 0;
    recalculate_then(*this, [] { fill::show_input_values(); });
}

void KorvaG::check_mode_chosen(int mode)
{
    case_options.check_mode = static_cast<int16_t>(mode);
    // The Yield list leaves the box and the button alone, so they are
    // disabled here.
    recalculate_then(*this, [&] {
        if (mode == 1) {
            control("z_chbox")->setEnabled(false);
            control("chart1")->setEnabled(false);
        }
    });
}

void KorvaG::width_method_chosen(int method)
{
    case_options.effwidth_method = static_cast<int16_t>(method);
    sections::calc_girder_profile(girder_profile.girder_type);
    recalculate_then(*this, [&] { control("glasses3")->setVisible(method == 0); });
}

void KorvaG::cont_values_chosen(int user_values)
{
    case_options.cont_user_values = static_cast<int16_t>(user_values);
    for (const char* name : {"ilkc", "imcf", "imcs"})
        control(name)->setEnabled(user_values == 1);
    recalculate();
}

void KorvaG::sniped_values_chosen(int user_values)
{
    case_options.sniped_user_values = static_cast<int16_t>(user_values);
    for (const char* name : {"ilks", "imsf"})
        control(name)->setEnabled(user_values == 1);
    recalculate();
}

void KorvaG::tab_chosen(int index)
{
    case_options.girder_sniped = index == 0 ? 0 : 1;
    control_change::set_tab(sstabcont_, index);
    // The recommended-values option of the tab follows its flag; a change of
    // that selection runs the option's own handler.
    if (index == 0)
        control_change::set_option(option(case_options.cont_user_values == 0 ? "Optcontyes" : "optcontno"), true);
    else
        control_change::set_option(option(case_options.sniped_user_values == 0 ? "optsnipedyes" : "optsnipedno"),
                                   true);
    recalculate();
}

void KorvaG::check_box_changed(const QString& name, bool ticked)
{
    int16_t value = ticked ? 1 : 0;
    if (name == "shear_chbox") {
        case_options.web_reduction = value;
    } else if (name == "yield_chbox") {
        case_options.only_point2 = value;
    } else if (name == "z_chbox") {
        case_options.optimize_zstar = value;
        // The chart shows the scan of the old setting: it is closed.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "chart" && top->isVisible())
                top->close();
    } else if (name == "stiff_chbox") {
        case_options.stiffener_continuous = value;
    }
    recalculate();
}
