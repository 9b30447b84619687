#pragma once

namespace host {

class ObjectModel;

// Registers the host's own implementations (under kHostPluginID) and defines its boss classes
// (kSessionBoss, kApplicationBoss, kWorkspaceBoss, kUtilsBoss, kDocumentBoss) with them.
void DefineHostBossClasses(ObjectModel& objects);

} // namespace host
