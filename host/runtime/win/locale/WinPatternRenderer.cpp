/*
 * Renders a Windows date or time pattern from left to right. Quoted text and characters that are
 * not field letters are copied as they stand. Each run of one field letter is counted and replaced
 * by a number or a locale name, chosen by the letter and the length of its run. Only the letters
 * of the chosen kind are fields, and the other kind's letters pass through as text. For time
 * patterns, the seconds can be dropped together with the literal text written since the previous
 * field.
 */
#include "runtime/win/locale/WinPatternRenderer.h"

#include <chrono>
#include <cstddef>

namespace host::win {

namespace {

bool IsDateLetter(char16_t iLetter) {
    return iLetter == u'd' || iLetter == u'M' || iLetter == u'y' || iLetter == u'g';
}

bool IsTimeLetter(char16_t iLetter) {
    return iLetter == u'h' || iLetter == u'H' || iLetter == u'm' || iLetter == u's' || iLetter == u't';
}

// Digits are built from the lowest up and then padded on the left. For example, 7 with a minimum
// of 2 gives "07", and 2024 stays "2024". The do-while loop makes 0 give "0".
std::u16string Number(unsigned iValue, std::size_t iMinimumDigits) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + iValue % 10));
        iValue /= 10;
    } while (iValue != 0);
    if (digits.size() < iMinimumDigits) {
        digits.insert(0, iMinimumDigits - digits.size(), u'0');
    }
    return digits;
}

// The weekday is computed from the date, so wDayOfWeek is never read. Its 0-for-Sunday code
// indexes the locale's day names.
unsigned DayOfWeek(const SYSTEMTIME& iTime) {
    using namespace std::chrono;
    return weekday{sys_days{year{iTime.wYear} / month{iTime.wMonth} / day{iTime.wDay}}}.c_encoding();
}

std::u16string DateField(char16_t iLetter, std::size_t iCount, const SYSTEMTIME& iTime,
                         const WinLocaleDefinition& iLocale) {
    switch (iLetter) {
    // For d: d and dd give the day number, with dd padded to two digits; ddd gives the abbreviated
    // name; dddd or a longer run gives the full name.
    case u'd':
        if (iCount >= 4) {
            return iLocale.dayNames[DayOfWeek(iTime)];
        }
        return iCount == 3 ? iLocale.abbreviatedDayNames[DayOfWeek(iTime)] : Number(iTime.wDay, iCount);
    case u'M':
        if (iCount >= 4) {
            // wMonth minus one indexes the names, so the month must be 1 to 12.
            return iLocale.monthNames[iTime.wMonth - 1];
        }
        return iCount == 3 ? iLocale.abbreviatedMonthNames[iTime.wMonth - 1] : Number(iTime.wMonth, iCount);
    case u'y':
        // A run of three or more gives the whole year, padded to four digits. Shorter runs keep
        // the last two digits. For example, 2005 gives "5" for y and "05" for yy.
        return iCount >= 3 ? Number(iTime.wYear, 4) : Number(iTime.wYear % 100u, iCount);
    default: // g
        return iLocale.era;
    }
}

std::u16string TimeField(char16_t iLetter, std::size_t iCount, const SYSTEMTIME& iTime,
                         const WinLocaleDefinition& iLocale) {
    // Runs longer than two still give at most two digits of padding.
    const std::size_t digits = iCount >= 2 ? 2 : 1;
    switch (iLetter) {
    case u'h':
        // Converts to a 12-hour clock: hours 0 and 12 give 12, and hour 13 gives 1.
        return Number(iTime.wHour % 12 == 0 ? 12u : iTime.wHour % 12u, digits);
    case u'H':
        return Number(iTime.wHour, digits);
    case u'm':
        return Number(iTime.wMinute, digits);
    case u's':
        return Number(iTime.wSecond, digits);
    default: { // t
        const std::u16string& designator = iTime.wHour < 12 ? iLocale.amDesignator : iLocale.pmDesignator;
        // A single t gives only the first character of the AM or PM designator.
        return iCount >= 2 ? designator : designator.substr(0, 1);
    }
    }
}

// Appends the text quoted from the quote at the position on ('' stands for one quote, inside a quoted
// text or outside) and answers the position behind it. A quote left open runs to the end.
std::size_t AppendQuoted(std::u16string_view iPattern, std::size_t iPosition, std::u16string& ioText) {
    // For example, the quoted text 'o''clock' appends o'clock.
    if (iPosition + 1 < iPattern.size() && iPattern[iPosition + 1] == u'\'') {
        ioText += u'\'';
        return iPosition + 2;
    }
    std::size_t position = iPosition + 1;
    while (position < iPattern.size()) {
        if (iPattern[position] != u'\'') {
            ioText += iPattern[position++];
        } else if (position + 1 < iPattern.size() && iPattern[position + 1] == u'\'') {
            ioText += u'\'';
            position += 2;
        } else {
            return position + 1;
        }
    }
    return position;
}

} // namespace

std::u16string RenderWinPattern(std::u16string_view iPattern, const SYSTEMTIME& iTime,
                                const WinLocaleDefinition& iLocale, PatternFields iFields,
                                bool iWithoutSeconds) {
    std::u16string text;
    // Where the literal text after the last field begins: the separator that goes with left-out seconds.
    std::size_t afterLastField = 0;
    std::size_t position = 0;
    while (position < iPattern.size()) {
        const char16_t letter = iPattern[position];
        if (letter == u'\'') {
            position = AppendQuoted(iPattern, position, text);
            continue;
        }
        const bool isField = iFields == PatternFields::kDate ? IsDateLetter(letter) : IsTimeLetter(letter);
        if (!isField) {
            text += letter;
            ++position;
            continue;
        }
        std::size_t count = 1;
        while (position + count < iPattern.size() && iPattern[position + count] == letter) {
            ++count;
        }
        position += count;
        // Erasing back to the end of the previous field removes the separator before the seconds.
        // For example, "h:mm:ss tt" at 14:05:09 holds "2:05:" here, is cut to "2:05", and ends as
        // "2:05 PM".
        if (letter == u's' && iWithoutSeconds) {
            text.erase(afterLastField);
            continue;
        }
        text += iFields == PatternFields::kDate ? DateField(letter, count, iTime, iLocale)
                                                : TimeField(letter, count, iTime, iLocale);
        // Only rendered fields move this mark; literal text and dropped seconds do not.
        afterLastField = text.size();
    }
    return text;
}

} // namespace host::win
