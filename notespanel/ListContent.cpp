#include "notespanel/ListContent.h"

ListContent::ListContent(bool iEditorialColumn) : PCSCListBoxContent(PMString()), mEditorialColumn(iEditorialColumn) {}

ListContent::~ListContent() = default;

int32 ListContent::CountRows() {
    return static_cast<int32>(mRows.size());
}

int32 ListContent::Compare(int32, int32, const std::vector<SCListBoxSortSpec>&) {
    return 0;
}

void ListContent::DrawCell(IGraphicsContext*, const PMRect&, int32, uint64, uint16, uint16, uint16, uint8,
                           ISCListBoxController*, IListBoxUtils*) {}
