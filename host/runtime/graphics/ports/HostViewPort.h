#pragma once

#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/IViewPort.h"

namespace host {

// The base of the host's own view ports (recording, counting, picture): a view port that is its own
// graphics port and lives on its owner's stack, so Release never destroys it. It answers 306 and 5636
// with the view port and 5637 with the graphics port, which a port built without one does not answer
// (a view port that cannot draw). It counts the references it hands out, so a painter that keeps one
// shows up.
class HostViewPort : public IViewPort, public IGraphicsPort {
public:
    explicit HostViewPort(bool withGraphicsPort = true) : mWithGraphicsPort(withGraphicsPort) {}
    HostViewPort(const HostViewPort&) = delete;
    HostViewPort& operator=(const HostViewPort&) = delete;

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    // References handed out and not given back.
    int References() const { return mReferences; }
    // The view port as the host hands it to a view or a graphics context.
    IViewPort* AsViewPort() { return this; }

protected:
    ~HostViewPort() = default;

private:
    const bool mWithGraphicsPort;
    mutable int mReferences = 0;
};

} // namespace host
