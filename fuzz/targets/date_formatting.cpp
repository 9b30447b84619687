// The module's date formatters (CreateDateTimeFormatter) over the patterns the user typed, in each locale
// and with and without the time: formatting times, the host's and Windows' texts of them, and parsing
// any text. The input's first byte picks the locale, the ICU zone and the formatter; the rest is the
// user's short-date pattern, a line feed, the time pattern, a line feed and the text to parse, in UTF-8.
// Failures are std::runtime_error as documented; a text parsed formats again.

#include "framework/formatting/DateTimeFormatters.h"
#include "framework/formatting/IDTimeConversion.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/text/UnicodeConversion.h"
#include "runtime/win/WinRegionalSettings.h"
#include "win/WinLocale.h"

#include <unicode/timezone.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

using kx::formatting::OptionalTime;

constexpr std::array<const char*, 6> kLocales{"en_US", "de_DE", "fi_FI", "ko_KR", "ja_JP", "ar_EG"};
constexpr std::array<const char*, 4> kZones{"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"};
// Unset, today, and the ends of what a time may be.
constexpr std::array<OptionalTime, 4> kTimes{OptionalTime{}, OptionalTime{true, 1767366245006},
                                             OptionalTime{true, kEarliestUnixMillis},
                                             OptionalTime{true, kLatestUnixMillis}};

void UseFormatter(const kx::formatting::IDateTimeFormatter& iFormatter, const std::string& iText) {
    for (const OptionalTime& time : kTimes) {
        iFormatter.Format(time);
        iFormatter.FormatWithHost(time, 1, 0);
        iFormatter.FormatWithWindows(time);
    }
    iFormatter.GetAmPmStrings();
    OptionalTime parsed;
    if (iFormatter.Parse(iText, parsed))
        iFormatter.Format(parsed);
}

void SetUserPattern(LCTYPE iField, const std::string& iPattern) {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, iField, host::UTF8ToUTF16(iPattern).c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.Byte();
    const char* zone = kZones[(options >> 3) % kZones.size()];
    SetUserRegionalSettings(kLocales[options % kLocales.size()], zone);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
    SetUserPattern(LOCALE_SSHORTDATE, input.TextUntil('\n'));
    SetUserPattern(LOCALE_STIMEFORMAT, input.TextUntil('\n'));
    const std::string text = input.Rest();
    try {
        UseFormatter(*kx::formatting::CreateDateTimeFormatter((options >> 5) & 1, (options >> 6) & 1), text);
    } catch (const std::runtime_error&) {
    }
    SetUserRegionalSettings("en_US", "UTC");
    return 0;
}
