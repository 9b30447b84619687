/*
 * Answers and changes locale fields for the Windows locale calls, laying the user's changes over
 * the host's locale definitions. GetLocaleInfoW finds the locale by identifier and picks the field
 * from its definition. It takes the user's override instead only for the user's locale, and only
 * without LOCALE_NOUSEROVERRIDE; SetLocaleInfoW stores such overrides. Both calls consult the
 * injected-failure switch before any argument is checked.
 */
#include "runtime/win/locale/CopyWinText.h"
#include "runtime/win/locale/InjectedFailure.h"
#include "runtime/win/locale/RegionalSettingsState.h"
#include "win/WinError.h"
#include "win/WinLocale.h"

namespace {

// The locale's own value of a field, or null for a field the host does not know.
const std::u16string* LocaleField(const WinLocaleDefinition& iLocale, LCTYPE iField) {
    switch (iField) {
    case LOCALE_SSHORTDATE:
        return &iLocale.shortDatePattern;
    case LOCALE_STIMEFORMAT:
        return &iLocale.timePattern;
    case LOCALE_SISO639LANGNAME:
        return &iLocale.language;
    case LOCALE_SISO3166CTRYNAME:
        return &iLocale.country;
    default:
        return nullptr;
    }
}

// The user's locale answers to either default identifier and to its own identifier, so overrides
// apply under all three.
bool IsUserLocale(LCID iLocale) {
    return iLocale == LOCALE_USER_DEFAULT || iLocale == LOCALE_SYSTEM_DEFAULT ||
           iLocale == host::win::UserLocale().lcid;
}

} // namespace

int GetLocaleInfoW(LCID locale, LCTYPE field, WCHAR* data, int size) {
    using namespace host::win;
    if (FailsOnPurpose(WinCall::kGetLocaleInfoW)) {
        return 0;
    }
    const WinLocaleDefinition* definition = FindLocaleByID(locale);
    if (definition == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The flag is stripped before the lookup, so LOCALE_SSHORTDATE | LOCALE_NOUSEROVERRIDE still
    // finds the short-date pattern.
    const LCTYPE plainField = field & ~LOCALE_NOUSEROVERRIDE;
    const std::u16string* value = LocaleField(*definition, plainField);
    if (value == nullptr) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if ((field & LOCALE_NOUSEROVERRIDE) == 0 && IsUserLocale(locale)) {
        if (const std::u16string* userValue = UserOverride(plainField)) {
            value = userValue;
        }
    }
    return CopyWinText(*value, data, size);
}

BOOL SetLocaleInfoW(LCID locale, LCTYPE field, const WCHAR* data) {
    using namespace host::win;
    if (FailsOnPurpose(WinCall::kSetLocaleInfoW)) {
        return FALSE;
    }
    // Fields are compared whole, so a field with LOCALE_NOUSEROVERRIDE or-ed in is refused here.
    // This check comes before the locale check, so a bad field with a bad locale gives
    // ERROR_INVALID_FLAGS.
    if (field != LOCALE_SSHORTDATE && field != LOCALE_STIMEFORMAT) {
        SetLastError(ERROR_INVALID_FLAGS);
        return FALSE;
    }
    if (data == nullptr || !IsUserLocale(locale)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SetUserOverride(field, data);
    return TRUE;
}
