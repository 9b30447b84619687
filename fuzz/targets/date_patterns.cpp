// The date and time patterns of the user's regional settings, which the user types: the module's
// conversion to ICU patterns (WindowsToIcuPattern, RemoveSeconds, DropAmPmIn24HourPattern) and the
// Windows rendering (GetDateFormatEx, GetTimeFormatEx) of any pattern, given and as the user's own
// (SetLocaleInfoW). The input's first byte picks the locale and the options; the rest is the pattern in
// UTF-8. Checked: the rendering follows Windows' size rules, the user's pattern renders as the same
// pattern given, the ICU pattern has no white space at its ends, and dropping the AM/PM marker keeps the
// pattern's start.

#include "framework/formatting/WinDateTimeFormat.h"
#include "framework/formatting/WindowsToIcuPattern.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/WindowsSizeRules.h"
#include "runtime/text/UnicodeConversion.h"
#include "runtime/win/WinRegionalSettings.h"
#include "win/WinLocale.h"

#include <array>
#include <optional>
#include <string>

namespace {

constexpr std::array<const char*, 6> kLocales{"en_US", "de_DE", "fi_FI", "ko_KR", "ja_JP", "ar_EG"};
// Ordinary days and the ends of the calendar.
constexpr std::array<SYSTEMTIME, 3> kTimes{SYSTEMTIME{2026, 1, 5, 2, 15, 4, 5, 6},
                                           SYSTEMTIME{1601, 1, 1, 1, 0, 0, 0, 0},
                                           SYSTEMTIME{30827, 12, 4, 31, 23, 59, 59, 999}};

using WindowsRendering = std::optional<std::u16string>;

WindowsRendering RenderDate(const SYSTEMTIME& iTime, const WCHAR* iPattern) {
    return fuzz::TextAsWindowsWritesIt<WCHAR>([&](WCHAR* oText, int iSize) {
        return GetDateFormatEx(nullptr, 0, &iTime, iPattern, oText, iSize, nullptr);
    });
}

WindowsRendering RenderTime(const SYSTEMTIME& iTime, const WCHAR* iPattern, DWORD iFlags) {
    return fuzz::TextAsWindowsWritesIt<WCHAR>([&](WCHAR* oText, int iSize) {
        return GetTimeFormatEx(nullptr, iFlags, &iTime, iPattern, oText, iSize);
    });
}

void CheckIcuConversion(const std::string& iPattern) {
    for (uint32 editStyle : {0u, 1u}) {
        const std::string converted = kx::formatting::WindowsToIcuPattern(iPattern, editStyle);
        fuzz::Check(converted.empty() || (!kx::formatting::IsPatternSpace(converted.front()) &&
                                          !kx::formatting::IsPatternSpace(converted.back())),
                    "an ICU pattern with white space at an end");
    }
    kx::formatting::RemoveSeconds(iPattern);
    for (char marker : {'a', 't'}) {
        const std::string dropped = kx::formatting::DropAmPmIn24HourPattern(iPattern, marker);
        fuzz::Check(iPattern.starts_with(dropped), "dropping the AM/PM marker changed the pattern's start");
    }
}

void CheckWindowsRendering(const std::u16string& iPattern, DWORD iTimeFlags) {
    const WCHAR* pattern = iPattern.c_str();
    const bool isUserPattern = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, pattern) != FALSE &&
                               SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, pattern) != FALSE;
    for (const SYSTEMTIME& time : kTimes) {
        const WindowsRendering date = RenderDate(time, pattern);
        const WindowsRendering clock = RenderTime(time, pattern, iTimeFlags);
        if (!isUserPattern)
            continue;
        fuzz::Check(RenderDate(time, nullptr) == date, "the user's date pattern renders otherwise");
        fuzz::Check(RenderTime(time, nullptr, iTimeFlags) == clock,
                    "the user's time pattern renders otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t options = data[0];
    const std::string pattern(reinterpret_cast<const char*>(data + 1), size - 1);
    SetUserRegionalSettings(kLocales[options % kLocales.size()], "UTC");
    CheckIcuConversion(pattern);
    CheckWindowsRendering(host::UTF8ToUTF16(pattern), (options & 0x80) != 0 ? TIME_NOSECONDS : 0);
    SetUserRegionalSettings("en_US", "UTC");
    return 0;
}
