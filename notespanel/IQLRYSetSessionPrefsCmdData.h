#pragma once

#include "notespanel/SessionPrefsChange.h"
#include "sdk/base/IPMUnknown.h"

// The values that a set-session-prefs command is to apply. Each setter flags its value.
class IQLRYSetSessionPrefsCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C21};

    // The record itself, owned by the data object.
    virtual SessionPrefsChange* GetChanges() = 0;
    virtual void SetStoryFilter(uint32 iStoryFilter) = 0;
    virtual void SetUserFilter(const WideString& iUserFilter) = 0;
    virtual void SetFromDate(const IDTime& iFromDate) = 0;
    virtual void SetToDate(const IDTime& iToDate) = 0;
};
