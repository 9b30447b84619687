/*
 * Gives the rows view's services fixed results. Drawing, invalidation, scroll bar updates and
 * stripe setters do nothing, HasKeyFocus is kFalse, GetScrollBarView is null and the stripe parity
 * is 0. Both UID getters hand back the caller's pointer without writing through it.
 */
#include "listbox/PCSCListBoxContentView.h"

// Not built yet: every operation below answers a neutral value and changes nothing.

void PCSCListBoxContentView::DrawRow(IGraphicsContext*, int32, uint64) {}

void PCSCListBoxContentView::OnContentCleared() {}

void PCSCListBoxContentView::GetCellFrame(ISCListBoxAttributes*, int32, uint64, PMRect*) {}

bool16 PCSCListBoxContentView::HasKeyFocus() {
    return kFalse;
}

void PCSCListBoxContentView::InvalidateCellArea(int32, uint64, uint16, PMReal, PMReal) {}

void PCSCListBoxContentView::InvalidateBelowRow(int32) {}

IControlView* PCSCListBoxContentView::GetScrollBarView() {
    return nullptr;
}

void PCSCListBoxContentView::UpdateScrollBars() {}

UID* PCSCListBoxContentView::GetTitleStripUID(UID* oUID) {
    return oUID;
}

UID* PCSCListBoxContentView::GetScrollBarUID(UID* oUID) {
    return oUID;
}

// The controller passes this 0 on from its own GetStripeParity.
uint32 PCSCListBoxContentView::GetStripeParity() {
    return 0;
}

void PCSCListBoxContentView::SetStripeParity(uint32) {}

void PCSCListBoxContentView::SetStripeColor1(const PMRGBColor&) {}

void PCSCListBoxContentView::SetStripeColor2(const PMRGBColor&) {}
