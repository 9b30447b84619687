#pragma once

#include "sdk/widgets/DVControlView.h"

// The title strip above a list box's rows.
class PCSCListBoxHeaderView : public DVControlView {
public:
    explicit PCSCListBoxHeaderView(IPMUnknown* iBossP) : DVControlView(iBossP) {}
};
