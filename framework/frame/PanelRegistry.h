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

// Closes every panel of the PanelRegistry that the host's panel manager has, through the host's panel
// utility. A panel without a UID is only warned about (a debug warning); the others still close. A missing
// session, application or panel manager is a programming error.
void ClosePlugInPanels();
