/*
 * Builds the texts the user reads. A key is translated, then its caret placeholders are filled
 * from up to nine parameters in one left-to-right pass into a fresh string, so inserted text is
 * never scanned again. The shorter overloads pad with kNullString and forward to the
 * nine-parameter forms. Each text built here ends untranslatable.
 */
#include "framework/text/KeyStrings.h"

#include "sdk/text/WLocaleSetting.h"
#include "sdk/text/WideString.h"

#include <array>

void ReplaceParameters(PMString& ioText, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4, const PMString& iParam5,
                       const PMString& iParam6, const PMString& iParam7, const PMString& iParam8,
                       const PMString& iParam9) {
    // Indexed by the digit after the caret: '1' maps to slot 0 and '9' to slot 8.
    const std::array<const PMString*, 9> parameters{&iParam1, &iParam2, &iParam3, &iParam4, &iParam5,
                                                    &iParam6, &iParam7, &iParam8, &iParam9};
    const int32 length = ioText.CharCount();
    PMString built;
    for (int32 i = 0; i < length; ++i) {
        const char16_t character = ioText[i];
        // A plain character, or a caret that ends the text, is copied as it is; the end check
        // keeps the read of the next character inside the text.
        if (character != u'^' || i + 1 == length) {
            built.Append(character);
            continue;
        }
        // Takes the character after the caret, so the pair is one token: "Page ^1 of ^2" with "3"
        // and "9" gives "Page 3 of 9".
        const char16_t next = ioText[++i];
        if (next >= u'1' && next <= u'9') {
            // The parameter is translated on a copy, leaving the caller's string unchanged.
            PMString parameter(*parameters[next - u'1']);
            parameter.Translate();
            built.Append(parameter);
        } else if (next == u'^') {
            built.Append(u'^');
        } else {
            // An unknown escape such as "^x" keeps both characters.
            built.Append(u'^');
            built.Append(next);
        }
    }
    // Written back into the same object, then marked so that the filled text is not looked up as a
    // key again.
    ioText.Clear();
    ioText.Append(built);
    ioText.SetTranslatable(kFalse);
}

void ReplaceParameters(PMString& ioText, const PMString& iParam1, const PMString& iParam2) {
    ReplaceParameters(ioText, iParam1, iParam2, kNullString, kNullString, kNullString, kNullString,
                      kNullString, kNullString, kNullString);
}

void ReplaceParameters(PMString& ioText, const PMString& iParam1) {
    ReplaceParameters(ioText, iParam1, kNullString);
}

PMString MakeKeyString(const char* iKey, const PMString& iParam1, const PMString& iParam2,
                       const PMString& iParam3, const PMString& iParam4, const PMString& iParam5,
                       const PMString& iParam6, const PMString& iParam7, const PMString& iParam8,
                       const PMString& iParam9) {
    PMString text;
    // Translated as the key is set, so the placeholders are filled in the translated wording.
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

bool IsUILanguage4() {
    // Only bits 8 to 15 of the language word count: they must equal 4, whatever the low byte
    // holds.
    return (WLocaleSetting::GetLocale().languageWord & 0xFF00) == 0x0400;
}
