#pragma once

#include "DemoStep.h"

#include "sdk/base/IDSpaces.h"

// Opens one of the plug-in's panels from its layout in the plug-in's resources, as the user does from the
// host's window menu; the host then attaches the panel's observer.
class ShowPanelStep : public DemoStep {
public:
    ShowPanelStep(WidgetID panel, const char* nameKey) : mPanel(panel), mNameKey(nameKey) {}

    const char* Title() const override { return "show the notes panel"; }
    void Run(DemoContext& context) override;

private:
    WidgetID mPanel;
    const char* mNameKey;
};
