#pragma once

#include "sdk/text/PMString.h"

class WideString;

// The texts the user reads: keys translated with their parameters filled in, texts shown as they stand,
// and the UI language group that leaves some of them out.

// Fills the placeholders ^1 to ^9 of the text with the translated parameters; "^^" gives one caret, a
// caret before any other character (or at the end) stays as it is. The parameters are not scanned again.
// The result is untranslatable. Missing parameters are empty.
void ReplaceParameters(PMString& ioText, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4, const PMString& iParam5,
                       const PMString& iParam6, const PMString& iParam7, const PMString& iParam8,
                       const PMString& iParam9);
void ReplaceParameters(PMString& ioText, const PMString& iParam1, const PMString& iParam2);
void ReplaceParameters(PMString& ioText, const PMString& iParam1);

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

// True when the host's UI locale belongs to language group 4, for which the alerts and error strings
// leave out some of their texts.
bool IsUILanguage4();
