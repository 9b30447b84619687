/*
 * Answers whether the host's UI locale falls in language group 4.
 */
#include "framework/text/UILanguage.h"

#include "sdk/text/WLocaleSetting.h"

bool IsUILanguage4() {
    return (WLocaleSetting::GetLocale().languageWord & 0xFF00) == 0x0400;
}
