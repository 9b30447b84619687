/*
 * Records each DoDragDrop call in the current host's drag-and-drop log and notes whether a source
 * came with it. When no host is current, nothing happens.
 */
#include "runtime/windows/HostDragDropController.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"

namespace host {

void HostDragDropController::DoDragDrop(IDragDropSource* source, IEvent*) {
    if (Host* current = Host::Current())
        current->Desktop().Dragging().Calls().Record(source ? "DoDragDrop()" : "DoDragDrop(no source)");
}

} // namespace host
