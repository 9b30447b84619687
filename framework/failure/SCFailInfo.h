#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

class IDFile;
class SCFailInfoData;

// The one exception type of the module's own code (SCFileFI and SCMsgFI below only give it a detail): a code,
// an optional message, optional host error info and optional failure data with a detail text. References to
// the error info and the data are held.
class SCFailInfo {
public:
    // Takes the pending failure code (a failed file operation leaves one) and resets it.
    SCFailInfo();
    // An error object that is this module's failure data becomes the data, and the data's inner error
    // info is shared with the failure (the data keeps it too). Any other object becomes the error info.
    SCFailInfo(ErrorCode iCode, const PMString* iMessageP, IPMUnknown* iErrorObjectP);
    SCFailInfo(const SCFailInfo& iOther);
    SCFailInfo& operator=(const SCFailInfo&) = delete;
    virtual ~SCFailInfo();

    ErrorCode GetCode() const { return mCode; }
    IPMUnknown* GetErrorInfo() const { return mErrorInfo; }
    const PMString& GetGivenMessage() const { return mMessage; }
    bool HasMessage() const { return mHasMessage != 0; }
    SCFailInfoData* GetData() const { return mData; }

    // The user text of the failure, as alerts and the error-string service show it. Nothing for null.
    void GetMessage(PMString* oMessage) const;

protected:
    // Makes a new failure data object with the detail, held by this failure.
    void AttachDetail(const PMString& iDetail);

private:
    ErrorCode mCode = 0;
    IPMUnknown* mErrorInfo = nullptr;
    PMString mMessage;
    uint8 mHasMessage = 0;
    SCFailInfoData* mData = nullptr;
};

// Set by a failing file operation just before it throws; taken by the next default-built SCFailInfo.
extern uint32 SCPendingFailCode;

// The failure of a file operation; its detail is the file's path. Its code is the pending failure code.
class SCFileFI : public SCFailInfo {
public:
    explicit SCFileFI(const IDFile& iFile);
    explicit SCFileFI(const PMString& iPath);
};

// A failure whose detail is a message. Its code is the pending failure code.
class SCMsgFI : public SCFailInfo {
public:
    explicit SCMsgFI(const PMString& iDetail);
};
