#pragma once

#include "sdk/actions/CActionComponent.h"

// The list box's title-menu actions: hides the clicked column and shows a hidden one.
class PCSCListBoxActionComponent : public CActionComponent {
public:
    explicit PCSCListBoxActionComponent(IPMUnknown* iBossP) : CActionComponent(iBossP) {}
};
