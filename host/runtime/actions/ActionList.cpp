/*
 * Keeps the application's action records in a vector, in the order they were added, and keeps the
 * components built for declared actions in a map keyed by class. Declare files resource actions
 * with their plug-in and component class, while Add files run-time actions that already hold their
 * component. ComponentOf builds a declared action's component only when the action is first asked
 * for. Each removal path moves records into a local container first, so releases happen after the
 * members have been changed.
 */
#include "runtime/actions/ActionList.h"

#include "runtime/base/HexID.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/objectmodel/ObjectModel.h"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {

// Only a host Boss can answer RunsCodeOf; any other object counts as not running the plug-in's
// code.
bool ActionRunsCodeOf(const IPMUnknown* object, PluginID plugin) {
    const InterfacePtr<IPMUnknown> boss(object, IID_IUNKNOWN);
    const auto* hostBoss = dynamic_cast<const Boss*>(boss.get());
    return hostBoss && hostBoss->RunsCodeOf(plugin);
}

} // namespace

// A duplicate stops the loop, but the earlier actions of the same list stay stored. Two actions
// with one ID inside the same list are caught as well, because each is checked after the ones
// before it were pushed.
void ActionList::Declare(PluginID plugin, const std::vector<ActionResource>& actions) {
    for (const ActionResource& each : actions) {
        if (Find(each.id))
            throw std::runtime_error("the action " + HexID(each.id) + " of plug-in " + HexID(plugin) +
                                     " exists already");
        ActionRecord record{each.id,
                            PMString(each.name.c_str()),
                            PMString(each.area.c_str()),
                            each.enablingFlags,
                            each.dynamic,
                            plugin,
                            each.component,
                            {}};
        mActions.push_back(std::move(record));
    }
}

// The component is AddRef'd before it is wrapped, so the record holds a reference of its own.
// declaredBy stays invalid, so ForgetPlugIn drops the action only through its component's code.
void ActionList::Add(IActionComponent* component, ActionID id, const PMString& name, const PMString& area,
                     uint32 enablingFlags) {
    if (component)
        component->AddRef();
    ActionRecord record{id,    name,       area,      enablingFlags,
                        false, PluginID{}, ClassID{}, InterfacePtr<IActionComponent>(component)};
    // Removal runs before the push, so any release it causes happens while the new record is not
    // yet in the list.
    Remove(id);
    mActions.push_back(std::move(record));
}

void ActionList::Remove(ActionID id) {
    // Moved out first: a component that goes may reach the list.
    std::vector<ActionRecord> gone;
    std::erase_if(mActions, [&](ActionRecord& each) {
        if (each.id != id)
            return false;
        gone.push_back(std::move(each));
        return true;
    });
}

// This is a linear search that returns the first match; Declare and Add keep IDs unique.
const ActionRecord* ActionList::Find(ActionID id) const {
    auto found = std::find_if(mActions.begin(), mActions.end(),
                              [id](const ActionRecord& each) { return each.id == id; });
    return found != mActions.end() ? &*found : nullptr;
}

bool ActionList::BelongsTo(ActionID id, PluginID plugin) const {
    const ActionRecord* record = Find(id);
    return record && (record->declaredBy == plugin || ActionRunsCodeOf(record->component.get(), plugin));
}

// Declared actions of the same class share one built component. operator[] leaves an empty slot if
// CreateBoss yields null, so the next call tries to build it again. The returned pointer becomes
// invalid after ForgetPlugIn or Clear.
IActionComponent* ActionList::ComponentOf(ActionID id) {
    const ActionRecord* record = Find(id);
    if (!record)
        return nullptr;
    if (record->component)
        return record->component.get();
    InterfacePtr<IActionComponent>& built = mBuiltComponents[record->componentClass];
    if (!built)
        built.reset(static_cast<IActionComponent*>(
            mObjects.CreateBoss(record->componentClass, IActionComponent::kDefaultIID)));
    return built.get();
}

// Built components are matched only by whose code they run, since the map records no declaring
// plug-in.
void ActionList::ForgetPlugIn(PluginID plugin) {
    std::vector<ActionRecord> goneActions;
    std::erase_if(mActions, [&](ActionRecord& each) {
        if (each.declaredBy != plugin && !ActionRunsCodeOf(each.component.get(), plugin))
            return false;
        goneActions.push_back(std::move(each));
        return true;
    });
    std::vector<InterfacePtr<IActionComponent>> goneComponents;
    std::erase_if(mBuiltComponents, [&](auto& each) {
        if (!ActionRunsCodeOf(each.second.get(), plugin))
            return false;
        goneComponents.push_back(std::move(each.second));
        return true;
    });
}

void ActionList::Clear() {
    // std::exchange empties both members before the moved-out contents are released.
    const auto goneActions = std::exchange(mActions, {});
    const auto goneComponents = std::exchange(mBuiltComponents, {});
}

} // namespace host
