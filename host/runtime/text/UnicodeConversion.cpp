/*
 * Converts text among UTF-8, UTF-16 and UTF-32 code points with ICU's substituting calls, which
 * turn each ill-formed sequence into U+FFFD. Each direct conversion sizes a buffer for the most
 * output its input can give and lets ICU write into it. It then shrinks the buffer to the length
 * ICU reports. CheckedLength keeps lengths within ICU's int32_t counts, and ThrowIfFailed turns an
 * ICU error status into an exception. The conversions between UTF-8 and code points take two steps
 * through UTF-16.
 */
#include "runtime/text/UnicodeConversion.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

// ICU counts in int32_t; a longer text is nothing this host is ever handed.
int32_t CheckedLength(std::size_t length) {
    // A quarter of INT32_MAX leaves room for the tripled and doubled buffer sizes below to fit an
    // int32_t capacity; a length one above it throws std::length_error.
    if (length > static_cast<std::size_t>(INT32_MAX / 4))
        throw std::length_error("text too long to convert");
    return static_cast<int32_t>(length);
}

void ThrowIfFailed(UErrorCode status) {
    // Only a failure code throws; the message carries ICU's name for it.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("text conversion failed: ") + u_errorName(status));
}

} // namespace

std::u16string UTF8ToUTF16(std::string_view utf8) {
    // Empty input returns at once and never reaches ICU.
    if (utf8.empty())
        return {};
    const int32_t sourceLength = CheckedLength(utf8.size());
    // Every UTF-8 byte gives at most one UTF-16 unit, a replacement included.
    std::u16string result(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The capacity is sourceLength because the buffer holds one unit per byte; the null argument
    // leaves the number of substitutions unreported.
    u_strFromUTF8WithSub(result.data(), sourceLength, &length, utf8.data(), sourceLength,
                         kReplacementCharacter, nullptr, &status);
    ThrowIfFailed(status);
    // For example, a two-byte character starts a two-unit buffer, which is cut here to the one
    // unit ICU wrote.
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::string UTF16ToUTF8(std::u16string_view utf16) {
    if (utf16.empty())
        return {};
    const int32_t sourceLength = CheckedLength(utf16.size());
    // Every UTF-16 unit gives at most three bytes: a surrogate pair gives four for two units.
    std::string result(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The capacity is the tripled buffer size, not sourceLength.
    u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, utf16.data(),
                       sourceLength, kReplacementCharacter, nullptr, &status);
    ThrowIfFailed(status);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::u16string CodePointsToUTF16(std::u32string_view codePoints) {
    if (codePoints.empty())
        return {};
    const int32_t sourceLength = CheckedLength(codePoints.size());
    // A code point gives at most two UTF-16 units (a surrogate pair above U+FFFF), so twice the
    // count always suffices; U+10000 alone fills both units.
    std::u16string result(codePoints.size() * 2, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF32WithSub(result.data(), static_cast<int32_t>(result.size()), &length,
                          reinterpret_cast<const UChar32*>(codePoints.data()), sourceLength,
                          kReplacementCharacter, nullptr, &status);
    ThrowIfFailed(status);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::u32string UTF16ToCodePoints(std::u16string_view utf16) {
    if (utf16.empty())
        return {};
    const int32_t sourceLength = CheckedLength(utf16.size());
    // A code point takes one or two units, so the unit count bounds it; "a" followed by a
    // surrogate pair is three units, and the buffer of three is cut to two.
    std::u32string result(utf16.size(), U'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF32WithSub(reinterpret_cast<UChar32*>(result.data()), static_cast<int32_t>(result.size()),
                        &length, utf16.data(), sourceLength, kReplacementCharacter, nullptr, &status);
    ThrowIfFailed(status);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

std::string CodePointsToUTF8(std::u32string_view codePoints) {
    // Values beyond U+10FFFF or lone surrogates become U+FFFD in the first step.
    return UTF16ToUTF8(CodePointsToUTF16(codePoints));
}

std::u32string UTF8ToCodePoints(std::string_view utf8) {
    // Most texts of documents are ASCII, whose bytes are their code points: no need for ICU's two steps.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char each) { return static_cast<unsigned char>(each) < 0x80; }))
        return std::u32string(utf8.begin(), utf8.end());
    // Any byte of 0x80 or more takes both ICU steps, where malformed bytes become U+FFFD.
    return UTF16ToCodePoints(UTF8ToUTF16(utf8));
}

} // namespace host
