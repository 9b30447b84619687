#pragma once

#include "sdk/base/IDSpaces.h"

namespace host {

// The host's own boss classes, which plug-ins' resources name when they add interfaces to them.
inline constexpr ClassID kSessionBoss{0x100};
inline constexpr ClassID kApplicationBoss{0x101};
inline constexpr ClassID kWorkspaceBoss{0x102};
inline constexpr ClassID kUtilsBoss{0x103};
// A document (Host::OpenDocuments): IDocument and ISubject.
inline constexpr ClassID kDocumentBoss{0x180};
// A colour object of a document (IColorData 7937), made with HostColorData::Create.
inline constexpr ClassID kColorObjectBoss{0x181};

// The host's own plug-in ID, under which it registers its implementations.
inline constexpr PluginID kHostPluginID{0x1};

} // namespace host
