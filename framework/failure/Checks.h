#pragma once

#include "framework/failure/FileTag.h"

// A condition the code requires did not hold: a bug alert, or while a script runs a thrown failure with
// the composed check text. Neither returns.
[[noreturn]] void SCCheckFailed(FileTag tag, SourceLine line, const char* functionName, const char* expression);
[[noreturn]] void SCCheckFailed(FileTag tag, SourceLine line, const char* expression);
[[noreturn]] void SCArgCheckFailed(FileTag tag, SourceLine line, const char* functionName,
                                   const char* expression);
[[noreturn]] void SCArgCheckFailed(FileTag tag, SourceLine line, const char* expression);
