#pragma once

#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/database/IDataBase.h"

#include <vector>

namespace host {

// One object of the host's component model: the implementations of a boss class, one reference count
// for all of them, and the lookup of an interface by ID.
class Boss final : public IPMUnknown {
public:
    struct Implementation {
        FactoryRecord record;
        IPMUnknown* object;
    };

    // Starts with one reference and no implementations.
    explicit Boss(ClassID bossClass);
    Boss(const Boss&) = delete;
    Boss& operator=(const Boss&) = delete;

    // Serves the interface with the record's implementation, creating the instance unless the boss has
    // one already. False when the create function answered null.
    bool Add(PMIID iid, const FactoryRecord& record);

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    // At 0 the implementations are destroyed, last first, and then the boss itself. An implementation
    // that queries or releases the boss while it goes does not destroy it a second time. A boss still
    // attached as an observer to a live subject when its implementations are gone is recorded and taken
    // off the subject (ObserverLedger).
    void Release() const override;

    static int LiveCount();

    ClassID Class() const { return mClass; }

    // Whether an implementation of the boss comes from the plug-in: such a boss must not outlive the
    // plug-in's module.
    bool RunsCodeOf(PluginID plugin) const;

    // The instances, one per implementation ID, in the order of the class: its definition, then its
    // add-ins.
    const std::vector<Implementation>& Implementations() const { return mImplementations; }

    // The database that took the boss first and the UID it gave, kept by that database (DataBase), so
    // that an object finds its database and UID without a lookup; null and kInvalidUID while none holds it.
    IDataBase* Holder() const { return mHolder; }
    UID HeldUID() const { return mHeldUID; }
    void SetHolder(IDataBase* dataBase, UID uid) const {
        mHolder = dataBase;
        mHeldUID = uid;
    }

private:
    ~Boss();

    struct Face {
        PMIID iid;
        IPMUnknown* object;
    };

    ClassID mClass;
    std::vector<Implementation> mImplementations;
    std::vector<Face> mFaces;
    mutable int mReferences = 1;
    mutable bool mGoing = false;
    mutable IDataBase* mHolder = nullptr;
    mutable UID mHeldUID = kInvalidUID;
};

} // namespace host
