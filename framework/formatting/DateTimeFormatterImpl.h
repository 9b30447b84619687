#pragma once

#include "framework/formatting/DayReusingFormat.h"
#include "framework/formatting/IDateTimeFormatter.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

namespace kx::formatting {

// The one formatter: an ICU SimpleDateFormat of its own, with its locale kept beside it (a format built
// from a pattern does not report the locale it was given).
class DateTimeFormatterImpl : public virtual IDateTimeFormatter {
public:
    // Copies the format, which the caller has configured completely.
    DateTimeFormatterImpl(const icu::SimpleDateFormat& iFormat, const icu::Locale& iLocale, uint32 iWithTime,
                          uint32 iEditStyle);

    std::string GetPattern() const override;
    std::string GetEmptyText() const override;
    std::string GetLocaleName() const override;
    std::string Format(const OptionalTime& iTime) const override;
    bool Parse(const std::string& iText, OptionalTime& oTime) const override;
    std::pair<std::string, std::string> GetAmPmStrings() const override;
    std::string FormatWithHost(const OptionalTime& iTime, uint32 iTimeMode,
                               uint32 iKeepLongYear) const override;
    std::string FormatWithWindows(const OptionalTime& iTime) const override;
    uint32 HasTime() const override;
    uint32 IsEditStyle() const override;

private:
    // A date-only formatter shows its dates in GMT; in a zone west of UTC it moves the time later by the
    // zone's standard offset first. Formatters with time take the time as it is.
    int64 ApplyZoneOffset(int64 iMilliseconds) const;

    boost::shared_ptr<icu::SimpleDateFormat> mFormat;
    icu::Locale mLocale;
    uint32 mWithTime;
    uint32 mEditStyle;
    // Format's texts, a day's date fields made once: a list of many times of few days formats few. Kept
    // across calls of the const Format; the module's formatters are used on the host's one thread.
    mutable DayReusingFormat mDays;
};

} // namespace kx::formatting
