#pragma once

#include "sdk/graphics/IWidgetDrawUtils.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// Utility 1664 on the utilities boss.
class HostWidgetDrawUtils : public HostImplementation<IWidgetDrawUtils> {
public:
    explicit HostWidgetDrawUtils(IPMUnknown* boss) : HostImplementation(boss) {}

    uint32 GetScaledIconResourceID(uint32 resourceID, PMReal viewScale) const override;
    PMReal GetViewScaleReal(const IControlView* view) const override;
    // The panel grey of the UI's look, filled in a saved graphics state.
    void DrawWidgetBackground(const IControlView* view, IGraphicsPort* port,
                              const PMRect& rect) const override;
};

} // namespace host
