#pragma once

#include "sdk/base/PMTypes.h"

// The window system's own rectangle and region handle, which the host's drawing API passes through (a
// view's update region, PMRect::ToSys). The region services themselves are in win/WinRegions.h.
struct RECT {
    int32 left = 0;
    int32 top = 0;
    int32 right = 0;
    int32 bottom = 0;

    bool operator==(const RECT&) const = default;
};
using SysRect = RECT;

struct HRGN__;
using HRGN = HRGN__*;
