#pragma once

#include "sdk/base/IDSpaces.h"

// The host's protocols that the notes panel hears, on the document, its stories and the session's
// workspace, and the editorial system's.
inline constexpr ProtocolID kNotesProtocol{42029};
inline constexpr ProtocolID kTextProtocol{514};
inline constexpr ProtocolID kTablesProtocol{42033};
inline constexpr ProtocolID kUsersProtocol{98305};
inline constexpr ProtocolID kEditorialProtocol{3586};
inline constexpr ProtocolID kDocumentStructureProtocol{11345};
inline constexpr ProtocolID kDocumentProtocol{42018};
