#pragma once

#include "sdk/base/PMTypes.h"

// How SetSortColumn places a column's key, by the numbers the list box's interface uses.
enum class SCListBoxSortKeyMode : uint32 { kFirst = 0, kLast = 1, kOnly = 2 };

// The click on a column's title: plain, or with the extend modifier (Shift). The toggle modifier means
// nothing to a title.
enum class SCListBoxTitleClick { kPlain, kExtend };

// What a title click does to the sort keys: the column's key is removed, or placed by a mode.
struct SCListBoxSortKeyChange {
    enum class Action { kPlace, kRemove };
    Action action = Action::kPlace;
    // Only for kPlace.
    SCListBoxSortKeyMode mode = SCListBoxSortKeyMode::kOnly;
};

// A plain click makes the column the only key; an extend-click adds it as the last key, or removes the key
// it holds.
constexpr SCListBoxSortKeyChange SortKeyChangeOfTitleClick(SCListBoxTitleClick iClick, int16 iSortPriority) {
    using Action = SCListBoxSortKeyChange::Action;
    if (iClick == SCListBoxTitleClick::kPlain)
        return {Action::kPlace, SCListBoxSortKeyMode::kOnly};
    if (iSortPriority > 0)
        return {.action = Action::kRemove};
    return {Action::kPlace, SCListBoxSortKeyMode::kLast};
}
