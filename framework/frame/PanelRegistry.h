#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/text/PMString.h"

#include <vector>

// The plug-in's panels, closed when the plug-in completes its de-initialisation.
struct PanelRegistryEntry {
    WidgetID widgetID;
    PMString nameKey;
};

extern std::vector<PanelRegistryEntry> PanelRegistry;

void RegisterPlugInPanel(WidgetID iWidgetID, const PMString& iNameKey);
