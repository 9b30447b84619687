/*
 * The exported entry registers the overview panel under its widget ID and name key, passed with
 * kDontTranslateDuringCall, and then answers the plug-in object.
 */
#include "framework/frame/GetPlugIn.h"

#include "framework/frame/PPlugIn.h"
#include "framework/frame/PanelRegistry.h"

namespace {

constexpr WidgetID kOverviewPanelWidgetID{0x81C21};
constexpr const char* kOverviewPanelNameKey = "0x81C20diOverview_PanelName";

} // namespace

IPlugIn* GetPlugIn() {
    RegisterPlugInPanel(kOverviewPanelWidgetID,
                        PMString(kOverviewPanelNameKey, PMString::kDontTranslateDuringCall));
    return &ThePlugIn;
}
