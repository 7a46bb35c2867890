#include "mainwin/fill_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/number_format.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "mainwin/materials.h"
#include "platform/controls/control_change.h"
#include "platform/base/text.h"

namespace fill {

namespace {

void show(KorvaG& w, const char* name, const Variant& value, const char* pattern)
{
    w.box(name)->setText(text::qt(num::format(value, pattern)));
}
void show(KorvaG& w, const char* name, float value, const char* pattern)
{
    w.box(name)->setText(text::qt(num::format(double(value), pattern)));
}

// The item of the row itself: names may repeat in an edited table.
void select_row(QComboBox* list, int row)
{
    if (row >= 0 && row < list->count())
        control_change::select_item(list, row);
}

// One option of a pair (or of the check-mode three) selected, the others not.
void choose(KorvaG& w, std::initializer_list<const char*> names, size_t chosen)
{
    size_t i = 0;
    for (const char* name : names)
        control_change::set_option(w.option(name), i++ == chosen);
}

}  // namespace

void show_input_values()
{
    KorvaG* window = KorvaG::instance();
    if (!window)
        return;
    KorvaG& w = *window;
    const CaseInput& in = case_input;
    const CaseOptions& o = case_options;
    // The window shows the state; no handler runs, so nothing of the state
    // changes and nothing is recalculated.
    control_change::Quiet quiet;

    w.box("iproj")->setText(text::qt(in.proj));
    w.box("iident")->setText(text::qt(in.ident));

    control_change::fill_list(w.list("cbofyp"), materials::names(true));
    control_change::fill_list(w.list("cbofys"), materials::names(false));
    select_row(w.list("cbofyp"), in.plate_material);
    select_row(w.list("cbofys"), in.girder_material);
    // The user-defined (last) row takes a typed yield stress.
    w.box("ifyp")->setEnabled(in.plate_material == materials::last_row(true));
    w.box("ifys")->setEnabled(in.girder_material == materials::last_row(false));

    show(w, "ifyp", in.fyp, "#000");
    show(w, "ifys", in.fys, "#000");
    show(w, "ie", in.e, "0.00E+0");

    choose(w, {"opt_lrfd", "opt_wsd"}, o.wsd == 0 ? 0 : 1);
    qobject_cast<QLabel*>(w.control("text_uf"))
        ->setText(o.wsd == 0 ? "Allowable Usage Factor, UF =" : "Basic Usage Factor, n0 =");
    w.control("cmd_uf")->setVisible(o.wsd != 0);
    show(w, "igm", in.gm, "0.00");
    show(w, "iufa", in.ufa, "0.00");

    // Both supports show their own flag; the tab is that of the girder's.
    control_change::set_tab(w.tabs(), o.girder_sniped == 0 ? 0 : 1);
    choose(w, {"Optcontyes", "optcontno"}, o.cont_user_values == 0 ? 0 : 1);
    for (const char* name : {"ilkc", "imcs", "imcf"})
        w.control(name)->setEnabled(o.cont_user_values != 0);
    choose(w, {"optsnipedyes", "optsnipedno"}, o.sniped_user_values == 0 ? 0 : 1);
    for (const char* name : {"ilks", "imsf"})
        w.control(name)->setEnabled(o.sniped_user_values != 0);

    show(w, "ilkc", in.lkc, "#00");
    show(w, "imcf", in.mcf, "#0.0");
    show(w, "imcs", in.mcs, "#0.0");
    show(w, "ilks", in.lks, "#0");
    show(w, "imsf", in.msf, "#0.0");

    choose(w, {"owidthyes", "owidthno"}, o.effwidth_method == 0 ? 0 : 1);
    w.control("glasses3")->setVisible(o.effwidth_method == 0);

    show(w, "is1", in.s1, "#00");
    show(w, "il1", in.l1, "#00");
    show(w, "il2", in.l2, "#00");
    show(w, "ilt", in.lt, "#00");
    show(w, "ilg", in.lg, "#00");
    show(w, "ilpp", in.lpp, "#00");
    show(w, "it", in.t, "#0.0");
    show(w, "isigx1", in.sigx1, "##0.0");
    show(w, "isigx3", in.sigx3, "##0.0");
    show(w, "isigy1", in.sigy1, "##0.0");
    show(w, "itau1", in.tau1, "##0.0");
    show(w, "ip1", in.p1, "##0.000");

    control_change::set_check(w.check("stiff_chbox"), o.stiffener_continuous == 1);
    // 0 Buckling, 1 Yield, any other value Buckling + Yield, as the
    // recalculation reads it.
    choose(w, {"optbuckling", "optyield", "Option1"}, o.check_mode == 0 ? 0 : o.check_mode == 1 ? 1 : 2);
}

void show_check_options()
{
    KorvaG* window = KorvaG::instance();
    if (!window)
        return;
    control_change::Quiet quiet;
    control_change::set_check(window->check("shear_chbox"), case_options.web_reduction != 0);
    control_change::set_check(window->check("yield_chbox"), case_options.only_point2 != 0);
}

}  // namespace fill
