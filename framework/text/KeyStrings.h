#pragma once

#include "sdk/text/PMString.h"

class WideString;

// The translation of the key with its placeholders ^1 to ^9 filled in (see ReplaceParameters); the
// result is untranslatable. The overloads with fewer parameters leave the others empty.
PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4, const PMString& iParam5,
                       const PMString& iParam6, const PMString& iParam7, const PMString& iParam8,
                       const PMString& iParam9);
PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4);
PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3);
PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2);
PMString MakeKeyString(const char* iKey, const PMString& iParam1);

// The key's translation, translated as it is built.
PMString MakeTranslated(const char* iKey);

// Texts that the host shows as they stand and never treats as keys.
PMString MakeUntranslatable(const WideString& iText);
PMString MakeUntranslatable(const char* iUTF8);
PMString MakeUntranslatable(const char16_t* iUTF16);
