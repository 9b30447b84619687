/*
 * Checks SortKeyChangeOfTitleClick, which turns a click on a column title, together with that
 * column's sort priority, into a change of the sort keys: place the column's key in a given mode,
 * or remove it. A priority of 0 is a column without a key; 1 and up is its place among the keys.
 */
#include "listbox/layout/SCListBoxSortKeyPolicy.h"

#include <gtest/gtest.h>

namespace {

using Action = SCListBoxSortKeyChange::Action;

// One click: its kind, the clicked column's current priority and the expected change.
struct TitleClickCase {
    const char* name;
    SCListBoxTitleClick click;
    int16 sortPriority;
    SCListBoxSortKeyChange change;
};

TEST(SortKeyPolicyTest, ATitleClickPlacesOrRemovesTheColumnsKey) {
    const TitleClickCase cases[] = {
        {"a plain click on a column without a key makes it the only key",
         SCListBoxTitleClick::kPlain,
         0,
         {Action::kPlace, SCListBoxSortKeyMode::kOnly}},
        {"a plain click on a later key makes it the only key",
         SCListBoxTitleClick::kPlain,
         3,
         {Action::kPlace, SCListBoxSortKeyMode::kOnly}},
        {"an extend-click on a column without a key adds it last",
         SCListBoxTitleClick::kExtend,
         0,
         {Action::kPlace, SCListBoxSortKeyMode::kLast}},
        {"an extend-click on the first key removes it", SCListBoxTitleClick::kExtend, 1, {Action::kRemove}},
        {"an extend-click on the fifth key removes it", SCListBoxTitleClick::kExtend, 5, {Action::kRemove}},
    };
    for (const TitleClickCase& each : cases) {
        SCOPED_TRACE(each.name);
        const SCListBoxSortKeyChange change = SortKeyChangeOfTitleClick(each.click, each.sortPriority);
        EXPECT_EQ(change.action, each.change.action);
        // A removal carries no mode, so the mode is compared only for a placement.
        if (change.action == Action::kPlace) {
            EXPECT_EQ(change.mode, each.change.mode);
        }
    }
}

} // namespace
