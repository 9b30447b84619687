#pragma once

#include "listbox/model/SCListBoxChildContentInfo.h"
#include "listbox/model/SCListBoxSortKey.h"
#include "sdk/base/PMTypes.h"

#include <vector>

class ISCListBoxController;
class PCSCListBoxContent;

// What the row model asks of the client's contents: their rows, their order and their child contents. The
// calls are defined beside the content class (listbox/SCListBoxContentCalls.cpp), so that the model knows a
// content only by its address and compiles without the content's drawing and text interface. Each is the
// content's virtual of the same meaning; what it throws or leaves pending reaches the caller.
int32 CountContentRows(PCSCListBoxContent* iContentP);
int32 CompareRowsOfContent(PCSCListBoxContent* iContentP, int32 iRowA, int32 iRowB,
                           const std::vector<SCListBoxSortSpec>& iSortKeys);
PCSCListBoxContent* ChildContentOf(PCSCListBoxContent* iContentP, int32 iRow, uint64 iChildKey);
void ListChildContents(PCSCListBoxContent* iContentP, int32 iRow, ISCListBoxController* iControllerP,
                       std::vector<SCListBoxChildContentInfo>* oChildren);
