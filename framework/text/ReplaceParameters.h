#pragma once

#include "sdk/text/PMString.h"

// Fills the placeholders ^1 to ^9 of the text with the translated parameters; "^^" gives one caret, a
// caret before any other character (or at the end) stays as it is. The parameters are not scanned again.
// The result is untranslatable. Missing parameters are empty.
void ReplaceParameters(PMString& ioText, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4, const PMString& iParam5,
                       const PMString& iParam6, const PMString& iParam7, const PMString& iParam8,
                       const PMString& iParam9);
void ReplaceParameters(PMString& ioText, const PMString& iParam1, const PMString& iParam2);
void ReplaceParameters(PMString& ioText, const PMString& iParam1);
