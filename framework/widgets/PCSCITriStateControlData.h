#pragma once

#include "framework/frame/PlainImplementation.h"
#include "framework/widgets/ISCTriStateControlData.h"

class IPMStream;

// The persistent on, off or mixed state of a widget, such as the icon button's selection.
class PCSCITriStateControlData : public PlainImplementation<ISCTriStateControlData> {
public:
    explicit PCSCITriStateControlData(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
    // Stores nothing yet: the stream carries no field of this object.
    void ReadWrite(IPMStream*, ImplementationID) {}
};
