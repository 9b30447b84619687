/*
 * Formats Unix seconds through the Windows date and time APIs. Each request turns the seconds into
 * a FILETIME, then into SYSTEMTIME fields in UTC or local time. It converts the UTF-8 pattern to
 * wide text, calls GetDateFormatEx or GetTimeFormatEx through CallSized, and converts the wide
 * result back to UTF-8. A failing step ends the request with the Win32ErrorText of that step
 * instead of throwing.
 */
#include "framework/formatting/WinDateTimeFormat.h"

#include "framework/formatting/WinTextConversion.h"
#include "sdk/time/IDTimeTicks.h"
#include "win/WinLocale.h"
#include "win/WinTimeZone.h"

#include <limits>

namespace kx::formatting {

namespace {

constexpr int64 kSecondsFrom1601To1970 = 11644473600;

// The file time of Unix seconds. A time Windows cannot hold becomes a file time with its high bit set,
// which FileTimeToSystemTime refuses.
FILETIME FileTimeOfUnixSeconds(int64 iSeconds) {
    int64 sinceFileTimeStart = 0;
    uint64 ticks = 0;
    // Three cases fail: the sum overflows, the time lies before 1601 (seconds below
    // -11,644,473,600 give a negative count), or the tick count overflows 64 bits.
    const bool representable =
        !__builtin_add_overflow(iSeconds, kSecondsFrom1601To1970, &sinceFileTimeStart) &&
        sinceFileTimeStart >= 0 &&
        !__builtin_mul_overflow(static_cast<uint64>(sinceFileTimeStart), kTicksPerSecond, &ticks);
    if (!representable) {
        // All bits set puts the high bit in the upper half, so the failure is reported as a
        // FileTimeToSystemTime error.
        ticks = std::numeric_limits<uint64>::max();
    }
    // FILETIME takes the low 32 bits first, then the high 32.
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// The calendar fields of Unix seconds on the clock asked for; on failure the name of the Windows call
// that failed.
const char* ToSystemTime(int64 iSeconds, WinClock iClock, SYSTEMTIME& oTime) {
    const FILETIME fileTime = FileTimeOfUnixSeconds(iSeconds);
    if (FileTimeToSystemTime(&fileTime, &oTime) == FALSE) {
        return "FileTimeToSystemTime()";
    }
    if (iClock == WinClock::kLocal) {
        const SYSTEMTIME universal = oTime;
        // A null zone makes Windows convert with the currently active time zone.
        if (SystemTimeToTzSpecificLocalTime(nullptr, &universal, &oTime) == FALSE) {
            return "SystemTimeToTzSpecificLocalTime()";
        }
    }
    return nullptr;
}

// formatCall(time, pattern, output, size) is GetDateFormatEx or GetTimeFormatEx, named by the context.
template <typename FormatCall>
std::string FormatByWindows(int64 iSeconds, const std::string& iPattern, WinClock iClock,
                            const char* iContext, FormatCall iFormatCall) {
    // Each failure is turned into text right after its call, before another Windows call can
    // change GetLastError.
    const std::optional<std::u16string> pattern = UTF8ToWinWide(iPattern);
    if (!pattern) {
        return Win32ErrorText("MultiByteToWideChar()");
    }
    SYSTEMTIME time{};
    if (const char* failedCall = ToSystemTime(iSeconds, iClock, time)) {
        return Win32ErrorText(failedCall);
    }
    const std::optional<std::u16string> text = CallSized<char16_t>(
        [&](WCHAR* oText, int iSize) { return iFormatCall(time, pattern->c_str(), oText, iSize); });
    if (!text) {
        return Win32ErrorText(iContext);
    }
    const std::optional<std::string> utf8 = WinWideToUTF8(*text);
    return utf8 ? *utf8 : Win32ErrorText("WideCharToMultiByte()");
}

} // namespace

std::string FormatDateWin(int64 iSeconds, const std::string& iPattern, WinClock iClock) {
    return FormatByWindows(iSeconds, iPattern, iClock, "GetDateFormatEx()",
                           [](const SYSTEMTIME& iTime, const WCHAR* iFormat, WCHAR* oText, int iSize) {
                               // A null locale name and zero flags render with the user's default
                               // locale and the pattern as given.
                               return GetDateFormatEx(nullptr, 0, &iTime, iFormat, oText, iSize, nullptr);
                           });
}

std::string FormatTimeWin(int64 iSeconds, const std::string& iPattern, WinClock iClock) {
    // Seconds are stripped before the pattern reaches Windows.
    return FormatByWindows(iSeconds, RemoveSeconds(iPattern), iClock, "GetTimeFormatEx()",
                           [](const SYSTEMTIME& iTime, const WCHAR* iFormat, WCHAR* oText, int iSize) {
                               return GetTimeFormatEx(nullptr, 0, &iTime, iFormat, oText, iSize);
                           });
}

// The erase takes the colon and both s letters; "ss" without a colon in front of it stays.
std::string RemoveSeconds(const std::string& iPattern) {
    std::string pattern = iPattern;
    const std::size_t seconds = pattern.find(":ss");
    if (seconds != std::string::npos) {
        pattern.erase(seconds, 3);
    }
    return pattern;
}

} // namespace kx::formatting
