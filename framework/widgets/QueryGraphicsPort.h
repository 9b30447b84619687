#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/IGraphicsPort.h"

class IGraphicsContext;

// The graphics port (5637) of the context's view port, with a reference; null without a context, a view
// port or a port.
InterfacePtr<IGraphicsPort> QueryGraphicsPort(const IGraphicsContext* iContextP);
