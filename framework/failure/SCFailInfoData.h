#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// Reference-counted failure data that travels with an error code to the host's global error state and
// back: the detail text (a path, a message) and the host error info that came with the failure.
class SCFailInfoData : public IPMUnknown {
public:
    static constexpr uint32 kKindTag = 0xDAAFFEDA;

    explicit SCFailInfoData(const PMString& detail);

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;
    virtual ~SCFailInfoData();
    // Copies the detail into oDetail unless that is the detail itself; empties oSecond.
    virtual void GetStrings(PMString* oDetail, PMString* oSecond) const;

    // The object as this module's failure data, or null for any other object (another plug-in's data
    // included). Never reads foreign memory.
    static SCFailInfoData* FromErrorObject(IPMUnknown* errorObjectP);

    void SetErrorInfo(IPMUnknown* errorInfoP);
    IPMUnknown* GetErrorInfo() const { return mErrorInfo; }
    const PMString& GetTitle() const { return mTitle; }
    const PMString& GetDetail() const { return mDetail; }
    uint32 GetPluginID() const { return mPluginID; }

private:
    uint32 mKindTag = kKindTag;
    uint32 mPluginID;
    uint16 mFormatWord = 1;
    PMString mTitle;
    IPMUnknown* mErrorInfo = nullptr;
    PMString mDetail;
    mutable int32 mRefCount = 1;
};

// True when the data was made by this plug-in.
bool IsOwnFailInfoData(const SCFailInfoData* dataP);
