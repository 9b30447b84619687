#pragma once

#include "sdk/widgets/DVControlView.h"

namespace host {

// A drop-down list: a box across its frame holding the selected entry's text (1590, 1591) translated,
// and a downward arrow at its right end. No selection shows no text.
class HostDropDownListView : public DVControlView {
public:
    using DVControlView::DVControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};

} // namespace host
