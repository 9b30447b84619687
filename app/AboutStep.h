#pragma once

#include "DemoStep.h"

// Opens the host's Help menu, chooses the plug-in's About entry and prints the about dialog's text, then
// closes the dialog.
class AboutStep : public DemoStep {
public:
    const char* Title() const override { return "choose About in the Help menu"; }
    void Run(DemoContext& context) override;
};
