#pragma once

#include "framework/failure/FileTag.h"
#include "framework/frame/PlainImplementation.h"
#include "framework/widgets/ISCTriStateControlData.h"

// The persistent on, off or mixed state of a widget, such as the icon button's selection.
class PCSCITriStateControlData : public PlainImplementation<ISCTriStateControlData> {
public:
    explicit PCSCITriStateControlData(IPMUnknown* iBossP) : PlainImplementation(iBossP), mBossP(iBossP) {}

    void Select(bool16 iInvalidate) override;
    void Deselect(bool16 iInvalidate) override;
    void SetMixed(bool16 iInvalidate) override;
    void SetState(int32 iState, bool16 iInvalidate) override;
    bool IsSelected() override { return mState == kSelected; }
    bool IsDeselected() override { return mState == kUnselected; }
    bool IsMixed() override { return mState == kMixed; }
    int32 GetState() override { return mState; }
    // A version word (written as 0, not looked at when read), then the state.
    void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) override;

private:
    // iNoViewLine and iGuardLine: the lines under which the setter reports a boss without a control view
    // and a foreign exception.
    void ChangeState(int32 iState, bool16 iInvalidate, SourceLine iNoViewLine, SourceLine iGuardLine);

    IPMUnknown* mBossP;
    int32 mState = kUnselected;
};
