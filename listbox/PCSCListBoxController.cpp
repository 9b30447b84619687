#include "listbox/PCSCListBoxController.h"

#include "framework/text/KeyStrings.h"

// Not built yet: every operation below answers a neutral value and changes nothing.

namespace {

const SCListBoxRow kNoRow{};

} // namespace

void PCSCListBoxController::InvalidateCell(int32, uint64) {}

void PCSCListBoxController::InvalidateContentCell(const SCListBoxContentRow&, uint64) {}

int32 PCSCListBoxController::BeginUpdate(uint32) {
    return 0;
}

void PCSCListBoxController::EndUpdate() {}

int32 PCSCListBoxController::CountRows() {
    return 0;
}

void PCSCListBoxController::RemoveRows(int32, int32, uint32) {}

uint16 PCSCListBoxController::RemoveContentRows(const SCListBoxContentRow&, int32, bool16, uint32) {
    return 0;
}

bool PCSCListBoxController::HitTestRow(const PMPoint&, SCListBoxContentRow*, PMRect*, PMRect*) {
    return false;
}

PCSCListBoxContent* PCSCListBoxController::GetContent() {
    return nullptr;
}

const SCListBoxRow& PCSCListBoxController::GetRow(int32) {
    return kNoRow;
}

int32 PCSCListBoxController::FindContentRow(const SCListBoxContentRow&) {
    return 0;
}

bool PCSCListBoxController::HasContent() {
    return false;
}

void PCSCListBoxController::InsertContentRows(PCSCListBoxContent*, uint64, int32, int32, uint64, uint32) {}

void PCSCListBoxController::SetContent(PCSCListBoxContent*, uint64) {}

void PCSCListBoxController::RefreshChildContent(const SCListBoxContentRow&, uint64, int16, uint32) {}

bool16 PCSCListBoxController::AddColumn(uint64, const PMString&, bool16, PMReal, PMReal, uint16) {
    return kFalse;
}

bool16 PCSCListBoxController::RemoveColumn(uint64) {
    return kFalse;
}

void PCSCListBoxController::DrawRow(IGraphicsContext*, int32, uint64) {}

void PCSCListBoxController::DrawContentRow(IGraphicsContext*, const SCListBoxContentRow&, uint64) {}

void PCSCListBoxController::GetCellState(int32, uint64, uint16*, uint32*) {}

PMReal& PCSCListBoxController::GetContentRowHeight(PMReal& oHeight, const SCListBoxContentRow&) {
    oHeight = 0.0;
    return oHeight;
}

PMReal& PCSCListBoxController::GetRowHeight(PMReal& oHeight, int32) {
    oHeight = 0.0;
    return oHeight;
}

PMString& PCSCListBoxController::ReservedText(PMString& oText, int32, int32) {
    oText = MakeUntranslatable("");
    return oText;
}

void PCSCListBoxController::GetVisibleRowRange(bool16, int32*, int32*, PMReal*) {}

bool16 PCSCListBoxController::HideColumn(uint64) {
    return kFalse;
}

void PCSCListBoxController::RedrawCell(int32, uint64, PMReal, PMReal) {}

void PCSCListBoxController::RedrawContentCell(const SCListBoxContentRow&, uint64, PMReal, PMReal) {}

void PCSCListBoxController::InvalidateView() {}

void PCSCListBoxController::InvalidateViewAndHeader() {}

void PCSCListBoxController::ForceRedraw() {}

int32 PCSCListBoxController::ReservedA() {
    return 0;
}

int32 PCSCListBoxController::ReservedB() {
    return 0;
}

void PCSCListBoxController::MoveColumn(uint64, uint64) {}

bool16 PCSCListBoxController::RemoveSortColumn(uint64) {
    return kFalse;
}

void PCSCListBoxController::ScrollSelectionIntoView() {}

void PCSCListBoxController::ScrollRowIntoView(int32, int32, PMReal) {}

void PCSCListBoxController::ScrollContentRowIntoView(const SCListBoxContentRow&, int32, PMReal) {}

void PCSCListBoxController::SetColumnWidth(uint64, PMReal, int16) {}

void PCSCListBoxController::SetColumnTitle(uint64, const PMString&) {}

void PCSCListBoxController::SetEnlargedRows(bool16) {}

PMReal PCSCListBoxController::SetEnlargedTitles(bool16) {
    return 0.0;
}

void PCSCListBoxController::SetSortColumn(uint64, uint32) {}

void PCSCListBoxController::ShowColumn(uint64, uint64) {}

void PCSCListBoxController::ToggleSortDirection(uint64) {}

uint16 PCSCListBoxController::IsRowEnabled(int32) {
    return 0;
}

uint16 PCSCListBoxController::IsContentRowEnabled(const SCListBoxContentRow&) {
    return 0;
}

bool16 PCSCListBoxController::SetRowEnabled(int32, uint16, uint32) {
    return kFalse;
}

bool16 PCSCListBoxController::SetContentRowEnabled(const SCListBoxContentRow&, uint16, uint32) {
    return kFalse;
}

bool16 PCSCListBoxController::SetRowExpanded(int32, uint64, bool16, uint32, uint16) {
    return kFalse;
}

bool16 PCSCListBoxController::SetContentRowExpanded(const SCListBoxContentRow&, uint64, bool16, uint32,
                                                    uint16) {
    return kFalse;
}

void PCSCListBoxController::GetRowLevel(int32, int32*, std::vector<SCListBoxRowPathEntry>*) {}

void PCSCListBoxController::GetContentRowLevel(const SCListBoxContentRow&, int32*,
                                               std::vector<SCListBoxRowPathEntry>*) {}

int32 PCSCListBoxController::GetMaxLevel() {
    return 0;
}

bool16 PCSCListBoxController::IsChildContentExpanded(int32, uint64) {
    return kFalse;
}

bool16 PCSCListBoxController::IsContentRowChildContentExpanded(const SCListBoxContentRow&, uint64) {
    return kFalse;
}

bool16 PCSCListBoxController::DeselectAll(uint32, bool16) {
    return kFalse;
}

bool16 PCSCListBoxController::DeselectRow(int32, uint32, bool16) {
    return kFalse;
}

bool16 PCSCListBoxController::DeselectContentRow(const SCListBoxContentRow&, uint32, bool16) {
    return kFalse;
}

const SCListBoxRow& PCSCListBoxController::GetFirstSelectedRow() {
    return kNoRow;
}

void PCSCListBoxController::GetSelectedContentRows(std::vector<SCListBoxContentRow>*) {}

void PCSCListBoxController::GetSelectedRows(std::vector<int32>*) {}

uint16 PCSCListBoxController::IsRowSelected(int32) {
    return 0;
}

uint16 PCSCListBoxController::IsContentRowSelected(const SCListBoxContentRow&) {
    return 0;
}

bool16 PCSCListBoxController::SelectRow(int32*, bool16, uint32, bool16) {
    return kFalse;
}

bool16 PCSCListBoxController::SelectContentRow(SCListBoxContentRow*, bool16, uint32, bool16) {
    return kFalse;
}

bool16 PCSCListBoxController::SelectRows(const std::vector<int32>&, uint32, bool16) {
    return kFalse;
}

bool16 PCSCListBoxController::SelectContentRows(const std::vector<SCListBoxContentRow>&, bool16, uint32,
                                                bool16) {
    return kFalse;
}

void PCSCListBoxController::SetStripeParity(uint32) {}

uint32 PCSCListBoxController::GetStripeParity() {
    return 0;
}

void PCSCListBoxController::SetStripeColor1(const PMReal&, const PMReal&, const PMReal&) {}

void PCSCListBoxController::SetStripeColor2(const PMReal&, const PMReal&, const PMReal&) {}

void PCSCListBoxController::Broadcast(ChangeID, IPMUnknown*) {}

SCListBoxContentRow PCSCListBoxController::GetAnchorRow() {
    return {};
}

void PCSCListBoxController::SetAnchorRow(const SCListBoxContentRow&) {}

SCListBoxContentRow PCSCListBoxController::GetFocusRow() {
    return {};
}

void PCSCListBoxController::SetFocusRow(const SCListBoxContentRow&) {}

void PCSCListBoxController::ResetAnchorAndFocusRows() {}

void PCSCListBoxController::GetContentRowBounds(const SCListBoxContentRow&) {}

void PCSCListBoxController::AttachTitleButtonObserver(IObserver*) {}

void PCSCListBoxController::DetachTitleButtonObserver(IObserver*) {}

bool PCSCListBoxController::HandleTitleButtonMessage(const ChangeID&, IControlView*) {
    return false;
}

PMString& PCSCListBoxController::GetTipText(PMString& oText, const PMPoint&) {
    oText = MakeUntranslatable("");
    return oText;
}

bool PCSCListBoxController::IsCellTextClipped(const PMPoint&) {
    return false;
}

void PCSCListBoxController::RefreshView() {}

void PCSCListBoxController::BuildRows(PCSCListBoxContent*, std::vector<SCListBoxRow>*) {}

void PCSCListBoxController::RedrawChangedRows(int32, uint32, const std::vector<SCListBoxRedrawChangedInfo>&) {
}

void PCSCListBoxController::RebuildRows() {}

PMReal& PCSCListBoxController::GetRowTop(PMReal& oTop, int32) {
    oTop = 0.0;
    return oTop;
}

int32 PCSCListBoxController::FindFirstRowEndingBelow(PMReal) {
    return 0;
}
