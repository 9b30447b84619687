#pragma once

#include "listbox/PCSCListBoxContent.h"

// A content of one row that keeps every default of the base.
class PlainContent : public PCSCListBoxContent {
public:
    using PCSCListBoxContent::PCSCListBoxContent;
    int32 Compare(int32, int32, const std::vector<SCListBoxSortSpec>&) override { return 0; }
    int32 CountRows() override { return 1; }
    void DrawCell(IGraphicsContext*, const PMRect&, int32, uint64, uint16, uint16, uint16, uint8,
                  ISCListBoxController*, IListBoxUtils*) override {}
};
