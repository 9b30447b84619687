#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/UIDRef.h"

// The object's interface T through its database, with a reference; empty for an invalid UIDRef, an
// unknown UID or an object without T.
template <class T> InterfacePtr<T> InstantiateObject(const UIDRef& iObject) {
    if (!iObject.IsValid())
        return {};
    return InterfacePtr<T>(
        static_cast<T*>(iObject.GetDataBase()->Instantiate(iObject.GetUID(), T::kDefaultIID)));
}
