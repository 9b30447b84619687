#include "framework/failure/PCErrorStringService.h"

#include "framework/failure/FailCodes.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/NamePlaceholders.h"
#include "framework/failure/SCFailInfoData.h"
#include "framework/failure/ScriptRunning.h"
#include "framework/frame/OwnPlugInID.h"
#include "framework/text/QuotesAndLineBreaks.h"
#include "framework/text/UILanguage.h"
#include "sdk/errors/ErrorUtils.h"

namespace {

constexpr FileTag kFileTag = MakeFileTag("*ESS");

constexpr ErrorCode kLastSilentRangeCode = SCSilentFailCode + 15;
constexpr ErrorCode kFirstOwnCode = 0x81C20;
constexpr ErrorCode kLastOwnCode = 0x81C7F;

// The data is looked at only when it is this framework's own type (never by reading the fields of an
// object that may be any plug-in's), and then claimed only when this plug-in made it.
const SCFailInfoData* AsFailureData(IPMUnknown* iErrorInfoP) {
    return SCFailInfoData::FromErrorObject(iErrorInfoP);
}

bool IsOwnCode(ErrorCode iCode) {
    return (iCode >= SCSilentFailCode && iCode <= kLastSilentRangeCode) ||
           (iCode >= kFirstOwnCode && iCode <= kLastOwnCode);
}

} // namespace

bool16 PCErrorStringService::IsOwnError(ErrorCode iCode, IPMUnknown* iErrorInfoP) const {
    bool16 own = kFalse;
    GuardedEntry(kFileTag, 197, [&] {
        if (const SCFailInfoData* dataP = AsFailureData(iErrorInfoP))
            own = IsOwnFailInfoData(dataP) ? kTrue : kFalse;
        else
            own = IsOwnCode(iCode) ? kTrue : kFalse;
    });
    return own;
}

PMString PCErrorStringService::GetErrorString(ErrorCode iCode, IPMUnknown* iErrorInfoP) const {
    PMString text;
    GuardedEntry(kFileTag, 124, [&] {
        const SCFailInfoData* dataP = AsFailureData(iErrorInfoP);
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
