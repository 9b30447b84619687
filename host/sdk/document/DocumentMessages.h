#pragma once

#include "sdk/base/IDSpaces.h"

// Changes that a document broadcasts through its own subject, besides those of its stories and notes.

// The document's story list: a story was added or removed.
inline constexpr ProtocolID kStoryListProtocol{42018};
inline constexpr ChangeID kStoryListChangedMessage{42013};

// The document's users: a user joined or left, or a user's name or colour changed.
inline constexpr ProtocolID kDocumentUsersProtocol{42033};
inline constexpr ChangeID kDocumentUsersChangedMessage{42120};

// The document's content as a whole (it was reverted to its saved state or replaced); any change.
inline constexpr ProtocolID kDocumentContentProtocol{11345};
inline constexpr ChangeID kDocumentRevertedMessage{11346};

// Broadcast through the session's workspace: the colours of the users changed.
inline constexpr ProtocolID kUserColorsProtocol{98305};
inline constexpr ChangeID kUserColorsChangedMessage{0x18004};
