#pragma once

#include "framework/frame/PlainImplementation.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"

// The set-session-prefs command's data: the values to apply, none flagged when the command is made.
class PSetSessionPrefsCmdData : public PlainImplementation<IQLRYSetSessionPrefsCmdData> {
public:
    explicit PSetSessionPrefsCmdData(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    SessionPrefsChange* GetChanges() override { return &mChanges; }
    void SetStoryFilter(uint32 iStoryFilter) override;
    void SetUserFilter(const WideString& iUserFilter) override;
    void SetFromDate(const IDTime& iFromDate) override;
    void SetToDate(const IDTime& iToDate) override;

private:
    SessionPrefsChange mChanges;
};
