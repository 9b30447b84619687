/*
 * Holds the process-wide screen look, a bright flag and a view scale. The host sets these through
 * its setters, and the SDK queries read them. The reset restores a bright look at 1.0.
 */
#include "runtime/graphics/ports/DisplaySettings.h"

#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/ViewScale.h"

namespace {

constexpr bool kDefaultBright = true;
constexpr PMReal kDefaultViewScale = 1.0;

bool gUIBright = kDefaultBright;
PMReal gViewScale = kDefaultViewScale;

} // namespace

void host::SetUIBright(bool bright) {
    gUIBright = bright;
}

void host::SetViewScaleFactor(PMReal scale) {
    gViewScale = scale;
}

void host::ResetDisplaySettings() {
    gUIBright = kDefaultBright;
    gViewScale = kDefaultViewScale;
}

bool dv_utils::IsUIInterfaceBright() {
    return gUIBright;
}

// Every view is on the one screen the settings describe.
PMReal ID::os_utils::GetViewScaleFactorReal(const IControlView*) {
    // The view argument is not consulted, so every view gets the same scale.
    return gViewScale;
}
