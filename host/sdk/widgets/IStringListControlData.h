#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// Interface 1591: the entries of a list widget such as a drop-down. Entries are stored as they are given
// (a translatable key stays a key). Adding or removing entries keeps the drop-down's selection on the
// entry it named; removing the selected entry leaves no selection.
class IStringListControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1591};

    static constexpr int32 kEnd = -1;

    // At the index (kEnd, or an index past the last entry: at the end).
    virtual void AddString(const PMString& text, int32 atIndex = kEnd) = 0;
    // An index that names no entry changes nothing.
    virtual void RemoveString(int32 index) = 0;
    // An empty text for an index that names no entry.
    virtual PMString GetString(int32 index) const = 0;
    virtual int32 Length() const = 0;
};
