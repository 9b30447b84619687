#pragma once

#include "sdk/base/IDSpaces.h"

// Changes of a story's text, broadcast through the story's subject (and its document's) on the text
// protocol, which shares its number with ITextModel.
inline constexpr ProtocolID kTextProtocol{514};

// Text typed or pasted into the story.
inline constexpr ChangeID kTextInsertedMessage{535};
// Text deleted from the story.
inline constexpr ChangeID kTextDeletedMessage{538};
// Text replaced by other text.
inline constexpr ChangeID kTextReplacedMessage{560};
// The story's text was replaced as a whole (its threads may have changed).
inline constexpr ChangeID kStoryTextResetMessage{582};
// Inline objects were anchored in the story's text or taken out of it.
inline constexpr ChangeID kInlineObjectsChangedMessage{0x17408};
// The text of a table cell of the story changed.
inline constexpr ChangeID kCellTextChangedMessage{0x20716};
// The cells of a table of the story changed (rows or columns added, removed, merged).
inline constexpr ChangeID kTableCellsChangedMessage{0x20713};
