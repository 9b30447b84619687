/*
 * Implements PMString over a UTF-16 string: UTF-8 input is converted on entry, and search
 * positions are UTF-16 code units. A translatable string holds a key until Translate replaces it,
 * only once, with its string-table entry. Integers are written as ASCII digits, and reals through
 * DecimalText.
 */
#include "sdk/text/PMString.h"

#include "runtime/text/DecimalText.h"
#include "runtime/text/StringTable.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/WideString.h"

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <string>

const PMString kNullString;

namespace {

// A null pointer gives an empty text.
std::u16string FromCString(const char* utf8) {
    return utf8 ? host::UTF8ToUTF16(utf8) : std::u16string();
}

// A position inside the text or at its end.
std::size_t ClampedPosition(int32 position, std::size_t size) {
    // Negative positions become 0 and positions past the end become the size: -3 and 9 on five
    // units give 0 and 5.
    return std::min(static_cast<std::size_t>(std::max<int32>(position, 0)), size);
}

} // namespace

PMString::PMString(const char* utf8, TranslateDuringCall translate) : mText(FromCString(utf8)) {
    if (translate == kTranslateDuringCall)
        Translate();
}

// UTF-8 is the only encoding here, so every encoding argument reads the bytes as UTF-8.
PMString::PMString(const char* utf8, int32 /*encoding*/) : mText(FromCString(utf8)) {}

PMString::PMString(const char16_t* utf16) : mText(utf16 ? utf16 : u"") {}

PMString::PMString(const WideString& text) : mText(text.GetUTF16()) {}

void PMString::SetKey(const char* key, TranslateDuringCall translate) {
    mText = FromCString(key);
    // Resetting mTranslated lets the new key be looked up even when the old one was already
    // translated.
    mTranslatable = true;
    mTranslated = false;
    if (translate == kTranslateDuringCall)
        Translate();
}

void PMString::Translate() {
    if (!mTranslatable || mTranslated)
        return;
    if (const std::u16string* translation = host::StringTable::Find(mText))
        mText = *translation;
    // Set even without a table entry, so the key stays as the text and later calls do not look it
    // up again.
    mTranslated = true;
}

std::string PMString::GetUTF8String() const {
    return host::UTF16ToUTF8(mText);
}

void PMString::SetUTF8String(const std::string& utf8) {
    mText = host::UTF8ToUTF16(utf8);
}

int32 PMString::IndexOfString(const PMString& search, int32 start) const {
    // A start past CharCount() answers -1; a negative start is clamped to 0.
    if (start > CharCount())
        return -1;
    const std::size_t found = mText.find(search.mText, ClampedPosition(start, mText.size()));
    return found == std::u16string::npos ? -1 : static_cast<int32>(found);
}

void PMString::Remove(int32 position, int32 count) {
    // Widened to int64 so that position + count cannot overflow; the range is cut to the text, so
    // position -2 with count 5 on a six-unit text removes the first three units.
    const int64 begin = std::max<int64>(position, 0);
    const int64 end = std::min<int64>(static_cast<int64>(position) + count, CharCount());
    if (begin < end)
        mText.erase(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

void PMString::Insert(const PMString& text, int32 position) {
    mText.insert(ClampedPosition(position, mText.size()), text.mText);
}

void PMString::Append(const PMString& text) {
    mText += text.mText;
}

void PMString::Append(const char* utf8) {
    mText += FromCString(utf8);
}

void PMString::Append(char16_t character) {
    mText.push_back(character);
}

void PMString::AppendNumber(int32 number) {
    // std::to_string yields only ASCII digits and '-', so each char widens unchanged to one UTF-16
    // unit.
    for (const char digit : std::to_string(number))
        mText.push_back(static_cast<char16_t>(digit));
}

void PMString::AsNumber(int32 number) {
    mText.clear();
    AppendNumber(number);
}

void PMString::AsNumber(PMReal number, int32 decimals, bool16 round, bool16 trailingZeros) {
    mText = host::UTF8ToUTF16(host::DecimalText(number, decimals, round != kFalse, trailingZeros != kFalse));
}

int32 PMString::Compare(bool16 caseSensitive, const PMString& other) const {
    const auto length = static_cast<int32_t>(mText.size());
    const auto otherLength = static_cast<int32_t>(other.mText.size());
    int32 order = 0;
    if (caseSensitive) {
        order = u_strCompare(mText.data(), length, other.mText.data(), otherLength, /*codePointOrder=*/true);
    } else {
        UErrorCode status = U_ZERO_ERROR;
        order = u_strCaseCompare(mText.data(), length, other.mText.data(), otherLength,
                                 U_FOLD_CASE_DEFAULT | U_COMPARE_CODE_POINT_ORDER, &status);
    }
    // Collapses the library's order to -1, 0 or 1; both comparisons order by code point, not by
    // UTF-16 code unit.
    return (order > 0) - (order < 0);
}
