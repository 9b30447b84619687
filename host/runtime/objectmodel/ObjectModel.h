#pragma once

#include "sdk/objectmodel/ImplementationFactory.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct FactoryRecord {
    PluginID plugin;
    ImplementationID id;
    CreateImplementationFn create;
    DestroyImplementationFn destroy;
    ImplementationSizeFn size;
    PersistImplementationFn persist;
};

struct ClassInterface {
    PMIID iid;
    ImplementationID impl;
};

// The host's registry of implementations and boss classes, and the factory of bosses.
class ObjectModel {
public:
    ObjectModel();
    ~ObjectModel();
    ObjectModel(const ObjectModel&) = delete;
    ObjectModel& operator=(const ObjectModel&) = delete;

    // Registering one implementation ID twice is refused (throws std::invalid_argument).
    void RegisterImplementation(const FactoryRecord& record);
    const FactoryRecord* FindImplementation(ImplementationID id) const;
    // Every record in the order it arrived.
    const std::vector<FactoryRecord>& Implementations() const;

    void DefineClass(ClassID id, std::string name, std::vector<ClassInterface> interfaces);
    // Adds interfaces to a class defined now or later.
    void AddIn(ClassID id, std::vector<ClassInterface> interfaces);
    // Removes one interface from a class definition (tests make interfaces missing this way).
    void RemoveInterface(ClassID id, PMIID iid);
    bool IsClassDefined(ClassID id) const;

    // A new boss with one reference, as the interface asked for; null when the class is unknown, lacks
    // the interface, or an implementation could not be created.
    IPMUnknown* CreateBoss(ClassID id, PMIID iid) const;

    // Bosses alive in the process now.
    static int LiveBossCount();

private:
    struct Tables;
    std::unique_ptr<Tables> mTables;
};

} // namespace host
