#pragma once

#include "sdk/widgets/DVControlView.h"

namespace host {

// The view of the host's panels (class 0x140, and plug-in panel classes built on its view) and dialogs:
// the panel's ground in the widget background of the look. Its widgets paint themselves over it.
class HostPanelView : public DVControlView {
public:
    using DVControlView::DVControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};

} // namespace host
