#pragma once

#include "sdk/base/IDSpaces.h"

// What the host's widgets broadcast through their subject (interface 281) when their data change with
// notification asked for. The protocol is the ID of the data interface that changed; the changed-by
// object is the widget's control view.

inline constexpr ProtocolID kTextControlProtocol{1539};
inline constexpr ChangeID kTextChangedMessage{0x1540};

inline constexpr ProtocolID kTriStateControlProtocol{1579};
inline constexpr ChangeID kFalseStateMessage{0x1580};
inline constexpr ChangeID kMixedStateMessage{0x1581};
inline constexpr ChangeID kTrueStateMessage{0x1582};

inline constexpr ProtocolID kStringListControlProtocol{1591};
inline constexpr ChangeID kPopupChangeStateMessage{0x1590};
