#pragma once

#include "sdk/base/PMTypes.h"

#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <array>
#include <vector>

namespace kx::formatting {

// Formats with one ICU format exactly as its format() does, but makes the text of a day's date fields once:
// the text of the day last formatted is kept with its hour, minute, second and AM/PM fields open, and each
// of those fields takes its text, for any value, from a table made by ICU itself the first time. A list of
// the minutes of a month formats about thirty days instead of 43,200 times.
//
// Only a day without a change of the zone's offset is kept, and only for a format whose fields are all
// either constant through a day (the date's fields, the zone's names, the time separator) or those four:
// anything else (fractions of seconds, day periods, the milliseconds of the day) is formatted by ICU each
// time. The format must not change while this object lives; it keeps its tables, so it is for one thread.
class DayReusingFormat {
public:
    explicit DayReusingFormat(const icu::SimpleDateFormat& iFormat);
    DayReusingFormat(const DayReusingFormat&) = delete;
    DayReusingFormat& operator=(const DayReusingFormat&) = delete;

    // What iFormat.format() gives for the time (milliseconds since 1970-01-01 00:00 UTC). Throws
    // std::runtime_error("Format() failure") when ICU fails.
    icu::UnicodeString Format(int64 iMilliseconds);

private:
    // What a field that changes within a day shows: the hour (any of its four forms, or AM/PM), the minute or
    // the second.
    enum class TimeOfDay { kHour, kMinute, kSecond };
    // A piece of the day's text: the text that comes before a field that changes within the day, and the
    // index of that field in mOpenFields; the last piece has no field (-1).
    struct Piece {
        icu::UnicodeString before;
        int32 field = -1;
    };
    // A field that changes within the day and its texts by value (hours use the first 24).
    struct OpenField {
        TimeOfDay shows = TimeOfDay::kHour;
        std::array<icu::UnicodeString, 60> textOf;
    };

    icu::UnicodeString FormatWithICU(int64 iMilliseconds, icu::FieldPositionIterator* oFields) const;
    // Keeps the day of the time when it can; answers whether it did.
    bool KeepDayOf(int64 iMilliseconds);
    bool LayDay(int64 iDayStart);
    void MakeFieldTables(int64 iDayStart);

    const icu::SimpleDateFormat& mFormat;
    enum class Reuse { kNotTriedYet, kPossible, kNever };
    Reuse mReuse = Reuse::kNotTriedYet;
    std::vector<OpenField> mOpenFields;
    // The day kept: its first and its last millisecond past, in UTC, and its text in pieces.
    int64 mDayStart = 0;
    int64 mDayEnd = 0;
    std::vector<Piece> mDay;
};

} // namespace kx::formatting
