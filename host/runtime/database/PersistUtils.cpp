/*
 * Lookups from an object go through DataBase::Holding; creation treats any database as the host's
 * DataBase.
 */
#include "sdk/database/PersistUtils.h"

#include "runtime/database/DataBase.h"

IDataBase* GetDataBase(const IPMUnknown* object) {
    return host::DataBase::Holding(object);
}

UID GetUID(const IPMUnknown* object) {
    const IDataBase* dataBase = GetDataBase(object);
    // An object that no database holds has kInvalidUID.
    return dataBase ? dataBase->GetUID(object) : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown* object) {
    IDataBase* dataBase = GetDataBase(object);
    // An object that no database holds gives an empty UIDRef.
    return dataBase ? UIDRef(dataBase, dataBase->GetUID(object)) : UIDRef();
}

IPMUnknown* CreateObject(IDataBase* dataBase, ClassID boss, PMIID iid) {
    // Every database is the host's own.
    auto* hostDataBase = static_cast<host::DataBase*>(dataBase);
    // A null database gives null and builds nothing.
    return hostDataBase ? hostDataBase->NewObject(boss, iid) : nullptr;
}
