#pragma once

#include "sdk/base/IPMUnknown.h"

#include <span>

class IPMStream;

// What a plug-in hands the host for each of its implementations: the host builds and destroys every
// instance through these, and streams persistent ones through the persistence entry.
using CreateImplementationFn = IPMUnknown* (*)(IPMUnknown* boss);
using DestroyImplementationFn = void (*)(IPMUnknown* object);
using ImplementationSizeFn = unsigned (*)();
// Calls the object's own ReadWrite; the implementation ID is the host's further argument, passed through.
using PersistImplementationFn = void (*)(IPMUnknown* object, IPMStream* stream, ImplementationID prop);
// Reserved by the host; always null.
using ReservedImplementationFn = void (*)();
// The interface IDs under which a boss may serve the implementation (sdk/objectmodel/ServedInterfaces.h
// builds them): the host refuses a boss class that pairs any other interface with it. Static data.
using ServedInterfaces = std::span<const PMIID>;
