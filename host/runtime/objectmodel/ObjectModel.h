#pragma once

#include "sdk/objectmodel/ImplementationFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

// What a plug-in (or the host itself) registered for one implementation: the only way to create and
// destroy its instances.
struct FactoryRecord {
    PluginID plugin;
    ImplementationID id;
    CreateImplementationFn create;
    DestroyImplementationFn destroy;
    ImplementationSizeFn size;
    PersistImplementationFn persist;
    // The interfaces a boss may serve it as; it derives from each.
    std::vector<PMIID> served;

    bool Serves(PMIID iid) const;
};

struct ClassInterface {
    PMIID iid;
    ImplementationID impl;

    bool operator==(const ClassInterface&) const = default;
};

// The host's registry of implementations and boss classes, and the factory of bosses.
//
// A boss holds the one reference count of all its implementations. It creates one instance per
// implementation ID of its class (an implementation listed under two interfaces serves both), in the
// order of the definition followed by the add-ins, and destroys them through their records, last first,
// when its count reaches 0. A boss keeps copies of its records, so it may outlive this registry, but not
// the module whose functions the records name.
class ObjectModel {
public:
    ObjectModel();
    ~ObjectModel();
    ObjectModel(const ObjectModel&) = delete;
    ObjectModel& operator=(const ObjectModel&) = delete;

    // Registering one implementation ID twice, a record without create or destroy function or without
    // a served interface, or one that a class (or add-in) defined already pairs with an interface the
    // record does not serve, is refused (throws std::invalid_argument).
    void RegisterImplementation(const FactoryRecord& record);
    const FactoryRecord* FindImplementation(ImplementationID id) const;
    // Drops one record (bosses made with it keep their copy).
    void ForgetImplementation(ImplementationID id);
    // Every record in the order it arrived.
    const std::vector<FactoryRecord>& Implementations() const;

    // A class defined twice, an interface that the class lists twice (in its definition and its add-ins
    // together), or an interface paired with a registered implementation that does not serve it, is
    // refused (throws std::invalid_argument naming both) and changes nothing. The owner is the plug-in
    // whose resources defined the class or added the interfaces.
    void DefineClass(ClassID id, std::string name, std::vector<ClassInterface> interfaces,
                     PluginID owner = {});
    // Adds interfaces to a class defined now or later.
    void AddIn(ClassID id, std::vector<ClassInterface> interfaces, PluginID owner = {});
    // Removes one interface from a class definition or its add-ins (tests make interfaces missing this way).
    void RemoveInterface(ClassID id, PMIID iid);
    bool IsClassDefined(ClassID id) const;
    // The class's definition followed by its add-ins.
    std::vector<ClassInterface> ClassInterfaces(ClassID id) const;
    // The implementations that the class names but nobody registered.
    std::vector<ImplementationID> UnregisteredImplementations(ClassID id) const;
    // Drops the plug-in's records, the classes it defined and the interfaces it added.
    void ForgetPlugIn(PluginID plugin);

    // A new boss with one reference, as the interface asked for (306: the boss itself); null when the
    // class is unknown, lacks the interface, or an implementation could not be created (what was made is
    // destroyed again).
    IPMUnknown* CreateBoss(ClassID id, PMIID iid) const;

    // Bosses alive in the process now.
    static int LiveBossCount();

private:
    struct Tables;
    std::unique_ptr<Tables> mTables;
};

} // namespace host
