#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IPMUnknown.h"

// Builds a new boss of the class and answers its interface (with the one reference), or null when the
// class is unknown, lacks the interface, or one of its implementations could not be created.
HOST_API IPMUnknown* CreateObject(ClassID boss, PMIID iid = IID_IUNKNOWN);

template <class T> T* CreateObject(ClassID boss) {
    return static_cast<T*>(CreateObject(boss, T::kDefaultIID));
}
