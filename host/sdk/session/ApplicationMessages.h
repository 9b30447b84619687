#pragma once

#include "sdk/base/IDSpaces.h"

// What the application object's subject (ISubject on the application) broadcasts when the user changes
// the regional settings: change kDateFormatChangedMessage on kRegionalSettingsProtocol, with no sender.
inline constexpr ProtocolID kRegionalSettingsProtocol{259};
inline constexpr ChangeID kDateFormatChangedMessage{257};
