#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/actions/IDynamicMenu.h"

// Rebuilds the title context menu's show entries, one per hidden column.
class PCSCListBoxDynamicMenu : public PlainImplementation<IDynamicMenu> {
public:
    explicit PCSCListBoxDynamicMenu(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    // The title menu's rebuild: for the rebuild action 0x81C41 with the title strip's event handler as the
    // menu's widget, while the plug-in runs, the show entries of the clicked list box's hidden columns,
    // performed by this boss's action component.
    void RebuildMenu(ActionID iDynamicActionID, IPMUnknown* iWidgetP) override;
};
