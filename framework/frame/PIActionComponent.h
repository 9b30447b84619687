#pragma once

#include "framework/frame/PCActionComponent.h"

// The program's action component: performs the About action.
class PIActionComponent : public PCActionComponent {
public:
    explicit PIActionComponent(IPMUnknown* iBossP) : PCActionComponent(iBossP) {}
};
