#pragma once

#include "sdk/widgets/DVControlView.h"

// The rows view of a list box: paints the rows and owns the title strip and the scroll bars beside it.
class PCSCListBoxContentView : public DVControlView {
public:
    explicit PCSCListBoxContentView(IPMUnknown* iBossP) : DVControlView(iBossP) {}
};
