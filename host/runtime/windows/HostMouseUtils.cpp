/*
 * Answers the mouse utility's questions from the current host's pointer state and drag-and-drop
 * settings. When no host is current, the location is the default point and every answer is false.
 */
#include "runtime/windows/HostMouseUtils.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"

namespace host {

PMPoint HostMouseUtils::GetGlobalMouseLocation() const {
    Host* current = Host::Current();
    return current ? current->Desktop().Pointer().Position() : PMPoint();
}

bool16 HostMouseUtils::IsMouseButtonDown() const {
    Host* current = Host::Current();
    return current && current->Desktop().Pointer().IsButtonDown() ? kTrue : kFalse;
}

bool16 HostMouseUtils::PressBecomesDrag(IEvent*) {
    Host* current = Host::Current();
    if (!current)
        return kFalse;
    DragAndDrop& dragAndDrop = current->Desktop().Dragging();
    const bool becomesDrag = dragAndDrop.PressBecomesDrag();
    // This is the only query that logs; the others read state without recording it.
    dragAndDrop.Calls().Record(std::string("PressBecomesDrag() -> ") + (becomesDrag ? "1" : "0"));
    return becomesDrag ? kTrue : kFalse;
}

bool16 HostMouseUtils::IsDragging() const {
    Host* current = Host::Current();
    return current && current->Desktop().Dragging().IsDragging() ? kTrue : kFalse;
}

} // namespace host
