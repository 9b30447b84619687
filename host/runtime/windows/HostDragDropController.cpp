#include "runtime/windows/HostDragDropController.h"

#include "runtime/Host.h"
#include "runtime/ui/UserInterface.h"

namespace host {

void HostDragDropController::DoDragDrop(IDragDropSource* source, IEvent*) {
    if (Host* current = Host::Current())
        current->UI().Dragging().Calls().Record(source ? "DoDragDrop()" : "DoDragDrop(no source)");
}

} // namespace host
