/*
 * Stores a tri-state widget's state. On request it marks the widget for redraw and broadcasts one
 * message per state through the widget's subject.
 */
#include "runtime/views/HostTriStateControlData.h"

#include "runtime/views/WidgetCalls.h"
#include "sdk/widgets/WidgetMessages.h"

namespace host {

void HostTriStateControlData::SetState(int32 state, bool16 invalidate, bool16 notify) {
    LogWidgetCall(WidgetIDOf(this), "SetState", state, invalidate, notify);
    // Stored before the checks, so even a state without a message is kept and returned by
    // GetState.
    mState = state;
    if (invalidate)
        InvalidateWidget(this);
    if (!notify)
        return;
    switch (state) {
    case kUnselected:
        BroadcastWidgetChange(this, kFalseStateMessage, kTriStateControlProtocol);
        break;
    case kMixed:
        BroadcastWidgetChange(this, kMixedStateMessage, kTriStateControlProtocol);
        break;
    case kSelected:
        BroadcastWidgetChange(this, kTrueStateMessage, kTriStateControlProtocol);
        break;
    // Any other value is stored but announced to no one, even with notify set.
    default:
        break;
    }
}

int32 HostTriStateControlData::GetState() const {
    return mState;
}

bool16 HostTriStateControlData::IsSelected() const {
    // Only kSelected counts; kMixed is not selected.
    return mState == kSelected ? kTrue : kFalse;
}

} // namespace host
