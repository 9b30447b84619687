#pragma once

#include "framework/frame/PCActionComponent.h"

// The About action: opens the about dialog.
inline constexpr ActionID kAboutActionID{0x81C21};

// The program's action component: performs the About action.
class PIActionComponent : public PCActionComponent {
public:
    explicit PIActionComponent(IPMUnknown* iBossP) : PCActionComponent(iBossP) {}

    // Outside state 2 the base disables the plug-in's actions and ends it. In state 2 every submitted entry
    // is disabled: the About entry is declared always enabled and never submitted here.
    void UpdateActionStates(IActiveContext* iContextP, ActionStateList* ioListP, const PMPoint& iMousePoint,
                            IPMUnknown* iWidgetP) override;
    // The About action opens the about dialog (ShowAboutOrToggleWarnings); any other action is ignored.
    void DoAction(IActiveContext* iContextP, ActionID iActionID, const PMPoint& iMousePoint,
                  IPMUnknown* iWidgetP) override;
};

// Opens the about dialog; with the command key (Ctrl) and Shift held it first switches the debug warnings
// on or off and beeps twice.
void ShowAboutOrToggleWarnings();
