#pragma once

#include "sdk/base/IDSpaces.h"

// The notes panel's widgets, found under the panel by ID.
inline constexpr WidgetID kUserFilterWidgetID{0x81C40};
inline constexpr WidgetID kFromDateWidgetID{0x81C41};
inline constexpr WidgetID kToDateWidgetID{0x81C42};
inline constexpr WidgetID kNotesListWidgetID{0x81C43};
inline constexpr WidgetID kNoteCountWidgetID{0x81C44};
inline constexpr WidgetID kStoryFilterWidgetID{0x81C45};
