#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRect.h"

class IControlView;
class IGraphicsPort;

// Utility interface 1664: how the host draws icons and widgets at a view's scale.
class IWidgetDrawUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1664};

    // The resource the host draws for an icon at a view scale: the icon itself at 1.0 and below, else the
    // variant of the smallest resource scale not below the view's (ID + 12000 for 1.5, + 6000 for 2.0,
    // + 24000 for 2.5, + 18000 for 3.0, which also serves every larger scale).
    virtual uint32 GetScaledIconResourceID(uint32 resourceID, PMReal viewScale) const = 0;
    // The view's scale factor.
    virtual PMReal GetViewScaleReal(const IControlView* view) const = 0;
    // Paints the widget's ordinary background into the rectangle of the port.
    virtual void DrawWidgetBackground(const IControlView* view, IGraphicsPort* port,
                                      const PMRect& rect) const = 0;
};
