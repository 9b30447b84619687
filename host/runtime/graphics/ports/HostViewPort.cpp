/*
 * QueryInterface hands the port out as IViewPort, or as IGraphicsPort when built with one, and
 * adds a reference for each answer. Release only lowers the count and never frees the port.
 */
#include "runtime/graphics/ports/HostViewPort.h"

namespace host {

IPMUnknown* HostViewPort::QueryInterface(PMIID iid) const {
    const IPMUnknown* answer = nullptr;
    if (iid == IID_IUNKNOWN || iid == IViewPort::kDefaultIID)
        answer = static_cast<const IViewPort*>(this);
    else if (iid == IGraphicsPort::kDefaultIID && mWithGraphicsPort)
        answer = static_cast<const IGraphicsPort*>(this);
    if (!answer)
        return nullptr;
    AddRef();
    return const_cast<IPMUnknown*>(answer);
}

void HostViewPort::AddRef() const {
    ++mReferences;
}

void HostViewPort::Release() const {
    --mReferences;
}

} // namespace host
