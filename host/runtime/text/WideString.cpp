/*
 * Implements WideString over mText, a std::u32string of code points. Construction from UTF-16 and
 * GetUTF16 go through the host's conversions, and lower-casing goes through ICU. Comparing,
 * searching and replacing work on mText directly, so their positions and counts are indices into
 * code points, not UTF-16 units.
 */
#include "sdk/text/WideString.h"

#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/PMString.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>

WideString::WideString(const PMString& text) : mText(host::UTF16ToCodePoints(text.GetUTF16())) {}

WideString::WideString(const char16_t* utf16)
    : mText(utf16 ? host::UTF16ToCodePoints(utf16) : std::u32string()) {}

std::u16string WideString::GetUTF16() const {
    return host::CodePointsToUTF16(mText);
}

void WideString::ToLower() {
    if (mText.empty())
        return;
    // The root locale keeps the mapping free of language rules such as the Turkish dotless i.
    icu::UnicodeString text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(mText.data()),
                                                            static_cast<int32_t>(mText.size()));
    text.toLower(icu::Locale::getRoot());
    // Lower-casing can change the number of code points, so the buffer is sized from the lowered
    // text, not from mText.
    std::u32string lowered(static_cast<std::size_t>(text.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = text.toUTF32(reinterpret_cast<UChar32*>(lowered.data()),
                                        static_cast<int32_t>(lowered.size()), status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("lower-casing failed: ") + u_errorName(status));
    lowered.resize(static_cast<std::size_t>(length));
    mText = std::move(lowered);
}

int32 WideString::compare(const WideString& other) const {
    const int result = mText.compare(other.mText);
    // std::u32string::compare may give any negative or positive value; this folds it to -1, 0 or 1
    // by code point order, so "ab" against "b" gives -1.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int32 WideString::IndexOf(const WideString& search, int32 start) const {
    if (start > CharCount())
        return -1;
    // A start past CharCount() finds nothing, and a negative start searches from 0.
    const std::size_t found = mText.find(search.mText, static_cast<std::size_t>(start < 0 ? 0 : start));
    return found == std::u32string::npos ? -1 : static_cast<int32>(found);
}

void WideString::replace(int32 position, int32 count, const WideString& with) {
    if (position < 0 || position > CharCount())
        throw std::out_of_range("WideString::replace: position outside the text");
    // The position check above means std::basic_string::replace cannot throw for position. A
    // negative count replaces nothing and only inserts; a count past the end is clipped to the
    // end.
    mText.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(count < 0 ? 0 : count),
                  with.mText);
}
