#pragma once

#include "sdk/base/IDSpaces.h"

// The set-session-prefs command's boss class and what is broadcast about the session's filter settings:
// change kSessionPrefsChangedMessage on kSessionPrefsProtocol, with the command as the sender.
inline constexpr ClassID kSetSessionPrefsCmdBoss{0x81C23};
inline constexpr ProtocolID kSessionPrefsProtocol{0x81C20};
inline constexpr ChangeID kSessionPrefsChangedMessage{0x81C23};
