// The bare numbers that go with '*LCN' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/PCSCListBoxContent.h"

#include "framework/failure/BugAlert.h"
#include "framework/frame/PlugInState.h"
#include "framework/text/KeyStrings.h"
#include "framework/widgets/IconResources.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/SCListBoxIconProvider.h"
#include "listbox/painters/CellPainterChecks.h"
#include "listbox/painters/IconCellPainters.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/IGraphicsContext.h"
#include "sdk/graphics/PNGArt.h"

// Copies the name, which GetName later copies out; nothing here changes it.
PCSCListBoxContent::PCSCListBoxContent(const PMString& iName) : mName(iName) {}

PMReal& PCSCListBoxContent::GetRowHeight(PMReal& oHeight, ISCListBoxController* iControllerP, int32) {
    oHeight = 0.0;
    // The attributes are reached through the controller's interface, and missing attributes raise
    // a bug alert.
    const InterfacePtr<ISCListBoxAttributes> attributes(iControllerP);
    if (!attributes)
        FailBug(kCellPainterFileTag, 111);
    // Variant 1 of the row height, then 1.0 off: a row height of 18.0 gives 17.0.
    attributes->GetRowHeight(oHeight, 1);
    oHeight -= 1.0;
    return oHeight;
}

// By default no column is reported as clipped.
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
    // Empty tip text, marked untranslatable.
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

void PCSCListBoxContent::GetChildContents(int32, ISCListBoxController*,
                                          std::vector<SCListBoxChildContentInfo>* oChildren) {
    // A null pointer is accepted. Otherwise the vector is emptied rather than appended to, so the
    // default offers no children.
    if (oChildren)
        oChildren->clear();
}

void PCSCListBoxContent::AboutToSelectRow(SCListBoxContentRow*) {}

void PCSCListBoxContent::ViewResized() {}

uint8 PCSCListBoxContent::TrackCell(uint32, IControlView*, const PMPoint*, PMRect*, SCListBoxContentRow*,
                                    uint64) {
    return 0;
}

void PCSCListBoxContent::DrawPNGIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect,
                                     const SCListBoxIconID& iIcon, uint16 iAlignment, uint16 iEnabled,
                                     SCListBoxIconProvider* iProviderP) {
    CheckGraphicsContextArgument(iGraphicsContextP, 614);
    // Resource ID 0 means no icon: nothing is drawn and the provider is not asked.
    if (iIcon.resourceID == 0)
        return;
    // A provider that claims the resource draws it instead, and no PNG is loaded.
    if (iProviderP && iProviderP->DrawsIcon(iIcon.resourceID)) {
        iProviderP->DrawIcon(iGraphicsContextP, iIcon.resourceID, iRect, iAlignment, iEnabled != 0);
        return;
    }
    // The icon's own plug-in is not asked: icons come from this plug-in's resources.
    float artScale = 1.0f;
    // The themed variant of the resource is chosen first, and its scaled variant for the view
    // second. artScale, starting at 1.0, goes to SelectScaledIconID and then to DrawAlignedIcon
    // with the loaded art.
    const uint32 resourceID =
        SelectScaledIconID(SelectThemedIconID(iIcon.resourceID), iGraphicsContextP->GetView(), artScale);
    PNGArt art;
    LoadIconArt(iGraphicsContextP, resourceID, art);
    DrawAlignedIcon(iGraphicsContextP, iRect, art, iAlignment, iEnabled, artScale);
}

void PCSCListBoxContent::DrawResourceIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect,
                                          uint32 iResourceID, uint16 iAlignment, uint16 iEnabled,
                                          SCListBoxIconProvider* iProviderP) {
    CheckGraphicsContextArgument(iGraphicsContextP, 592);
    // Zero returns here before the ID is wrapped; DrawPNGIcon would also draw nothing for it.
    if (iResourceID == 0)
        return;
    // DrawPNGIcon reads only the resource ID, so the plug-in ID set here does not change what is
    // drawn.
    DrawPNGIcon(iGraphicsContextP, iRect, SCListBoxIconID{iResourceID, kOwnPlugInID}, iAlignment, iEnabled,
                iProviderP);
}
