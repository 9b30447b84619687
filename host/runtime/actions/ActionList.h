#pragma once

#include "runtime/actions/MenuResources.h"
#include "sdk/actions/IActionComponent.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/text/PMString.h"

#include <map>
#include <vector>

namespace host {

class ObjectModel;

// One action the action manager knows.
struct ActionRecord {
    ActionID id;
    PMString name;
    PMString area;
    uint32 enablingFlags = 0;
    bool dynamic = false;
    // The plug-in whose resources declared it (kInvalid for an action added at run time).
    PluginID declaredBy;
    // Declared: the class whose component the list builds when first needed.
    ClassID componentClass;
    // Added at run time: the component given, held while the action exists.
    InterfacePtr<IActionComponent> component;
};

// The application's actions (IActionManager 42 reads and changes it): those the plug-ins' resources
// declare and those added at run time. The component boss of a declared action is built once per class,
// when an action of it is first updated or performed, and held until its plug-in is forgotten.
class ActionList {
public:
    explicit ActionList(const ObjectModel& objects) : mObjects(objects) {}
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    // Throws std::runtime_error for an action that exists already.
    void Declare(PluginID plugin, const std::vector<ActionResource>& actions);
    // Replaces an action of the same ID.
    void Add(IActionComponent* component, ActionID id, const PMString& name, const PMString& area,
             uint32 enablingFlags);
    void Remove(ActionID id);
    const ActionRecord* Find(ActionID id) const;
    // Whether the plug-in declared the action or its component runs the plug-in's code.
    bool BelongsTo(ActionID id, PluginID plugin) const;
    // The action's component, not reference-counted; null for an unknown action or a class that builds no
    // action component.
    IActionComponent* ComponentOf(ActionID id);

    // Drops the plug-in's declared actions, the actions whose component runs its code and the components
    // built of its classes.
    void ForgetPlugIn(PluginID plugin);
    // Drops everything.
    void Clear();

private:
    const ObjectModel& mObjects;
    std::vector<ActionRecord> mActions;
    std::map<ClassID, InterfacePtr<IActionComponent>> mBuiltComponents;
};

} // namespace host
