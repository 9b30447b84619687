#pragma once

#include "sdk/base/PMTypes.h"

// A key as the keyboard reports it, by the window system's virtual-key code.
enum class VirtualKey : uint16 {};

// What a mouse event answers as its key.
inline constexpr VirtualKey kVirtualNullKey{0x00};
inline constexpr VirtualKey kVirtualEscapeKey{0x1B};
inline constexpr VirtualKey kVirtualUpArrowKey{0x26};
inline constexpr VirtualKey kVirtualDownArrowKey{0x28};
