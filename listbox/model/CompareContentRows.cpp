/*
 * Orders two rows of one content for a sort, breaking Compare's ties by row number so that the
 * order is strict.
 */
#include "listbox/model/CompareContentRows.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/model/SCListBoxContentCalls.h"

bool CompareContentRows(const SCListBoxContentRow& iRowA, const SCListBoxContentRow& iRowB,
                        const std::vector<SCListBoxSortSpec>& iSortKeys) {
    if (iRowA.contentP != iRowB.contentP) {
        DebugWarning(kControllerTag, 167);
        return false;
    }
    if (!iRowA.contentP) {
        DebugWarning(kControllerTag, 173);
        return false;
    }
    if (iRowA.row == iRowB.row)
        return false;
    const int32 order = CompareRowsOfContent(iRowA.contentP, iRowA.row, iRowB.row, iSortKeys);
    SCThrowGlobalError();
    if (order != 0)
        return order < 0;
    // Ties fall back to row numbers in the direction of the last key: with a descending last key,
    // rows 7 and 3 that Compare calls equal put 7 first.
    const bool lastKeyDescending = !iSortKeys.empty() && iSortKeys.back().ascending == 0;
    return lastKeyDescending ? iRowA.row > iRowB.row : iRowA.row < iRowB.row;
}
