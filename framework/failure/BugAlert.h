#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/base/PMTypes.h"

// Programming errors and what the user learns of them: bug alerts, failed checks and debug warnings.

// Bug-alert flags.
inline constexpr uint16 kBugAlertOfferQuit = 0x01;
inline constexpr uint16 kBugAlertReturnAfterQuit = 0x40;
// What the catch-all handlers of guarded entry points pass.
inline constexpr uint16 kBugAlertRecoverable = kBugAlertOfferQuit | kBugAlertReturnAfterQuit;

// Shows the bug alert (continue or quit) while the host and the plug-in can show one; quitting, or no
// alert possible, de-initialises the plug-in and then either returns (0x40) or throws the silent abort.
// The function name is not shown.
void ShowBugAlert(const char* iCodeText, uint16 iFlags, const char* iFunctionName,
                  const char* iAdditionalText);
void BugAlert(FileTag iTag, SourceLine iLine, uint16 iFlags);
void BugAlert(FileTag iTag, SourceLine iLine, uint16 iFlags, const char* iFunctionName,
              const char* iAdditionalText);
// A programming error: a bug alert, then the silent abort.
[[noreturn]] void FailBug(FileTag iTag, SourceLine iLine);
[[noreturn]] void FailBug(FileTag iTag, SourceLine iLine, const char* iFunctionName,
                          const char* iAdditionalText);

// Debug warnings appear only while DebugWarningsOn is set and alerts can be shown. The function name is
// not shown.
void ShowDebugWarning(const char* iCodeText, const char* iFunctionName, const char* iAdditionalText);
void DebugWarning(FileTag iTag, SourceLine iLine);
void DebugWarning(FileTag iTag, SourceLine iLine, const char* iFunctionName, const char* iAdditionalText);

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
