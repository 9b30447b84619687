#pragma once

#include "framework/failure/FileTag.h"

// A condition the code requires did not hold: a bug alert with the expression, or while a script runs a
// thrown failure with the composed check text. Neither returns. The expression is the source text that
// failed, such as "iObserverP != NULL".
[[noreturn]] void SCCheckFailed(FileTag iTag, SourceLine iLine, const char* iFunctionName,
                                const char* iExpression);
[[noreturn]] void SCCheckFailed(FileTag iTag, SourceLine iLine, const char* iExpression);
// The same for a failed argument check; while a script runs it throws code 30477.
[[noreturn]] void SCArgCheckFailed(FileTag iTag, SourceLine iLine, const char* iFunctionName,
                                   const char* iExpression);
[[noreturn]] void SCArgCheckFailed(FileTag iTag, SourceLine iLine, const char* iExpression);
