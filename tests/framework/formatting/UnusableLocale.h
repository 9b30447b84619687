#pragma once

#include "runtime/win/WinRegionalSettings.h"

// Makes the user's locale one whose name ICU refuses (it asks for a numbering system that does not exist).
inline void ChooseLocaleICUCannotUse(const char16_t* iShortDatePattern) {
    WinLocaleDefinition unusable;
    unusable.name = "zz_ZZ";
    unusable.language = u"en";
    unusable.country = u"US@numbers=none";
    unusable.shortDatePattern = iShortDatePattern;
    DefineCustomLocale(unusable);
    SetUserRegionalSettings("zz_ZZ", "UTC");
}
