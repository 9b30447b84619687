// The bare numbers that go with '*IBV' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/PCSCIconButtonControlView.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "framework/widgets/ISCTriStateControlData.h"
#include "framework/widgets/IconResources.h"
#include "framework/widgets/QueryGraphicsPort.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/DVUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/observer/ISubject.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/widgets/IMouseUtils.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/IViewUtils.h"
#include "sdk/widgets/IWidgetParent.h"

namespace {

constexpr FileTag kIconButtonViewTag = MakeFileTag("*IBV");
// The host's group class: only under it does a selected button look selected.
constexpr ClassID kGroupClass{1614};
// The text's platform form: the host's encoding 2.
constexpr int32 kPlatformEncoding = 2;

enum IconOffset : int32 {
    kNormal = 0,
    kPressed = 1,
    kDisabled = 2,
    kSelected = 3,
    kSelectedPressed = 4,
    kSelectedDisabled = 10,
};

} // namespace

void PCSCIconButtonControlView::SetRsrcID(RsrcID iRsrcID) {
    // Invalidating after the base class stores the new ID makes the next Draw use the new icon
    // family.
    GuardedEntry(kIconButtonViewTag, 156, [&] {
        DVControlView::SetRsrcID(iRsrcID);
        Invalidate();
    });
}

void PCSCIconButtonControlView::Draw(IViewPort* iViewPortP, HRGN iRegion) {
    GuardedEntry(kIconButtonViewTag, 139, [&] {
        // A hidden button draws nothing and does not test its parent.
        if (!GetVisibleState())
            return;
        uint32 iconID = SelectThemedIconID(GetRsrcID());
        // The parent test runs only while the flag is false. Once a draw finds the group-class
        // parent, the flag stays true and is not tested again.
        if (!mParentIsClass1614)
            mParentIsClass1614 = ParentIsGroupClass();
        // The flag must be set before this line, because GetIconState reads it. Example: a themed
        // base of 500 for a selected, enabled, unpressed button under the group class gives 503.
        iconID += static_cast<uint32>(GetIconState());
        AGMGraphicsContextWith context(iViewPortP, this, iRegion);
        const InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(&context);
        // Without a graphics port the draw ends silently before SaveState, so no RestoreState is
        // owed.
        if (!port)
            SCAbortSilently();
        port->SaveState();
        float resourceScale = 1.0f;
        // The scaled resource ID is the one drawn, while the matrix is built from the unscaled
        // iconID.
        const uint32 scaledID = SelectScaledIconID(iconID, this, resourceScale);
        PMMatrix matrix;
        ApplyIconScale(this, iconID, matrix);
        dv_utils::DrawImageUsingDrawbot(port.get(), kOwnPlugInID, scaledID, PMPoint(0.0, 0.0), matrix, 1.0f);
        port->RestoreState();
    });
}

bool PCSCIconButtonControlView::ParentIsGroupClass() const {
    const InterfacePtr<IWidgetParent> parent(this, IWidgetParent::kDefaultIID);
    const IDataBase* dataBase = GetDataBase(this);
    // A button without a parent widget, or one outside a database, counts as not lying in the
    // group class.
    if (!parent || !parent->GetParent() || !dataBase)
        return false;
    // Compares the class recorded for the parent's UID in the button's own database.
    return dataBase->GetClass(::GetUID(parent->GetParent())) == kGroupClass;
}

int32 PCSCIconButtonControlView::GetIconState() {
    const InterfacePtr<ISCTriStateControlData> data(this, ISCTriStateControlData::kDefaultIID);
    if (!data)
        SCAbortSilently();
    // A selected state shows the selected looks only under the group-class parent; elsewhere a
    // selected button looks unselected.
    const bool selectedLook = data->IsSelected() && mParentIsClass1614;
    // Disabled is tested before pressed, and pressed before plain, so a disabled button never
    // shows a pressed look.
    if (!IsEnabled())
        return selectedLook ? kSelectedDisabled : kDisabled;
    if (MouseIsPressedInside())
        return selectedLook ? kSelectedPressed : kPressed;
    return selectedLook ? kSelected : kNormal;
}

bool PCSCIconButtonControlView::MouseIsPressedInside() const {
    const auto mouse = UtilsBoss::Query<IMouseUtils>();
    const auto viewUtils = UtilsBoss::Query<IViewUtils>();
    if (!mouse || !viewUtils)
        return false;
    // The frame moved to the origin gives the button's bounds in its own content coordinates, the
    // space ScreenToContent maps the global mouse point into.
    PMRect local = GetFrame();
    local.MoveTo(0.0, 0.0);
    return local.PointIn(viewUtils->ScreenToContent(mouse->GetGlobalMouseLocation(), this)) &&
           mouse->IsMouseButtonDown();
}

void PCSCIconButtonControlView::NotifyClicked() {
    GuardedEntry(kIconButtonViewTag, 175, [&] {
        const InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
        if (!subject)
            FailBug(kIconButtonViewTag, 169);
        subject->Change(kIconButtonClickedMessage, kIconButtonProtocol, this, nullptr);
        SCThrowGlobalError();
    });
}

void PCSCIconButtonControlView::ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) {
    DVControlView::ReadWrite(iStreamP, iImplementationID);
    // The transfers work on copies, so a failed read leaves the stored mode and text as they were.
    int32 mode = mPopupMode;
    PMString text = mWidgetText;
    iStreamP->XferInt32(mode);
    text.ReadPlatformWriteUnicode(iStreamP, kPlatformEncoding, kTrue);
    // When writing, the method stops here, since the fields already hold what was written.
    if (!iStreamP->IsReading() || !iStreamP->IsGood() || ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
        return;
    mPopupMode = mode;
    mWidgetText = text;
    // The text that was read is also pushed to the boss's text data, when it has one.
    if (const InterfacePtr<ITextControlData> textData{this, ITextControlData::kDefaultIID})
        textData->SetString(mWidgetText, kTrue, kTrue, kTrue);
}
