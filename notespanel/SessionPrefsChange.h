#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

// What one set-session-prefs command changes: a value is applied only when its flag is kTrue, and a value
// whose flag is kFalse is never read.
struct SessionPrefsChange {
    bool16 setStoryFilter = kFalse;
    uint32 storyFilter = 0;
    bool16 setUserFilter = kFalse;
    WideString userFilter;
    bool16 setFromDate = kFalse;
    IDTime fromDate;
    bool16 setToDate = kFalse;
    IDTime toDate;
};
