#pragma once

#include "sdk/base/PMTypes.h"

class IDataBase;

// A persistent object named by its database and its UID.
class UIDRef {
public:
    constexpr UIDRef() = default;
    constexpr UIDRef(IDataBase* dataBase, UID uid) : mDataBase(dataBase), mUID(uid) {}

    IDataBase* GetDataBase() const { return mDataBase; }
    UID GetUID() const { return mUID; }
    // Names an object: a database and a UID other than 0.
    bool IsValid() const { return mDataBase != nullptr && mUID != kInvalidUID; }

    bool operator==(const UIDRef&) const = default;

private:
    IDataBase* mDataBase = nullptr;
    UID mUID = kInvalidUID;
};
