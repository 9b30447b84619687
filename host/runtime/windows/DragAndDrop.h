#pragma once

#include "runtime/base/OperationLog.h"

namespace host {

// What the stand-in's drag and drop does, as tests set it, and what it was asked, one line per call:
// "PressBecomesDrag() -> 0", "StartDrag() -> 1", "DoDragDrop()". A press becomes no drag unless a test says
// so; a drag source asked starts its drag.
class DragAndDrop {
public:
    void SetPressBecomesDrag(bool becomesDrag) { mPressBecomesDrag = becomesDrag; }
    bool PressBecomesDrag() const { return mPressBecomesDrag; }
    void SetDragStarts(bool starts) { mDragStarts = starts; }
    bool DragStarts() const { return mDragStarts; }
    // A drag is under way (the mouse utility's answer); tests set it to stand for the host's drag loop.
    void SetDragging(bool dragging) { mDragging = dragging; }
    bool IsDragging() const { return mDragging; }
    OperationLog& Calls() { return mCalls; }

private:
    bool mPressBecomesDrag = false;
    bool mDragStarts = true;
    bool mDragging = false;
    OperationLog mCalls;
};

} // namespace host
