#pragma once

#include "framework/frame/PlainImplementation.h"
#include "notespanel/IQLRYSessionPrefs.h"

class IPMStream;

// The notes panel's filter settings, stored with the host's session.
class PISessionPrefs : public PlainImplementation<IQLRYSessionPrefs> {
public:
    explicit PISessionPrefs(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
    // Stores nothing yet: the stream carries no field of this object.
    void ReadWrite(IPMStream*, ImplementationID) {}
};
