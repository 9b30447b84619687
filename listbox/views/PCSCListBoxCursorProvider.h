#pragma once

#include "listbox/model/SCListBoxColumnEdges.h"
#include "sdk/widgets/CCursorProvider.h"

#include <vector>

// The title strip's cursor: the resize cursor near a resizable column's right edge.
class PCSCListBoxCursorProvider : public CCursorProvider {
public:
    explicit PCSCListBoxCursorProvider(IPMUnknown* iBossP) : CCursorProvider(iBossP) {}

    CursorSpec ChooseCursor(const PMPoint& iScreenPoint) override;

private:
    // The storage of the edges, kept from one call to the next: the host asks at every move of the mouse.
    std::vector<uint64> mColumnIDs;
    SCListBoxColumnEdges mEdges;
};
