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
#include "platform/control_change.h"

namespace fill {

namespace {

void show(KorvaG& w, const char* name, const Variant& value, const char* pattern)
{
    w.box(name)->setText(QString::fromStdString(num::format(value, pattern)));
}
void show(KorvaG& w, const char* name, float value, const char* pattern)
{
    w.box(name)->setText(QString::fromStdString(num::format(double(value), pattern)));
}

// The first item of the list that reads as the name of the row.
void select_row(QComboBox* list, const QStringList& names, int row)
{
    if (row < 0 || row >= names.size())
        return;
    int item = list->findText(names[row], Qt::MatchExactly);
    if (item >= 0)
        control_change::select_item(list, item);
}

}  // namespace

void show_input_values()
{
    KorvaG* window = KorvaG::instance();
    if (!window)
        return;
    KorvaG& w = *window;
    CaseInput& in = case_input;
    CaseOptions& o = case_options;
    using namespace control_change;

    w.box("iproj")->setText(QString::fromLatin1(in.proj.c_str()));
    w.box("iident")->setText(QString::fromLatin1(in.ident.c_str()));

    QStringList plate_names = materials::names(true);
    QStringList girder_names = materials::names(false);
    fill_list(w.list("cbofyp"), plate_names);
    fill_list(w.list("cbofys"), girder_names);
    w.box("ifyp")->setEnabled(in.plate_material == materials::last_row(true));

    show(w, "ifyp", in.fyp, "#000");
    show(w, "ifys", in.fys, "#000");
    show(w, "ie", in.e, "0.00E+0");

    // The option's handler sets its own material factor (and fills the window
    // once more); the case keeps its own gm and usage-factor limit.
    float gm = in.gm;
    Variant ufa = in.ufa;
    if (o.wsd == 0) {
        set_option(w.option("opt_lrfd"), true);
        qobject_cast<QLabel*>(w.control("text_uf"))->setText("Allowable Usage Factor, UF =");
        w.control("cmd_uf")->hide();
    } else {
        qobject_cast<QLabel*>(w.control("text_uf"))->setText("Basic Usage Factor, n0 =");
        set_option(w.option("opt_wsd"), true);
        w.control("cmd_uf")->show();
    }
    in.gm = gm;
    in.ufa = Variant(ufa.sgl());

    show(w, "igm", in.gm, "0.00");
    show(w, "iufa", in.ufa, "0.00");

    select_row(w.list("cbofyp"), plate_names, in.plate_material);
    select_row(w.list("cbofys"), girder_names, in.girder_material);

    if (o.girder_sniped == 0) {
        set_tab(w.tabs(), 0);
        if (o.cont_user_values == 0) {
            o.sniped_user_values = 0;
            set_option(w.option("Optcontyes"), true);
        } else {
            set_option(w.option("optcontno"), true);
        }
        for (const char* name : {"ilkc", "imcs", "imcf"})
            w.control(name)->setEnabled(o.cont_user_values != 0);
    } else {
        set_tab(w.tabs(), 1);
        if (o.sniped_user_values == 0)
            set_option(w.option("optsnipedyes"), true);
        else
            set_option(w.option("optsnipedno"), true);
        for (const char* name : {"ilks", "imsf"})
            w.control(name)->setEnabled(o.sniped_user_values != 0);
    }

    show(w, "ilkc", in.lkc, "#00");
    show(w, "imcf", in.mcf, "#0.0");
    show(w, "imcs", in.mcs, "#0.0");
    show(w, "ilks", in.lks, "#0");
    show(w, "imsf", in.msf, "#0.0");

    if (o.effwidth_method == 0) {
        set_option(w.option("owidthyes"), true);
        set_option(w.option("owidthno"), false);
        w.control("glasses3")->show();
    } else {
        set_option(w.option("owidthyes"), false);
        set_option(w.option("owidthno"), true);
        w.control("glasses3")->hide();
    }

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

    set_check(w.check("stiff_chbox"), o.stiffener_continuous == 1);
    set_option(w.option("optbuckling"), o.check_mode == 0);
}

void show_check_options()
{
    KorvaG* window = KorvaG::instance();
    if (!window)
        return;
    control_change::set_check(window->check("shear_chbox"), case_options.web_reduction != 0);
    control_change::set_check(window->check("yield_chbox"), case_options.only_point2 != 0);
}

}  // namespace fill
