#pragma once

#include "sdk/base/IDSpaces.h"

// What the end-to-end tests reach of the plug-in through the host, by the IDs its resources give.
inline constexpr PluginID kQuillary{0x81C20};
inline constexpr WidgetID kNotesPanel{0x81C21};
inline constexpr WidgetID kNotesList{0x81C43};
inline constexpr WidgetID kNoteCount{0x81C44};
