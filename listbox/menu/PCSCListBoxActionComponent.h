#pragma once

#include "sdk/actions/CActionComponent.h"

// The list box's title-menu actions: hides the clicked column and shows a hidden one.
class PCSCListBoxActionComponent : public CActionComponent {
public:
    explicit PCSCListBoxActionComponent(IPMUnknown* iBossP) : CActionComponent(iBossP) {}
    ~PCSCListBoxActionComponent() override = default;

    // While the plug-in is not running every entry is disabled; while it runs the hide entry is named and
    // enabled for the clicked column of the menu's widget (the title strip's event handler).
    void UpdateActionStates(IActiveContext* iContextP, ActionStateList* ioListP, const PMPoint& iMousePoint,
                            IPMUnknown* iWidgetP) override;
    // While the plug-in runs: hides the clicked column or shows a hidden one.
    void DoAction(IActiveContext* iContextP, ActionID iActionID, const PMPoint& iMousePoint,
                  IPMUnknown* iWidgetP) override;
};
