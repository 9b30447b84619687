// The bare numbers that go with '*LCV' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/PCSCListBoxContentView.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "framework/frame/StreamTransfer.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/IconResources.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "framework/widgets/QueryGraphicsPort.h"
#include "listbox/IListBoxUtils.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/painters/SavedGraphicsState.h"
#include "listbox/views/ListBoxPaintScope.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxRowPainter.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/IUIColorTable.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IScrollBarValue.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The boss classes created for the scroll bars and for the link that ties them to the panorama,
// and the resource each bar is initialised from.
constexpr ClassID kScrollBarWidgetBoss{1556};
constexpr ClassID kScrollBarLinkBoss{1560};
constexpr RsrcID kHorizontalScrollBarRsrc = 110;
constexpr RsrcID kVerticalScrollBarRsrc = 109;
// The stretched last column leaves this much of the view's width to the vertical scroll bar.
constexpr PMReal kStretchAllowance = 16.0;

// Draw and DrawRow paint nothing once the plug-in state has reached a requested deinitialisation
// or any later state.
bool IsPaintingStopped() {
    return PlugInState >= kPlugInDeinitRequested;
}

// The object's default interface, or the operation ended through SCAbortSilently when it has none.
template <class Interface> InterfacePtr<Interface> RequireSilently(const IPMUnknown* iObjectP) {
    InterfacePtr<Interface> found(iObjectP, Interface::kDefaultIID);
    if (!found)
        SCAbortSilently();
    return found;
}

// The object's default interface, or a bug reported under the rows view's tag with the caller's
// report line.
template <class Interface>
InterfacePtr<Interface> RequireOrFailBug(const IPMUnknown* iObjectP, SourceLine iLine) {
    InterfacePtr<Interface> found(iObjectP, Interface::kDefaultIID);
    if (!found)
        FailBug(kContentViewFileTag, iLine);
    return found;
}

// Moves a colour through the stream as three reals.
void TransferColor(IPMStream* iStreamP, PMRGBColor& ioColor) {
    // Red, green, blue in that order is the stored layout; reading and writing share this one
    // routine, so they cannot drift apart.
    iStreamP->XferReal(ioColor.red);
    iStreamP->XferReal(ioColor.green);
    iStreamP->XferReal(ioColor.blue);
}

// Whether the visible area shows part of the rectangle.
bool ShowsPartOf(const PMRect& iVisible, const PMRect& iRect) {
    // The edges use the tolerance unevenly: with the visible area at 100–200, a rectangle ending
    // at 100 still counts as shown, while one starting at 200 does not.
    return !(iVisible.Top() - kCoordinateTolerance > iRect.Bottom() ||
             iRect.Top() >= iVisible.Bottom() - kCoordinateTolerance ||
             iVisible.Left() - kCoordinateTolerance > iRect.Right() ||
             iRect.Left() >= iVisible.Right() - kCoordinateTolerance);
}

// The bar's offset on its axis once the bar is brought in line: at the start when the bar is at 0, pulled
// back to the end when the view was scrolled past it. Answers whether the offset changed.
bool ClampToBar(const IScrollBarValue* iBarP, PMReal iViewExtent, PMReal iBoundsExtent, PMReal& ioOffset) {
    if (iBarP == nullptr)
        return false;
    // A bar at 0 snaps the offset to 0 and answers true even if the offset already was 0, which
    // makes UpdateScrollBars nudge.
    const PMReal value = iBarP->GetValue();
    if (value == 0.0) {
        ioOffset = 0.0;
        return true;
    }
    // Only a bar at its maximum is checked for overshoot; any value between 0 and the maximum
    // leaves the offset as it is.
    if (value != iBarP->GetMaximum())
        return false;
    // Example: view extent 100, bounds 300 and offset 250 give an overshoot of 50, so the offset
    // becomes 200; with bounds 80 it becomes 0, never negative.
    const PMReal overshoot = ioOffset + iViewExtent - iBoundsExtent;
    if (overshoot <= kCoordinateTolerance)
        return false;
    ioOffset = std::max(PMReal(0.0), iBoundsExtent - iViewExtent);
    return true;
}

} // namespace

PCSCListBoxContentView::~PCSCListBoxContentView() {
    // A view that goes while attached still holds the link, which holds the bars.
    ReleaseScrollBarLink();
}

void PCSCListBoxContentView::DoPostCreate() {
    GuardedEntry(kContentViewFileTag, 845, [&] {
        // Only a view without a title strip builds its siblings: the strip is cut from the top of
        // the frame, the horizontal bar from the bottom, the vertical bar from the right, and the
        // view keeps what is left. Example: frame (0, 0)–(300, 200), title 18 plus 2, no inset,
        // indent 1, both bars: strip 0–20 high, horizontal bar (-1, 185)–(286, 200), vertical bar
        // (285, 20)–(300, 185), view (0, 20)–(285, 185).
        if (mTitleStripUID == kInvalidUID) {
            InterfacePtr<ISCListBoxAttributes> attributes = RequireOrFailBug<ISCListBoxAttributes>(this, 813);
            InterfacePtr<IPanelControlData> parent(
                static_cast<IPanelControlData*>(QueryParentFor(IPanelControlData::kDefaultIID)));
            if (!parent)
                FailBug(kContentViewFileTag, 818);
            PMRect rest = GetFrame();
            rest = CreateTitleStrip(attributes.get(), parent.get(), rest);
            rest = CreateHorizontalScrollBar(attributes.get(), parent.get(), rest);
            if (attributes->HasScrollBar() != 0)
                rest = CreateVerticalScrollBar(parent.get(), rest);
            SetFrame(rest, kTrue);
        }
        // The strip's panorama is linked on every post-create, whether the siblings were just made
        // or read from a stream; the bars are linked here only for a view already attached without
        // a link.
        LinkTitleStripPanorama();
        if (mAttached != 0 && mScrollBarsLinked == 0)
            LinkScrollBars();
        DVControlView::DoPostCreate();
    });
}

PMRect PCSCListBoxContentView::CreateTitleStrip(ISCListBoxAttributes* iAttributesP,
                                                IPanelControlData* iParentP, PMRect iRest) {
    PMRect strip = iRest;
    PMReal inset = 0.0;
    // The strip stops short of the frame's right edge by the attributes' inset and is as tall as
    // the scaled title height plus the extra height.
    strip.Right(strip.Right() - iAttributesP->GetTitleStripRightInset(inset));
    PMReal titleHeight = 0.0;
    PMReal extraHeight = 0.0;
    iAttributesP->GetTitleHeight(titleHeight, /*iScaled=*/1);
    iAttributesP->GetTitleStripExtraHeight(extraHeight);
    strip.Bottom(strip.Top() + titleHeight + extraHeight);
    // The strip is not post-created here, unlike the bars; its UID is stored before the bars are
    // made, so SiblingPosition counts it.
    mTitleStripUID =
        CreateSibling(iParentP, mTitleStripClassID, strip, 0, kBindBottom, 1692, /*iPostCreate=*/false);
    iRest.Top(strip.Bottom());
    return iRest;
}

PMRect PCSCListBoxContentView::CreateHorizontalScrollBar(ISCListBoxAttributes* iAttributesP,
                                                         IPanelControlData* iParentP, PMRect iRest) {
    // No horizontal bar for an indent of 0 or less. An indent of 1 starts the bar 1 left of the
    // frame; a larger indent n starts it n - 1 right of it, so indent 5 puts it at left + 4.
    const auto indent = static_cast<int32>(iAttributesP->GetHorizontalScrollBarIndent());
    if (indent <= 0)
        return iRest;
    PMReal left = iRest.Left() - 1.0;
    if (indent > 1)
        left += indent;
    // The bar reaches 1 past the right edge, less the bar width of 15 when a vertical bar is made,
    // so in that case it ends at right - 14.
    PMReal right = iRest.Right() + 1.0;
    if (iAttributesP->HasScrollBar() != 0)
        right -= kScrollBarWidth;
    const PMRect bar(left, iRest.Bottom() - kScrollBarWidth, right, iRest.Bottom());
    mHScrollBarUID =
        CreateSibling(iParentP, kScrollBarWidgetBoss, bar, kHorizontalScrollBarRsrc, kBindTop, 1614,
                      /*iPostCreate=*/true);
    iRest.Bottom(bar.Top());
    return iRest;
}

PMRect PCSCListBoxContentView::CreateVerticalScrollBar(IPanelControlData* iParentP, PMRect iRest) {
    // Made after the horizontal bar has shortened the rest, so it runs from the strip's bottom
    // down to the horizontal bar's top.
    const PMRect bar(iRest.Right() - kScrollBarWidth, iRest.Top(), iRest.Right(), iRest.Bottom());
    mVScrollBarUID =
        CreateSibling(iParentP, kScrollBarWidgetBoss, bar, kVerticalScrollBarRsrc, kBindLeft, 1655,
                      /*iPostCreate=*/true);
    iRest.Right(bar.Left());
    return iRest;
}

// Creates the widget in the view's database, sized and loaded from the resource, with the view's
// frame binding minus the cleared flag, and inserts it at SiblingPosition. A failed creation
// reports a bug with the caller's report line. The UID is read before the optional post-create,
// and the widget is shown in every case.
UID PCSCListBoxContentView::CreateSibling(IPanelControlData* iParentP, ClassID iClass, const PMRect& iFrame,
                                          RsrcID iRsrcID, FrameBinding iClearedBinding, SourceLine iLine,
                                          bool iPostCreate) {
    InterfacePtr<IControlView> sibling(
        static_cast<IControlView*>(CreateObject(GetDataBase(this), iClass, IControlView::kDefaultIID)));
    if (!sibling)
        FailBug(kContentViewFileTag, iLine);
    sibling->Init(WidgetID{0}, iFrame, iRsrcID);
    sibling->SetFrameBinding(static_cast<FrameBinding>(GetFrameBinding() & ~iClearedBinding));
    iParentP->AddWidget(sibling.get(), SiblingPosition(iParentP), kTrue);
    const UID uid = ::GetUID(sibling.get());
    if (iPostCreate)
        sibling->DoPostCreate();
    sibling->Show(kTrue);
    return uid;
}

int32 PCSCListBoxContentView::SiblingPosition(const IPanelControlData* iParentP) const {
    // Right behind the view and the siblings made before, not at the end of the parent's widgets: the
    // client's widgets that lie over the title strip (its sort marks) come later in its layout and must stay
    // above the strip, for the eye and for the mouse.
    int32 made = 0;
    for (const UID uid : {mTitleStripUID, mHScrollBarUID, mVScrollBarUID})
        made += uid != kInvalidUID ? 1 : 0;
    // Example: with the view at index 3 and nothing made yet, the title strip goes to 4; once its
    // UID is set the horizontal bar goes to 5 and the vertical bar to 6. A view not in the parent
    // gives -1.
    for (int32 index = 0; index < iParentP->Length(); ++index) {
        if (iParentP->GetWidget(index) == this)
            return index + 1 + made;
    }
    return -1;
}

void PCSCListBoxContentView::LinkTitleStripPanorama() {
    // Both panoramas must be the list box's own kind, else a bug is reported; the link lets Resize
    // scroll the strip sideways with the rows.
    InterfacePtr<IPanorama> own(this, IPanorama::kDefaultIID);
    PCSCListBoxPanorama* ownPanorama = ListBoxPanoramaOf(own.get());
    if (ownPanorama == nullptr)
        FailBug(kContentViewFileTag, 650);
    InterfacePtr<IPanorama> strip(
        static_cast<IPanorama*>(InstantiateSibling(mTitleStripUID, IPanorama::kDefaultIID)));
    PCSCListBoxPanorama* stripPanorama = ListBoxPanoramaOf(strip.get());
    if (stripPanorama == nullptr)
        FailBug(kContentViewFileTag, 654);
    ownPanorama->SetLinkedPanorama(stripPanorama);
}

void PCSCListBoxContentView::LinkScrollBars() {
    // A link made before would couple the bars twice and be lost.
    mScrollBarLink.reset();
    // Either bar may be absent: an invalid UID yields a null view, which goes to Attach as it is.
    InterfacePtr<IControlView> horizontal(
        static_cast<IControlView*>(InstantiateSibling(mHScrollBarUID, IControlView::kDefaultIID)));
    InterfacePtr<IControlView> vertical(
        static_cast<IControlView*>(InstantiateSibling(mVScrollBarUID, IControlView::kDefaultIID)));
    InterfacePtr<IScrollBarLink> link(
        static_cast<IScrollBarLink*>(CreateObject(kScrollBarLinkBoss, IScrollBarLink::kDefaultIID)));
    if (!link)
        FailBug(kContentViewFileTag, 675);
    InterfacePtr<IPanorama> panorama = RequireOrFailBug<IPanorama>(this, 678);
    link->Attach(horizontal.get(), vertical.get(), panorama.get(), kTrue);
    mScrollBarLink = std::move(link);
    // Marks the link so that DoPostCreate does not make it again for an attached view.
    mScrollBarsLinked = 1;
}

void PCSCListBoxContentView::ReleaseScrollBarLink() {
    // With no link held, the attached and linked flags are left as they are; with one, dropping it
    // releases the bars and both flags reset.
    if (!mScrollBarLink)
        return;
    mScrollBarLink.reset();
    mAttached = 0;
    mScrollBarsLinked = 0;
}

IPMUnknown* PCSCListBoxContentView::InstantiateSibling(UID iUID, PMIID iIID) const {
    // Null for a sibling never made or for a view with no database; the callers wrap the result in
    // an InterfacePtr.
    if (iUID == kInvalidUID)
        return nullptr;
    IDataBase* database = GetDataBase(this);
    return database != nullptr ? database->Instantiate(iUID, iIID) : nullptr;
}

void PCSCListBoxContentView::Resize(const PMPoint& iDimensions, bool16 iInvalidate) {
    GuardedEntry(kContentViewFileTag, 957, [&] {
        // The bars are brought in line with the old size, then with the new one; each step is
        // followed by SCThrowGlobalError, so an error the host left pending stops the resize
        // there.
        UpdateScrollBars();
        SCThrowGlobalError();
        DVControlView::Resize(iDimensions, iInvalidate);
        SCThrowGlobalError();
        UpdateScrollBars();
        SCThrowGlobalError();

        InterfacePtr<IPanorama> panorama = RequireOrFailBug<IPanorama>(this, 1562);
        if (PCSCListBoxPanorama* own = ListBoxPanoramaOf(panorama.get());
            own != nullptr && own->GetLinkedPanorama() != nullptr)
            // The title strip follows the rows sideways and stays at the top.
            own->GetLinkedPanorama()->ScrollTo_neg(PMPoint(panorama->GetScrollOffset_neg().X(), -0.0), 1,
                                                   nullptr);

        InterfacePtr<ISCListBoxAttributes> attributes = RequireOrFailBug<ISCListBoxAttributes>(this, 914);
        std::vector<uint64> columns;
        attributes->GetVisibleColumnIDs(&columns);
        // With the last column stretched, the visible columns' total is compared with the new
        // width less 16; on a mismatch the last column takes the difference to the full width,
        // never less than its minimum. Example: width 400, total 350 and a last column of 100 give
        // 150; a minimum of 180 gives 180.
        if (attributes->IsLastColumnStretched() != 0 && !columns.empty()) {
            PMReal total = 0.0;
            attributes->GetTotalWidth(total);
            if (std::abs(total - (iDimensions.X() - kStretchAllowance)) >= kCoordinateTolerance) {
                // The total is the shown width, which enlarged titles widen as enlarged rows do: the last
                // column is measured and set as shown too.
                const uint64 last = columns.back();
                PMReal width = 0.0;
                PMReal minWidth = 0.0;
                attributes->GetColumnWidth(width, last, /*iScaled=*/1);
                attributes->GetColumnMinWidth(minWidth, last, /*iScaled=*/1);
                PMReal stretched = iDimensions.X() - total + width;
                if (minWidth - stretched > kCoordinateTolerance)
                    stretched = minWidth;
                attributes->SetColumnWidth(last, stretched, /*iScaled=*/1);
            }
        }

        InterfacePtr<ISCListBoxController> controller = RequireOrFailBug<ISCListBoxController>(this, 950);
        // The content hears of the resize last, once the widths are settled; a controller without
        // content skips it.
        if (PCSCListBoxContent* content = controller->GetContent(); content != nullptr)
            content->ViewResized();
    });
}

void PCSCListBoxContentView::Draw(IViewPort* iViewPortP, HRGN iRegion) {
    // Returns before the paint scope opens, so a view that paints nothing neither starts nor joins
    // a paint.
    if (!GetVisibleState() || IsPaintingStopped())
        return;
    // Opened before GuardedEntry, so the scope covers the whole guarded body and closes after it.
    ListBoxPaintScope paint;
    GuardedEntry(kContentViewFileTag, 1021, [&] {
        InterfacePtr<ISCListBoxAttributes> attributes = RequireSilently<ISCListBoxAttributes>(this);
        InterfacePtr<ISCListBoxController> controller = RequireSilently<ISCListBoxController>(this);
        const PMRect visible = VisibleContentArea(this);
        AGMGraphicsContextWith context(iViewPortP, this, iRegion);
        InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(&context);
        if (!port)
            SCAbortSilently();
        SCListBoxPaintSetup setup = PaintSetup(&context, port.get(), controller.get(), attributes.get(), 592);
        setup.visible = visible;
        setup.region = iRegion;
        setup.view = this;
        // Declared after the context and the port, so the state is restored before the port and
        // then the context are released.
        SavedGraphicsState saved(*port);
        SCListBoxRowPainter(setup).DrawRows();
    });
}

void PCSCListBoxContentView::DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow,
                                     uint64 iColumnID) {
    if (!GetVisibleState() || IsPaintingStopped())
        return;
    ListBoxPaintScope paint;
    GuardedEntry(kContentViewFileTag, 1179, [&] {
        InterfacePtr<ISCListBoxAttributes> attributes = RequireSilently<ISCListBoxAttributes>(this);
        InterfacePtr<ISCListBoxController> controller = RequireSilently<ISCListBoxController>(this);
        PMReal height = 0.0;
        PMReal width = 0.0;
        attributes->GetRowHeight(height, /*iScaled=*/1);
        // The attribute row height is a default that the controller's height replaces for a row it
        // holds; the rectangle spans the total column width.
        attributes->GetTotalWidth(width);
        if (iListBoxRow < controller->CountRows())
            controller->GetRowHeight(height, iListBoxRow);
        const PMRect visible = VisibleContentArea(this);
        PMRect row(0.0, 0.0, width, height);
        row.MoveRel(0.0, ShownRowTop(controller.get(), iListBoxRow));
        // Nothing is drawn for a row wholly outside the visible area. Example: with the visible
        // area at 100–200, a row at 80–100 is skipped, and so is one at 200–220.
        if (visible.Top() + kCoordinateTolerance >= row.Bottom() ||
            row.Top() >= visible.Bottom() - kCoordinateTolerance)
            return;
        InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(iGraphicsContextP);
        if (!port)
            SCAbortSilently();
        SCListBoxPaintSetup setup =
            PaintSetup(iGraphicsContextP, port.get(), controller.get(), attributes.get(), 1158);
        setup.visible = visible;
        SavedGraphicsState saved(*port);
        SCListBoxRowPainter painter(setup);
        painter.DrawRowPass(iListBoxRow, row, iColumnID, 0);
        painter.DrawRowPass(iListBoxRow, row, iColumnID, 1);
    });
}

SCListBoxPaintSetup PCSCListBoxContentView::PaintSetup(IGraphicsContext* iGraphicsContextP,
                                                       IGraphicsPort* iPortP,
                                                       ISCListBoxController* iControllerP,
                                                       ISCListBoxAttributes* iAttributesP,
                                                       SourceLine iUtilsLine) {
    // Held by the list-box boss, which the view belongs to: no reference is kept for the paint.
    InterfacePtr<IListBoxUtils> utils(iControllerP, IListBoxUtils::kDefaultIID);
    // A controller without the utils interface reports a bug at the report line the caller gives:
    // 592 from Draw, 1158 from DrawRow.
    if (!utils)
        FailBug(kContentViewFileTag, iUtilsLine);
    SCListBoxPaintSetup setup;
    setup.context = iGraphicsContextP;
    setup.port = iPortP;
    setup.controller = iControllerP;
    setup.attributes = iAttributesP;
    setup.utils = utils.get();
    setup.stripes = mStripes;
    setup.darkUI = GetUILook(this).dark;
    return setup;
}

void PCSCListBoxContentView::Show(bool16 iShow) {
    GuardedEntry(kContentViewFileTag, 1056, [&] {
        // The siblings follow the view: Show(kFalse) hides them as Hide does.
        DVControlView::Show(iShow);
        ShowSiblings(iShow);
    });
}

void PCSCListBoxContentView::Hide() {
    GuardedEntry(kContentViewFileTag, 1091, [&] {
        DVControlView::Hide();
        ShowSiblings(kFalse);
    });
}

void PCSCListBoxContentView::ShowSiblings(bool16 iShow) {
    // Siblings never made have an invalid UID and are skipped.
    for (const UID uid : {mTitleStripUID, mHScrollBarUID, mVScrollBarUID}) {
        InterfacePtr<IControlView> sibling(
            static_cast<IControlView*>(InstantiateSibling(uid, IControlView::kDefaultIID)));
        if (!sibling)
            continue;
        if (iShow != 0)
            sibling->Show(kTrue);
        else
            sibling->Hide();
    }
}

void PCSCListBoxContentView::DoAutoAttach() {
    GuardedEntry(kContentViewFileTag, 779, [&] {
        // A view without a panorama reports a bug; the bars are linked only when at least one
        // exists, and the attached flag is set only once that has succeeded.
        DVControlView::DoAutoAttach();
        RequireOrFailBug<IPanorama>(this, 768);
        if (mVScrollBarUID != kInvalidUID || mHScrollBarUID != kInvalidUID)
            LinkScrollBars();
        mAttached = 1;
    });
}

void PCSCListBoxContentView::DoAutoDetach() {
    ReleaseScrollBarLink();
    DVControlView::DoAutoDetach();
}

void PCSCListBoxContentView::ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) {
    GuardedEntry(kContentViewFileTag, 751, [&] {
        DVControlView::ReadWrite(iStreamP, iImplementationID);
        // Read into copies: a stream that fails midway changes nothing.
        int32 version = kStoredVersion;
        UID titleStrip = mTitleStripUID;
        UID horizontal = mHScrollBarUID;
        UID vertical = mVScrollBarUID;
        SCListBoxStripes stripes = mStripes;
        // Stored order: version, the three sibling UIDs, a version-1 extra, parity, both colours,
        // then the custom flag.
        iStreamP->XferInt32(version);
        iStreamP->XferReference(titleStrip);
        iStreamP->XferReference(horizontal);
        iStreamP->XferReference(vertical);
        // Only a version-1 stream carries the extra int32, which is read and discarded; writing
        // never emits it.
        if (iStreamP->IsReading() && version == 1) {
            int32 dropped = 0;
            iStreamP->XferInt32(dropped);
        }
        iStreamP->XferInt32(stripes.parity);
        TransferColor(iStreamP, stripes.color1);
        TransferColor(iStreamP, stripes.color2);
        iStreamP->XferBool(stripes.custom);
        ThrowIfStreamFailed(iStreamP);
        // Writing stops after the failure check; reading commits the copies only once the whole
        // record has come through.
        if (!iStreamP->IsReading())
            return;
        mTitleStripUID = titleStrip;
        mHScrollBarUID = horizontal;
        mVScrollBarUID = vertical;
        mStripes = stripes;
        // A strip read from the stream is relinked at once; the panorama link itself is not part
        // of the record.
        if (mTitleStripUID != kInvalidUID)
            LinkTitleStripPanorama();
    });
}

void PCSCListBoxContentView::OnContentCleared() {
    GuardedEntry(kContentViewFileTag, 1238, [&] {
        // Before attachment nothing is checked; afterwards a missing panorama, controller or
        // session colour table ends the call silently.
        if (mAttached == 0)
            return;
        RequireSilently<IPanorama>(this);
        RequireSilently<ISCListBoxController>(this);
        RequireSilently<IUIColorTable>(GetExecutionContextSession());
    });
}

void PCSCListBoxContentView::GetCellFrame(ISCListBoxAttributes* iAttributesP, int32 iListBoxRow,
                                          uint64 iColumnID, PMRect* oFrame) {
    GuardedEntry(kContentViewFileTag, 1284, [&] {
        if (oFrame == nullptr)
            SCArgCheckFailed(kContentViewFileTag, 1255, "oFrame != nullptr");
        InterfacePtr<ISCListBoxController> controller = RequireSilently<ISCListBoxController>(this);
        // Example: visible width 300, row height 18 and row top 36 give (0, 36)–(299, 53) before
        // the column clip; a column that is not visible gets the last visible column's span.
        PMReal height = 0.0;
        controller->GetRowHeight(height, iListBoxRow);
        const PMRect visible = VisibleContentArea(this);
        *oFrame = PMRect(0.0, 0.0, visible.Width() - 1.0, height - 1.0);
        oFrame->MoveRel(0.0, ShownRowTop(controller.get(), iListBoxRow));
        ClipToColumn(iColumnID, iAttributesP, oFrame);
    });
}

bool16 PCSCListBoxContentView::HasKeyFocus() {
    bool16 hasFocus = kFalse;
    GuardedEntry(kContentViewFileTag, 1309, [&] {
        const InterfacePtr<IEventHandler> handler = RequireSilently<IEventHandler>(this);
        const InterfacePtr<IApplication> application(QueryApplication());
        const InterfacePtr<IKeyFocus> keyFocus = RequireSilently<IKeyFocus>(application.get());
        // The answer stays kFalse whenever a lookup ends the call silently.
        hasFocus = keyFocus->GetKeyFocusHolder() == handler.get() ? kTrue : kFalse;
    });
    return hasFocus;
}

void PCSCListBoxContentView::InvalidateCellArea(int32 iListBoxRow, uint64 iColumnID, uint16, PMReal iDX,
                                                PMReal iDY) {
    GuardedEntry(kContentViewFileTag, 1381, [&] {
        InterfacePtr<ISCListBoxAttributes> attributes = RequireSilently<ISCListBoxAttributes>(this);
        InterfacePtr<ISCListBoxController> controller = RequireSilently<ISCListBoxController>(this);
        PMReal height = 0.0;
        controller->GetRowHeight(height, iListBoxRow);
        const PMRect visible = VisibleContentArea(this);
        // Example: row top 36, height 18, column span 100–150 and insets 2 and 1 give (102,
        // 37)–(148, 53), then the bottom grows to 54. The whole-row id skips the clip and keeps
        // the kWholeRowRight width.
        PMRect area(0.0, 0.0, kWholeRowRight, height);
        area.MoveRel(0.0, ShownRowTop(controller.get(), iListBoxRow));
        // The cell first, then the inset within it: an inset before would shift the column.
        if (iColumnID != kWholeRowColumnID && !ClipToColumn(iColumnID, attributes.get(), &area))
            return;
        area.Inset(iDX, iDY);
        area.Bottom(area.Bottom() + 1.0);
        if (ShowsPartOf(visible, area))
            Invalidate(&area);
    });
}

void PCSCListBoxContentView::InvalidateBelowRow(int32 iListBoxRow) {
    GuardedEntry(kContentViewFileTag, 1434, [&] {
        InterfacePtr<ISCListBoxController> controller = RequireSilently<ISCListBoxController>(this);
        RequireOrFailBug<ISCListBoxAttributes>(this, 1398);
        const int32 count = controller->CountRows();
        const PMRect visible = VisibleContentArea(this);
        PMReal rowBottom = 0.0;
        if (count > 0) {
            // A row past the end is treated as the last; with no rows the bottom is 0, so
            // everything visible from the top is invalidated. Example: with 5 rows, row 9 takes
            // row 4's bottom.
            const int32 row = std::min(iListBoxRow, count - 1);
            PMReal height = 0.0;
            rowBottom = ShownRowTop(controller.get(), row) + controller->GetRowHeight(height, row);
        }
        // A bottom at or past the visible bottom leaves nothing below it to repaint.
        if (rowBottom >= visible.Bottom() - kCoordinateTolerance)
            return;
        // A row above the visible top still leaves everything shown below it to repaint.
        const PMRect area(0.0, std::max(rowBottom, visible.Top()), kWholeRowRight, visible.Bottom() + 1.0);
        Invalidate(&area);
    });
}

IControlView* PCSCListBoxContentView::GetScrollBarView() {
    // The vertical bar's view, or null when there is none.
    return static_cast<IControlView*>(InstantiateSibling(mVScrollBarUID, IControlView::kDefaultIID));
}

void PCSCListBoxContentView::UpdateScrollBars() {
    GuardedEntry(kContentViewFileTag, 1551, [&] {
        // The link's update runs first, when a link is held; each bar that exists is then checked
        // against the frame and the panorama's bounds.
        if (mScrollBarLink) {
            mScrollBarLink->UpdateHorizontal();
            mScrollBarLink->UpdateVertical();
        }
        InterfacePtr<IPanorama> panorama = RequireSilently<IPanorama>(this);
        const PMRect bounds = panorama->GetBounds();
        const PMRect frame = GetFrame();
        const PMPoint offset = GetPanoramaScrollOffset(panorama.get());
        PMReal x = offset.X();
        PMReal y = offset.Y();
        InterfacePtr<IScrollBarValue> horizontal(
            static_cast<IScrollBarValue*>(InstantiateSibling(mHScrollBarUID, IScrollBarValue::kDefaultIID)));
        InterfacePtr<IScrollBarValue> vertical(
            static_cast<IScrollBarValue*>(InstantiateSibling(mVScrollBarUID, IScrollBarValue::kDefaultIID)));
        const bool changedX = ClampToBar(horizontal.get(), frame.Width(), bounds.Width(), x);
        const bool changedY = ClampToBar(vertical.get(), frame.Height(), bounds.Height(), y);
        // A nudge first, so that the offset counts as new and the view repaints.
        if (changedX || changedY)
            panorama->ScrollTo_neg(PMPoint(-(x + 1.0), -(y + 1.0)), 1, nullptr);
        // ScrollTo_neg takes the negated offset. Example: y pulled from 250 to 200 first scrolls
        // to (-1, -201), then to (0, -200).
        panorama->ScrollTo_neg(PMPoint(-x, -y), 1, nullptr);
    });
}

// Copies the strip UID into the caller's storage and returns that same pointer.
UID* PCSCListBoxContentView::GetTitleStripUID(UID* oUID) {
    *oUID = mTitleStripUID;
    return oUID;
}

// Only the vertical bar's UID is given out here.
UID* PCSCListBoxContentView::GetScrollBarUID(UID* oUID) {
    *oUID = mVScrollBarUID;
    return oUID;
}

uint32 PCSCListBoxContentView::GetStripeParity() {
    return mStripes.parity;
}

// Setting the parity leaves the custom flag as it is; each colour setter marks the stripes custom.
void PCSCListBoxContentView::SetStripeParity(uint32 iParity) {
    mStripes.parity = iParity;
}

void PCSCListBoxContentView::SetStripeColor1(const PMRGBColor& iColor) {
    mStripes.color1 = iColor;
    mStripes.custom = 1;
}

void PCSCListBoxContentView::SetStripeColor2(const PMRGBColor& iColor) {
    mStripes.color2 = iColor;
    mStripes.custom = 1;
}
