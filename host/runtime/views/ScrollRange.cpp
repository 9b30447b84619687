/*
 * Measures how far a panorama can scroll by comparing its bounds with the frame of its control
 * view.
 */
#include "runtime/views/ScrollRange.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanorama.h"

#include <algorithm>

namespace host {

PMPoint ViewExtentOf(const IPMUnknown* boss) {
    const InterfacePtr<IControlView> view(boss);
    // A boss without a control view measures (0, 0).
    return view ? PMPoint(view->GetFrame().Width(), view->GetFrame().Height()) : PMPoint();
}

PMPoint ScrollRangeOf(const IPanorama* panorama) {
    const PMRect bounds = panorama->GetBounds();
    const PMPoint extent = ViewExtentOf(panorama);
    // Bounds 1000 × 400 with a view of 300 × 500 give (700, 0); panorama must not be null.
    return {std::max(bounds.Width() - extent.X(), 0.0), std::max(bounds.Height() - extent.Y(), 0.0)};
}

} // namespace host
