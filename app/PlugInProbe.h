#pragma once

#include <ostream>

namespace host {
class Host;
}

// What the demo host reports of a running plug-in's life cycle, as the host sees it.

// Whether the plug-in's session observer (0x81C28 on the session) is attached to the application for
// the regional-settings protocol (259).
bool IsSessionObserverAttached(host::Host& host);
// One line per installed idle task with its due time, or a line saying there is none.
void PrintIdleTasks(std::ostream& out, host::Host& host);
