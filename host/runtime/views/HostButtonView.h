#pragma once

#include "sdk/widgets/DVControlView.h"

namespace host {

// A button: a box across its frame, pressed when its tri-state data (1579) is on, its label (1539) centred.
class HostButtonView : public DVControlView {
public:
    using DVControlView::DVControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};

} // namespace host
