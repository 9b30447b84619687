#pragma once

#include "sdk/actions/CActionComponent.h"

// The framework's base of the module's action components: while the plug-in is not running it disables the
// plug-in's own actions and lets the subclass do nothing else.
class PCActionComponent : public CActionComponent {
public:
    explicit PCActionComponent(IPMUnknown* iBossP) : CActionComponent(iBossP) {}
};
