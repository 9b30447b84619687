#pragma once

#include "framework/failure/FileTag.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "listbox/views/SCListBoxRowPainter.h"
#include "listbox/views/SCListBoxStripes.h"
#include "sdk/base/IDSpaces.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/DVControlView.h"
#include "sdk/widgets/IScrollBarLink.h"

class IPanelControlData;
class IPMStream;
class IGraphicsPort;
class ISCListBoxAttributes;
class ISCListBoxController;

// The rows view of a list box: paints the rows and owns the title strip and the scroll bars beside it,
// which it makes the first time it is built and finds by their UIDs when it is read from stored data.
class PCSCListBoxContentView : public DVControlView, public SCListBoxContentViewServices {
public:
    // The version of the stored settings that ReadWrite writes; version 1 held one more value.
    static constexpr int32 kStoredVersion = 2;
    // The title strip's boss class unless a client chose another.
    static constexpr ClassID kTitleStripBoss{0x81C53};

    explicit PCSCListBoxContentView(IPMUnknown* iBossP) : DVControlView(iBossP) {}
    ~PCSCListBoxContentView() override;
    PCSCListBoxContentView(const PCSCListBoxContentView&) = delete;
    PCSCListBoxContentView& operator=(const PCSCListBoxContentView&) = delete;

    void DoPostCreate() override;
    void Resize(const PMPoint& iDimensions, bool16 iInvalidate = kTrue) override;
    void Draw(IViewPort* iViewPortP, HRGN iRegion) override;
    void Show(bool16 iShow = kTrue) override;
    void Hide() override;
    void DoAutoAttach() override;
    void DoAutoDetach() override;
    void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) override;

    void DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow, uint64 iColumnID) override;
    void OnContentCleared() override;
    void GetCellFrame(ISCListBoxAttributes* iAttributesP, int32 iListBoxRow, uint64 iColumnID,
                      PMRect* oFrame) override;
    bool16 HasKeyFocus() override;
    void InvalidateCellArea(int32 iListBoxRow, uint64 iColumnID, uint16 iHasState, PMReal iDX,
                            PMReal iDY) override;
    void InvalidateBelowRow(int32 iListBoxRow) override;
    IControlView* GetScrollBarView() override;
    void UpdateScrollBars() override;
    UID* GetTitleStripUID(UID* oUID) override;
    UID* GetScrollBarUID(UID* oUID) override;
    uint32 GetStripeParity() override;
    void SetStripeParity(uint32 iParity) override;
    void SetStripeColor1(const PMRGBColor& iColor) override;
    void SetStripeColor2(const PMRGBColor& iColor) override;

private:
    // What the first DoPostCreate builds; each takes the rest of the frame and answers what it left.
    PMRect CreateTitleStrip(ISCListBoxAttributes* iAttributesP, IPanelControlData* iParentP, PMRect iRest);
    PMRect CreateHorizontalScrollBar(ISCListBoxAttributes* iAttributesP, IPanelControlData* iParentP,
                                     PMRect iRest);
    PMRect CreateVerticalScrollBar(IPanelControlData* iParentP, PMRect iRest);
    // Where the next sibling goes among the parent's widgets.
    int32 SiblingPosition(const IPanelControlData* iParentP) const;
    // A sibling widget made in the view's database, added to the parent; answers its UID.
    UID CreateSibling(IPanelControlData* iParentP, ClassID iClass, const PMRect& iFrame, RsrcID iRsrcID,
                      FrameBinding iClearedBinding, SourceLine iLine, bool iPostCreate);
    // What Draw and DrawRow paint with; without the list box's utilities a bug alert of the line.
    SCListBoxPaintSetup PaintSetup(IGraphicsContext* iGraphicsContextP, IGraphicsPort* iPortP,
                                   ISCListBoxController* iControllerP, ISCListBoxAttributes* iAttributesP,
                                   SourceLine iUtilsLine);
    void LinkTitleStripPanorama();
    void LinkScrollBars();
    void ReleaseScrollBarLink();
    // The sibling's control view (or another interface of it); null for UID 0 or a widget that is gone.
    IPMUnknown* InstantiateSibling(UID iUID, PMIID iIID) const;
    void ShowSiblings(bool16 iShow);

    UID mTitleStripUID = kInvalidUID;
    UID mHScrollBarUID = kInvalidUID;
    InterfacePtr<IScrollBarLink> mScrollBarLink;
    UID mVScrollBarUID = kInvalidUID;
    ClassID mTitleStripClassID = kTitleStripBoss;
    SCListBoxStripes mStripes;
    uint8 mAttached = 0;
    uint8 mScrollBarsLinked = 0;
};
