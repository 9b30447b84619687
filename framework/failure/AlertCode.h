#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/text/PMString.h"

#include <array>

// "L-TTTT-DDD-DDC" and its terminating NUL: letter, file tag, the line's digits (the first one as 'A'+d
// for a negative line) and a check digit over TTTT-DDD-DD.
using AlertCode = std::array<char, 15>;

AlertCode MakeAlertCode(char iLetter, FileTag iTag, SourceLine iLine);
// The same code without the letter and its dash: "TTTT-DDD-DDC", untranslatable.
PMString SCFailCodeString(FileTag iTag, SourceLine iLine);

// The icon the alerts show.
inline constexpr int16 kAlertIconID = 3;

// The version the alerts name.
inline constexpr const char* kPlugInVersionText = "18.0.0.756";
