/*
 * Keeps the drop-down's selected index. Select checks the index against the length of the boss's
 * string list, then optionally invalidates the widget and broadcasts the change. EntriesMoved
 * keeps the index pointing at the same entry when entries are added or removed.
 */
#include "runtime/views/HostDropDownListController.h"

#include "runtime/views/WidgetCalls.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/WidgetMessages.h"

namespace host {

void HostDropDownListController::Select(int32 index, bool16 invalidate, bool16 notify) {
    LogWidgetCall(WidgetIDOf(this), "Select", index, invalidate, notify);
    const InterfacePtr<IStringListControlData> entries(this);
    const int32 count = entries ? entries->Length() : 0;
    // Indexes below kNoSelection or past the last entry are ignored. Without a string list the
    // count is 0, so no entry index passes.
    if (index < kNoSelection || index >= count)
        return;
    mSelected = index;
    if (invalidate)
        InvalidateWidget(this);
    if (notify)
        BroadcastWidgetChange(this, kPopupChangeStateMessage, kStringListControlProtocol);
}

int32 HostDropDownListController::GetSelected() const {
    return mSelected;
}

void HostDropDownListController::EntriesMoved(int32 index, int32 delta) {
    // Example with entry 3 selected: an entry added at 1 makes the selection 4, removing entry 1
    // makes it 2, removing entry 3 clears it, and a change at 4 or later leaves it as it is.
    if (mSelected == kNoSelection || index > mSelected)
        return;
    if (delta < 0 && index == mSelected)
        mSelected = kNoSelection;
    else
        mSelected += delta;
}

} // namespace host
