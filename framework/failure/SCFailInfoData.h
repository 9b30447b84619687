#pragma once

#include "framework/frame/PlugInState.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// Reference-counted failure data that travels with an error code to the host's global error state and
// back: the detail text (a path, a message) and the host error info that came with the failure.
class SCFailInfoData : public IPMUnknown {
public:
    static constexpr uint32 kKindTag = 0xDAAFFEDA;
    // The plug-in whose data this is.

    // Starts with one reference, held by whoever creates it.
    explicit SCFailInfoData(const PMString& iDetail);
    SCFailInfoData(const SCFailInfoData&) = delete;
    SCFailInfoData& operator=(const SCFailInfoData&) = delete;

    // Failure data offers no interfaces.
    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    // Deletes the data when the last reference goes.
    void Release() const override;
    virtual ~SCFailInfoData();
    // Copies the detail into oDetail unless that is the detail itself; empties oSecond.
    virtual void GetStrings(PMString* oDetail, PMString* oSecond) const;

    // The object as failure data of this module, or null for any other object. Recognised by its type,
    // never by reading the fields of a foreign object.
    static SCFailInfoData* FromErrorObject(IPMUnknown* iErrorObjectP);

    // Holds a reference to the new inner error info, then releases the old one.
    void SetErrorInfo(IPMUnknown* iErrorInfoP);
    IPMUnknown* GetErrorInfo() const { return mErrorInfo; }
    const PMString& GetTitle() const { return mTitle; }
    const PMString& GetDetail() const { return mDetail; }
    uint32 GetKindTag() const { return mKindTag; }
    uint32 GetPluginID() const { return mPluginID; }

private:
    uint32 mKindTag = kKindTag;
    uint32 mPluginID = kOwnPlugInID.Get();
    // Part of the data's layout, which other modules' code may hold; never read here.
    [[maybe_unused]] uint16 mFormatWord = 1;
    PMString mTitle;
    IPMUnknown* mErrorInfo = nullptr;
    PMString mDetail;
    mutable int32 mRefCount = 1;
};

// True when the data was made by this plug-in.
bool IsOwnFailInfoData(const SCFailInfoData* iDataP);
