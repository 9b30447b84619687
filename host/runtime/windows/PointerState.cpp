/*
 * Gives Shift as the extend modifier and Command as the toggle modifier. A double-click is decided
 * from the last left press's time and place.
 */
#include "runtime/windows/PointerState.h"

#include <cmath>

namespace host {

bool PointerState::IsShiftPressed() const {
    return mModifiers == ModifierKeys::kExtend || mModifiers == ModifierKeys::kToggleAndExtend;
}

bool PointerState::IsCommandPressed() const {
    return mModifiers == ModifierKeys::kToggle || mModifiers == ModifierKeys::kToggleAndExtend;
}

bool PointerState::PressCompletesDoubleClick(uint64 now, const PMPoint& screenPoint) {
    // The subtraction is unsigned, so a time earlier than the last press wraps to a huge gap and
    // completes nothing.
    const bool completes = mHasLastPress && now - mLastPressTime <= kDoubleClickTime &&
                           std::abs(screenPoint.X() - mLastPressPoint.X()) <= kDoubleClickDistance &&
                           std::abs(screenPoint.Y() - mLastPressPoint.Y()) <= kDoubleClickDistance;
    // Presses at 0, 200 and 400 ms: the second completes a double-click and clears the last press,
    // so the third starts anew. Time and place are recorded in every case.
    mHasLastPress = !completes;
    mLastPressTime = now;
    mLastPressPoint = screenPoint;
    return completes;
}

} // namespace host
