#pragma once

#include "sdk/widgets/CCursorProvider.h"

// The title strip's cursor: the resize cursor near a resizable column's right edge.
class PCSCListBoxCursorProvider : public CCursorProvider {
public:
    explicit PCSCListBoxCursorProvider(IPMUnknown* iBossP) : CCursorProvider(iBossP) {}

    CursorSpec ChooseCursor(const PMPoint& iScreenPoint) override;
};
