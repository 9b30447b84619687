#pragma once

#include "sdk/base/IDSpaces.h"

// What an icon button broadcasts through its subject, the button's view being the sender: a press begins
// (the tracker accepted it), and a click (released inside after a press).
inline constexpr ProtocolID kIconButtonProtocol{1579};
inline constexpr ChangeID kIconButtonPressedMessage{1896};
inline constexpr ChangeID kIconButtonClickedMessage{1895};
