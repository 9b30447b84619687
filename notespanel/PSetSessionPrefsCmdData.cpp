/*
 * Records each requested value in mChanges with its flag set to kTrue, which is what makes the
 * command apply it; calling a setter twice keeps only the later value.
 */
#include "notespanel/PSetSessionPrefsCmdData.h"

void PSetSessionPrefsCmdData::SetStoryFilter(uint32 iStoryFilter) {
    mChanges.setStoryFilter = kTrue;
    mChanges.storyFilter = iStoryFilter;
}

void PSetSessionPrefsCmdData::SetUserFilter(const WideString& iUserFilter) {
    mChanges.setUserFilter = kTrue;
    mChanges.userFilter = iUserFilter;
}

void PSetSessionPrefsCmdData::SetFromDate(const IDTime& iFromDate) {
    mChanges.setFromDate = kTrue;
    mChanges.fromDate = iFromDate;
}

void PSetSessionPrefsCmdData::SetToDate(const IDTime& iToDate) {
    mChanges.setToDate = kTrue;
    mChanges.toDate = iToDate;
}
