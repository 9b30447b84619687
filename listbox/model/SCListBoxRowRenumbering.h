#pragma once

#include "sdk/base/PMTypes.h"

#include <vector>

class PCSCListBoxContent;

// The gaps that one content closed in its row numbers since the row list last renumbered its rows. A content
// that deletes k of its n rows one at a time would have the rows behind each gap renumbered k times, O(k n);
// instead the rows keep the numbers they had (their stored numbers) and are translated when read, at
// O(log n) a translation, until the list renumbers them all in one pass. Stored numbers lie in [0, end); the
// numbers of the closed gaps are marked deleted in a Fenwick tree over that range.
class SCListBoxRowRenumbering {
public:
    bool IsPending() const { return mPending; }
    // The content while pending.
    const PCSCListBoxContent* Content() const { return mContentP; }
    bool HasClosedGaps() const { return mDeletedCount > 0; }
    // Starts for a content whose rows all have stored numbers in [0, iNumberEnd).
    void Start(const PCSCListBoxContent* iContentP, int32 iNumberEnd);
    void Reset();

    // The row numbers as the content numbers them now, to the stored ones and back. A number outside the
    // stored range moves by every gap closed in it.
    int32 ToStored(int32 iCurrent) const;
    int32 ToCurrent(int32 iStored) const;
    // Appends to oStored the stored numbers of the current rows [iFirst, iFirst + iCount) that lie in the
    // stored range, ascending.
    void StoredNumbersOf(int32 iFirst, int32 iCount, std::vector<int32>& oStored) const;
    // The content deleted the rows of these stored numbers (as StoredNumbersOf answered them): the rows
    // behind each are numbered one lower.
    void CloseGaps(const std::vector<int32>& iStored);
    // The current number of every stored number [0, end), deleted ones -1.
    std::vector<int32> CurrentNumbers() const;

private:
    // The deleted numbers below iEnd.
    int32 DeletedBelow(int32 iEnd) const;

    bool mPending = false;
    const PCSCListBoxContent* mContentP = nullptr;
    int32 mNumberEnd = 0;
    int32 mDeletedCount = 0;
    std::vector<uint8> mDeleted;
    // Fenwick tree of the deleted flags: node i (1-based) counts the deleted numbers in (i - lowbit(i), i].
    std::vector<int32> mTree;
};
