#pragma once

#include "framework/failure/FileTag.h"

// The widget helpers report under one tag, the dialog and host-object helpers under another.
inline constexpr FileTag kWidgetHelperTag = MakeFileTag("*UIW");
inline constexpr FileTag kDialogHelperTag = MakeFileTag("*UID");
