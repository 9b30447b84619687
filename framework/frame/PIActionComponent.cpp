// The bare numbers that go with 'ACTN' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/frame/PIActionComponent.h"

#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PCAboutDialogObserver.h"
#include "framework/frame/PlugInState.h"
#include "sdk/actions/ActionStateList.h"
#include "sdk/widgets/ModifierKeys.h"
#include "sdk/widgets/SystemBeep.h"

namespace {

constexpr FileTag kProgramActionComponentTag = MakeFileTag("ACTN");

} // namespace

void PIActionComponent::UpdateActionStates(IActiveContext* iContextP, ActionStateList* ioListP,
                                           const PMPoint& iMousePoint, IPMUnknown* iWidgetP) {
    GuardedEntryShowingFailure(kProgramActionComponentTag, 122, [&] {
        // Outside the running state the base ends in a silent abort that the guard catches; on purpose it
        // shows nothing but the script notice, and that only while a script runs.
        PCActionComponent::UpdateActionStates(iContextP, ioListP, iMousePoint, iWidgetP);
        if (!ioListP)
            return;
        // Kept on purpose: while the plug-in runs, every entry submitted here is disabled, its own or not.
        // The plug-in's resources declare every action that must be chosen (the About entry) with an
        // enabling of its own, so this component is never asked about it.
        for (int32 n = ioListP->Length() - 1; n >= 0; --n)
            ioListP->SetNthActionState(n, kActionDisabled);
    });
}

void PIActionComponent::DoAction(IActiveContext*, ActionID iActionID, const PMPoint&, IPMUnknown*) {
    GuardedEntry(kProgramActionComponentTag, 77, [&] {
        if (iActionID == kAboutActionID)
            ShowAboutOrToggleWarnings();
    });
}

void ShowAboutOrToggleWarnings() {
    if (IsCommandKeyPressed() && IsShiftKeyPressed()) {
        DebugWarningsOn = DebugWarningsOn ? 0 : 1;
        SystemBeep();
        SystemBeep();
    }
    OpenAboutDialog();
}
