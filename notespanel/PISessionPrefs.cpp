// The bare numbers that go with 'WPRF' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/PISessionPrefs.h"

#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/StreamTransfer.h"
#include "sdk/database/PreDirty.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/stream/IPMStream.h"

#include <utility>

namespace {

constexpr FileTag kSessionPrefsTag = MakeFileTag("WPRF");
// The first version that stores the story filter, and the one written.
constexpr int16 kStoryFilterVersion = 2;

// A value is taken only once its transfer went through whole: a date whose second half failed keeps
// its old first half too, and nothing after a failed transfer is read.
template <class Value, class Transfer>
void TransferField(IPMStream* iStreamP, Value& ioValue, Transfer&& iTransfer) {
    Value value = ioValue;
    iTransfer(value);
    ThrowIfStreamFailed(iStreamP);
    ioValue = std::move(value);
}

} // namespace

template <class Value> void PISessionPrefs::Change(Value& ioField, const Value& iValue) {
    PreDirty(mBossP, this, ImplementationID{0}, kTrue);
    if (ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
        ioField = iValue;
}

void PISessionPrefs::SetStoryFilter(uint32 iStoryFilter) {
    if (iStoryFilter != mStoryFilter)
        Change(mStoryFilter, iStoryFilter);
}

void PISessionPrefs::SetUserFilter(const WideString& iUserFilter) {
    if (!(iUserFilter == mUserFilter))
        Change(mUserFilter, iUserFilter);
}

void PISessionPrefs::SetFromDate(const IDTime& iFromDate) {
    if (iFromDate.GetTime() != mFromDate.GetTime())
        Change(mFromDate, iFromDate);
}

void PISessionPrefs::SetToDate(const IDTime& iToDate) {
    if (iToDate.GetTime() != mToDate.GetTime())
        Change(mToDate, iToDate);
}

void PISessionPrefs::ReadWrite(IPMStream* iStreamP, ImplementationID) {
    GuardedEntry(kSessionPrefsTag, 88, [&] {
        SCThrowIfNil(iStreamP);
        int16 version = kStoryFilterVersion;
        TransferField(iStreamP, version, [&](int16& ioVersion) { iStreamP->XferInt16(ioVersion); });
        TransferField(iStreamP, mUserFilter, [&](WideString& ioText) { ioText.ReadWrite(iStreamP); });
        TransferField(iStreamP, mFromDate, [&](IDTime& ioDate) { ioDate.ReadWrite(iStreamP); });
        TransferField(iStreamP, mToDate, [&](IDTime& ioDate) { ioDate.ReadWrite(iStreamP); });
        if (version >= kStoryFilterVersion)
            TransferField(iStreamP, mStoryFilter, [&](uint32& ioFilter) { iStreamP->XferInt32(ioFilter); });
    });
}
