#pragma once

namespace host {

class ObjectModel;

// Registers the host's drawing utilities and adds them to the utilities boss (IWidgetDrawUtils, 1664).
// The host does so with its own classes, before its session starts.
void DefineGraphicsServices(ObjectModel& objects);

} // namespace host
