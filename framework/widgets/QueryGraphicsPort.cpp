/*
 * Queries the context's view port for its graphics port; a null context yields an empty pointer
 * without any query.
 */
#include "framework/widgets/QueryGraphicsPort.h"

#include "sdk/graphics/IGraphicsContext.h"
#include "sdk/graphics/IViewPort.h"

InterfacePtr<IGraphicsPort> QueryGraphicsPort(const IGraphicsContext* iContextP) {
    if (!iContextP)
        return InterfacePtr<IGraphicsPort>();
    return InterfacePtr<IGraphicsPort>(iContextP->GetViewPort());
}
