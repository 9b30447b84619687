#include "listbox/views/PCSCListBoxPanorama.h"

#include "framework/widgets/HostObjects.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/RedrawViewNow.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "sdk/session/IApplication.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"

#include <cmath>

namespace {

// The outer auto-scroll band of the rows scrolls this many times faster than the inner one.
constexpr PMReal kFastBandFactor = 4.0;
// The rows' auto-scroll step grows with the view's height, in units of this height.
constexpr PMReal kAutoScrollHeightUnit = 200.0;
// The title strip scrolls by this fraction of the mouse's distance beyond its edge, at most kMaxTitleStep.
constexpr PMReal kTitleStepDivisor = 3.0;
constexpr PMReal kMaxTitleStep = 10.0;

// The step towards the start (V.top) or the end (room) of the rows: at most what is left.
PMReal StepWithin(PMReal iStep, PMReal iRoom) {
    return iRoom - kCoordinateTolerance <= iStep ? iRoom : iStep;
}

// A third of the mouse's distance beyond the edge, rounded, at most kMaxTitleStep.
PMReal TitleStep(PMReal iDistance) {
    const PMReal step = std::floor(iDistance / kTitleStepDivisor + 0.5);
    return step > kMaxTitleStep + kCoordinateTolerance ? kMaxTitleStep : step;
}

InterfacePtr<IKeyFocus> QueryKeyFocus() {
    const InterfacePtr<IApplication> application(QueryApplication());
    return InterfacePtr<IKeyFocus>(application.get());
}

} // namespace

PCSCListBoxPanorama::~PCSCListBoxPanorama() {
    Unlink();
}

void PCSCListBoxPanorama::SetLinkedPanorama(PCSCListBoxPanorama* iPanoramaP) {
    if (iPanoramaP == mLinkedPanorama)
        return;
    Unlink();
    // A panorama linked with itself would drag itself along.
    if (!iPanoramaP || iPanoramaP == this)
        return;
    iPanoramaP->Unlink();
    mLinkedPanorama = iPanoramaP;
    iPanoramaP->mLinkedPanorama = this;
}

void PCSCListBoxPanorama::Unlink() {
    if (!mLinkedPanorama)
        return;
    mLinkedPanorama->mLinkedPanorama = nullptr;
    mLinkedPanorama = nullptr;
}

bool PCSCListBoxPanorama::IsRowsPanorama() const {
    return InterfacePtr<ISCListBoxAttributes>(this).get() != nullptr;
}

InterfacePtr<ISCListBoxAttributes> PCSCListBoxPanorama::QueryAttributes() const {
    InterfacePtr<ISCListBoxAttributes> attributes(this);
    if (!attributes && mLinkedPanorama)
        attributes = InterfacePtr<ISCListBoxAttributes>(mLinkedPanorama);
    return attributes;
}

InterfacePtr<IControlView> PCSCListBoxPanorama::QueryView() const {
    return InterfacePtr<IControlView>(this);
}

PMRect PCSCListBoxPanorama::GetBounds() const {
    PMRect bounds(0.0, 0.0, 0.0, 0.0);
    const InterfacePtr<ISCListBoxAttributes> attributes = QueryAttributes();
    if (!attributes)
        return bounds;
    PMReal width = 0.0;
    bounds.Right(attributes->GetTotalWidth(width));
    // The controller's row geometry: the bottom of the last row without summing the rows above it.
    const InterfacePtr<ISCListBoxController> controller(attributes.get());
    if (controller) {
        PMReal bottom = 0.0;
        bounds.Bottom(controller->GetRowTop(bottom, controller->CountRows()));
    }
    return bounds;
}

void PCSCListBoxPanorama::GetPanoramaDelta(PMPoint& oDelta) const {
    CPanorama::GetPanoramaDelta(oDelta);
    if (const InterfacePtr<ISCListBoxAttributes> attributes = QueryAttributes()) {
        PMReal rowHeight = 0.0;
        oDelta.Y(attributes->GetRowHeight(rowHeight, 1));
    }
    oDelta.Y(oDelta.Y() - 1.0);
}

void PCSCListBoxPanorama::GetPanoramaDeltaMultiple(PMPoint& oDelta) const {
    CPanorama::GetPanoramaDeltaMultiple(oDelta);
    const InterfacePtr<ISCListBoxAttributes> attributes(this);
    const InterfacePtr<IControlView> view = QueryView();
    if (!attributes || !view)
        return;
    const PMReal rowsHeight = GetBounds().Height();
    const PMReal viewHeight = view->GetFrame().Height();
    if (viewHeight + kCoordinateTolerance >= rowsHeight) {
        oDelta.Y(rowsHeight);
        return;
    }
    PMReal rowHeight = 0.0;
    attributes->GetRowHeight(rowHeight, 1);
    if (rowHeight + viewHeight - kCoordinateTolerance > rowsHeight) {
        oDelta.Y(viewHeight);
        return;
    }
    // One row less than the rows that fit, rounded; at least one unit (also for a row height of 0, whose
    // page would be no number).
    const PMReal page = (std::floor(viewHeight / rowHeight + 0.5) - 1.0) * rowHeight;
    oDelta.Y(page >= 0.99999999 ? page : 1.0);
}

PMPoint PCSCListBoxPanorama::ScrollBy(const PMPoint& iDelta, int16 iFlag, HRGN iRegion) {
    if (!IsRowsPanorama())
        return CPanorama::ScrollBy(iDelta, iFlag, iRegion);
    PMPoint delta = iDelta;
    const InterfacePtr<IControlView> view = QueryView();
    if (view) {
        const PMRect frame = view->GetFrame();
        const PMRect bounds = GetBounds();
        if (frame.Width() > bounds.Width() + kCoordinateTolerance)
            delta.X(0.0);
        if (frame.Height() > bounds.Height() + kCoordinateTolerance)
            delta.Y(0.0);
        if (std::fabs(delta.X()) < kCoordinateTolerance && std::fabs(delta.Y()) < kCoordinateTolerance)
            return delta;
    }
    if (mLinkedPanorama && std::fabs(iDelta.X()) > kCoordinateTolerance) {
        mLinkedPanorama->ScrollBy(PMPoint(delta.X(), 0.0), iFlag, iRegion);
        NotifyAppOfViewChange();
    }
    // Rows that hold the key focus give it up for the scroll, are painted as they stand, and get it back
    // through the list box's event handler once scrolled.
    const InterfacePtr<IKeyFocus> keyFocus = QueryKeyFocus();
    SCListBoxContentViewServices* rowsViewP = view ? ListBoxContentViewOf(view.get()) : nullptr;
    bool focusGivenUp = false;
    if (rowsViewP && rowsViewP->HasKeyFocus() && keyFocus) {
        keyFocus->GiveUpKeyFocus(kTrue);
        RedrawViewNow(view.get());
        focusGivenUp = true;
    }
    const PMPoint scrolled = CPanorama::ScrollBy(delta, iFlag, iRegion);
    if (focusGivenUp) {
        const InterfacePtr<IEventHandler> handler(this);
        if (handler)
            keyFocus->HandKeyFocusTo(handler.get(), kTrue);
    }
    return scrolled;
}

PMPoint PCSCListBoxPanorama::GetAutoScrollDelta(const PMPoint& iPoint) const {
    const InterfacePtr<IControlView> view = QueryView();
    if (!view)
        return PMPoint(0.0, 0.0);
    return IsRowsPanorama() ? RowsAutoScrollDelta(view.get(), iPoint)
                            : TitleStripAutoScrollDelta(view.get(), iPoint);
}

PMPoint PCSCListBoxPanorama::RowsAutoScrollDelta(const IControlView* iViewP, const PMPoint& iPoint) const {
    PMPoint delta(0.0, 0.0);
    const InterfacePtr<ISCListBoxAttributes> attributes(this);
    PMReal rowHeight = 0.0;
    attributes->GetRowHeight(rowHeight, 1);
    const PMRect visible = VisibleContentArea(iViewP);
    const PMReal rowsHeight = GetBounds().Height();
    const PMReal slowStep = rowHeight * (visible.Height() / kAutoScrollHeightUnit);
    const PMReal fastStep = slowStep * kFastBandFactor;
    const PMReal y = iPoint.Y();
    const PMReal top = visible.Top();
    const PMReal bottom = visible.Bottom();
    const PMReal roomBelow = rowsHeight - bottom;
    // In a view shorter than a few rows the bands overlap: the first band that holds the point decides.
    if (y >= top - kCoordinateTolerance && top + rowHeight - kCoordinateTolerance > y)
        delta.Y(-StepWithin(fastStep, top));
    else if (y >= top + rowHeight - kCoordinateTolerance && top + 2.0 * rowHeight - kCoordinateTolerance > y)
        delta.Y(-StepWithin(slowStep, top));
    else if (bottom - rowHeight + kCoordinateTolerance >= y &&
             y > bottom - 2.0 * rowHeight + kCoordinateTolerance)
        delta.Y(StepWithin(slowStep, roomBelow));
    else if (bottom + kCoordinateTolerance >= y && y > bottom - rowHeight + kCoordinateTolerance)
        delta.Y(StepWithin(fastStep, roomBelow));
    return delta;
}

PMPoint PCSCListBoxPanorama::TitleStripAutoScrollDelta(const IControlView* iViewP,
                                                       const PMPoint& iPoint) const {
    PMPoint delta(0.0, 0.0);
    const PMRect visible = VisibleContentArea(iViewP);
    if (visible.Left() - kCoordinateTolerance > iPoint.X()) {
        PMReal step = TitleStep(visible.Left() - iPoint.X());
        if (step > visible.Left() + kCoordinateTolerance)
            step = visible.Left();
        if (step > kCoordinateTolerance)
            delta.X(-step);
        return delta;
    }
    if (!(iPoint.X() > visible.Right() + kCoordinateTolerance))
        return delta;
    const InterfacePtr<ISCListBoxAttributes> attributes = QueryAttributes();
    if (!attributes)
        return delta;
    PMReal totalWidth = 0.0;
    attributes->GetTotalWidth(totalWidth);
    PMReal room = totalWidth - visible.Right();
    if (attributes->HasScrollBar() != 0)
        room += kScrollBarWidth;
    if (!(totalWidth > kCoordinateTolerance && room > kCoordinateTolerance))
        return delta;
    PMReal step = TitleStep(iPoint.X() - visible.Right());
    if (step > room + kCoordinateTolerance)
        step = room;
    if (step > kCoordinateTolerance)
        delta.X(step);
    return delta;
}

PMPoint PCSCListBoxPanorama::ScrollToLinked(const PMPoint& iOffset, int16 iFlag, HRGN iRegion) {
    if (mLinkedPanorama && IsRowsPanorama()) {
        const PMPoint linkedOffset = GetPanoramaScrollOffset(mLinkedPanorama);
        ScrollPanoramaTo(mLinkedPanorama, PMPoint(iOffset.X(), linkedOffset.Y()), iFlag, iRegion);
        NotifyAppOfViewChange();
    }
    return CPanorama::ScrollTo_neg(-iOffset, 1, nullptr);
}
