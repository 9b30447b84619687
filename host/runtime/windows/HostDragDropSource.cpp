/*
 * Answers StartDrag from the current host's drag setting and logs the call with its answer, such
 * as "StartDrag() -> 1". When no host is current, it answers false and logs nothing.
 */
#include "runtime/windows/HostDragDropSource.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"

namespace host {

bool16 HostDragDropSource::StartDrag(IEvent*) {
    Host* current = Host::Current();
    if (!current)
        return kFalse;
    DragAndDrop& dragAndDrop = current->Desktop().Dragging();
    const bool starts = dragAndDrop.DragStarts();
    dragAndDrop.Calls().Record(std::string("StartDrag() -> ") + (starts ? "1" : "0"));
    return starts ? kTrue : kFalse;
}

} // namespace host
