/*
 * Keeps the factory records as a singly linked list headed by ImplementationList; each new record
 * is pushed in front.
 */
#include "framework/frame/ImplementationRegistry.h"

constinit ImplementationFactoryRecord* ImplementationList = nullptr;

ImplementationFactoryRecord* RegisterImplementation(
    ImplementationFactoryRecord* ioRecord, ImplementationID iID, CreateImplementationFn iCreate,
    DestroyImplementationFn iDestroy, ImplementationSizeFn iSize, PersistImplementationFn iPersist,
    ReservedImplementationFn iReserved1, ReservedImplementationFn iReserved2, ServedInterfaces iServed) {
    *ioRecord = {iID,        iCreate,    iDestroy,           iSize,  iPersist,
                 iReserved1, iReserved2, ImplementationList, iServed};
    // The record's next already holds the old head, so the head moves only after the record has
    // been filled in.
    ImplementationList = ioRecord;
    return ioRecord;
}
