#pragma once

#include "framework/frame/PlainImplementation.h"
#include "notespanel/IQLRYSessionPrefs.h"

class IPMStream;

// The notes panel's filter settings, stored with the host's session on its workspace.
//
// A setter that changes a value announces the change to the host (PreDirty) first; when the host refuses,
// the value stays as it was and the host's error stays pending for the caller.
class PISessionPrefs : public PlainImplementation<IQLRYSessionPrefs> {
public:
    explicit PISessionPrefs(IPMUnknown* iBossP) : PlainImplementation(iBossP), mBossP(iBossP) {}

    uint32 GetStoryFilter() const override { return mStoryFilter; }
    void SetStoryFilter(uint32 iStoryFilter) override;
    const WideString& GetUserFilter() const override { return mUserFilter; }
    void SetUserFilter(const WideString& iUserFilter) override;
    const IDTime& GetFromDate() const override { return mFromDate; }
    void SetFromDate(const IDTime& iFromDate) override;
    const IDTime& GetToDate() const override { return mToDate; }
    void SetToDate(const IDTime& iToDate) override;

    // The persistence function: version (i16, 2 when written), user filter, from date, to date, and the
    // story filter, which only a version of 2 or more carries. The first transfer that fails ends the
    // read with its error pending: the values read before it are kept, the one it failed in and the rest
    // stay as they were.
    void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID);

private:
    template <class Value> void Change(Value& ioField, const Value& iValue);

    IPMUnknown* mBossP;
    uint32 mStoryFilter = 0;
    WideString mUserFilter;
    IDTime mFromDate;
    IDTime mToDate;
};
