// Looking at descriptors of either family: places, the rows of a frame and
// their captions, and what both families share, checked once: the lists of
// the table dialogs, the rules of the dimension boxes and their rings.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_descriptor.h"
#include "engine/number_input.h"
#include "engine/numeric.h"

namespace dialog_test {

inline bool same(const dialogs::Rect& a, const dialogs::Rect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The controls of a parent that a fill writes or the user types into (those
// of them that keep accepts), top to bottom.
inline std::vector<std::string> rows_of(const dialogs::DialogDescriptor& d, const std::string& parent,
                                        const std::function<bool(const dialogs::ControlDesc&)>& keep = {})
{
    using dialogs::ControlKind;
    using dialogs::ControlDesc;
    std::vector<const ControlDesc*> found;
    for (const ControlDesc& c : d.controls)
        if (c.parent == parent && (c.kind == ControlKind::value || c.kind == ControlKind::box) && (!keep || keep(c)))
            found.push_back(&c);
    std::stable_sort(found.begin(), found.end(),
                     [](const ControlDesc* a, const ControlDesc* b) { return a->place.top < b->place.top; });
    std::vector<std::string> names;
    for (const ControlDesc* c : found)
        names.push_back(c->name);
    return names;
}

// The caption next to a control on its left, on its line.
inline std::string caption_of(const dialogs::DialogDescriptor& d, const dialogs::ControlDesc& control)
{
    const int middle = control.place.top + control.place.height / 2;
    const dialogs::ControlDesc* nearest = nullptr;
    for (const dialogs::ControlDesc& c : d.controls) {
        if (c.kind != dialogs::ControlKind::caption || c.parent != control.parent || !c.name.empty())
            continue;
        const int m = c.place.top + c.place.height / 2;
        const int right = c.place.left + c.place.width;
        if (std::abs(m - middle) <= 30 && right <= control.place.left &&
            (!nearest || right > nearest->place.left + nearest->place.width))
            nearest = &c;
    }
    return nearest ? nearest->text : "";
}

// The lists of the L, T, flat bar and bulb flat dialogs (codes 0, 2, 4, 6),
// with the family's row fields in that order.
inline void expect_table_lists(const dialogs::DialogDescriptor* (*dialog)(int), const std::array<int16_t*, 4>& rows)
{
    using profile_kinds::Table;
    struct Case {
        int code;
        Table table;
        const char* prefix;
        int columns;
    };
    const Case cases[] = {{0, Table::l, "L", 4}, {2, Table::t, "T", 4}, {4, Table::flat, "Fb", 2}, {6, Table::bulb, "BF ", 2}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.prefix);
        ASSERT_TRUE(dialog(c.code)->list.has_value());
        const dialogs::ListDesc& l = *dialog(c.code)->list;
        EXPECT_EQ(l.table, c.table);
        EXPECT_STREQ(l.prefix, c.prefix);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.row, rows[i]);
    }
}

// A box as the user meets it: the pattern, the least value accepted, the
// message, and what a value below it does to the field.
inline void expect_dimension_rule(const input::BoxRule& b)
{
    struct Rule {
        const char* pattern;
        float least;
        const char* message;
        input::Below below;
        float reset;
    };
    using input::Below;
    // H, B and the trapezoid's a are kept out below their least; tw and tf
    // fall back to 0.1, the L's overhang a to 0.
    static const std::map<std::string, Rule> rules = {
        {"isth", {"##0", 5, " H >= 5 ", Below::keep, 0}},
        {"istb", {"##0", 5, " B >= 5 ", Below::keep, 0}},
        {"isttw", {"##0.0", 0.1f, " tw >= 0.1 ", Below::reset, 0.1f}},
        {"isttf", {"##0.0", 0.1f, " tf >= 0.1 ", Below::reset, 0.1f}},
        {"istaa", {"##0.0", 0, " a >= 0 ", Below::reset, 0}},
        {"ista", {"##0", 0, " a >= 0 ", Below::keep, 0}},
    };
    SCOPED_TRACE(b.name);
    auto it = rules.find(b.name);
    ASSERT_NE(it, rules.end());
    const Rule& r = it->second;
    EXPECT_STREQ(b.pattern, r.pattern);
    EXPECT_FALSE(b.rejected(r.least));
    EXPECT_TRUE(b.rejected(std::nextafter(r.least, -1.0f)));
    EXPECT_STREQ(b.message, r.message);
    EXPECT_EQ(b.below, r.below);
    if (r.below == Below::reset) {
        EXPECT_EQ(b.reset_value, r.reset);
    }
    EXPECT_EQ(b.rule, input::Recalc::valid_only);
}

// The boxes of each built-up dialog, in the order of its Enter ring, each
// with its rule and the field it stores into, as a single.
struct RingBox {
    const char* control;
    num::Variant (*field)();
};
inline void expect_rings(const dialogs::DialogDescriptor* (*dialog)(int),
                         const std::map<int, std::vector<RingBox>>& rings)
{
    for (const auto& [code, ring] : rings) {
        const dialogs::DialogDescriptor& d = *dialog(code);
        SCOPED_TRACE(d.name);
        ASSERT_EQ(d.boxes.size(), ring.size());
        for (size_t i = 0; i < ring.size(); ++i) {
            const input::BoxRule& b = d.boxes[i];
            EXPECT_STREQ(b.name, ring[i].control);
            expect_dimension_rule(b);
            b.store(12.5f);
            EXPECT_EQ(ring[i].field().kind(), num::Variant::Kind::single) << b.name;
            EXPECT_EQ(ring[i].field().dbl(), 12.5) << b.name;
            EXPECT_EQ(b.stored(), 12.5f) << b.name;
        }
    }
}

}  // namespace dialog_test
