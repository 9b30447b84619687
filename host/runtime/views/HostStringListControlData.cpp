/*
 * Keeps a widget's list of strings in a vector and tells a host drop-down on the same boss
 * whenever entries move, so its selection can follow.
 */
#include "runtime/views/HostStringListControlData.h"

#include "runtime/views/HostDropDownListController.h"
#include "runtime/views/WidgetCalls.h"
#include "sdk/base/InterfacePtr.h"

namespace host {

void HostStringListControlData::AddString(const PMString& text, int32 atIndex) {
    LogWidgetCall(WidgetIDOf(this), "AddString", text, atIndex);
    // An index below 0 or past the end appends: with 3 entries, both -1 and 5 insert at 3.
    const int32 index = atIndex < 0 || atIndex > Length() ? Length() : atIndex;
    mEntries.insert(mEntries.begin() + index, text);
    TellDropDown(index, +1);
}

void HostStringListControlData::RemoveString(int32 index) {
    LogWidgetCall(WidgetIDOf(this), "RemoveString", index);
    // An out-of-range index is logged but changes nothing, and no drop-down is told.
    if (index < 0 || index >= Length())
        return;
    mEntries.erase(mEntries.begin() + index);
    TellDropDown(index, -1);
}

PMString HostStringListControlData::GetString(int32 index) const {
    // Out-of-range indexes give an empty string instead of failing.
    return index >= 0 && index < Length() ? mEntries[static_cast<std::size_t>(index)] : PMString();
}

int32 HostStringListControlData::Length() const {
    return static_cast<int32>(mEntries.size());
}

void HostStringListControlData::TellDropDown(int32 index, int32 delta) const {
    const InterfacePtr<IDropDownListController> dropDown(this);
    // Only the host's own drop-down controller is told; any other implementation is left as it is.
    if (auto* hostDropDown = dynamic_cast<HostDropDownListController*>(dropDown.get()))
        hostDropDown->EntriesMoved(index, delta);
}

} // namespace host
