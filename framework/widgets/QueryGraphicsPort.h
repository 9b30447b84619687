#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/IGraphicsContext.h"
#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/IViewPort.h"

// The graphics port (5637) of the context's view port, with a reference; null without a context, a view
// port or a port.
inline InterfacePtr<IGraphicsPort> QueryGraphicsPort(const IGraphicsContext* iContextP) {
    if (!iContextP)
        return InterfacePtr<IGraphicsPort>();
    return InterfacePtr<IGraphicsPort>(iContextP->GetViewPort());
}
