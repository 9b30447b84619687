#pragma once

#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/objectmodel/HostImplementation.h"

class IPMStream;

namespace fuzz {

class IStoredValues : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x9F12};
};

// A persistent implementation for the resource targets, as a plug-in has one: its ReadWrite reads typed
// values, each a 16-bit kind and then the value of that kind, until the kind kEnd. A kind it does not
// know leaves kDamagedStreamError pending and ends the reading, as a damaged stream would; a stream that
// fails ends it too. Layouts name it in their stored data ({"i16": 6}, {"string": "text"}, {"i16": 0}).
class StoredValuesReader : public HostImplementation<IStoredValues> {
public:
    enum Kind : int16 {
        kEnd,
        kFlag,           // XferBool
        kInt16,          // XferInt16
        kInt32,          // XferInt32 of an int32
        kUint32,         // XferInt32 of a uint32
        kReal,           // XferReal
        kString,         // PMString::ReadWrite
        kPlatformString, // PMString::ReadPlatformWriteUnicode
        kWideString,     // WideString::ReadWrite
        kRect,           // PMRect::ReadWrite
        kTime,           // IDTime::ReadWrite
        kReference,      // XferReference
        kPlugInID,       // XferID
    };

    static constexpr ImplementationID kImplementationID{0x9F11};
    // A widget of the host's view, subject and parent with the reader.
    static constexpr ClassID kWidgetClass{0x9F10};

    using HostImplementation::HostImplementation;

    void ReadWrite(IPMStream* stream, ImplementationID implementation);

    // Registers the reader, with its persistence function, and defines its widget class.
    static void Define(host::ObjectModel& objects);
};

} // namespace fuzz
