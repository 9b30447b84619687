#include "listbox/PCSCListBoxContent.h"

#include "framework/failure/BugAlert.h"
#include "framework/text/KeyStrings.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "sdk/base/InterfacePtr.h"

namespace {

constexpr FileTag kContentTag = MakeFileTag("*LCN");

} // namespace

PCSCListBoxContent::PCSCListBoxContent(const PMString& iName) : mName(iName) {}

PMReal& PCSCListBoxContent::GetRowHeight(PMReal& oHeight, ISCListBoxController* iControllerP, int32) {
    oHeight = 0.0;
    const InterfacePtr<ISCListBoxAttributes> attributes(iControllerP);
    if (!attributes)
        FailBug(kContentTag, 111);
    attributes->GetRowHeight(oHeight, 1);
    oHeight -= 1.0;
    return oHeight;
}

bool PCSCListBoxContent::IsColumnTextClipped(int32) {
    return false;
}

int32 PCSCListBoxContent::SpareHook() {
    return 0;
}

void PCSCListBoxContent::DrawRowBackground(IGraphicsContext*, const PMRect&, int32, uint16, uint16, uint16,
                                           uint8, ISCListBoxController*) {}

void PCSCListBoxContent::DrawRow(IGraphicsContext*, const PMRect&, int32, uint16, uint16, uint16, uint8,
                                 ISCListBoxController*) {}

PMString& PCSCListBoxContent::GetCellText(PMString& oText, int32, int32) {
    oText = MakeUntranslatable("");
    return oText;
}

PCSCListBoxContent* PCSCListBoxContent::GetChildContent(int32, uint64) {
    return nullptr;
}

PMString& PCSCListBoxContent::GetName(PMString& oName) {
    oName = mName;
    return oName;
}

void PCSCListBoxContent::GetCellState(int32, uint64, ISCListBoxController*, uint16* oHasState,
                                      uint32* oState) {
    if (oHasState)
        *oHasState = 0;
    if (oState)
        *oState = 0;
}

void PCSCListBoxContent::GetChildContents(int32, ISCListBoxController*,
                                          std::vector<SCListBoxChildContentInfo>* oChildren) {
    if (oChildren)
        oChildren->clear();
}

void PCSCListBoxContent::AboutToSelectRow(SCListBoxContentRow*) {}

void PCSCListBoxContent::ViewResized() {}

uint8 PCSCListBoxContent::TrackCell(uint32, IControlView*, const PMPoint*, PMRect*, SCListBoxContentRow*,
                                    uint64) {
    return 0;
}

// Not built yet.
void PCSCListBoxContent::DrawPNGIcon(IGraphicsContext*, const PMRect&, const SCListBoxIconID&, uint16, uint16,
                                     SCListBoxIconProvider*) {}

// Not built yet.
void PCSCListBoxContent::DrawResourceIcon(IGraphicsContext*, const PMRect&, uint32, uint16, uint16,
                                          SCListBoxIconProvider*) {}
