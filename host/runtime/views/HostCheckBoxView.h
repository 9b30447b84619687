#pragma once

#include "sdk/widgets/DVControlView.h"

namespace host {

// A check box: a box at its left edge, centred vertically, with a tick when it is on and a bar when it is
// mixed (its tri-state data, 1579), and its label (1539) beside it.
class HostCheckBoxView : public DVControlView {
public:
    using DVControlView::DVControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};

} // namespace host
