#pragma once

#include "framework/failure/FileTag.h"

// The unit and line under which a test makes the module report, as code under test would.
inline constexpr FileTag kTestTag = MakeFileTag("TEST");
inline constexpr SourceLine kTestLine = 12;
