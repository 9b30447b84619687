#pragma once

#include "sdk/objectmodel/ImplementationFactory.h"

#include <new>

// The functions of an implementation's factory record: the host builds, destroys and streams every
// instance through them and through nothing else.
template <class Implementation> struct FactoryFunctions {
    // A new instance bound to the boss; null when no memory could be had.
    static IPMUnknown* Create(IPMUnknown* iBossP) {
        try {
            return new Implementation(iBossP);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    static void Destroy(IPMUnknown* iObjectP) { delete static_cast<Implementation*>(iObjectP); }

    static unsigned Size() { return sizeof(Implementation); }

    // The host's further argument, the implementation ID, is passed on unchanged.
    static void Persist(IPMUnknown* iObjectP, IPMStream* iStreamP, ImplementationID iImplementationID) {
        static_cast<Implementation*>(iObjectP)->ReadWrite(iStreamP, iImplementationID);
    }
};
