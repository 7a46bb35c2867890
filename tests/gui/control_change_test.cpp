// The control-change rule: program code runs a control's handler exactly
// when its value really changes; texts, fills and deselection run nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include "engine/numeric.h"
#include "platform/controls/control_change.h"

using namespace control_change;

TEST(ControlChange, OptionButtons)
{
    QWidget group;
    auto* a = new QRadioButton("a", &group);
    auto* b = new QRadioButton("b", &group);
    auto* c = new QRadioButton("c", &group);
    int runs_a = 0, runs_b = 0;
    on_select(a, [&] { ++runs_a; });
    on_select(b, [&] { ++runs_b; });

    set_option(a, true);
    set_option(a, true);  // already selected
    EXPECT_EQ(runs_a, 1);
    set_option(b, true);  // clears a, runs only b
    EXPECT_EQ(runs_a, 1);
    EXPECT_EQ(runs_b, 1);
    EXPECT_FALSE(a->isChecked());

    // Not selected: the group may be left without a selection; nothing runs.
    set_option(b, false);
    EXPECT_FALSE(a->isChecked() || b->isChecked() || c->isChecked());
    EXPECT_EQ(runs_b, 1);
    b->click();  // a user's click on it now is a change
    EXPECT_EQ(runs_b, 2);
    b->click();  // and on a selected one is none
    EXPECT_EQ(runs_b, 2);
    set_option(c, true);
    EXPECT_FALSE(b->isChecked());
}

TEST(ControlChange, CheckBoxTabsAndLists)
{
    QCheckBox box;
    std::vector<bool> ticks;
    on_toggle(&box, [&](bool t) { ticks.push_back(t); });
    set_check(&box, false);
    set_check(&box, true);
    set_check(&box, true);
    set_check(&box, false);
    EXPECT_EQ(ticks, (std::vector<bool>{true, false}));

    QTabWidget tabs;
    tabs.addTab(new QWidget, "0");
    tabs.addTab(new QWidget, "1");
    std::vector<int> tab_runs;
    on_tab(&tabs, [&](int i) { tab_runs.push_back(i); });
    set_tab(&tabs, 0);
    set_tab(&tabs, 1);
    set_tab(&tabs, 1);
    EXPECT_EQ(tab_runs, std::vector<int>{1});

    QComboBox list;
    std::vector<int> items;
    on_item(&list, [&](int i) { items.push_back(i); });
    fill_list(&list, {"S235", "S355", "User defined"});
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(list.currentIndex(), -1);
    select_item(&list, 1);
    select_item(&list, 1);
    // Refilled, the same item is a new selection again.
    fill_list(&list, {"S235", "S355", "User defined"});
    select_item(&list, 1);
    EXPECT_EQ(items, (std::vector<int>{1, 1}));
}

TEST(ControlChange, AnErrorInAHandlerStaysInsideIt)
{
    QWidget group;
    auto* a = new QRadioButton("a", &group);
    bool ran = false;
    on_select(a, [&] {
        ran = true;
        num::raise(num::err_division_by_zero);
    });
    EXPECT_NO_THROW(set_option(a, true));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(a->isChecked());
}
