#pragma once

#include "sdk/base/IDSpaces.h"

// The editorial system, an optional plug-in of the host that assigns stories to the articles of an
// editorial plan.
inline constexpr PluginID kEditorialPlugInID{0x56C00};

// Changes of the editorial system, broadcast through the document's subject.
inline constexpr ProtocolID kEditorialProtocol{3586};
// A story was assigned to an article.
inline constexpr ChangeID kEditorialStoryAssignedMessage{0x56C09};
// A story's assignment was taken back.
inline constexpr ChangeID kEditorialStoryUnassignedMessage{0x56C10};
// An article was renamed.
inline constexpr ChangeID kEditorialArticleRenamedMessage{0x56C11};
// An article's colour changed.
inline constexpr ChangeID kEditorialArticleColorMessage{0x56C12};
