/*
 * Implements the formatter over its own copy of an ICU SimpleDateFormat. Format goes through a
 * day-reusing wrapper built from that copy. For date-only formatters in zones west of UTC it first
 * shifts the time, and it falls back to Windows' formatting when the ICU text holds no ASCII
 * digit. Parse uses the ICU format directly and accepts only text it consumes completely.
 * FormatWithHost and FormatWithWindows give other renderings through the host's IDTime and
 * Windows' date and time functions; each returns empty text for an unset time.
 */
#include "framework/formatting/DateTimeFormatterImpl.h"

#include "framework/formatting/IDTimeConversion.h"
#include "framework/formatting/WinDateTimeFormat.h"
#include "framework/formatting/WinLocaleInfo.h"
#include "framework/formatting/WindowsToIcuPattern.h"
#include "framework/text/TextConversions.h"
#include "sdk/text/WideString.h"
#include "sdk/time/IDTime.h"

#include <unicode/dtfmtsym.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kx::formatting {

namespace {

std::string ToUTF8(const icu::UnicodeString& iText) {
    std::string text;
    iText.toUTF8String(text);
    return text;
}

WideString AsciiToWide(const std::string& iText) {
    // Widens byte by byte, which keeps the text only for ASCII, such as the digits of a year.
    return WideString{std::u32string(iText.begin(), iText.end())};
}

// ICU's calendar ends long before 64-bit milliseconds do; anything else is no time this system can hold.
bool FitsInMilliseconds(UDate iDate) {
    // isfinite rejects NaN and infinities, and the bound keeps the later cast to int64 in range.
    return std::isfinite(iDate) && std::fabs(iDate) < static_cast<double>(std::numeric_limits<int64>::max());
}

} // namespace

DateTimeFormatterImpl::DateTimeFormatterImpl(const icu::SimpleDateFormat& iFormat, const icu::Locale& iLocale,
                                             uint32 iWithTime, uint32 iEditStyle)
    : mFormat(boost::make_shared<icu::SimpleDateFormat>(iFormat)), mLocale(iLocale), mWithTime(iWithTime),
      mEditStyle(iEditStyle), mDays(*mFormat) {}

std::string DateTimeFormatterImpl::GetPattern() const {
    icu::UnicodeString pattern;
    return ToUTF8(mFormat->toPattern(pattern));
}

std::string DateTimeFormatterImpl::GetEmptyText() const {
    // Empty text stands for an unset time, which Parse turns back into one.
    return {};
}

std::string DateTimeFormatterImpl::GetLocaleName() const {
    return mLocale.getName();
}

int64 DateTimeFormatterImpl::ApplyZoneOffset(int64 iMilliseconds) const {
    if (mWithTime != 0) {
        return iMilliseconds;
    }
    const int64 offset = GetTimeZoneInfo();
    if (offset >= 0) {
        return iMilliseconds;
    }
    int64 shifted = 0;
    // The offset is in seconds. At UTC-5 (offset -18000), midnight UTC (0 ms) becomes 18000000 ms,
    // so GMT still shows the same day. An overflowing shift saturates at the largest int64.
    return __builtin_sub_overflow(iMilliseconds, offset * 1000, &shifted) ? std::numeric_limits<int64>::max()
                                                                          : shifted;
}

std::string DateTimeFormatterImpl::Format(const OptionalTime& iTime) const {
    if (!iTime.set) {
        return {};
    }
    std::string utf8 = ToUTF8(mDays.Format(ApplyZoneOffset(iTime.milliseconds)));
    // A locale that writes other digits (or a pattern without numbers) gets Windows' text instead.
    if (utf8.find_first_of("0123456789") == std::string::npos) {
        // Windows' text uses the same zone shift and GMT clock for date-only formatters.
        return FormatWithWindows(iTime);
    }
    return utf8;
}

bool DateTimeFormatterImpl::Parse(const std::string& iText, OptionalTime& oTime) const {
    if (iText.empty()) {
        oTime.set = false;
        return true;
    }
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(iText);
    icu::ParsePosition position(0);
    const UDate date = mFormat->parse(text, position);
    // Parsing must use the whole text: "1/2/2024x" fails, and so does any text ICU cannot parse,
    // since the index then stays 0.
    if (position.getIndex() != text.length() || !FitsInMilliseconds(date)) {
        return false;
    }
    // The cast drops any fractional milliseconds toward zero.
    oTime = {true, static_cast<int64>(date)};
    return true;
}

std::pair<std::string, std::string> DateTimeFormatterImpl::GetAmPmStrings() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(mLocale, status);
    int32_t count = 0;
    const icu::UnicodeString* texts = U_FAILURE(status) ? nullptr : symbols.getAmPmStrings(count);
    // Any count other than two is treated as a failure, like a failed symbol lookup.
    if (texts == nullptr || count != 2) {
        throw std::runtime_error("GetAmPmStrings() failure");
    }
    return {ToUTF8(texts[0]), ToUTF8(texts[1])};
}

std::string DateTimeFormatterImpl::FormatWithHost(const OptionalTime& iTime, uint32 iTimeMode,
                                                  uint32 iKeepLongYear) const {
    if (!iTime.set) {
        return {};
    }
    const IDTime time = UnixMillisToIDTime(iTime.milliseconds);
    WideString text{time.DateToString(kTrue)};
    int32 year = 0;
    if (iKeepLongYear == 0 && time.GetTime(&year, nullptr, nullptr, nullptr, nullptr, nullptr) != kFalse) {
        const std::string longYear = std::to_string(year);
        // Every occurrence of the four-digit year is shortened: with 2024, "3/5/2024" becomes
        // "3/5/24". This happens only when the time's fields can be read.
        text = ReplaceAllWide(text, 0, AsciiToWide(longYear), AsciiToWide(longYear.substr(2)));
    }
    // Only mode 1 appends the time; any other mode gives the date alone.
    if (iTimeMode == 1) {
        const WideString timeText{time.TimeToString()};
        if (!timeText.empty()) {
            text.Append(U' ');
            text.Append(timeText);
        }
    }
    return WideToUTF8WithNewlines(text);
}

std::string DateTimeFormatterImpl::FormatWithWindows(const OptionalTime& iTime) const {
    if (!iTime.set) {
        return {};
    }
    const int64 seconds = ApplyZoneOffset(iTime.milliseconds) / 1000;
    // A date-only formatter shows GMT's day, as its ICU format does; with the time, the user's clock.
    const WinClock clock = mWithTime != 0 ? WinClock::kLocal : WinClock::kUtc;
    std::string datePattern = GetUserShortDatePattern();
    // Outside edit style, a run of exactly four 'y' shrinks to two: in "d.M.yyyy" the run starts
    // at 4 and has no end, so the end counts as 8, 8 - 4 = 4, and the pattern becomes "d.M.yy".
    // "yy" and "yyyyy" stay as they are.
    const std::size_t year = datePattern.find('y');
    if (mEditStyle == 0 && year != std::string::npos &&
        std::min(datePattern.find_first_not_of('y', year), datePattern.size()) - year == 4) {
        datePattern.erase(year, 2);
    }
    std::string text = FormatDateWin(seconds, datePattern, clock);
    // Only the value 1 appends the time.
    if (mWithTime == 1) {
        text += ' ';
        text += FormatTimeWin(seconds, DropAmPmIn24HourPattern(GetUserTimePattern(), 't'), clock);
    }
    return text;
}

uint32 DateTimeFormatterImpl::HasTime() const {
    // Returns the flag as it was given, without reducing it to 0 or 1.
    return mWithTime;
}

uint32 DateTimeFormatterImpl::IsEditStyle() const {
    return mEditStyle;
}

} // namespace kx::formatting
