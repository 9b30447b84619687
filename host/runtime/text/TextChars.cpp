/*
 * Answers two character questions as bool16: whether a code point is ignored at a given level, and
 * whether it is kTextChar_ObjectAnchor or kTextChar_NoteEnd.
 */
#include "sdk/text/TextChars.h"

namespace UnicodeClass {

bool16 IsIgnoredCharacter(char32_t c, int32 level) {
    // This code point is ignored at every level, even zero or negative; every other needs level 1
    // or more.
    if (c == 0xFEFF)
        return kTrue;
    if (level < 1)
        return kFalse;
    // The list is fixed single code points and closed ranges; anything outside it is kept at every
    // level.
    const bool ignored = c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x180E || c == 0x200B ||
                         c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) ||
                         (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xE0001;
    return ignored ? kTrue : kFalse;
}

} // namespace UnicodeClass

namespace TextChar {

bool16 IsK2SpecificChar(char32_t c) {
    return c == kTextChar_ObjectAnchor || c == kTextChar_NoteEnd ? kTrue : kFalse;
}

} // namespace TextChar
