#pragma once

#include "DemoStep.h"

// Raises errors of the plug-in in the host's global error state, as the plug-in reports its failures, and
// prints the text the host gets for each from the error-string services.
class ErrorTextStep : public DemoStep {
public:
    const char* Title() const override { return "ask the host for the texts of the plug-in's errors"; }
    void Run(DemoContext& context) override;
};
