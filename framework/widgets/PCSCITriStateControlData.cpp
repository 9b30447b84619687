// The bare numbers that go with '*TSC' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/PCSCITriStateControlData.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/StreamTransfer.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PreDirty.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/widgets/IControlView.h"

namespace {

constexpr FileTag kTriStateTag = MakeFileTag("*TSC");

} // namespace

void PCSCITriStateControlData::Select(bool16 iInvalidate) {
    ChangeState(kSelected, iInvalidate, 72, 78);
}

void PCSCITriStateControlData::Deselect(bool16 iInvalidate) {
    ChangeState(kUnselected, iInvalidate, 97, 103);
}

void PCSCITriStateControlData::SetMixed(bool16 iInvalidate) {
    ChangeState(kMixed, iInvalidate, 122, 128);
}

void PCSCITriStateControlData::SetState(int32 iState, bool16 iInvalidate) {
    ChangeState(iState, iInvalidate, 148, 154);
}

void PCSCITriStateControlData::ChangeState(int32 iState, bool16 iInvalidate, SourceLine iNoViewLine,
                                           SourceLine iGuardLine) {
    GuardedEntry(kTriStateTag, iGuardLine, [&] {
        if (iState == mState)
            return;
        // A change the host could not prepare is not made: it could neither be saved nor undone.
        PreDirty(mBossP, this, ImplementationID{0}, kTrue);
        SCThrowGlobalError();
        mState = iState;
        const InterfacePtr<IControlView> view(mBossP, IControlView::kDefaultIID);
        if (!view)
            FailBug(kTriStateTag, iNoViewLine);
        if (iInvalidate != 0)
            view->Invalidate();
    });
}

void PCSCITriStateControlData::ReadWrite(IPMStream* iStreamP, ImplementationID) {
    GuardedEntry(kTriStateTag, 53, [&] {
        int32 version = 0;
        int32 state = mState;
        iStreamP->XferInt32(version);
        iStreamP->XferInt32(state);
        ThrowIfStreamFailed(iStreamP);
        mState = state;
    });
}
