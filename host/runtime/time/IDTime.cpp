#include "sdk/time/IDTime.h"

#include "sdk/stream/IPMStream.h"
#include "win/WinLocale.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// The calendar's last year. Windows' file times reach into the next one, which no calendar call takes.
constexpr WORD kLastYear = 30827;

// The date and time fields of the ticks, or false beyond the calendar's end.
bool CalendarFields(uint64 iTicks, SYSTEMTIME& oTime) {
    const FILETIME fileTime{static_cast<DWORD>(iTicks), static_cast<DWORD>(iTicks >> 32)};
    return FileTimeToSystemTime(&fileTime, &oTime) != FALSE && oTime.wYear <= kLastYear;
}

// A text that a Windows call hands out, sized by asking the call first; empty when the call fails.
template <typename Call> std::optional<std::u16string> WindowsText(Call iCall) {
    const int size = iCall(nullptr, 0);
    if (size <= 0) {
        return std::nullopt;
    }
    std::u16string text(static_cast<std::size_t>(size), u'\0');
    if (iCall(text.data(), size) == 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(size - 1));
    return text;
}

// Where the pattern's first year letter stands; a 'y' of quoted text is none ('' toggles twice).
std::size_t FirstYearLetter(std::u16string_view iPattern) {
    bool quoted = false;
    for (std::size_t position = 0; position < iPattern.size(); ++position) {
        if (iPattern[position] == u'\'')
            quoted = !quoted;
        else if (!quoted && iPattern[position] == u'y')
            return position;
    }
    return std::u16string_view::npos;
}

// The user's short-date pattern with its year written in four or in two digits.
std::u16string ShortDatePattern(bool iLongYear) {
    std::u16string pattern = WindowsText([](WCHAR* oText, int iSize) {
                                 return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, oText, iSize);
                             }).value_or(u"");
    const std::size_t first = FirstYearLetter(pattern);
    if (first != std::u16string::npos) {
        const std::size_t behind = pattern.find_first_not_of(u'y', first);
        pattern.replace(first, (behind == std::u16string::npos ? pattern.size() : behind) - first,
                        iLongYear ? u"yyyy" : u"yy");
    }
    return pattern;
}

// The text of the ticks' calendar fields by a Windows formatting call; empty when a call fails.
template <typename Format> PMString FormattedText(uint64 iTicks, Format iFormat) {
    SYSTEMTIME time{};
    if (!CalendarFields(iTicks, time)) {
        return PMString{};
    }
    const std::optional<std::u16string> text =
        WindowsText([&](WCHAR* oText, int iSize) { return iFormat(time, oText, iSize); });
    PMString result{text.value_or(u"").c_str()};
    result.SetTranslatable(kFalse);
    return result;
}

} // namespace

bool16 IDTime::SetTime(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second) {
    const auto inWord = [](int32 iValue) { return iValue >= 0 && iValue <= 0xFFFF; };
    if (!inWord(year) || !inWord(month) || !inWord(day) || !inWord(hour) || !inWord(minute) ||
        !inWord(second)) {
        return kFalse;
    }
    const SYSTEMTIME time{static_cast<WORD>(year),
                          static_cast<WORD>(month),
                          0,
                          static_cast<WORD>(day),
                          static_cast<WORD>(hour),
                          static_cast<WORD>(minute),
                          static_cast<WORD>(second),
                          0};
    FILETIME fileTime{};
    if (SystemTimeToFileTime(&time, &fileTime) == FALSE) {
        return kFalse;
    }
    mTicks = (uint64{fileTime.dwHighDateTime} << 32) | fileTime.dwLowDateTime;
    return kTrue;
}

bool16 IDTime::GetTime(int32* year, int32* month, int32* day, int32* hour, int32* minute,
                       int32* second) const {
    SYSTEMTIME time{};
    if (!CalendarFields(mTicks, time)) {
        return kFalse;
    }
    const auto fill = [](int32* oField, WORD iValue) {
        if (oField != nullptr) {
            *oField = iValue;
        }
    };
    fill(year, time.wYear);
    fill(month, time.wMonth);
    fill(day, time.wDay);
    fill(hour, time.wHour);
    fill(minute, time.wMinute);
    fill(second, time.wSecond);
    return kTrue;
}

PMString IDTime::DateToString(bool16 longYear) const {
    const std::u16string pattern = ShortDatePattern(longYear != kFalse);
    return FormattedText(mTicks, [&](const SYSTEMTIME& iTime, WCHAR* oText, int iSize) {
        return GetDateFormatEx(nullptr, 0, &iTime, pattern.c_str(), oText, iSize, nullptr);
    });
}

PMString IDTime::TimeToString() const {
    return FormattedText(mTicks, [](const SYSTEMTIME& iTime, WCHAR* oText, int iSize) {
        return GetTimeFormatEx(nullptr, TIME_NOSECONDS, &iTime, nullptr, oText, iSize);
    });
}

void IDTime::ReadWrite(IPMStream* stream) {
    uint32 high = static_cast<uint32>(mTicks >> 32);
    uint32 low = static_cast<uint32>(mTicks);
    stream->XferInt32(high);
    stream->XferInt32(low);
    if (stream->IsReading()) {
        mTicks = (uint64{high} << 32) | low;
    }
}
