#pragma once

#include "sdk/text/IOwnedItemUtils.h"

// The text of one table cell: one or more text threads, each a range of the story's text model after
// the main flow. A thread is named by a key that stays the same while the table lives.
class ITableCellText {
public:
    virtual int32 GetThreadCount() const = 0;
    // The key of thread k (0 to GetThreadCount() - 1); 0 outside that range.
    virtual uint32 GetThreadKey(int32 k) const = 0;
    // Appends the objects anchored in the thread of the key, in text order: notes, and tables nested in
    // the cell. Nothing for an unknown key.
    virtual void GetOwnedItems(uint32 threadKey, OwnedItemDataList& items) const = 0;

protected:
    ~ITableCellText() = default;
};
