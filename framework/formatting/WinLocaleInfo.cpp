/*
 * Reads the user's short-date pattern, time pattern, locale name and zone bias from Windows
 * through GetLocaleInfoW and GetTimeZoneInformation, converting text to UTF-8.
 */
#include "framework/formatting/WinLocaleInfo.h"

#include "framework/formatting/WinTextConversion.h"
#include "win/WinLocale.h"
#include "win/WinTimeZone.h"

#include <optional>

namespace kx::formatting {

namespace {

constexpr int kPatternCapacity = 512;
constexpr int kNameCapacity = 2048;

std::optional<std::string> UserLocaleField(LCTYPE iField, int iCapacity) {
    std::u16string value(static_cast<std::size_t>(iCapacity), u'\0');
    const int written = GetLocaleInfoW(LOCALE_USER_DEFAULT, iField, value.data(), iCapacity);
    if (written == 0) {
        return std::nullopt;
    }
    // The count includes the terminating zero, so one fewer character is kept; a value longer than
    // iCapacity makes the call answer 0, and the field comes back as nullopt.
    value.resize(static_cast<std::size_t>(written - 1));
    return WinWideToUTF8(value);
}

} // namespace

std::string GetUserShortDatePattern() {
    return UserLocaleField(LOCALE_SSHORTDATE, kPatternCapacity).value_or("");
}

std::string GetUserTimePattern() {
    return UserLocaleField(LOCALE_STIMEFORMAT, kPatternCapacity).value_or("");
}

std::string GetUserLocaleName() {
    const std::optional<std::string> language = UserLocaleField(LOCALE_SISO639LANGNAME, kNameCapacity);
    if (!language) {
        return {};
    }
    return *language + "_" + UserLocaleField(LOCALE_SISO3166CTRYNAME, kNameCapacity).value_or("");
}

int64 GetTimeZoneInfo() {
    TIME_ZONE_INFORMATION zone{};
    // Bias is in minutes, positive west of UTC: a Bias of -60 gives +3,600 seconds. A failed query
    // gives 0, the same as UTC.
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) {
        return 0;
    }
    // UTC = local time + bias, in minutes.
    return -60 * int64{zone.Bias};
}

} // namespace kx::formatting
