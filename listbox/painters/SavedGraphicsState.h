#pragma once

#include "sdk/graphics/IGraphicsPort.h"

// Saves the port's graphics state for a scope and restores it on every path, so a painter that fails
// midway leaves the port as it found it.
class SavedGraphicsState {
public:
    explicit SavedGraphicsState(IGraphicsPort& ioPort) : mPort(ioPort) { mPort.SaveState(); }
    ~SavedGraphicsState() { mPort.RestoreState(); }
    SavedGraphicsState(const SavedGraphicsState&) = delete;
    SavedGraphicsState& operator=(const SavedGraphicsState&) = delete;

private:
    IGraphicsPort& mPort;
};
