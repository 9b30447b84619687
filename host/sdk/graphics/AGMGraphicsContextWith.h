#pragma once

#include "sdk/graphics/IGraphicsContext.h"

// The graphics context a view builds for one drawing from its view port, itself and the update region.
// The real host sets up the view's coordinate system and clip as it builds one (the acquisition policies
// DVAGMAcquireCoordSys and DVAGMAcquireClip); in the stand-in the paint step has placed the port for the
// view already (the view's content coordinates, its clip), so the context only carries the three.
class AGMGraphicsContextWith : public IGraphicsContext {
public:
    AGMGraphicsContextWith(IViewPort* viewPort, IControlView* view, HRGN updateRegion)
        : mViewPort(viewPort), mView(view), mUpdateRegion(updateRegion) {}

    IViewPort* GetViewPort() const override { return mViewPort; }
    IControlView* GetView() const override { return mView; }
    HRGN GetUpdateRegion() const override { return mUpdateRegion; }

private:
    IViewPort* mViewPort;
    IControlView* mView;
    HRGN mUpdateRegion;
};
