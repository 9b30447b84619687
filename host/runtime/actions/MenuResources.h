#pragma once

#include "sdk/base/IDSpaces.h"

#include <string>

namespace host {

// One action of a plug-in's resources: the boss class whose action component (53761) updates and performs
// it, its name and area (keys or texts), its enabling flags (kAlwaysEnabledAction: the host enables it
// itself) and whether it is a dynamic menu's action, whose menu the component's boss rebuilds
// (IDynamicMenu) each time the menu opens.
struct ActionResource {
    ActionID id;
    ClassID component;
    std::string name;
    std::string area;
    uint32 enablingFlags = 0;
    bool dynamic = false;
};

// One menu entry of a plug-in's resources: the action under the menu path at the position.
struct MenuEntryResource {
    std::string path;
    ActionID action;
    double position = 0.0;
};

} // namespace host
