#pragma once

#include "sdk/widgets/DVControlView.h"

namespace host {

// A static text: its text (1539) translated, on the widget background, from its left edge, in the normal
// interface font; shortened with an ellipsis when it is wider than the frame.
class HostStaticTextView : public DVControlView {
public:
    using DVControlView::DVControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
};

} // namespace host
