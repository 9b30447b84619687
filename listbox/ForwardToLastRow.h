#pragma once

#include "framework/failure/GuardedEntry.h"
#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/model/SCListBoxRowModel.h"

// A controller twin that names its row by content row: the answer of the operation on the last row that names
// it, the neutral answer when none does.
template <class Answer, class Forward>
Answer ForwardToLastRow(const SCListBoxRowModel& iModel, const SCListBoxContentRow& iContentRow, FileTag iTag,
                        SourceLine iGuardLine, Forward&& iForward) {
    Answer answer{};
    GuardedEntry(iTag, iGuardLine, [&] {
        const int32 row = iModel.FindLast(iContentRow);
        if (row >= 0)
            answer = iForward(row);
    });
    return answer;
}
