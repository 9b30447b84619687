#pragma once

#include "runtime/windows/DragAndDrop.h"
#include "runtime/windows/PointerState.h"
#include "runtime/windows/TrackingLoop.h"
#include "runtime/windows/WindowList.h"

namespace host {

// What the user works with beside the user interface's registries: the open panels' windows, the mouse
// and the modifier keys, the gesture a tracker follows, and drag and drop. The Host owns it (Desktop());
// the windows, the widgets in them and the user interface reach it there.
class Desktop {
public:
    // The windows of the open panels.
    WindowList& Windows() { return mWindows; }
    // The mouse and the modifier keys as the user holds them; the windows' input sets them.
    PointerState& Pointer() { return mPointer; }
    // The Shift key alone held down, or nothing (IsShiftKeyPressed); tests set it.
    void SetShiftKeyPressed(bool pressed) {
        mPointer.SetModifiers(pressed ? ModifierKeys::kExtend : ModifierKeys::kNone);
    }
    // The gesture that a tracker follows now.
    TrackingLoop& Tracking() { return mTracking; }
    // The stand-in's drag and drop: its settings and its log.
    DragAndDrop& Dragging() { return mDragAndDrop; }

private:
    PointerState mPointer;
    DragAndDrop mDragAndDrop;
    TrackingLoop mTracking;
    WindowList mWindows;
};

} // namespace host
