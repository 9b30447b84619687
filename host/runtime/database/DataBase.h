#pragma once

#include "sdk/database/IDataBase.h"

#include <unordered_map>

namespace host {

// A database of the host: it holds one reference to each of its objects for as long as it holds the
// object, so Instantiate always finds them, and releases them, last made first, when it goes. UIDs count
// up from 1 and are never given twice, not even after an object was dropped. A lookup by UID is a hash
// lookup; the host's own bosses know the database that took them first and their UID there (Boss::Holder),
// so that the lookups from an object to its database and UID, which the plug-in makes for every note it
// reads, cost no search; any other boss is found by a hash lookup in each database.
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
    // Takes a boss that exists already (the session's workspace, a widget of a layout) under the next UID,
    // with a reference of its own; a boss held already keeps its UID and gets no second reference.
    UID Hold(IPMUnknown* boss, ClassID bossClass);
    // Lets go of the object: it leaves the lookups and the database releases its reference (which may
    // destroy it). Nothing for a UID the database does not hold.
    void Drop(UID uid);
    // Drops every object whose boss the predicate picks, last made first.
    template <class Predicate> void DropWhere(Predicate picks);

    // The database that holds the object's boss, or null.
    static DataBase* Holding(const IPMUnknown* object);

private:
    struct Object {
        ClassID bossClass;
        IPMUnknown* boss;
    };

    UID UIDOfBoss(const IPMUnknown* boss) const;
    // The UIDs in use, last made first.
    std::vector<UID> NewestFirst() const;

    std::unordered_map<UID, Object> mObjects;
    std::unordered_map<const IPMUnknown*, UID> mUIDs;
    UID mNextUID = 1;
};

template <class Predicate> void DataBase::DropWhere(Predicate picks) {
    for (UID uid : NewestFirst()) {
        auto found = mObjects.find(uid);
        if (found != mObjects.end() && picks(static_cast<const IPMUnknown*>(found->second.boss)))
            Drop(uid);
    }
}

} // namespace host
