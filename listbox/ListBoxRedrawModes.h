#pragma once

#include "sdk/base/PMTypes.h"

// The redraw mode of a row operation and of an update scope (ISCListBoxController): what is invalidated
// after the rows changed. Any other value is a programming error where a cell would be invalidated.
// Nothing is invalidated now: the caller redraws what it changed itself.
inline constexpr uint32 kRedrawNothing = 0;
// The rows and cells that changed are invalidated.
inline constexpr uint32 kRedrawChanged = 1;
// Another value with the effect of kRedrawChanged; a removal given it warns and goes on.
inline constexpr uint32 kRedrawChangedAlso = 2;

// Whether the mode invalidates what changed.
constexpr bool IsInvalidatingRedrawMode(uint32 iRedrawMode) {
    return iRedrawMode == kRedrawChanged || iRedrawMode == kRedrawChangedAlso;
}
