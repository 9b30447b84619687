#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

// The notes panel's filter settings, kept with the host's session on its workspace. They change only
// through the set-session-prefs command; the setters are the command's.
class IQLRYSessionPrefs : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C20};

    // 0 off, any other value on.
    virtual uint32 GetStoryFilter() const = 0;
    virtual void SetStoryFilter(uint32 iStoryFilter) = 0;
    // Empty for all authors, else the one author's name, compared exactly.
    virtual const WideString& GetUserFilter() const = 0;
    virtual void SetUserFilter(const WideString& iUserFilter) = 0;
    // The bounds of the notes' modification times; a time of 0 ticks is no bound.
    virtual const IDTime& GetFromDate() const = 0;
    virtual void SetFromDate(const IDTime& iFromDate) = 0;
    virtual const IDTime& GetToDate() const = 0;
    virtual void SetToDate(const IDTime& iToDate) = 0;
};
