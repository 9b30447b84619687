#pragma once

#include "DemoStep.h"

#include <string>

// Chooses the user's regional settings (the stand-in Windows' locale and zone, and ICU's default zone
// with them) before the plug-in is loaded, and reports them with the file-system root.
class SettingsStep : public DemoStep {
public:
    SettingsStep(std::string locale, std::string zone);

    const char* Title() const override { return "choose the user's settings"; }
    void Run(DemoContext& context) override;

private:
    std::string mLocale;
    std::string mZone;
};
