/*
 * Checks, one code point at a time, which characters UnicodeClass::IsIgnoredCharacter skips at
 * level 0 and at level 1, and which TextChar::IsK2SpecificChar claims for the host.
 */
#include "sdk/text/TextChars.h"

#include <gtest/gtest.h>

namespace {

struct CharCase {
    char32_t c;
    bool ignoredAtLevel0;
    bool ignoredAtLevel1;
    bool hostSpecific;
};

TEST(TextCharsTest, IgnoredAndHostSpecificCharacters) {
    // Each row holds a code point and its three expected answers; in these rows level 1 ignores
    // everything level 0 does and more.
    const CharCase cases[] = {
        {U'a', false, false, false},
        {U' ', false, false, false},
        {0xFEFF, true, true, false},
        {0x200B, false, true, false},
        {0x00AD, false, true, false},
        {0x2066, false, true, false},
        {0x200D, false, false, false},
        {0xFE0F, false, false, false},
        {0x1F600, false, false, false},
        {kTextChar_ObjectAnchor, false, false, true},
        {kTextChar_NoteEnd, false, false, true},
        {0xE002, false, false, false},
    };
    for (const CharCase& each : cases) {
        // Names the failing code point in the output, since one loop covers every row.
        SCOPED_TRACE(static_cast<unsigned>(each.c));
        EXPECT_EQ(UnicodeClass::IsIgnoredCharacter(each.c, 0), each.ignoredAtLevel0 ? kTrue : kFalse);
        EXPECT_EQ(UnicodeClass::IsIgnoredCharacter(each.c, 1), each.ignoredAtLevel1 ? kTrue : kFalse);
        EXPECT_EQ(TextChar::IsK2SpecificChar(each.c), each.hostSpecific ? kTrue : kFalse);
    }
}

} // namespace
