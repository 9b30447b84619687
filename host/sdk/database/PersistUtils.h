#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/database/UIDRef.h"

class IDataBase;

// The database that holds the object's boss (any interface of it will do), not reference-counted; null
// for an object that is not persistent.
HOST_API IDataBase* GetDataBase(const IPMUnknown* object);
// The object's UID in its database, or kInvalidUID.
HOST_API UID GetUID(const IPMUnknown* object);
// Both together; an invalid UIDRef for an object that is not persistent.
HOST_API UIDRef GetUIDRef(const IPMUnknown* object);

// A new persistent object of the class in the database, with a new UID, as the interface asked for (306:
// the boss) with one reference for the caller; the database holds the object as long as it exists.
// Null when the class is unknown, lacks the interface, or cannot be built.
HOST_API IPMUnknown* CreateObject(IDataBase* dataBase, ClassID boss, PMIID iid);
