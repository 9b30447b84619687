#pragma once

#include "DemoStep.h"

// Asks the loaded plug-in's fourth operation whether it has shut itself down, as the host does.
class DeinitialisedStep : public DemoStep {
public:
    const char* Title() const override { return "ask whether the plug-in shut itself down"; }
    void Run(DemoContext& context) override;
};
