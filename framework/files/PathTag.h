#pragma once

#include "framework/failure/FileTag.h"

// The reports of the path helpers: SCPath's and the plug-in file paths'.
inline constexpr FileTag kPathTag = MakeFileTag("*PTH");
