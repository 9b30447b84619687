#pragma once

#include "DemoFileSystem.h"

#include "runtime/Host.h"
#include "runtime/base/OperationLog.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/session/SessionData.h"

#include <ostream>

// What the demo host's steps share: the file-system root, the host, its loader and what has been loaded.
struct DemoContext {
    // The host keeps no log of its widgets' calls, as a user's host keeps none: the demo never reads it, and
    // a panel that lists the minutes of a month would add two lines per minute to it at every refill.
    explicit DemoContext(std::ostream& iOut) : out(iOut), loader(host) {
        host.WidgetCalls().SetRecording(host::OperationLog::Recording::kOff);
    }

    std::ostream& out;
    DemoFileSystem fileSystem;
    host::Host host;
    // Declared after the host: the modules are unloaded before the host goes.
    host::PlugInLoader loader;
    const host::LoadedPlugIn* plugIn = nullptr;
    // What the session file held (--session), written back with the session's own data at the end.
    host::SessionData session;
};
