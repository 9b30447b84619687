#pragma once

#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/stream/IPMStream.h"

class IStoredWord : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x9A51};
};

// A persistent implementation, as a plug-in adds one: one 32-bit word. A test makes its reader or writer
// leave an error.
class StoredWord : public HostImplementation<IStoredWord> {
public:
    using HostImplementation::HostImplementation;

    static constexpr ImplementationID kImplementationID{0x9A52};
    static inline ErrorCode sFailure = kSuccess;

    // Registers it with its persistence function.
    static void Register(host::ObjectModel& ioObjects) {
        sFailure = kSuccess;
        host::FactoryRecord record =
            host::HostImplementationRecord<StoredWord, IStoredWord>(kImplementationID);
        record.persist = [](IPMUnknown* object, IPMStream* stream, ImplementationID id) {
            static_cast<StoredWord*>(object)->ReadWrite(stream, id);
        };
        ioObjects.RegisterImplementation(record);
    }

    void ReadWrite(IPMStream* stream, ImplementationID) {
        stream->XferInt32(mWord);
        if (sFailure != kSuccess)
            ErrorUtils::PMSetGlobalErrorCode(sFailure);
    }

    uint32 mWord = 0;
};
