// The bare numbers that go with '*PTH' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/files/SCPath.h"

#include "framework/failure/BugAlert.h"
#include "sdk/files/FileUtils.h"
#include "sdk/text/WideString.h"

#include <algorithm>

SCPath::SCPath(const IDFile& iFile) : mText(FileUtils::IDFileToPMString(iFile)) {
    mText.SetTranslatable(kFalse);
    // A file may have been named with '/' (Windows takes both); its path text still uses '\' only.
    NormaliseSeparators();
}

SCPath::SCPath(const PMString& iPath) : mText(iPath) {
    NormaliseSeparators();
}

SCPath::SCPath(const WideString& iPath) : mText(iPath) {
    NormaliseSeparators();
}

void SCPath::Append(const PMString& iText) {
    mText.Append(iText);
}

void SCPath::AppendComponent(const PMString& iName) {
    if (!mText.IsEmpty())
        EnsureTrailingSeparator();
    mText.Append(iName);
}

void SCPath::EnsureTrailingSeparator() {
    if (mText.IsEmpty() || mText[mText.CharCount() - 1] != kSeparator)
        mText.Append(kSeparator);
}

void SCPath::GetFileName(PMString& oName, PMString* oNameAgainP) const {
    const int32 separator = LastSeparatorIndex();
    PMString name(mText.GetUTF16().substr(static_cast<std::size_t>(separator + 1)).c_str());
    name.SetTranslatable(kFalse);
    oName = name;
    if (oNameAgainP != nullptr)
        *oNameAgainP = name;
}

void SCPath::RemoveLastComponent(bool iKeepSeparator) {
    const int32 separator = LastSeparatorIndex();
    if (separator < 0)
        return;
    const int32 cut = iKeepSeparator ? separator + 1 : separator;
    mText.Remove(cut, mText.CharCount() - cut);
}

void SCPath::NormaliseSeparators() {
    std::u16string text = mText.GetUTF16();
    if (std::ranges::find(text, u'/') == text.end())
        return;
    std::ranges::replace(text, u'/', kSeparator);
    PMString normalised(text.c_str());
    normalised.SetTranslatable(mText.IsTranslatable());
    mText = normalised;
}

void SCPath::ToIDFile(IDFile* oIDFile) const {
    if (oIDFile == nullptr)
        SCArgCheckFailed(kPathTag, 385, "oIDFile != nullptr");
    *oIDFile = FileUtils::PMStringToIDFile(mText);
}

int32 SCPath::LastSeparatorIndex() const {
    const std::size_t index = mText.GetUTF16().rfind(kSeparator);
    return index == std::u16string::npos ? -1 : static_cast<int32>(index);
}
