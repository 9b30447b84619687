#pragma once

#include "sdk/objectmodel/ImplementationFactory.h"

// One record per implementation of the module: what the host needs to build, destroy and stream its
// instances, and the interfaces a boss may serve it as. Records are static and never freed.
struct ImplementationFactoryRecord {
    ImplementationID implementationID;
    CreateImplementationFn create = nullptr;
    DestroyImplementationFn destroy = nullptr;
    ImplementationSizeFn size = nullptr;
    PersistImplementationFn persist = nullptr;
    ReservedImplementationFn reserved1 = nullptr;
    ReservedImplementationFn reserved2 = nullptr;
    ImplementationFactoryRecord* next = nullptr;
    ServedInterfaces served;
};

// The first record, that is the one added last; null until a record is added. Complete before the host
// can call the module. Tests may point it at a list of their own and put it back afterwards.
extern constinit ImplementationFactoryRecord* ImplementationList;

// Fills the record, puts it in front of ImplementationList and answers it. iServed must be static data.
ImplementationFactoryRecord* RegisterImplementation(
    ImplementationFactoryRecord* ioRecord, ImplementationID iID, CreateImplementationFn iCreate,
    DestroyImplementationFn iDestroy, ImplementationSizeFn iSize, PersistImplementationFn iPersist,
    ReservedImplementationFn iReserved1, ReservedImplementationFn iReserved2, ServedInterfaces iServed);
