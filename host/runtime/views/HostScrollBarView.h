#pragma once

#include "sdk/widgets/DVControlView.h"

namespace host {

// A scroll bar: a track across its frame and, while there is anything to scroll (its maximum, 1550, above
// 0), a thumb placed by its value. Vertical for resource 109, horizontal for 110, otherwise along its
// frame's longer side.
class HostScrollBarView : public DVControlView {
public:
    using DVControlView::DVControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};

} // namespace host
