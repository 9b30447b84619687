#pragma once

#include "sdk/base/IDSpaces.h"

// What a list box tells its client, through the subject of the list-box widget's boss, with no sender.
inline constexpr ProtocolID kListBoxProtocol{0x81C23};
// The set of selected rows changed (also when rows that were selected were removed).
inline constexpr ChangeID kListBoxSelectionChangedMessage{0x81C56};
// A tracking that began with a double-click on the rows ended; the client acts on the selection.
inline constexpr ChangeID kListBoxDoubleClickMessage{0x81C55};
