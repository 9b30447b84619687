#include "framework/text/KeyStrings.h"

#include "framework/text/ReplaceParameters.h"
#include "sdk/text/WideString.h"

PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4, const PMString& iParam5,
                       const PMString& iParam6, const PMString& iParam7, const PMString& iParam8,
                       const PMString& iParam9) {
    PMString text;
    text.SetKey(iKey, PMString::kTranslateDuringCall);
    ReplaceParameters(text, iParam1, iParam2, iParam3, iParam4, iParam5, iParam6, iParam7, iParam8, iParam9);
    return text;
}

PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4) {
    return MakeKeyString(iKey, iParam1, iParam2, iParam3, iParam4, kNullString, kNullString, kNullString,
                         kNullString, kNullString);
}

PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3) {
    return MakeKeyString(iKey, iParam1, iParam2, iParam3, kNullString);
}

PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2) {
    return MakeKeyString(iKey, iParam1, iParam2, kNullString, kNullString);
}

PMString MakeKeyString(const char* iKey, const PMString& iParam1) {
    return MakeKeyString(iKey, iParam1, kNullString, kNullString, kNullString);
}

PMString MakeTranslated(const char* iKey) {
    return PMString(iKey, PMString::kTranslateDuringCall);
}

namespace {

PMString Untranslatable(PMString ioText) {
    ioText.SetTranslatable(kFalse);
    return ioText;
}

} // namespace

PMString MakeUntranslatable(const WideString& iText) {
    return Untranslatable(PMString(iText));
}

PMString MakeUntranslatable(const char* iUTF8) {
    return Untranslatable(PMString(iUTF8, PMString::kEncodingUTF8));
}

PMString MakeUntranslatable(const char16_t* iUTF16) {
    return Untranslatable(PMString(iUTF16));
}
