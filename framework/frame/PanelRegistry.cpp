#include "framework/frame/PanelRegistry.h"

std::vector<PanelRegistryEntry> PanelRegistry;

void RegisterPlugInPanel(WidgetID iWidgetID, const PMString& iNameKey) {
    PanelRegistry.push_back({iWidgetID, iNameKey});
}
