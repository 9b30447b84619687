#pragma once

#include "sdk/base/IPMUnknown.h"

// Where persistent objects live: the session's database holds the workspace, each document has one of its
// own. Every object in a database is a boss named by a UID; 0 names none. The host owns its databases.
class IDataBase {
public:
    // The object's interface with a reference added, or null for a UID the database does not hold or an
    // interface its boss lacks.
    virtual IPMUnknown* Instantiate(UID uid, PMIID iid) const = 0;
    // The UID of the object's boss (any interface of it will do), or kInvalidUID when it is not here.
    virtual UID GetUID(const IPMUnknown* object) const = 0;
    // The boss class of the object, or ClassID{0} for a UID the database does not hold.
    virtual ClassID GetClass(UID uid) const = 0;

protected:
    ~IDataBase() = default;
};
