#pragma once

#include "runtime/windows/HostEvent.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMPoint.h"

namespace host {

// The mouse and the modifier keys as the user holds them: where the mouse is, whether its button is down,
// which modifiers are held (IsShiftKeyPressed, IsCommandKeyPressed and every event made read them), and
// whether a left press completes a double-click.
class PointerState {
public:
    // Two left presses this close in time (host milliseconds) and place (screen units on each axis) make
    // the second a double-click.
    static constexpr uint64 kDoubleClickTime = 500;
    static constexpr PMReal kDoubleClickDistance = 4.0;

    ModifierKeys Modifiers() const { return mModifiers; }
    void SetModifiers(ModifierKeys modifiers) { mModifiers = modifiers; }
    bool IsShiftPressed() const;
    bool IsCommandPressed() const;

    const PMPoint& Position() const { return mPosition; }
    void SetPosition(const PMPoint& screenPoint) { mPosition = screenPoint; }
    bool IsButtonDown() const { return mButtonDown; }
    void SetButtonDown(bool down) { mButtonDown = down; }

    // A left press at the time and place: whether it completes a double-click with the press before. A
    // double-click's second press starts no further one.
    bool PressCompletesDoubleClick(uint64 now, const PMPoint& screenPoint);

private:
    ModifierKeys mModifiers = ModifierKeys::kNone;
    PMPoint mPosition;
    bool mButtonDown = false;
    bool mHasLastPress = false;
    uint64 mLastPressTime = 0;
    PMPoint mLastPressPoint;
};

} // namespace host
