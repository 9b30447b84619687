/*
 * Supplies the widget drawing utility. It picks the resource ID of an icon's scaled variant for a
 * view scale, reads a view's scale from the OS utilities, and fills a widget's background in the
 * panel grey.
 */
#include "runtime/graphics/ports/HostWidgetDrawUtils.h"

#include "runtime/graphics/colors/WidgetColors.h"
#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/ViewScale.h"

#include <array>

namespace host {

namespace {

struct ScaledVariant {
    PMReal resourceScale;
    uint32 offset;
};

// The variants a plug-in's icon resources have, smallest scale first.
constexpr std::array<ScaledVariant, 4> kScaledVariants{
    {{1.5, 12000}, {2.0, 6000}, {2.5, 24000}, {3.0, 18000}}};

} // namespace

// Picks the first variant whose scale reaches the view scale. For example, 1.75 is above 1.5 but
// within 2.0, so resource 100 becomes 6100. Any scale above 3.0 keeps the 3.0 variant (100 becomes
// 18100), and at 1.0 or below the ID is unchanged.
uint32 HostWidgetDrawUtils::GetScaledIconResourceID(uint32 resourceID, PMReal viewScale) const {
    if (viewScale <= 1.0)
        return resourceID;
    for (const ScaledVariant& each : kScaledVariants) {
        if (viewScale <= each.resourceScale)
            return resourceID + each.offset;
    }
    return resourceID + kScaledVariants.back().offset;
}

PMReal HostWidgetDrawUtils::GetViewScaleReal(const IControlView* view) const {
    return ID::os_utils::GetViewScaleFactorReal(view);
}

void HostWidgetDrawUtils::DrawWidgetBackground(const IControlView*, IGraphicsPort* port,
                                               const PMRect& rect) const {
    if (!port)
        return;
    // The save and restore around the fill keep the grey from staying as the caller's colour
    // afterwards.
    port->SaveState();
    port->SetGray(CurrentWidgetColors().background);
    port->FillRect(rect);
    port->RestoreState();
}

} // namespace host
