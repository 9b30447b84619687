/*
 * Builds failures and composes their user text. A default-built failure takes the pending code.
 * The explicit constructor sorts the error object into failure data or host error info and holds a
 * reference to each. GetMessage takes the detail from the data and composes a core message,
 * choosing by whether the code is the silent abort. It then wraps that message in the error
 * template with the data's title.
 */
#include "framework/failure/SCFailInfo.h"

#include "framework/failure/FailThrow.h"
#include "framework/failure/ReportGates.h"
#include "framework/failure/SCFailInfoData.h"
#include "framework/text/KeyStrings.h"
#include "framework/text/PlaceholderNames.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/files/FileUtils.h"

uint32 SCPendingFailCode = 0;

namespace {

// The text of a failure with a code of its own: its message, else the host's text for the code, else the
// code in brackets; then the detail and the second text of its data.
void ComposeCodeMessage(PMString& ioMessage, ErrorCode iCode, IPMUnknown* iErrorInfoP,
                        const PMString& iDetail, const PMString& iSecond) {
    // A given message is used first. Otherwise the host's text for the code is used, translated
    // and with the names filled in.
    if (ioMessage.IsEmpty()) {
        ioMessage = ErrorUtils::PMGetErrorString(iCode, iErrorInfoP);
        ioMessage.Translate();
        ReplaceNamePlaceholders(ioMessage);
    }
    // For example, code 259 with no text anywhere becomes "[259]".
    if (ioMessage.IsEmpty()) {
        ioMessage = PMString("[");
        ioMessage.AppendNumber(iCode);
        ioMessage.Append("]");
    }
    // With no detail, ^1 is still replaced, by an empty string, so no placeholder is left in the
    // text.
    if (iDetail.IsEmpty()) {
        ReplaceParameters(ioMessage, PMString());
    } else if (ioMessage.IndexOfString(PMString("^1")) >= 0) {
        ReplaceParameters(ioMessage, iDetail);
    } else {
        ioMessage.Append("\n");
        ioMessage.Append(MakeTemplateText("0x81C20pifString_OpenQuote"));
        ioMessage.Append(iDetail);
        ioMessage.Append(MakeTemplateText("0x81C20pifString_CloseQuote"));
    }
    if (!iSecond.IsEmpty()) {
        ioMessage.Append("\n(");
        ioMessage.Append(iSecond);
        ioMessage.Append(")");
    }
    // The composed text is final, so it is marked as not to be translated again.
    ioMessage.SetTranslatable(kFalse);
}

// The silent abort brings no text of its own: its message, else its detail, else the script notice.
void ComposeSilentMessage(PMString& ioMessage, const PMString& iDetail) {
    // Unlike a coded failure, this can leave the text empty: with no message, no detail and no
    // running script, GetMessage answers an empty text.
    if (!ioMessage.IsEmpty())
        return;
    if (!iDetail.IsEmpty()) {
        ioMessage = iDetail;
        ioMessage.SetTranslatable(kFalse);
    } else if (IsScriptRunning()) {
        ioMessage = MakeTemplateText("0x81C20pifError_SCFailInScript");
    }
}

} // namespace

SCFailInfo::SCFailInfo() : mCode(static_cast<ErrorCode>(SCPendingFailCode)) {
    SCPendingFailCode = 0;
}

SCFailInfo::SCFailInfo(ErrorCode iCode, const PMString* iMessageP, IPMUnknown* iErrorObjectP) : mCode(iCode) {
    if (iMessageP) {
        mMessage = *iMessageP;
        mHasMessage = 1;
    }
    if (SCFailInfoData* dataP = SCFailInfoData::FromErrorObject(iErrorObjectP)) {
        mData = dataP;
        // The failure holds its own reference to the data and releases it in the destructor.
        mData->AddRef();
        // Shared, not taken: a second reader of the data still finds the inner info.
        mErrorInfo = dataP->GetErrorInfo();
    } else {
        mErrorInfo = iErrorObjectP;
    }
    if (mErrorInfo)
        mErrorInfo->AddRef();
}

SCFailInfo::SCFailInfo(const SCFailInfo& iOther)
    : mCode(iOther.mCode), mErrorInfo(iOther.mErrorInfo), mMessage(iOther.mMessage),
      mHasMessage(iOther.mHasMessage), mData(iOther.mData) {
    if (mErrorInfo)
        mErrorInfo->AddRef();
    if (mData)
        mData->AddRef();
}

SCFailInfo::~SCFailInfo() {
    if (mErrorInfo)
        mErrorInfo->Release();
    if (mData)
        mData->Release();
}

void SCFailInfo::AttachDetail(const PMString& iDetail) {
    mData = new SCFailInfoData(iDetail);
}

void SCFailInfo::GetMessage(PMString* oMessage) const {
    if (!oMessage)
        return;
    PMString detail;
    PMString second;
    if (mData)
        mData->GetStrings(&detail, &second);
    detail.Translate();
    second.Translate();

    PMString message = mHasMessage ? mMessage : PMString();
    if (mCode == SCSilentFailCode)
        ComposeSilentMessage(message, detail);
    else
        ComposeCodeMessage(message, mCode, mErrorInfo, detail, second);

    PMString result;
    // An empty core message gives an empty result rather than a bare template.
    if (!message.IsEmpty()) {
        result = MakeTemplateText("0x81C20pifError_ErrorTemplate");
        // The parameters are the data's title (empty without data), then the core message.
        ReplaceParameters(result, mData ? mData->GetTitle() : PMString(), message);
    }
    result.SetTranslatable(kFalse);
    *oMessage = result;
}

SCFileFI::SCFileFI(const IDFile& iFile) {
    PMString path = FileUtils::SysFileToPMString(iFile);
    path.SetTranslatable(kFalse);
    AttachDetail(path);
}

SCFileFI::SCFileFI(const PMString& iPath) {
    AttachDetail(iPath);
}

SCMsgFI::SCMsgFI(const PMString& iDetail) {
    AttachDetail(iDetail);
}
