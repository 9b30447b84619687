#pragma once

#include "sdk/base/PMTypes.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>

namespace kx::formatting {

// A point in time that may be missing, as it travels to and from the formatters.
struct OptionalTime {
    bool set = false;
    // Since 1970-01-01 00:00 UTC, negative before; meaningless while not set.
    int64 milliseconds = 0;
};

// Turns points in time into text and back, as the user's regional settings ask for: the date alone or the
// date and the time, with the year shortened to two digits (table style) or as the user wrote it (edit
// style). Every text is UTF-8. A formatter never changes once made.
class IDateTimeFormatter {
public:
    virtual ~IDateTimeFormatter() = default;

    // The ICU pattern the formatter uses.
    virtual std::string GetPattern() const = 0;
    // What an unset time shows: nothing.
    virtual std::string GetEmptyText() const = 0;
    // The full name of the formatter's locale ("en_US").
    virtual std::string GetLocaleName() const = 0;
    // Empty for an unset time. Throws std::runtime_error when ICU fails.
    virtual std::string Format(const OptionalTime& iTime) const = 0;
    // Strict: only a text read to its end is accepted. An empty text gives an unset time; a text that is not
    // accepted leaves the time as it was.
    virtual bool Parse(const std::string& iText, OptionalTime& oTime) const = 0;
    // AM first, PM second. Throws std::runtime_error when ICU fails.
    virtual std::pair<std::string, std::string> GetAmPmStrings() const = 0;
    // The host's texts of the time (IDTime): its date, with the year shortened unless iKeepLongYear is
    // non-zero, and for iTimeMode 1 its time after a blank.
    virtual std::string FormatWithHost(const OptionalTime& iTime, uint32 iTimeMode,
                                       uint32 iKeepLongYear) const = 0;
    // The text Windows makes of the time with the user's patterns, or a Windows error text in its place.
    virtual std::string FormatWithWindows(const OptionalTime& iTime) const = 0;
    virtual uint32 HasTime() const = 0;
    virtual uint32 IsEditStyle() const = 0;
};

using DateTimeFormatterPtr = boost::shared_ptr<IDateTimeFormatter>;

} // namespace kx::formatting
