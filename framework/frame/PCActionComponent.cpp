/*
 * Whenever the plug-in is not running, disables the plug-in's own actions in the state list and
 * aborts the update silently. While it is running, the list is returned untouched.
 */
#include "framework/frame/PCActionComponent.h"

#include "framework/failure/FailThrow.h"
#include "framework/frame/PlugInState.h"
#include "sdk/actions/ActionStateList.h"

void PCActionComponent::UpdateActionStates(IActiveContext*, ActionStateList* ioListP, const PMPoint&,
                                           IPMUnknown*) {
    if (PlugInState == kPlugInRunning)
        return;
    if (ioListP) {
        for (int32 n = ioListP->Length() - 1; n >= 0; --n) {
            const ActionID action = ioListP->GetNthAction(n);
            // Only IDs inside the plug-in's own range are changed; actions outside that range keep
            // their state.
            if (action >= kFirstOwnActionID && action <= kLastOwnActionID)
                ioListP->SetNthActionState(n, kActionDisabled);
        }
    }
    SCAbortSilently();
}

void PCActionComponent::DoAction(IActiveContext*, ActionID, const PMPoint&, IPMUnknown*) {}
