#pragma once

namespace host {

class ObjectModel;

// Registers the session's idle-task manager and adds it to the session boss (IIdleTaskMgr, 335). The host
// does so with its own classes, before its session starts.
void DefineIdleServices(ObjectModel& objects);

} // namespace host
