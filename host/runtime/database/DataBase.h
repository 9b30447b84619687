#pragma once

#include "sdk/database/IDataBase.h"

#include <vector>

namespace host {

// A database of the host: it holds one reference to each of its objects for as long as it exists, so
// Instantiate always finds them, and releases them, last made first, when it goes. UIDs count up from 1
// and are never given twice.
class DataBase final : public IDataBase {
public:
    DataBase();
    ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    IPMUnknown* Instantiate(UID uid, PMIID iid) const override;
    UID GetUID(const IPMUnknown* object) const override;
    ClassID GetClass(UID uid) const override;

    // A new object of the class under the next UID, as the interface asked for with one reference for the
    // caller; null (and no UID used) when the boss cannot be built or lacks the interface.
    IPMUnknown* NewObject(ClassID boss, PMIID iid);
    // Takes a boss that exists already (the session's workspace) under the next UID, with a reference of
    // its own.
    UID Hold(IPMUnknown* boss, ClassID bossClass);

    // The database that holds the object's boss, or null.
    static DataBase* Holding(const IPMUnknown* object);

private:
    struct Object {
        UID uid;
        ClassID bossClass;
        IPMUnknown* boss;
    };

    const Object* Find(UID uid) const;

    std::vector<Object> mObjects;
    UID mNextUID = 1;
};

} // namespace host
