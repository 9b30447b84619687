/*
 * Formats a date or a time of day as text for a locale, as the Windows calls GetDateFormatEx and
 * GetTimeFormatEx do. Each entry point checks its flags and arguments, then packs them into a
 * FormatRequest for Render. Render resolves the time, taking the current local time when none is
 * given, and validates it. It then chooses the pattern: the explicit format first, then the user's
 * override (for the user locale only), then the locale's own pattern. It renders that pattern with
 * RenderWinPattern, and CopyWinText applies Windows' output-size rules.
 */
#include "runtime/win/locale/CivilTime.h"
#include "runtime/win/locale/CopyWinText.h"
#include "runtime/win/locale/InjectedFailure.h"
#include "runtime/win/locale/RegionalSettingsState.h"
#include "runtime/win/locale/WinPatternRenderer.h"
#include "runtime/win/locale/ZoneRules.h"
#include "win/WinError.h"
#include "win/WinLocale.h"

namespace {

using namespace host::win;

// A null name is the user's locale.
const WinLocaleDefinition* LocaleNamed(const WCHAR* iLocaleName) {
    // A null result here is refused by Render with ERROR_INVALID_PARAMETER.
    return iLocaleName == nullptr ? &UserLocale() : FindLocaleByWindowsName(iLocaleName);
}

SYSTEMTIME LocalTimeNow() {
    const std::uint64_t utc = CurrentTicks();
    // BiasAt is in minutes, and local time is UTC less the bias. Example: a bias of -60 turns
    // 12:00 UTC into 13:00 local.
    const auto biasTicks = BiasAt(UserZone(), utc) * static_cast<std::int64_t>(kTicksPerMinute);
    SYSTEMTIME now{};
    SystemTimeOfTicks(static_cast<std::uint64_t>(static_cast<std::int64_t>(utc) - biasTicks), now);
    return now;
}

struct FormatRequest {
    PatternFields fields;
    const WinLocaleDefinition* locale;
    const SYSTEMTIME* time;
    const WCHAR* format;
    bool withoutSeconds;
};

// Validates the request's time, renders it and hands the text out; the flags are checked by the caller.
int Render(const FormatRequest& iRequest, WCHAR* oText, int iSize) {
    if (iRequest.locale == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const SYSTEMTIME time = iRequest.time != nullptr ? *iRequest.time : LocalTimeNow();
    const bool isDate = iRequest.fields == PatternFields::kDate;
    // A date request checks only the date fields, and a time request only the time of day.
    if (isDate ? !IsValidDate(time) : !IsValidTimeOfDay(time)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::u16string& localePattern =
        isDate ? iRequest.locale->shortDatePattern : iRequest.locale->timePattern;
    // The user locale is recognised by its address, so only the object UserLocale answers takes
    // the user's overrides.
    const std::u16string* userPattern = iRequest.locale == &UserLocale()
                                            ? UserOverride(isDate ? LOCALE_SSHORTDATE : LOCALE_STIMEFORMAT)
                                            : nullptr;
    const std::u16string_view pattern = iRequest.format != nullptr ? std::u16string_view{iRequest.format}
                                        : userPattern != nullptr   ? std::u16string_view{*userPattern}
                                                                   : std::u16string_view{localePattern};
    return CopyWinText(
        RenderWinPattern(pattern, time, *iRequest.locale, iRequest.fields, iRequest.withoutSeconds), oText,
        iSize);
}

} // namespace

int GetDateFormatEx(const WCHAR* localeName, DWORD flags, const SYSTEMTIME* date, const WCHAR* format,
                    WCHAR* dateText, int size, const WCHAR* calendar) {
    if (FailsOnPurpose(WinCall::kGetDateFormatEx)) {
        return 0;
    }
    // DATE_SHORTDATE is accepted only without an explicit format; with a format, every flag is
    // refused.
    const DWORD allowedFlags = format == nullptr ? DATE_SHORTDATE : 0;
    if ((flags & ~allowedFlags) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (calendar != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Render({PatternFields::kDate, LocaleNamed(localeName), date, format, false}, dateText, size);
}

int GetTimeFormatEx(const WCHAR* localeName, DWORD flags, const SYSTEMTIME* time, const WCHAR* format,
                    WCHAR* timeText, int size) {
    if (FailsOnPurpose(WinCall::kGetTimeFormatEx)) {
        return 0;
    }
    // TIME_NOSECONDS is the only flag allowed, and it becomes withoutSeconds.
    if ((flags & ~TIME_NOSECONDS) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    return Render(
        {PatternFields::kTime, LocaleNamed(localeName), time, format, (flags & TIME_NOSECONDS) != 0},
        timeText, size);
}
