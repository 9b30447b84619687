/*
 * Builds ICU date and date-time formatters from the user's Windows regional patterns and keeps
 * four shared ones in file-level pointers. CreateDateTimeFormatter reads the short-date pattern,
 * appends the time pattern when asked, converts the result to ICU form and wraps it in a strict
 * SimpleDateFormat. The table getters create theirs lazily through MadeOnFirstUse.
 * RebuildDateTimeFormatters replaces all four and ReleaseDateTimeFormatters empties them, both by
 * walking the one kSharedFormatters table.
 */
#include "framework/formatting/DateTimeFormatters.h"

#include "framework/failure/BugAlert.h"
#include "framework/formatting/DateTimeFormatterImpl.h"
#include "framework/formatting/WinLocaleInfo.h"
#include "framework/formatting/WindowsToIcuPattern.h"

#include <unicode/timezone.h>

#include <boost/make_shared.hpp>

#include <stdexcept>
#include <string_view>

namespace kx::formatting {

namespace {

constexpr FileTag kFileTag = MakeFileTag("*DTF");

// Windows may separate the AM/PM marker by a narrow no-break space; the formats use a plain blank.
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

// Only the last occurrence becomes a blank; any earlier one stays as Windows wrote it.
std::string UserTimePatternWithPlainBlank() {
    std::string pattern = GetUserTimePattern();
    const std::size_t last = pattern.rfind(kNarrowNoBreakSpace);
    if (last != std::string::npos) {
        pattern.replace(last, kNarrowNoBreakSpace.size(), " ");
    }
    return pattern;
}

DateTimeFormatterPtr mTableDateFormatter;
DateTimeFormatterPtr mTableDateTimeFormatter;
DateTimeFormatterPtr mEditDateFormatter;
DateTimeFormatterPtr mEditDateTimeFormatter;

struct SharedFormatter {
    DateTimeFormatterPtr* formatter;
    uint32 withTime;
    uint32 editStyle;
    SourceLine checkLine;
    const char* name;
};

// One row per shared pointer, in the order RebuildDateTimeFormatters makes them; withTime and
// editStyle go straight to CreateDateTimeFormatter, while checkLine and name are used only for
// SCCheckFailed.
constexpr SharedFormatter kSharedFormatters[] = {
    {&mTableDateFormatter, 0, 0, 663, "mTableDateFormatter"},
    {&mTableDateTimeFormatter, 1, 0, 666, "mTableDateTimeFormatter"},
    {&mEditDateFormatter, 0, 1, 669, "mEditDateFormatter"},
    {&mEditDateTimeFormatter, 1, 1, 672, "mEditDateTimeFormatter"},
};

// Always creates with edit style 0, so it serves only the table-style pointers; once filled, the
// pointer stays until a rebuild or release replaces it.
DateTimeFormatterPtr MadeOnFirstUse(DateTimeFormatterPtr& ioFormatter, uint32 iWithTime) {
    if (!ioFormatter) {
        ioFormatter = CreateDateTimeFormatter(iWithTime, 0);
    }
    return ioFormatter;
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
    if (U_FAILURE(status)) {
        throw std::runtime_error("CreateDateTimeFormatter() failure");
    }
    format.setLenient(false);
    // A date-only formatter reads and writes the calendar date on GMT, so the same stored
    // milliseconds give the same date whatever the user's zone.
    if (iWithTime == 0) {
        format.setTimeZone(*icu::TimeZone::getGMT());
    }
    return boost::make_shared<DateTimeFormatterImpl>(format, locale, iWithTime, iEditStyle);
}

DateTimeFormatterPtr GetTableDateFormatter() {
    return MadeOnFirstUse(mTableDateFormatter, 0);
}

DateTimeFormatterPtr GetTableDateTimeFormatter() {
    return MadeOnFirstUse(mTableDateTimeFormatter, 1);
}

void RebuildDateTimeFormatters() {
    for (const SharedFormatter& shared : kSharedFormatters) {
        *shared.formatter = CreateDateTimeFormatter(shared.withTime, shared.editStyle);
        // Reached only when CreateDateTimeFormatter returned instead of throwing; an empty result
        // is reported and the loop goes on to the next row.
        if (!*shared.formatter) {
            SCCheckFailed(kFileTag, shared.checkLine, shared.name);
        }
    }
}

void ReleaseDateTimeFormatters() {
    for (const SharedFormatter& shared : kSharedFormatters) {
        shared.formatter->reset();
    }
}

} // namespace kx::formatting
