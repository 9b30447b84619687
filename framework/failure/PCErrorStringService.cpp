// The bare numbers that go with '*ESS' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/failure/PCErrorStringService.h"

#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/ReportGates.h"
#include "framework/failure/SCFailInfoData.h"
#include "framework/frame/PlugInState.h"
#include "framework/text/KeyStrings.h"
#include "framework/text/PlaceholderNames.h"
#include "framework/text/TextConversions.h"
#include "sdk/errors/ErrorUtils.h"

namespace {

constexpr FileTag kErrorStringServiceTag = MakeFileTag("*ESS");

constexpr ErrorCode kLastSilentAbortRangeCode = SCSilentFailCode + 15;
constexpr ErrorCode kFirstOwnErrorCode = 0x81C20;
constexpr ErrorCode kLastOwnErrorCode = 0x81C7F;

// The data is looked at only when it is this framework's own type (never by reading the fields of an
// object that may be any plug-in's), and then claimed only when this plug-in made it.
const SCFailInfoData* AsOwnFrameworkFailureData(IPMUnknown* iErrorInfoP) {
    return SCFailInfoData::FromErrorObject(iErrorInfoP);
}

bool IsErrorStringServiceCode(ErrorCode iCode) {
    return (iCode >= SCSilentFailCode && iCode <= kLastSilentAbortRangeCode) ||
           (iCode >= kFirstOwnErrorCode && iCode <= kLastOwnErrorCode);
}

} // namespace

bool16 PCErrorStringService::IsOwnError(ErrorCode iCode, IPMUnknown* iErrorInfoP) const {
    bool16 own = kFalse;
    GuardedEntry(kErrorStringServiceTag, 197, [&] {
        if (const SCFailInfoData* dataP = AsOwnFrameworkFailureData(iErrorInfoP))
            own = IsOwnFailInfoData(dataP) ? kTrue : kFalse;
        else
            own = IsErrorStringServiceCode(iCode) ? kTrue : kFalse;
    });
    return own;
}

PMString PCErrorStringService::GetErrorString(ErrorCode iCode, IPMUnknown* iErrorInfoP) const {
    PMString text;
    GuardedEntry(kErrorStringServiceTag, 124, [&] {
        const SCFailInfoData* dataP = AsOwnFrameworkFailureData(iErrorInfoP);
        if (dataP && IsOwnFailInfoData(dataP)) {
            // The failure shares the data's inner error info, so the host's data stays whole and a second
            // question gets the same text.
            const SCFailInfo failure(iCode, nullptr, iErrorInfoP);
            failure.GetMessage(&text);
        } else if (iCode != SCSilentFailCode) {
            text = ErrorUtils::PMLoadErrorStringFromRsrc(iCode, kOwnPlugInID, kErrorStringTableID);
        } else if (IsScriptRunning()) {
            text = PMString("0x81C20pifError_SCFailInScript", PMString::kTranslateDuringCall);
        }
        ReplaceNamePlaceholders(text);
        if (IsUILanguage4())
            StraightenDoubleQuotes(text);
    });
    return text;
}
