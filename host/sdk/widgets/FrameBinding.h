#pragma once

#include "sdk/base/PMTypes.h"

// How a view follows its parent's resize: a view bound to both of its parent's edges on an axis stretches
// with the parent; bound to the far edge only (right, bottom) it moves with that edge and keeps its size;
// otherwise it stays where it is on that axis. The binding of a new view is kBindNone.
using FrameBinding = uint16;

inline constexpr FrameBinding kBindNone = 0x0;
inline constexpr FrameBinding kBindLeft = 0x1;
inline constexpr FrameBinding kBindTop = 0x2;
inline constexpr FrameBinding kBindRight = 0x4;
inline constexpr FrameBinding kBindBottom = 0x8;
inline constexpr FrameBinding kBindAll = kBindLeft | kBindTop | kBindRight | kBindBottom;
