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
        PCActionComponent::UpdateActionStates(iContextP, ioListP, iMousePoint, iWidgetP);
        if (!ioListP)
            return;
        // Kept as it stands: while the plug-in runs, every entry submitted here is disabled, its own or not.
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
