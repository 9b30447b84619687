/*
 * Builds the fixed-width code that alerts show for a file tag and a source line, and the same code
 * without its letter for text given to scripts.
 */
#include "framework/failure/AlertCode.h"

#include <cstdlib>

namespace {
constexpr std::size_t kCodeStart = 2;
constexpr std::size_t kCheckDigitPosition = 13;
} // namespace

AlertCode MakeAlertCode(char iLetter, FileTag iTag, SourceLine iLine) {
    AlertCode code{};
    code[0] = iLetter;
    code[1] = '-';
    code[2] = static_cast<char>(iTag >> 24);
    code[3] = static_cast<char>(iTag >> 16);
    code[4] = static_cast<char>(iTag >> 8);
    code[5] = static_cast<char>(iTag);
    code[6] = '-';
    const int magnitude = std::abs(static_cast<int>(iLine));
    const int tenThousands = magnitude / 10000 % 10;
    code[7] = static_cast<char>(iLine < 0 ? 'A' + tenThousands : '0' + tenThousands);
    code[8] = static_cast<char>('0' + magnitude / 1000 % 10);
    code[9] = static_cast<char>('0' + magnitude / 100 % 10);
    code[10] = '-';
    code[11] = static_cast<char>('0' + magnitude / 10 % 10);
    code[12] = static_cast<char>('0' + magnitude % 10);
    // The host's check digit: the characters as signed bytes, summed in 16 bits.
    int16 sum = 0;
    for (std::size_t i = kCodeStart; i < kCheckDigitPosition; ++i)
        sum = static_cast<int16>(sum + static_cast<signed char>(code[i]));
    code[kCheckDigitPosition] = static_cast<char>('0' + sum % 10);
    code[14] = '\0';
    return code;
}

PMString SCFailCodeString(FileTag iTag, SourceLine iLine) {
    const AlertCode code = MakeAlertCode('E', iTag, iLine);
    // Starting two characters in drops the letter and its dash. The NUL at position 14 ends the
    // text.
    PMString text(code.data() + kCodeStart);
    text.SetTranslatable(kFalse);
    return text;
}
