#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

// The host's own characters inside a story's text: the anchor of an inline object (a note or a table)
// and the character that closes a note's text. Both are private-use code points.
inline constexpr char32_t kTextChar_ObjectAnchor = 0xE000;
inline constexpr char32_t kTextChar_NoteEnd = 0xE001;

namespace UnicodeClass {
// Characters that have no look of their own and are left out wherever text is shown in one line. Level
// 0 is the byte-order mark U+FEFF alone; levels 1 and above add the soft hyphen U+00AD, the combining
// grapheme joiner U+034F, U+061C, U+180E, U+200B, the direction marks and embeddings U+200E, U+200F,
// U+202A to U+202E, U+2060 to U+2064, U+2066 to U+206F, the interlinear annotation marks U+FFF9 to
// U+FFFB and the language tag U+E0001. The joiners U+200C and U+200D and the variation selectors stay:
// they shape what stands around them (an emoji sequence keeps its look).
HOST_API bool16 IsIgnoredCharacter(char32_t c, int32 level);
} // namespace UnicodeClass

namespace TextChar {
// The host's own characters: kTextChar_ObjectAnchor and kTextChar_NoteEnd.
HOST_API bool16 IsK2SpecificChar(char32_t c);
} // namespace TextChar
