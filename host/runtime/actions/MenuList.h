#pragma once

#include "runtime/actions/MenuResources.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/text/PMString.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

class ActionList;

// One entry of a menu: the action under the path ("<menu>:-" for a separator of "<menu>") at the position.
struct MenuEntry {
    std::string path;
    ActionID action;
    double position = 0.0;
    // The plug-in whose resources declared it (kInvalid for an entry added at run time).
    PluginID declaredBy;
};

// An entry as the open menu shows it.
struct ShownMenuEntry {
    ActionID action;
    bool separator = false;
    // The action's name as its component left it (a key or a text), and whether it can be chosen.
    PMString name;
    bool enabled = false;

    // "Hide “Author”", "Show Created (disabled)", "-".
    std::string Text() const;
};

// A menu as the host built it to show it, kept until an entry is chosen or the menu goes.
struct OpenMenu {
    std::string path;
    std::vector<ShownMenuEntry> entries;
    PMPoint clickPoint;
    // What the entries' actions receive, held while the menu is open; may be null.
    InterfacePtr<IPMUnknown> widget;

    // One line per entry (ShownMenuEntry::Text).
    std::vector<std::string> Lines() const;
};

// The application's menus (IMenuManager 53764 reads and changes them) and the menu the user has open.
class MenuList {
public:
    explicit MenuList(ActionList& actions) : mActions(actions) {}
    MenuList(const MenuList&) = delete;
    MenuList& operator=(const MenuList&) = delete;

    void Declare(PluginID plugin, const std::vector<MenuEntryResource>& entries);
    void Add(ActionID action, const std::string& path, double position);
    void Remove(const std::string& path, ActionID action);
    void Remove(ActionID action);
    // The entries of the menu and of its separators ("<path>:-"), by position (equal positions in the order
    // added).
    std::vector<MenuEntry> EntriesOf(const std::string& path) const;

    // What the host does when a menu opens: each dynamic action with an entry in the menu has its
    // component's boss rebuild the menu (IDynamicMenu), then the entries of known actions are shown, each
    // component asked once for the states of its entries (UpdateActionStates) unless their actions are
    // always enabled. The menu stays open (an open menu before it goes) until Choose or Dismiss.
    const OpenMenu& Open(const std::string& path, IPMUnknown* widget, const PMPoint& clickPoint);
    const std::optional<OpenMenu>& Current() const { return mOpen; }
    // The user chooses the open menu's entry of the action: the menu goes, then the action's component
    // performs it (DoAction). False, and the menu stays, when the open menu has no enabled entry of it.
    bool Choose(ActionID action);
    // The menu goes without a choice.
    void Dismiss();

    // Drops the plug-in's entries (declared by it, of its actions, or under a menu path it declared) and
    // the open menu; call it before the actions forget the plug-in.
    void ForgetPlugIn(PluginID plugin);
    void Clear();

private:
    ActionList& mActions;
    std::vector<MenuEntry> mEntries;
    std::optional<OpenMenu> mOpen;
};

} // namespace host
