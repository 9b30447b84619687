/*
 * An ordered list of UIDs that all share one database pointer; GetRef pairs an entry with that
 * database to make a UIDRef. Duplicates are kept, and Append takes a bare UID, so its database is
 * never checked.
 */
#pragma once

#include "sdk/database/UIDRef.h"

#include <vector>

// Objects of one database, in order.
class UIDList {
public:
    UIDList() = default;
    explicit UIDList(IDataBase* dataBase) : mDataBase(dataBase) {}
    // The one object.
    explicit UIDList(const UIDRef& item) : mDataBase(item.GetDataBase()), mUIDs{item.GetUID()} {}

    IDataBase* GetDataBase() const { return mDataBase; }
    int32 Length() const { return static_cast<int32>(mUIDs.size()); }
    bool IsEmpty() const { return mUIDs.empty(); }
    // at() throws std::out_of_range outside [0, Length()); a negative index becomes a huge size_t
    // and throws too.
    UID operator[](int32 index) const { return mUIDs.at(static_cast<std::size_t>(index)); }
    UIDRef GetRef(int32 index) const { return UIDRef(mDataBase, (*this)[index]); }

    void Append(UID uid) { mUIDs.push_back(uid); }
    void Clear() { mUIDs.clear(); }

    bool operator==(const UIDList&) const = default;

private:
    IDataBase* mDataBase = nullptr;
    std::vector<UID> mUIDs;
};
