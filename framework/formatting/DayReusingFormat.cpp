/*
 * Speeds up formatting with one ICU SimpleDateFormat by caching the text of a single day.
 * KeepDayOf decides whether the day of a time can be reused. On the first try, MakeFieldTables
 * records from sixty ICU probes the text of every hour, minute and second value of each changing
 * field. LayDay then splits the text of the day's start into constant pieces around those fields.
 * Format joins the pieces with table texts chosen by the time since the day's start, and falls
 * back to FormatWithICU whenever reuse is refused. Once mReuse is kNever it does not change back.
 */
#include "framework/formatting/DayReusingFormat.h"

#include <unicode/basictz.h>
#include <unicode/fieldpos.h>
#include <unicode/fpositer.h>
#include <unicode/tztrans.h>
#include <unicode/udat.h>

#include <optional>
#include <stdexcept>

namespace kx::formatting {

namespace {

constexpr int64 kSecond = 1000;
constexpr int64 kMinute = 60 * kSecond;
constexpr int64 kHour = 60 * kMinute;
constexpr int64 kDay = 24 * kHour;
// Far enough from the ends of ICU's calendar and of int64 that a day's bounds are plain arithmetic.
constexpr int64 kReusableRange = int64{1} << 50;

// kSameAllDay fields keep their text through a kept day; kHour, kMinute and kSecond fields are cut
// out and filled from tables; kOther ends reuse for the format.
enum class FieldKind { kSameAllDay, kHour, kMinute, kSecond, kOther };

FieldKind KindOf(int32_t iField) {
    switch (iField) {
    // AM/PM goes with the hour because its text depends only on the hour, so its table is indexed
    // by hour too.
    case UDAT_HOUR_OF_DAY1_FIELD:
    case UDAT_HOUR_OF_DAY0_FIELD:
    case UDAT_HOUR1_FIELD:
    case UDAT_HOUR0_FIELD:
    case UDAT_AM_PM_FIELD:
        return FieldKind::kHour;
    case UDAT_MINUTE_FIELD:
        return FieldKind::kMinute;
    case UDAT_SECOND_FIELD:
        return FieldKind::kSecond;
    // Zone fields count as the same all day only because KeepDayOf keeps no day with an offset
    // change.
    case UDAT_ERA_FIELD:
    case UDAT_YEAR_FIELD:
    case UDAT_MONTH_FIELD:
    case UDAT_DATE_FIELD:
    case UDAT_DAY_OF_WEEK_FIELD:
    case UDAT_DAY_OF_YEAR_FIELD:
    case UDAT_DAY_OF_WEEK_IN_MONTH_FIELD:
    case UDAT_WEEK_OF_YEAR_FIELD:
    case UDAT_WEEK_OF_MONTH_FIELD:
    case UDAT_TIMEZONE_FIELD:
    case UDAT_YEAR_WOY_FIELD:
    case UDAT_DOW_LOCAL_FIELD:
    case UDAT_EXTENDED_YEAR_FIELD:
    case UDAT_JULIAN_DAY_FIELD:
    case UDAT_TIMEZONE_RFC_FIELD:
    case UDAT_TIMEZONE_GENERIC_FIELD:
    case UDAT_STANDALONE_DAY_FIELD:
    case UDAT_STANDALONE_MONTH_FIELD:
    case UDAT_QUARTER_FIELD:
    case UDAT_STANDALONE_QUARTER_FIELD:
    case UDAT_TIMEZONE_SPECIAL_FIELD:
    case UDAT_YEAR_NAME_FIELD:
    case UDAT_TIMEZONE_LOCALIZED_GMT_OFFSET_FIELD:
    case UDAT_TIMEZONE_ISO_FIELD:
    case UDAT_TIMEZONE_ISO_LOCAL_FIELD:
    case UDAT_RELATED_YEAR_FIELD:
    case UDAT_TIME_SEPARATOR_FIELD:
        return FieldKind::kSameAllDay;
    default:
        return FieldKind::kOther;
    }
}

// Rounds toward minus infinity where plain division rounds toward zero: -1 gives -86,400,000, and
// 86,400,000 stays as it is.
int64 FloorToDay(int64 iMilliseconds) {
    const int64 days = iMilliseconds / kDay - (iMilliseconds % kDay < 0 ? 1 : 0);
    return days * kDay;
}

// The fields of one formatted text that change within a day, in the order of the text.
struct FieldSpan {
    FieldKind kind;
    int32_t begin;
    int32_t end;
};

// Empty when the text has a field that is neither the same all day nor one of the day's time fields.
std::optional<std::vector<FieldSpan>> TimeFieldsOf(icu::FieldPositionIterator& ioFields) {
    std::vector<FieldSpan> spans;
    icu::FieldPosition position;
    // The spans keep the iterator's order, and the callers pair them with mOpenFields by index.
    while (ioFields.next(position)) {
        const FieldKind kind = KindOf(position.getField());
        if (kind == FieldKind::kOther)
            return std::nullopt;
        if (kind != FieldKind::kSameAllDay)
            spans.push_back({kind, position.getBeginIndex(), position.getEndIndex()});
    }
    return spans;
}

} // namespace

DayReusingFormat::DayReusingFormat(const icu::SimpleDateFormat& iFormat) : mFormat(iFormat) {}

icu::UnicodeString DayReusingFormat::Format(int64 iMilliseconds) {
    if (!KeepDayOf(iMilliseconds))
        return FormatWithICU(iMilliseconds, nullptr);
    // Example: 5 h 7 min 9 s after the day's start, sinceMidnight is 18,429,000, so an hour field
    // takes textOf[5], a minute field textOf[7] and a second field textOf[9].
    const int64 sinceMidnight = iMilliseconds - mDayStart;
    icu::UnicodeString text;
    for (const Piece& piece : mDay) {
        text.append(piece.before);
        if (piece.field < 0)
            continue;
        const OpenField& field = mOpenFields[static_cast<std::size_t>(piece.field)];
        // The hour needs no % 24: a kept day is exactly kDay long with no offset change, so the
        // quotient is 0 to 23.
        const int64 value = field.shows == TimeOfDay::kHour     ? sinceMidnight / kHour
                            : field.shows == TimeOfDay::kMinute ? sinceMidnight / kMinute % 60
                                                                : sinceMidnight / kSecond % 60;
        text.append(field.textOf[static_cast<std::size_t>(value)]);
    }
    return text;
}

icu::UnicodeString DayReusingFormat::FormatWithICU(int64 iMilliseconds,
                                                   icu::FieldPositionIterator* oFields) const {
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    mFormat.format(static_cast<UDate>(iMilliseconds), text, oFields, status);
    if (U_FAILURE(status))
        throw std::runtime_error("Format() failure");
    return text;
}

bool DayReusingFormat::KeepDayOf(int64 iMilliseconds) {
    // Times at or beyond ±2^50 ms always go to ICU; a time inside the kept day is answered from
    // the pieces without touching the zone.
    if (mReuse == Reuse::kNever || iMilliseconds <= -kReusableRange || iMilliseconds >= kReusableRange)
        return false;
    if (mReuse == Reuse::kPossible && mDayStart <= iMilliseconds && iMilliseconds < mDayEnd)
        return true;

    // Offsets and transitions are read through BasicTimeZone; a zone of any other kind turns reuse
    // off for good.
    const auto* zone = dynamic_cast<const icu::BasicTimeZone*>(&mFormat.getTimeZone());
    if (!zone) {
        mReuse = Reuse::kNever;
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    zone->getOffset(static_cast<UDate>(iMilliseconds), false, rawOffset, dstOffset, status);
    if (U_FAILURE(status))
        return false;
    const int64 offset = int64{rawOffset} + dstOffset;
    // dayStart is the UTC instant of local midnight. With offset 3,600,000 and the time
    // 82,800,000, local time is 86,400,000, which is already on a day boundary, so dayStart is
    // 82,800,000.
    const int64 dayStart = FloorToDay(iMilliseconds + offset) - offset;
    // A day whose offset changes has hours that are not where its start says: ICU formats each of its times.
    icu::TimeZoneTransition transition;
    // The search includes dayStart itself, so a transition exactly at the day's start also refuses
    // the day.
    if (zone->getNextTransition(static_cast<UDate>(dayStart), true, transition) &&
        transition.getTime() < static_cast<UDate>(dayStart + kDay))
        return false;
    // The tables are built once, on the first day that passes the zone checks; LayDay runs for
    // every newly kept day.
    if (mReuse == Reuse::kNotTriedYet)
        MakeFieldTables(dayStart);
    return mReuse == Reuse::kPossible && LayDay(dayStart);
}

void DayReusingFormat::MakeFieldTables(int64 iDayStart) {
    // Probe v shows the hour v % 24, the minute v and the second v: sixty probes give every value of each.
    for (int32 v = 0; v < 60; ++v) {
        icu::FieldPositionIterator fields;
        const icu::UnicodeString text =
            FormatWithICU(iDayStart + (v % 24) * kHour + v * kMinute + v * kSecond, &fields);
        const std::optional<std::vector<FieldSpan>> spans = TimeFieldsOf(fields);
        // A field count that differs between probes means the texts cannot be paired by index, so
        // reuse is turned off and the partial tables are dropped.
        if (!spans || (v > 0 && spans->size() != mOpenFields.size())) {
            mReuse = Reuse::kNever;
            mOpenFields.clear();
            return;
        }
        // The first probe fixes the field list and its order; later probes only fill in texts.
        if (v == 0) {
            for (const FieldSpan& span : *spans)
                mOpenFields.push_back({span.kind == FieldKind::kHour     ? TimeOfDay::kHour
                                       : span.kind == FieldKind::kMinute ? TimeOfDay::kMinute
                                                                         : TimeOfDay::kSecond,
                                       {}});
        }
        for (std::size_t i = 0; i < spans->size(); ++i) {
            const FieldSpan& span = (*spans)[i];
            OpenField& field = mOpenFields[i];
            // Hour entries 0 to 23 are written two or three times with the same hour; minute and
            // second entries 0 to 59 are written once each.
            const int32 value = field.shows == TimeOfDay::kHour ? v % 24 : v;
            field.textOf[static_cast<std::size_t>(value)] =
                icu::UnicodeString(text, span.begin, span.end - span.begin);
        }
    }
    mReuse = Reuse::kPossible;
}

bool DayReusingFormat::LayDay(int64 iDayStart) {
    icu::FieldPositionIterator fields;
    const icu::UnicodeString text = FormatWithICU(iDayStart, &fields);
    const std::optional<std::vector<FieldSpan>> spans = TimeFieldsOf(fields);
    // Clearing the bounds first means no day is kept if this layout fails, so the next call tries
    // again instead of using stale pieces.
    mDayStart = mDayEnd = 0;
    if (!spans || spans->size() != mOpenFields.size())
        return false;
    mDay.clear();
    int32_t from = 0;
    for (std::size_t i = 0; i < spans->size(); ++i) {
        // Each piece holds the text from the end of the previous field to the start of field i,
        // taken from the text of the day's start, whose constant fields hold all day.
        mDay.push_back({icu::UnicodeString(text, from, (*spans)[i].begin - from), static_cast<int32>(i)});
        from = (*spans)[i].end;
    }
    mDay.push_back({icu::UnicodeString(text, from), -1});
    mDayStart = iDayStart;
    mDayEnd = iDayStart + kDay;
    return true;
}

} // namespace kx::formatting
