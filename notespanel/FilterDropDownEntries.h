#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/text/PMString.h"

#include <vector>

class IControlView;

// A filter drop-down's entry 0 comes from the panel's resource (all authors, no limit) and stays; the
// entries after it become the labels, in order. Entries go from the last to the first, so the drop-down
// never renumbers the ones still to go. A view without a string list is a programming error reported
// with the line given (tag 'NTPO').
void ReplaceEntriesAfterFirst(const IControlView* iDropDownP, const std::vector<PMString>& iLabels,
                              SourceLine iNoListLine);

// The drop-down entry that shows the value: 1 + its place among the values, or 0 (entry 0) when it is
// not among them.
template <class T> int32 EntryShowing(const std::vector<T>& iValues, const T& iValue) {
    for (std::size_t i = 0; i < iValues.size(); ++i) {
        if (iValues[i] == iValue)
            return static_cast<int32>(i) + 1;
    }
    return 0;
}
