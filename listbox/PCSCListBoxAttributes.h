#pragma once

#include "framework/frame/PlainImplementation.h"
#include "listbox/ISCListBoxAttributes.h"

class IPMStream;

// The list box's stored layout: list options and column records.
class PCSCListBoxAttributes : public PlainImplementation<ISCListBoxAttributes> {
public:
    explicit PCSCListBoxAttributes(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
    // Stores nothing yet: the stream carries no field of this object.
    void ReadWrite(IPMStream*, ImplementationID) {}
};
