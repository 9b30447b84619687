/*
 * Reads the host's bright setting, inverted into dark, and the view's scale factor narrowed to a
 * float.
 */
#include "framework/widgets/SCUILook.h"

#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/ViewScale.h"

SCUILook GetUILook(const IControlView* iViewP) {
    return SCUILook{!dv_utils::IsUIInterfaceBright(),
                    static_cast<float>(ID::os_utils::GetViewScaleFactorReal(iViewP))};
}
