#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/actions/IDynamicMenu.h"

// Rebuilds the title context menu's show entries, one per hidden column.
class PCSCListBoxDynamicMenu : public PlainImplementation<IDynamicMenu> {
public:
    explicit PCSCListBoxDynamicMenu(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
