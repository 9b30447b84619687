#pragma once

#include "sdk/actions/CActionComponent.h"

// The plug-in's own action range: the framework disables these actions whenever the plug-in is not
// running.
inline constexpr ActionID kFirstOwnActionID{0x81C20};
inline constexpr ActionID kLastOwnActionID{0x81C7F};

// The framework's base of the module's action components: while the plug-in is not running it disables the
// plug-in's own actions and lets the subclass do nothing else.
class PCActionComponent : public CActionComponent {
public:
    explicit PCActionComponent(IPMUnknown* iBossP) : CActionComponent(iBossP) {}
    ~PCActionComponent() override = default;

    // Returns at once while the plug-in runs (state 2). Otherwise it disables every entry of the list whose
    // action is the plug-in's own and aborts silently, so that a subclass that calls it first goes no
    // further. Not guarded: the subclass's guard catches the abort.
    void UpdateActionStates(IActiveContext* iContextP, ActionStateList* ioListP, const PMPoint& iMousePoint,
                            IPMUnknown* iWidgetP) override;
    // Does nothing.
    void DoAction(IActiveContext* iContextP, ActionID iActionID, const PMPoint& iMousePoint,
                  IPMUnknown* iWidgetP) override;
};
