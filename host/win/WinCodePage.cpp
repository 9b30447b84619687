/*
 * Converts text between UTF-8 and UTF-16 in the manner of the Windows code-page calls, with ICU
 * doing the conversion. Each call first checks the arguments both share (ArgumentsAreValid), then
 * its own flags. It then converts the whole input into a temporary string sized for the worst
 * case, and hands that string with ICU's status to HandOut. HandOut turns an ICU failure into a
 * Windows last error, or else answers the size needed or copies into the caller's buffer. The
 * caller's buffer is written only when the whole result fits.
 */
#include "win/WinCodePage.h"

#include "runtime/win/locale/InjectedFailure.h"
#include "win/WinError.h"

#include <unicode/ustring.h>

#include <cstring>
#include <string>

namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;
// What ICU takes as "no replacement: report ill-formed input".
constexpr UChar32 kRefuseIllFormed = U_SENTINEL;

bool ArgumentsAreValid(UINT iCodePage, const void* iInput, int iInputLength, const void* iOutput,
                       int iOutputSize) {
    // An input length of 0 or below -1 is refused, and so is a nonzero output size with a null
    // buffer; an output size of 0 with a null buffer is a size query and passes.
    if (iCodePage != CP_UTF8 || iInput == nullptr || iInputLength == 0 || iInputLength < -1 ||
        iOutputSize < 0 || (iOutputSize > 0 && iOutput == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// Windows' answer for a converted text: its length, or 0 with the reason in the last error.
template <typename Unit>
int HandOut(const std::basic_string<Unit>& iConverted, UErrorCode iStatus, Unit* oOutput, int iOutputSize) {
    // ICU reports ill-formed input this way only when the substitute is U_SENTINEL, that is, when
    // the caller asked for refusal.
    if (iStatus == U_INVALID_CHAR_FOUND || iStatus == U_ILLEGAL_CHAR_FOUND) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    // Any other ICU failure is reported as ERROR_OUTOFMEMORY.
    if (U_FAILURE(iStatus)) {
        SetLastError(ERROR_OUTOFMEMORY);
        return 0;
    }
    const auto length = static_cast<int>(iConverted.size());
    // A size query answers the full length, which counts the terminating zero when the input
    // length was -1.
    if (iOutputSize == 0) {
        return length;
    }
    // All or nothing: a buffer one unit too small gets no partial text.
    if (length > iOutputSize) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(oOutput, iConverted.data(), iConverted.size() * sizeof(Unit));
    return length;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* multiByteText, int multiByteLength,
                        WCHAR* wideText, int wideSize) {
    // When FailsOnPurpose answers true for this call, 0 is answered before anything else is
    // checked, and no last error is set here.
    if (host::win::FailsOnPurpose(WinCall::kMultiByteToWideChar) ||
        !ArgumentsAreValid(codePage, multiByteText, multiByteLength, wideText, wideSize)) {
        return 0;
    }
    if ((flags & ~MB_ERR_INVALID_CHARS) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    // A terminated input is converted with its terminating zero.
    const auto inputLength =
        static_cast<int32_t>(multiByteLength == -1 ? std::strlen(multiByteText) + 1 : multiByteLength);
    // Example: the byte 0xFF without MB_ERR_INVALID_CHARS becomes U+FFFD; with the flag, the whole
    // call answers 0 with ERROR_NO_UNICODE_TRANSLATION.
    const UChar32 substitute = (flags & MB_ERR_INVALID_CHARS) != 0 ? kRefuseIllFormed : kReplacementCharacter;
    // Every byte gives at most one UTF-16 unit.
    std::u16string converted(static_cast<std::size_t>(inputLength), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU is given an explicit length, so it converts a zero byte like any other character.
    // Example: "abc" with length -1 gives inputLength 4 and a result of 4 units, the last one
    // zero.
    u_strFromUTF8WithSub(converted.data(), inputLength, &length, multiByteText, inputLength, substitute,
                         nullptr, &status);
    // On failure the string is emptied, so no partial result can reach the caller.
    converted.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return HandOut(converted, status, wideText, wideSize);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wideText, int wideLength,
                        char* multiByteText, int multiByteSize, const char* defaultChar,
                        BOOL* usedDefaultChar) {
    if (host::win::FailsOnPurpose(WinCall::kWideCharToMultiByte) ||
        !ArgumentsAreValid(codePage, wideText, wideLength, multiByteText, multiByteSize)) {
        return 0;
    }
    if (defaultChar != nullptr || usedDefaultChar != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((flags & ~WC_ERR_INVALID_CHARS) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const auto inputLength = static_cast<int32_t>(
        wideLength == -1 ? std::char_traits<char16_t>::length(wideText) + 1 : wideLength);
    const UChar32 substitute = (flags & WC_ERR_INVALID_CHARS) != 0 ? kRefuseIllFormed : kReplacementCharacter;
    // Every UTF-16 unit gives at most three bytes.
    std::string converted(static_cast<std::size_t>(inputLength) * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(converted.data(), static_cast<int32_t>(converted.size()), &length, wideText,
                       inputLength, substitute, nullptr, &status);
    converted.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return HandOut(converted, status, multiByteText, multiByteSize);
}
