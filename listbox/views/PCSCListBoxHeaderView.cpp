// The bare numbers that go with '*LHV' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/PCSCListBoxHeaderView.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/IconResources.h"
#include "framework/widgets/QueryGraphicsPort.h"
#include "framework/widgets/SCImagePainter.h"
#include "framework/widgets/WidgetHelpers.h"
#include "listbox/IListBoxUtils.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/painters/SavedGraphicsState.h"
#include "listbox/views/ListBoxTitleButtons.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxTitleStripPainter.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/IUIColorTable.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IWidgetParent.h"

namespace {

// The session's UI colour of a pressed title.
constexpr int32 kPressedTitleColorCode = 7;
// The sort mark covers the last 9.0 of its title and 2.0 beyond it.
constexpr PMReal kSortMarkWidth = 9.0;
constexpr PMReal kSortMarkOverhang = 2.0;
// A press this near a title's right end resizes the column.
constexpr PMReal kEdgeWidth = 10.0;
// PlaceSortMarkButtons moves and shows the sort-mark buttons only while the list box's title style
// equals this one.
constexpr uint32 kSortMarkTitleStyle = kTitleButtonStyle;

// Sort priorities count from 1: priority 1 gives the ID at index 0 itself, and each further
// priority gives the next higher ID. If that ID is N, priority 3 gives N + 2.
WidgetID AscendingButton(uint32 iPriority) {
    return WidgetID{kTitleButtonWidgetIDs[0].Get() - 1 + iPriority};
}
// The same counting as AscendingButton, starting from the ID at index 5.
WidgetID DescendingButton(uint32 iPriority) {
    return WidgetID{kTitleButtonWidgetIDs[5].Get() - 1 + iPriority};
}

// The strip's own list-box panorama, or null.
PCSCListBoxPanorama* StripPanoramaOf(const IControlView* iViewP) {
    // Null when the boss has no panorama or when its panorama is not a list-box panorama.
    const InterfacePtr<IPanorama> panorama(iViewP, IPanorama::kDefaultIID);
    return ListBoxPanoramaOf(panorama.get());
}

// The widget that holds the widget, as its boss; null at the top of the tree.
IPMUnknown* ParentWidgetOf(const IPMUnknown* iWidgetP) {
    const InterfacePtr<IWidgetParent> parent(iWidgetP, IWidgetParent::kDefaultIID);
    // Null both when the widget has no IWidgetParent and when the parent it reports is null.
    return parent ? parent->GetParent() : nullptr;
}

// The rectangle, given in window coordinates, in the local coordinates of the widget's parent.
PMRect InParentOf(const IControlView* iWidgetP, PMRect iWindowRect) {
    const InterfacePtr<IWidgetParent> parent(iWidgetP, IWidgetParent::kDefaultIID);
    const InterfacePtr<IControlView> parentView(parent ? parent->GetParent() : nullptr,
                                                IControlView::kDefaultIID);
    if (parentView) {
        // The parent's bounding box gives its origin in window coordinates, and moving back by
        // that origin makes the rectangle local to the parent. Without a parent view the rectangle
        // comes back unmoved.
        const PMPoint origin = parentView->GetBBox().LeftTop();
        iWindowRect.MoveRel(-origin.X(), -origin.Y());
    }
    return iWindowRect;
}

} // namespace

// This and the next three overrides let the base class apply the change first, so the
// application's notice goes out after the new frame, position or enabled state has been set.
void PCSCListBoxHeaderView::SetFrame(const PMRect& iFrame, bool16 iInvalidate) {
    DVControlView::SetFrame(iFrame, iInvalidate);
    NotifyAppOfViewChange();
}

void PCSCListBoxHeaderView::Resize(const PMPoint& iDimensions, bool16 iInvalidate) {
    DVControlView::Resize(iDimensions, iInvalidate);
    NotifyAppOfViewChange();
}

void PCSCListBoxHeaderView::MoveTo(const PMPoint& iLeftTop, bool16 iInvalidate) {
    DVControlView::MoveTo(iLeftTop, iInvalidate);
    NotifyAppOfViewChange();
}

void PCSCListBoxHeaderView::ParentsEnableStateChanged(bool16 iEnabled, bool16 iInvalidate) {
    DVControlView::ParentsEnableStateChanged(iEnabled, iInvalidate);
    NotifyAppOfViewChange();
}

// Hiding runs before the base class takes the strip out of view, and only on hiding; showing the
// strip again brings back no button until the painter places the buttons again.
void PCSCListBoxHeaderView::ParentsVisibleStateChanged(bool16 iVisible) {
    // The sort marks lie in the client's panel, not in the strip: they go by themselves only with it.
    if (iVisible == 0)
        HideAllTitleButtons();
    DVControlView::ParentsVisibleStateChanged(iVisible);
}

void PCSCListBoxHeaderView::Draw(IViewPort* iViewPortP, HRGN iRegion) {
    // Nothing is drawn while the strip is hidden or once the plug-in has been asked to
    // deinitialize.
    if (!GetVisibleState() || PlugInState >= kPlugInDeinitRequested)
        return;
    GuardedEntry(kHeaderViewFileTag, 149, [&] {
        PCSCListBoxPanorama* panorama = StripPanoramaOf(this);
        // A strip without its own list-box panorama ends the draw silently instead of raising a
        // bug alert.
        if (panorama == nullptr)
            SCAbortSilently();
        PCSCListBoxPanorama* rowsPanorama = panorama->GetLinkedPanorama();
        if (rowsPanorama == nullptr)
            return;
        const InterfacePtr<ISCListBoxAttributes> attributes(rowsPanorama, ISCListBoxAttributes::kDefaultIID);
        if (!attributes)
            SCAbortSilently();
        SCListBoxTitleContext title;
        // The flag is turned into exactly 0 or 1 before it is stored in the context and passed to
        // GetTitleHeight.
        title.enlargedTitles = attributes->IsEnlargedTitles() != 0 ? 1 : 0;
        PMReal titleHeight = 0.0;
        attributes->GetTitleHeight(titleHeight, title.enlargedTitles);
        // A title height of zero, or one within the tolerance, leaves the strip undrawn.
        if (titleHeight <= kCoordinateTolerance)
            return;
        title.columns = VisibleColumnEdges(attributes.get());
        const InterfacePtr<IListBoxUtils> utils(rowsPanorama, IListBoxUtils::kDefaultIID);
        if (!utils)
            FailBug(kHeaderViewFileTag, 121);
        title.frame = GetFrame();
        // The painter works in the strip's own coordinates, so the frame's origin is moved to 0,0.
        title.frame.MoveTo(0.0, 0.0);
        AGMGraphicsContextWith context(iViewPortP, this, iRegion);
        const InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(&context);
        if (!port)
            SCAbortSilently();
        const InterfacePtr<IUIColorTable> colors(GetExecutionContextSession(), IUIColorTable::kDefaultIID);
        if (!colors)
            SCAbortSilently();
        colors->GetUIColor(kPressedTitleColorCode, title.pressedColor);
        title.enabled = IsEnabled() != 0 ? 1 : 0;
        // The pressed column and its edge flag come from SetPressedColumn; an invalid column ID
        // means no title is drawn pressed.
        title.pressedColumnID = mPressedColumnID;
        title.pressedAtEdge = mPressedAtEdge;
        title.attributes = attributes.get();
        title.utils = utils.get();
        SavedGraphicsState saved(*port);
        SCListBoxTitleStripPainter(*this, &context, *port, VisibleContentArea(this)).DrawTitleStrip(title);
    });
}

// The frame as GetFrame gives it, not moved to the origin as Draw and GetTitleRect do; the pointer
// it was given is returned.
PMRect* PCSCListBoxHeaderView::GetTitleFrame(PMRect* oRect) {
    *oRect = GetFrame();
    return oRect;
}

void PCSCListBoxHeaderView::DrawTitleIcon(IGraphicsContext* iGraphicsContextP,
                                          SCListBoxTitleContext& ioTitle) {
    ISCListBoxAttributes* attributes = ioTitle.attributes;
    const SCListBoxIconID icon = attributes->GetColumnIcon(ioTitle.columnID);
    // A column without an icon draws nothing and leaves the text rectangle as it is; either ID
    // being zero counts as no icon.
    if (icon.resourceID == 0 || icon.pluginID.Get() == 0)
        return;
    // A sorted title keeps its right end for the sort mark.
    if (ioTitle.sortPriority > 0)
        ioTitle.alignment = kAlignLeft;
    PMRect iconRect;
    // Only the rectangle's width is used for the icon. The rectangle is moved relative to where it
    // stands, by an offset taken from the text rectangle.
    attributes->GetColumnRect(iconRect, ioTitle.columnID, /*iScaled=*/1);
    const PMReal iconWidth = iconRect.Width();
    const PMRect& text = ioTitle.textRect;
    switch (ioTitle.alignment) {
    case kAlignLeft:
        iconRect.MoveRel(text.Left(), text.Top());
        break;
    case kAlignCenter:
        // Centres the icon on the text. For a text rectangle from 10 to 49 and an icon 16 wide:
        // (49 + 10 + 1 - 16) * 0.5 = 22, so the icon spans 22 to 38.
        iconRect.MoveRel((text.Right() + text.Left() + 1.0 - iconWidth) * 0.5, text.Top());
        break;
    default:
        iconRect.MoveRel(text.Right() - iconWidth, text.Top());
        break;
    }
    // When the icon, the sort mark and its overhang do not fit in the title cell, the icon loses
    // the sort mark's width on the right. For an icon 16 wide in a cell 20 wide: 16 + 9 + 2 = 27 >
    // 20, so the icon keeps only 7.
    if (ioTitle.sortPriority > 0 &&
        iconWidth + kSortMarkWidth + kSortMarkOverhang > ioTitle.titleCell.Width() + kCoordinateTolerance)
        iconRect.Right(iconRect.Left() + iconWidth - kSortMarkWidth);

    if (ioTitle.utils->HandlesIcon(icon.resourceID)) {
        ioTitle.utils->DrawIcon(iGraphicsContextP, icon.resourceID, iconRect,
                                static_cast<int16>(ioTitle.alignment), ioTitle.enabled != 0);
    } else {
        float resourceScale = 1.0f;
        // The resource ID goes through the theme selection first and then through the scale
        // selection, which also sets resourceScale for the painter.
        const uint32 resourceID =
            SelectScaledIconID(SelectThemedIconID(icon.resourceID), this, resourceScale);
        SCImagePainter(resourceID)
            .DrawInContext(iGraphicsContextP, iconRect, ioTitle.alignment, ioTitle.enabled != 0 ? 1 : 0,
                           resourceScale);
    }
    // Only a left-aligned icon pushes the text to the right of it, one unit past its right edge;
    // with centred or right alignment the text rectangle stays unchanged.
    if (ioTitle.alignment == kAlignLeft)
        ioTitle.textRect.Left(iconRect.Right() + 1.0);
}

// The rectangle is local to the strip, one unit short of its bottom. Without a linked panorama it
// is the whole strip; without the column it is as wide as the strip but only the title's height.
void PCSCListBoxHeaderView::GetTitleRect(uint64 iColumnID, uint16 iEdge, PMRect* oRect) {
    GuardedEntry(kHeaderViewFileTag, 266, [&] {
        PMRect rect = GetFrame();
        rect.MoveTo(0.0, 0.0);
        rect.Bottom(rect.Bottom() - 1.0);
        PCSCListBoxPanorama* panorama = StripPanoramaOf(this);
        if (panorama == nullptr)
            FailBug(kHeaderViewFileTag, 225);
        if (PCSCListBoxPanorama* rowsPanorama = panorama->GetLinkedPanorama(); rowsPanorama != nullptr) {
            const InterfacePtr<ISCListBoxAttributes> attributes(rowsPanorama,
                                                                ISCListBoxAttributes::kDefaultIID);
            if (!attributes)
                FailBug(kHeaderViewFileTag, 232);
            PMReal titleHeight = 0.0;
            // Unlike Draw, the enlarged flag goes to GetTitleHeight as it is, without being turned
            // into 0 or 1.
            attributes->GetTitleHeight(titleHeight, static_cast<int16>(attributes->IsEnlargedTitles()));
            rect.Bottom(rect.Top() + titleHeight);
            const SCListBoxColumnEdges edges = VisibleColumnEdges(attributes.get());
            if (const int32 column = edges.IndexOf(iColumnID); column >= 0) {
                const SCListBoxColumnEdges::Span title = edges.CellSpan(column);
                rect.Right(title.right);
                // With iEdge set, only the right kEdgeWidth of the title is covered. For a title
                // spanning 100 to 180 that is 170 to 180, the zone where a press resizes the
                // column.
                rect.Left(iEdge != 0 ? title.right - kEdgeWidth : title.left);
            }
        }
        // Coordinates are rounded before the caller sees them.
        rect.Round();
        *oRect = rect;
    });
}

void PCSCListBoxHeaderView::SetPressedColumn(uint64 iColumnID, uint16 iEdge) {
    GuardedEntry(kHeaderViewFileTag, 303, [&] {
        // Nothing changes and nothing is redrawn when the column and its edge flag are the same;
        // when both the old and the new column are invalid, the edge flag is not compared.
        if (iColumnID == mPressedColumnID && (iColumnID == kInvalidColumnID || iEdge == mPressedAtEdge))
            return;
        // On release (an invalid column) the previously pressed title is the one redrawn, so that
        // it loses its pressed shade.
        const uint64 changed = iColumnID != kInvalidColumnID ? iColumnID : mPressedColumnID;
        mPressedColumnID = iColumnID;
        mPressedAtEdge = iEdge;
        PMRect title;
        // The area redrawn follows the new edge flag: only the resize zone when it is set,
        // otherwise the whole title.
        GetTitleRect(changed, iEdge, &title);
        title.Right(title.Right() - 1.0);
        title.Bottom(title.Bottom() - 1.0);
        Invalidate(&title);
    });
}

void PCSCListBoxHeaderView::PlaceSortMarkButtons(const SCListBoxTitleContext& iTitle) {
    // The panel is searched for on each call until one is recorded, because a search that finds
    // nothing leaves the ID at 0.
    if (mButtonPanelWidgetID.Get() == 0)
        LocateTitleButtonPanel();
    ISCListBoxAttributes* attributes = iTitle.attributes;
    if (attributes->GetTitleStyle() != kSortMarkTitleStyle)
        return;
    const auto priority = static_cast<uint32>(iTitle.sortPriority);

    PMRect box = iTitle.titleCell;
    // The box starts 8 units inside the title cell's right end and reaches 2 units past it. For a
    // cell ending at 200 it spans 192 to 203.
    box.Left(box.Right() - kSortMarkWidth + 1.0);
    box.Right(box.Left() + kSortMarkWidth + kSortMarkOverhang);
    PMReal offsetX = 0.0;
    PMReal offsetY = 0.0;
    // Each offset getter fills its argument and also returns the value used for the move.
    box.MoveRel(attributes->GetSortMarkOffsetX(offsetX), attributes->GetSortMarkOffsetY(offsetY));
    PCSCListBoxPanorama* panorama = StripPanoramaOf(this);
    if (panorama == nullptr)
        FailBug(kHeaderViewFileTag, 653);
    // From the strip's content to its local coordinates.
    box.MoveRel(panorama->GetScrollOffset_neg().X(), 0.0);

    const InterfacePtr<IPanelControlData> panel = FindTitleButtonPanel();
    if (!panel)
        return;
    // Without the ascending button of this priority, nothing is hidden or placed, not even the
    // descending button.
    IControlView* ascending = FindPanelWidget(panel.get(), AscendingButton(priority));
    if (ascending == nullptr)
        return;
    IControlView* descending = FindPanelWidget(panel.get(), DescendingButton(priority));

    PMRect atTop = box;
    atTop.MoveTo(box.Left(), 0.0);
    // Visibility is tested on the box moved to the strip's top edge, against the frame that Draw
    // put at the origin. A box scrolled out to the left or right is therefore hidden, whatever its
    // vertical offset.
    const bool shown = Intersect(atTop, iTitle.frame);
    const bool ascendingKey = attributes->IsColumnSortAscending(iTitle.columnID) != 0;
    // Exactly one direction is shown; the other is hidden even when the shown one is missing.
    IControlView* showing = ascendingKey ? ascending : descending;
    IControlView* hiding = ascendingKey ? descending : ascending;
    if (hiding != nullptr)
        hiding->Hide();
    if (showing == nullptr)
        return;
    // The buttons lie in the client's panel, not in the strip.
    PMRect inWindow = box;
    const PMPoint stripOrigin = GetBBox().LeftTop();
    inWindow.MoveRel(stripOrigin.X(), stripOrigin.Y());
    // The frame is set even when the button is hidden next, so the button sits in place whenever
    // it is shown.
    showing->SetFrame(InParentOf(showing, inWindow), kTrue);
    if (shown)
        showing->Show(kTrue);
    else
        showing->Hide();
}

void PCSCListBoxHeaderView::HideAllTitleButtons() {
    // Covers every ID in kTitleButtonWidgetIDs, both directions of each priority.
    for (const WidgetID button : kTitleButtonWidgetIDs)
        HideTitleButton(button);
}

void PCSCListBoxHeaderView::HideSortMarkButtons(uint32 iPriority) {
    HideTitleButton(AscendingButton(iPriority));
    HideTitleButton(DescendingButton(iPriority));
}

void PCSCListBoxHeaderView::HideTitleButton(WidgetID iButtonID) {
    const InterfacePtr<IPanelControlData> panel = FindTitleButtonPanel();
    if (!panel)
        return;
    // Does nothing when no panel is recorded or found, or when the panel lacks the button.
    if (IControlView* button = FindPanelWidget(panel.get(), iButtonID); button != nullptr)
        button->Hide();
}

// A strip that is not a control view, or that has no IWidgetParent, raises a bug alert before any
// search.
void PCSCListBoxHeaderView::LocateTitleButtonPanel() {
    const InterfacePtr<IControlView> strip(this, IControlView::kDefaultIID);
    if (!strip)
        FailBug(kHeaderViewFileTag, 950);
    if (!InterfacePtr<IWidgetParent>(strip.get(), IWidgetParent::kDefaultIID))
        FailBug(kHeaderViewFileTag, 1006);
    for (IPMUnknown* widget = ParentWidgetOf(strip.get()); widget != nullptr;
         widget = ParentWidgetOf(widget)) {
        const InterfacePtr<IPanelControlData> panel(widget, IPanelControlData::kDefaultIID);
        // The first ancestor whose panel holds the first sort-mark button wins. If no ancestor
        // holds it, no ID is recorded and the search is repeated on the next placement.
        if (panel && FindPanelWidget(panel.get(), kTitleButtonWidgetIDs[0]) != nullptr) {
            // Only the widget ID is kept; FindTitleButtonPanel walks the ancestors again on every
            // call to find the widget by that ID.
            mButtonPanelWidgetID =
                InterfacePtr<IControlView>(widget, IControlView::kDefaultIID)->GetWidgetID();
            return;
        }
    }
}

InterfacePtr<IPanelControlData> PCSCListBoxHeaderView::FindTitleButtonPanel() {
    // Without a recorded ID the result is null, and no search is made.
    if (mButtonPanelWidgetID.Get() == 0)
        return {};
    const InterfacePtr<IControlView> strip(this, IControlView::kDefaultIID);
    if (!strip)
        FailBug(kHeaderViewFileTag, 1032);
    for (IPMUnknown* widget = ParentWidgetOf(strip.get()); widget != nullptr;
         widget = ParentWidgetOf(widget)) {
        const InterfacePtr<IControlView> view(widget, IControlView::kDefaultIID);
        // Ancestors that are not control views, or that have another widget ID, are passed over;
        // the nearest one with the recorded ID is used.
        if (!view || view->GetWidgetID() != mButtonPanelWidgetID)
            continue;
        InterfacePtr<IPanelControlData> panel(widget, IPanelControlData::kDefaultIID);
        if (!panel)
            FailBug(kHeaderViewFileTag, 1042);
        return panel;
    }
    return {};
}
