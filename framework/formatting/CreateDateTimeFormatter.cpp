/*
 * Builds the formatter from the user's Windows regional patterns. The short-date pattern, with a
 * blank and the time pattern added when time is wanted, becomes an ICU pattern, which is compiled
 * into a SimpleDateFormat for the user's locale. The format is fully configured before it is
 * handed over, because the implementation copies it.
 */
#include "framework/formatting/CreateDateTimeFormatter.h"

#include "framework/formatting/DateTimeFormatterImpl.h"
#include "framework/formatting/WinLocaleInfo.h"
#include "framework/formatting/WindowsToIcuPattern.h"

#include <unicode/timezone.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace kx::formatting {

namespace {

// Windows may separate the AM/PM marker by a narrow no-break space; the formats use a plain blank.
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

std::string UserTimePatternWithPlainBlank() {
    std::string pattern = GetUserTimePattern();
    // Only the last occurrence is replaced, the one before the AM/PM marker: "h:mm", a narrow
    // no-break space, then "tt" becomes "h:mm tt".
    const std::size_t last = pattern.rfind(kNarrowNoBreakSpace);
    if (last != std::string::npos) {
        pattern.replace(last, kNarrowNoBreakSpace.size(), " ");
    }
    return pattern;
}

} // namespace

DateTimeFormatterPtr CreateDateTimeFormatter(uint32 iWithTime, uint32 iEditStyle) {
    std::string windowsPattern = GetUserShortDatePattern();
    if (iWithTime != 0) {
        windowsPattern += ' ';
        windowsPattern += UserTimePatternWithPlainBlank();
    }
    const std::string pattern = WindowsToIcuPattern(windowsPattern, iEditStyle);
    const icu::Locale locale(GetUserLocaleName().c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), locale, status);
    // ICU reports a bad pattern or locale through the status rather than by throwing, so the
    // status is checked here.
    if (U_FAILURE(status)) {
        throw std::runtime_error("CreateDateTimeFormatter() failure");
    }
    // Strict parsing rejects fields out of range, such as a 31st of February, instead of rolling
    // them over.
    format.setLenient(false);
    if (iWithTime == 0) {
        format.setTimeZone(*icu::TimeZone::getGMT());
    }
    return boost::make_shared<DateTimeFormatterImpl>(format, locale, iWithTime, iEditStyle);
}

} // namespace kx::formatting
