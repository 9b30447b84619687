/*
 * Passes each request straight on to the given content: its row count, a comparison of two of its
 * rows under sort keys, and its child contents. iContentP must not be null, since every call goes
 * through it.
 */
#include "listbox/model/SCListBoxContentCalls.h"

#include "listbox/PCSCListBoxContent.h"

int32 CountContentRows(PCSCListBoxContent* iContentP) {
    return iContentP->CountRows();
}

int32 CompareRowsOfContent(PCSCListBoxContent* iContentP, int32 iRowA, int32 iRowB,
                           const std::vector<SCListBoxSortSpec>& iSortKeys) {
    return iContentP->Compare(iRowA, iRowB, iSortKeys);
}

PCSCListBoxContent* ChildContentOf(PCSCListBoxContent* iContentP, int32 iRow, uint64 iChildKey) {
    return iContentP->GetChildContent(iRow, iChildKey);
}

void ListChildContents(PCSCListBoxContent* iContentP, int32 iRow, ISCListBoxController* iControllerP,
                       std::vector<SCListBoxChildContentInfo>* oChildren) {
    iContentP->GetChildContents(iRow, iControllerP, oChildren);
}
