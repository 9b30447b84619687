#include "listbox/PCSCListBoxHeaderView.h"

// Not built yet: every operation below answers a neutral value and changes nothing.

PMRect* PCSCListBoxHeaderView::GetTitleFrame(PMRect* oRect) {
    return oRect;
}

void PCSCListBoxHeaderView::GetTitleRect(uint64, uint16, PMRect*) {}

void PCSCListBoxHeaderView::SetPressedColumn(uint64, uint16) {}

void PCSCListBoxHeaderView::HideAllTitleButtons() {}

void PCSCListBoxHeaderView::HideSortMarkButtons(uint32) {}
