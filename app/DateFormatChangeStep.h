#pragma once

#include "DemoStep.h"

// Broadcasts what the application tells its observers when the user changes the date format (change 257
// on protocol 259), which the plug-in's session observer answers by rebuilding its date formatters.
class DateFormatChangeStep : public DemoStep {
public:
    const char* Title() const override { return "change the date format"; }
    void Run(DemoContext& context) override;
};
