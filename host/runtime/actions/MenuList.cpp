/*
 * Holds menu entries as path, action and position records and keeps at most one open menu. An
 * entry whose path ends in ":-" is a separator under the path without that suffix. Open first lets
 * dynamic actions rebuild, then lists the entries under a path in position order. It asks each
 * component once for the states of all its entries. Choose performs an enabled entry of the open
 * menu after closing it. ForgetPlugIn and Clear also close the open menu.
 */
#include "runtime/actions/MenuList.h"

#include "runtime/actions/ActionList.h"
#include "sdk/actions/ActionStateList.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IDynamicMenu.h"

#include <algorithm>

namespace host {

namespace {

constexpr const char* kMenuSeparatorSuffix = ":-";

bool IsSeparatorPath(const std::string& path) {
    return path.ends_with(kMenuSeparatorSuffix);
}

// The entries of one component, asked for their states together.
struct MenuComponentQuestion {
    InterfacePtr<IActionComponent> component;
    ActionStateList list;
    std::vector<std::size_t> shownIndices;
};

// ComponentOf hands back an unreferenced pointer; the added reference keeps the component alive
// while it is called, even if the action list drops it meanwhile.
InterfacePtr<IActionComponent> HeldActionComponentOf(ActionList& actions, ActionID action) {
    IActionComponent* component = actions.ComponentOf(action);
    if (component)
        component->AddRef();
    return InterfacePtr<IActionComponent>(component);
}

} // namespace

// Only a copy of the name is translated, so the stored name stays untranslated. A disabled entry
// named "Open" reads "Open (disabled)".
std::string ShownMenuEntry::Text() const {
    if (separator)
        return "-";
    PMString shown = name;
    shown.Translate();
    return shown.GetUTF8String() + (enabled ? "" : " (disabled)");
}

std::vector<std::string> OpenMenu::Lines() const {
    std::vector<std::string> lines;
    for (const ShownMenuEntry& each : entries)
        lines.push_back(each.Text());
    return lines;
}

void MenuList::Declare(PluginID plugin, const std::vector<MenuEntryResource>& entries) {
    for (const MenuEntryResource& each : entries)
        mEntries.push_back({each.path, each.action, each.position, plugin});
}

void MenuList::Add(ActionID action, const std::string& path, double position) {
    mEntries.push_back({path, action, position, PluginID{}});
}

void MenuList::Remove(const std::string& path, ActionID action) {
    std::erase_if(mEntries,
                  [&](const MenuEntry& each) { return each.action == action && each.path == path; });
}

void MenuList::Remove(ActionID action) {
    std::erase_if(mEntries, [&](const MenuEntry& each) { return each.action == action; });
}

// stable_sort keeps equal positions in the order they were added. For example, "File" at 2.0 and
// "File:-" at 1.0 come out separator first.
std::vector<MenuEntry> MenuList::EntriesOf(const std::string& path) const {
    std::vector<MenuEntry> entries;
    std::copy_if(mEntries.begin(), mEntries.end(), std::back_inserter(entries), [&](const MenuEntry& each) {
        return each.path == path || each.path == path + kMenuSeparatorSuffix;
    });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MenuEntry& a, const MenuEntry& b) { return a.position < b.position; });
    return entries;
}

// The entries are read a second time after RebuildMenu, so entries that a rebuild added are shown.
// The dynamic actions themselves are skipped.
const OpenMenu& MenuList::Open(const std::string& path, IPMUnknown* widget, const PMPoint& clickPoint) {
    Dismiss();
    std::vector<ActionID> dynamicActions;
    for (const MenuEntry& each : EntriesOf(path)) {
        const ActionRecord* record = mActions.Find(each.action);
        if (record && record->dynamic)
            dynamicActions.push_back(each.action);
    }
    for (ActionID each : dynamicActions) {
        const InterfacePtr<IActionComponent> component = HeldActionComponentOf(mActions, each);
        if (const InterfacePtr<IDynamicMenu> menu{component.get()})
            menu->RebuildMenu(each, widget);
    }

    // The open menu holds its own reference to the widget until it is dismissed or chosen.
    if (widget)
        widget->AddRef();
    OpenMenu open{path, {}, clickPoint, InterfacePtr<IPMUnknown>(widget)};
    std::vector<MenuComponentQuestion> questions;
    for (const MenuEntry& each : EntriesOf(path)) {
        if (IsSeparatorPath(each.path)) {
            open.entries.push_back({each.action, true, PMString(), false});
            continue;
        }
        const ActionRecord* record = mActions.Find(each.action);
        if (!record || record->dynamic)
            continue;
        open.entries.push_back({each.action, false, record->name, true});
        // An always-enabled action stays enabled without asking its component.
        if (record->enablingFlags & kAlwaysEnabledAction)
            continue;
        InterfacePtr<IActionComponent> component = HeldActionComponentOf(mActions, each.action);
        if (!component) {
            open.entries.back().enabled = false; // nothing could perform it
            continue;
        }
        // Entries that share one component are gathered into a single question, so its
        // UpdateActionStates runs once per menu.
        auto question = std::find_if(questions.begin(), questions.end(), [&](const MenuComponentQuestion& q) {
            return q.component.get() == component.get();
        });
        if (question == questions.end())
            question = questions.insert(questions.end(), {std::move(component), {}, {}});
        question->list.Add(each.action, kActionEnabled, record->name);
        question->shownIndices.push_back(open.entries.size() - 1);
    }
    for (MenuComponentQuestion& each : questions) {
        each.component->UpdateActionStates(nullptr, &each.list, clickPoint, widget);
        for (int32 i = 0; i < each.list.Length(); ++i) {
            // shownIndices[i] maps the i-th state in the list back to its entry; the component may
            // also rename the entry.
            ShownMenuEntry& shown = open.entries[each.shownIndices[static_cast<std::size_t>(i)]];
            shown.enabled = each.list.GetNthActionState(i) != kActionDisabled;
            shown.name = each.list.GetNthActionName(i);
        }
    }
    mOpen = std::move(open);
    return *mOpen;
}

// Returns false if no menu is open or if the action is not an enabled, non-separator entry of it.
// The menu closes before DoAction, so the action may open another one. A missing component still
// yields true.
bool MenuList::Choose(ActionID action) {
    if (!mOpen)
        return false;
    const auto& entries = mOpen->entries;
    if (std::none_of(entries.begin(), entries.end(), [action](const ShownMenuEntry& each) {
            return each.action == action && !each.separator && each.enabled;
        }))
        return false;
    const OpenMenu chosen = std::move(*std::exchange(mOpen, std::nullopt));
    const InterfacePtr<IActionComponent> component = HeldActionComponentOf(mActions, action);
    if (component)
        component->DoAction(nullptr, action, chosen.clickPoint, chosen.widget.get());
    return true;
}

void MenuList::Dismiss() {
    // Moved out first: the widget may go with it and reach the menus.
    const std::optional<OpenMenu> gone = std::exchange(mOpen, std::nullopt);
}

// Entries go if the plug-in declared them, if their action belongs to it, or if their path starts
// with a path it declared. This must run before ActionList::ForgetPlugIn, because BelongsTo finds
// nothing once the actions are gone.
void MenuList::ForgetPlugIn(PluginID plugin) {
    std::vector<std::string> declaredPaths;
    for (const MenuEntry& each : mEntries) {
        if (each.declaredBy == plugin)
            declaredPaths.push_back(each.path);
    }
    std::erase_if(mEntries, [&](const MenuEntry& each) {
        return each.declaredBy == plugin || mActions.BelongsTo(each.action, plugin) ||
               std::any_of(declaredPaths.begin(), declaredPaths.end(),
                           [&](const std::string& path) { return each.path.starts_with(path); });
    });
    Dismiss();
}

void MenuList::Clear() {
    mEntries.clear();
    Dismiss();
}

} // namespace host
