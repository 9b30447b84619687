#pragma once

#include "sdk/graphics/WindowSystemTypes.h"

class IControlView;
class IViewPort;

// What painters get to draw with: the view port (whose IGraphicsPort does the drawing), the view being
// drawn and the region that needs drawing. The context holds no references of its own to hand out: a
// painter that keeps an interface of the view port queries it.
class IGraphicsContext {
public:
    virtual ~IGraphicsContext() = default;

    virtual IViewPort* GetViewPort() const = 0;
    // Null when drawing happens outside a view.
    virtual IControlView* GetView() const = 0;
    // Null when the whole view is drawn.
    virtual HRGN GetUpdateRegion() const = 0;
};
