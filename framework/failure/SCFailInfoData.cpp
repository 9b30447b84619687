/*
 * Implements failure data as a reference-counted object that answers no interface queries. It
 * releases its inner error info when it is deleted.
 */
#include "framework/failure/SCFailInfoData.h"

SCFailInfoData::SCFailInfoData(const PMString& iDetail) : mDetail(iDetail) {}

IPMUnknown* SCFailInfoData::QueryInterface(PMIID) const {
    return nullptr;
}

void SCFailInfoData::AddRef() const {
    ++mRefCount;
}

void SCFailInfoData::Release() const {
    // For example, the count starts at 1 and AddRef raises it to 2. Two Releases bring it to 0,
    // which deletes the data.
    if (--mRefCount < 1)
        delete this;
}

SCFailInfoData::~SCFailInfoData() {
    if (mErrorInfo)
        mErrorInfo->Release();
}

void SCFailInfoData::GetStrings(PMString* oDetail, PMString* oSecond) const {
    if (oDetail && oDetail != &mDetail)
        *oDetail = mDetail;
    if (oSecond)
        *oSecond = PMString();
}

SCFailInfoData* SCFailInfoData::FromErrorObject(IPMUnknown* iErrorObjectP) {
    return dynamic_cast<SCFailInfoData*>(iErrorObjectP);
}

void SCFailInfoData::SetErrorInfo(IPMUnknown* iErrorInfoP) {
    // The new info is referenced before the old one is released, so setting the same object again
    // does not free it.
    if (iErrorInfoP)
        iErrorInfoP->AddRef();
    IPMUnknown* oldInfoP = mErrorInfo;
    mErrorInfo = iErrorInfoP;
    if (oldInfoP)
        oldInfoP->Release();
}

bool IsOwnFailInfoData(const SCFailInfoData* iDataP) {
    return iDataP && iDataP->GetPluginID() == kOwnPlugInID.Get();
}
